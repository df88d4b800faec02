// The window's frame as Windows draws it: its size is fixed, so its style has no thick frame,
// whose edges would show resize arrows that do nothing, and no maximise button.
#include "tests/form1_driver.h"

#include <windows.h>

class FrameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Form1Driver::setUpOnce(); }

    void fixedFrame() {
        Form1Driver driver;
        QVERIFY(driver.isActive());
        const auto window = reinterpret_cast<HWND>(driver.window->winId());
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
        qInfo("window style 0x%08lx", static_cast<unsigned long>(style));
        QVERIFY2(!(style & WS_THICKFRAME), "a thick frame, with resize edges");
        QVERIFY2(!(style & WS_MAXIMIZEBOX), "a maximise button");
        QVERIFY2(style & WS_CAPTION, "no title bar");
        QVERIFY2(style & WS_MINIMIZEBOX, "no minimise button");
    }
};

QTEST_MAIN(FrameTest)
#include "frame_test.moc"
