#include "desktop/style.h"

#include "desktop/colours.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleHints>
#include <QStyleOption>

#include <algorithm>
#include <memory>

namespace desktop {
namespace {

// The accent, or the nearest colour of its hue and saturation that stands out enough from the
// window and from the box, towards black on a light window, towards white on a dark one.
QColor focusColour(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor box = palette.color(QPalette::Base);
    const auto standsOut = [&](const QColor& colour) {
        return contrastRatio(colour, window) >= visibleContrast &&
               contrastRatio(colour, box) >= visibleContrast;
    };
    const QColor accent = palette.color(QPalette::Highlight);
    if (standsOut(accent))
        return accent;
    const bool lightWindow = !isDark(window);
    constexpr double step = 0.01;
    const double towards = lightWindow ? -step : step;
    for (double lightness = accent.lightnessF();;) {
        lightness = std::clamp(lightness + towards, 0.0, 1.0);
        // Measured in the 8 bits a channel that the screen shows, not in QColor's 16, where a
        // colour just at 3:1 may fall below it once drawn.
        const QColor colour(
            QColor::fromHslF(accent.hslHueF(), accent.hslSaturationF(), lightness).rgb());
        if (standsOut(colour) || lightness == 0.0 || lightness == 1.0)
            return colour;
    }
}

class FocusFrameStyle : public QProxyStyle {
public:
    explicit FocusFrameStyle(QStyle* style)
        : QProxyStyle(style) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int styles = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractScrollArea*>(widget))
            return std::max(styles, focusFrameWidth);
        return styles;
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // A line edit's frame, and a text box's, which is a scroll area's.
        const bool textBox =
            element == PE_FrameLineEdit ||
            (element == PE_Frame && qobject_cast<const QAbstractScrollArea*>(widget));
        if (!textBox || !option->state.testFlag(State_HasFocus))
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(focusColour(option->palette), focusFrameWidth));
        painter->setBrush(Qt::NoBrush);
        // A pen is drawn across its line: the line goes half its width in from the edge.
        constexpr qreal in = focusFrameWidth / 2.0;
        painter->drawRect(QRectF(option->rect).adjusted(in, in, -in, -in));
        painter->restore();
    }
};

} // namespace

QString styleName() {
    const QStyle* const style = QApplication::style();
    const auto* const proxy = qobject_cast<const QProxyStyle*>(style);
    return (proxy ? proxy->baseStyle() : style)->name();
}

void useStyle(QStyle* style) {
    QApplication::setStyle(new FocusFrameStyle(style));
}

void followTheColourScheme() {
    useStyle(QStyleFactory::create(styleName()));
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0) // Qt 6.4 knows no colour scheme, and is light only
    const QLatin1String lightOnly("windowsvista");
    const auto fusionInstead = std::make_shared<bool>(false);
    const auto follow = [lightOnly, fusionInstead] {
        const bool dark = QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
        if (dark && styleName() == lightOnly) {
            useStyle(QStyleFactory::create(QStringLiteral("fusion")));
            *fusionInstead = true;
        } else if (!dark && *fusionInstead) {
            useStyle(QStyleFactory::create(lightOnly));
            *fusionInstead = false;
        }
    };
    follow();
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, qApp, follow);
#endif
}

} // namespace desktop
