#include "desktop/still_scroll_bar.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace desktop {

StillScrollBar::Look StillScrollBar::look() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
        value() == minimum(), value() == maximum()};
}

void StillScrollBar::sliderChange(SliderChange change) {
    if ((change == SliderRangeChange || change == SliderValueChange) && look() == drawn_)
        return;
    QScrollBar::sliderChange(change);
}

void StillScrollBar::paintEvent(QPaintEvent* event) {
    drawn_ = look();
    QScrollBar::paintEvent(event);
}

} // namespace desktop
