#include "ui/widgets/age_filter_box.h"

#include <array>
#include <optional>

#include "ui/theme.h"

namespace sorvanta::ui {

namespace {

using namespace std::chrono_literals;

struct AgeChoice {
    const char* label;
    std::optional<std::chrono::seconds> age;
    // How the age reads inside the engine's sentences, which say "changed in the last %s" and
    // "changed more than %s ago": a count of a plural unit reads right in both.
    const char* spelled;
};

const std::array AGE_CHOICES{
    AgeChoice{"Any age", std::nullopt, ""},
    AgeChoice{"Older than 1 day", std::chrono::seconds(24h), "24 hours"},
    AgeChoice{"Older than 1 week", std::chrono::seconds(7 * 24h), "7 days"},
    AgeChoice{"Older than 1 month", std::chrono::seconds(30 * 24h), "30 days"},
};

}  // namespace

AgeFilterBox::AgeFilterBox(QWidget* parent) : QComboBox(parent) {
    setObjectName(QStringLiteral("AgeFilter"));
    setAccessibleName(QStringLiteral("Age filter"));
    setToolTip(QStringLiteral("Offer only files not changed within this time"));
    for (const AgeChoice& choice : AGE_CHOICES) {
        addItem(QString::fromLatin1(choice.label));
    }
    setFont(Theme::font(Theme::FONT_BODY));
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setCursor(Qt::PointingHandCursor);
}

std::shared_ptr<const CleanFilter> AgeFilterBox::chosen_filter(std::chrono::system_clock::time_point now) const {
    if (currentIndex() < 0) {
        return nullptr;
    }
    const AgeChoice& choice = AGE_CHOICES.at(static_cast<std::size_t>(currentIndex()));
    if (!choice.age) {
        return nullptr;
    }
    auto filter = std::make_shared<CleanFilter>();
    filter->keep_changed_within(*choice.age, now, choice.spelled);
    return filter;
}

}  // namespace sorvanta::ui
