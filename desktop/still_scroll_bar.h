#pragma once

// A scroll bar drawn again only when what it shows changes. Qt's (6.4 to 6.8) is drawn again at
// every change of its range, and the results box's range grows at every line: with 300,000
// lines the slider stands the same at the top, yet the bar was drawn again at each change, an
// eighth of its CPU (perf, on an X server), and under the Fusion style its groove's gradient is
// filled by the threads of Qt's pool, which the change then waits for.

#include <QRect>
#include <QScrollBar>

namespace desktop {

class StillScrollBar final : public QScrollBar {
public:
    StillScrollBar() = default;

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
