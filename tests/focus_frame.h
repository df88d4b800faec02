#pragma once

// What a person sees of a window, read from its pixels as the screen shows them: the colour of a
// background, of a text's strokes, and of the frame around the text box that has the focus,
// with its contrast against the window and against the box. For the tests of the focus frame on
// every theme the program draws, Linux's and Windows'.

#include "desktop/colours.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <map>

namespace pixels {

// The window as the screen shows it.
inline QImage shown(QWidget* window) {
    return window->screen()->grabWindow(window->winId()).toImage();
}

// A widget's area in the image of its window, at the screen's scale.
inline QRect inShown(const QImage& image, const QWidget* window, const QWidget* widget,
                     const QRect& area) {
    const qreal scale = image.devicePixelRatio();
    const QRect mapped(widget->mapTo(window, area.topLeft()), area.size());
    return QRect(mapped.topLeft() * scale, mapped.size() * scale).intersected(image.rect());
}

// The colour that most of a rectangle's pixels have: a background, where text covers less.
inline QColor mostCommon(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) & RGB_MASK];
    const auto most = std::max_element(counts.cbegin(), counts.cend(),
                                       [](auto a, auto b) { return a.second < b.second; });
    return most == counts.cend() ? QColor() : QColor(most->first);
}

// The pixel farthest in contrast from a background: the full colour of a text's strokes, where
// its edges blend into the background.
inline QColor mostContrasting(const QImage& image, const QRect& area, const QColor& background) {
    QColor found = background;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QColor pixel(image.pixel(x, y)); desktop::contrastRatio(pixel, background) >
                                                       desktop::contrastRatio(found, background))
                found = pixel;
    return found;
}

// The frame around a text box, beside the window and the box's own background.
struct FocusFrame {
    QColor frame;  // on its weakest side
    QColor window; // just outside the box
    QColor box;    // inside it, away from its text
    double againstWindow = 0;
    double againstBox = 0;
    int width = 0; // in the image's pixels, on its narrowest side: how many stand out, inwards
};

// Read at the middle of each of the box's four sides, across its edge: of each side's pixels
// the one that stands out most from both backgrounds is the frame there, and the side where it
// stands out least is the frame's measure.
inline FocusFrame focusFrame(const QImage& image, const QWidget* window, const QWidget* box) {
    const QRect all = inShown(image, window, box, box->rect());
    const int scale = std::max(1, qRound(image.devicePixelRatio()));
    const int margin = 3 * scale;
    const QRect outside(all.left() - 2 * margin, all.center().y() - margin, margin, 2 * margin);
    const QRect inside(all.left() + all.width() * 3 / 4, all.top() + all.height() / 4,
                       all.width() / 4 - margin, all.height() / 2);
    FocusFrame found{QColor(), mostCommon(image, outside), mostCommon(image, inside)};
    const auto weaker = [&](const QColor& colour) {
        return std::min(desktop::contrastRatio(colour, found.window),
                        desktop::contrastRatio(colour, found.box));
    };
    const int depth = 3 * scale; // the frame's pixels, and those of the style's own edge
    const QList<QRect> sides{
        QRect(all.left(), all.center().y() - scale, depth, 2 * scale),
        QRect(all.right() - depth + 1, all.center().y() - scale, depth, 2 * scale),
        QRect(all.center().x() - scale, all.top(), 2 * scale, depth),
        QRect(all.center().x() - scale, all.bottom() - depth + 1, 2 * scale, depth),
    };
    // Across each side at its middle, from the box's edge inwards: the pixels that stand out by
    // visibleContrast from both backgrounds, one after the other, are the frame's width there.
    const auto standsOut = [&](int x, int y) {
        return weaker(QColor(image.pixel(x, y))) >= desktop::visibleContrast;
    };
    const auto widthFrom = [&](QPoint edge, QPoint inwards) {
        int width = 0;
        for (QPoint at = edge; all.contains(at) && standsOut(at.x(), at.y()); at += inwards)
            ++width;
        return width;
    };
    const QPoint middle = all.center();
    found.width = std::min({widthFrom({all.left(), middle.y()}, {1, 0}),
                            widthFrom({all.right(), middle.y()}, {-1, 0}),
                            widthFrom({middle.x(), all.top()}, {0, 1}),
                            widthFrom({middle.x(), all.bottom()}, {0, -1})});
    double weakest = 22;
    for (const QRect& side : sides) {
        QColor best = found.window;
        for (int y = side.top(); y <= side.bottom(); ++y)
            for (int x = side.left(); x <= side.right(); ++x)
                if (const QColor pixel(image.pixel(x, y)); weaker(pixel) > weaker(best))
                    best = pixel;
        if (weaker(best) < weakest) {
            weakest = weaker(best);
            found.frame = best;
        }
    }
    found.againstWindow = desktop::contrastRatio(found.frame, found.window);
    found.againstBox = desktop::contrastRatio(found.frame, found.box);
    return found;
}

} // namespace pixels
