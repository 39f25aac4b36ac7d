#pragma once

#include <QPushButton>
#include <QString>

#include <functional>

namespace sorvanta::ui {

// "Project folders…" beside the age box: asks for a folder holding projects and hands it on, for
// the window to search with the usual code folders for the rest of the session (nothing is
// stored) and scan again.
class ProjectFoldersButton : public QPushButton {
    Q_OBJECT

public:
    // choose asks for the folder (a folder dialog unless a test gives its own); an empty answer is
    // no folder.
    explicit ProjectFoldersButton(QWidget* parent, std::function<QString(QWidget*)> choose = {});

signals:
    void folder_chosen(const QString& folder);

private:
    std::function<QString(QWidget*)> choose_;
};

}  // namespace sorvanta::ui
