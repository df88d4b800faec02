#pragma once

// A scroll bar drawn again only when what it shows changes. Qt's is drawn again at every change
// of its range (QAbstractSlider::sliderChange, Qt 6.4; the same under Qt 6.8's tests), and the
// results box's range grows at every line: with 300,000 lines the slider stands the same at the
// top, yet the bar was drawn again at each change, an eighth of its CPU, and under the Fusion
// style its groove's gradient is filled by the threads of Qt's pool, which the change then waits
// for. Without it, a change costs twice the CPU (bench/desktop_session, change: 0.27 ms against
// 0.53 ms, on Qt 6.4), and 1.1 times as much with 300,000 lines as with none. To see it: perf on
// bench/desktop_session, or a paint counter on the bar.

#include <QRect>
#include <QScrollBar>

namespace desktop {

class StillScrollBar final : public QScrollBar {
protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What the bar's picture depends on that a change of its range or value can move.
    struct Look {
        QRect slider;
        bool atMinimum = false;
        bool atMaximum = false;
        bool operator==(const Look&) const = default;
    };
    Look look() const;

    Look drawn_;
};

} // namespace desktop
