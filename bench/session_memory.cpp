// The memory a long session costs: a million changes typed into the real window, then the
// process's peak resident memory, whole and per line of log, against the same process before
// the first change.

#include "tests/form1_driver.h"

#include <QElapsedTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

long peakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const Form1Driver window;
    QApplication::processEvents();
    QLineEdit* const nb = window.nb();
    const QPlainTextEdit* const result = window.result();

    constexpr int changes = 1'000'000;
    const long before = peakResidentKilobytes();
    QElapsedTimer timer;
    timer.start();
    for (int change = 0; change < changes; ++change) {
        nb->setText(QString::number(2'000'000'000 + change));
        if (change % 1000 == 0)
            QApplication::processEvents();
    }
    QApplication::processEvents();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    const long after = peakResidentKilobytes();

    const auto lines = result->blockCount() - 1;
    const auto textBytes = result->document()->characterCount() * 2;
    std::printf("lines in the log           %d\n", lines);
    std::printf("time per change            %.1f us\n", seconds * 1e6 / changes);
    std::printf("peak memory before, after  %ld kB, %ld kB\n", before, after);
    std::printf("growth per line            %.0f bytes (the text itself: %.0f bytes)\n",
                static_cast<double>(after - before) * 1024 / lines,
                static_cast<double>(textBytes) / lines);
    std::printf("undo steps kept            %d\n", result->document()->availableUndoSteps());
}
