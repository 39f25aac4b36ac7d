/*
 * Each click runs the stored chooser with the button as the dialog's parent, and a non-empty
 * answer goes out through folder_chosen.
 */
#include "ui/widgets/project_folders_button.h"

#include <QFileDialog>

#include <utility>

#include "ui/theme.h"

namespace sorvanta::ui {

namespace {

QString ask_for_folder(QWidget* parent) {
    return QFileDialog::getExistingDirectory(parent, ProjectFoldersButton::tr("Add a folder of projects"));
}

}  // namespace

// An empty choose falls back to ask_for_folder, so the click handler can call choose_ without
// testing it.
ProjectFoldersButton::ProjectFoldersButton(QWidget* parent, std::function<QString(QWidget*)> choose)
    : QPushButton(tr("Project folders…"), parent), choose_(choose ? std::move(choose) : ask_for_folder) {
    setObjectName(QStringLiteral("PresetButton"));
    Theme::style_button(this, "neutral", Theme::FONT_MUTED, 30);
    setToolTip(tr("Adds a folder to look for projects' build output in, for this session, and scans again"));
    connect(this, &QPushButton::clicked, this, [this] {
        const QString folder = choose_(this);
        // A cancelled folder dialog returns an empty string, so it emits nothing.
        if (!folder.isEmpty()) {
            emit folder_chosen(folder);
        }
    });
}

}  // namespace sorvanta::ui
