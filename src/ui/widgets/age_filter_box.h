#pragma once

#include <QComboBox>

#include <chrono>
#include <memory>

#include "core/records/clean_filter.h"

namespace sorvanta::ui {

// The choice of how old a file must be for a clean to take it: any age, or older than a day, a
// week or a month. The window scans again under the chosen age whenever it changes.
class AgeFilterBox : public QComboBox {
    Q_OBJECT

public:
    explicit AgeFilterBox(QWidget* parent = nullptr);

    // The filter of the chosen age, counted back from now; null for "Any age", so a scan offers
    // everything it finds as it always has.
    std::shared_ptr<const CleanFilter> chosen_filter(std::chrono::system_clock::time_point now) const;

    // As wide as the age it shows, not its longest one: "Any age" leaves the search field beside
    // it room for its whole placeholder at the window's smallest width.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // The style sheet cannot draw the arrow of a styled drop-down in the theme's colours, and
    // without one the box reads as a plain field: it draws a chevron itself.
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace sorvanta::ui
