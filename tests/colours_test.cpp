// Colours measured as WCAG 2 measures them, and the red an error message is written in, on
// every kind of background: no window needed.

#include "desktop/colours.h"

#include <QTest>

#include <cmath>

class ColoursTest : public QObject {
    Q_OBJECT

private slots:
    void contrastIsMeasuredAsWcagDoes_data();
    void contrastIsMeasuredAsWcagDoes();
    void darkIsNearerBlackThanWhite_data();
    void darkIsNearerBlackThanWhite();
    void theErrorColourIsLegibleOnAnyBackground_data();
    void theErrorColourIsLegibleOnAnyBackground();
};

void ColoursTest::contrastIsMeasuredAsWcagDoes_data() {
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("a colour on itself") << QColor(0xa4, 0, 0) << QColor(0xa4, 0, 0) << 1.0;
    QTest::newRow("#777777 on white, just short of AA")
        << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("#a40000 on white") << QColor(0xa4, 0, 0) << QColor(Qt::white) << 8.14;
}

void ColoursTest::contrastIsMeasuredAsWcagDoes() {
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    const double measured = desktop::contrastRatio(first, second);
    QVERIFY2(std::abs(measured - ratio) < 0.005, qPrintable(QString::number(measured)));
}

void ColoursTest::darkIsNearerBlackThanWhite_data() {
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("dark");
    QTest::newRow("black") << QColor(Qt::black) << true;
    QTest::newRow("white") << QColor(Qt::white) << false;
    // Around the middle grey: #757575 stands 4.56:1 from black and 4.61:1 from white, #767676
    // 4.62:1 and 4.54:1.
    QTest::newRow("#757575") << QColor(0x75, 0x75, 0x75) << true;
    QTest::newRow("#767676") << QColor(0x76, 0x76, 0x76) << false;
    QTest::newRow("Adwaita's dark window") << QColor(0x24, 0x24, 0x24) << true;
    QTest::newRow("Adwaita's light window") << QColor(0xf6, 0xf5, 0xf4) << false;
}

void ColoursTest::darkIsNearerBlackThanWhite() {
    QFETCH(QColor, colour);
    QFETCH(bool, dark);
    QCOMPARE(desktop::isDark(colour), dark);
    const double toBlack = desktop::contrastRatio(colour, Qt::black);
    const double toWhite = desktop::contrastRatio(colour, Qt::white);
    QCOMPARE(toBlack <= toWhite, dark);
}

void ColoursTest::theErrorColourIsLegibleOnAnyBackground_data() {
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("red");
    QTest::newRow("white") << QColor(Qt::white) << true;
    QTest::newRow("Adwaita light") << QColor(0xf6, 0xf5, 0xf4) << true;
    QTest::newRow("Windows light") << QColor(0xf5, 0xf5, 0xf5) << true;
    QTest::newRow("Adwaita dark") << QColor(0x24, 0x24, 0x24) << true;
    QTest::newRow("GTK 3 Adwaita dark") << QColor(0x35, 0x35, 0x35) << true;
    QTest::newRow("Windows dark") << QColor(0x1e, 0x1e, 0x1e) << true;
    QTest::newRow("black") << QColor(Qt::black) << true;
    // Where no red reaches 7:1, black or white does better than AA.
    QTest::newRow("middle grey, dark side") << QColor(0x75, 0x75, 0x75) << false;
    QTest::newRow("middle grey, light side") << QColor(0x76, 0x76, 0x76) << false;
}

void ColoursTest::theErrorColourIsLegibleOnAnyBackground() {
    QFETCH(QColor, background);
    QFETCH(bool, red);
    const QColor message = desktop::errorColour(background);
    const double contrast = desktop::contrastRatio(message, background);
    const QString seen = QStringLiteral("%1 on %2, %3:1")
                             .arg(message.name(), background.name())
                             .arg(contrast, 0, 'f', 2);
    if (red) {
        QVERIFY2(contrast >= desktop::legibleContrast, qPrintable(seen));
        QVERIFY2(message.hslHue() == 0 && message.hslSaturation() == 255, qPrintable(seen));
    } else {
        QVERIFY2(message.rgb() == qRgb(0, 0, 0) || message.rgb() == qRgb(255, 255, 255),
                 qPrintable(seen));
        QVERIFY2(contrast > 4.5, qPrintable(seen));
    }
}

QTEST_APPLESS_MAIN(ColoursTest)
#include "colours_test.moc"
