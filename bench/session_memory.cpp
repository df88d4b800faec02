// Usage: session_memory [--brief]
// The memory a long session costs: a million changes typed into the real window, then the
// process's peak resident memory, whole and per line of log, against the same process before
// the first change. --brief makes a thousand: a check that it still runs, whose figures mean
// nothing.

#include "tests/form1_driver.h"

#include <QElapsedTimer>

#include <sys/resource.h>

#include <cstdio>
#include <string_view>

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

    const bool brief = argc > 1 && std::string_view(argv[1]) == "--brief";
    const int changes = brief ? 1000 : 1'000'000;
    const int linesBefore = result->blockCount();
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

    const int lines = result->blockCount() - linesBefore;
    const auto textBytes = result->document()->characterCount() * 2;
    std::printf("lines in the log           %d\n", lines);
    std::printf("time per change            %.1f us\n", seconds * 1e6 / changes);
    std::printf("peak memory before, after  %ld kB, %ld kB\n", before, after);
    std::printf("growth per line            %.0f bytes (the text itself: %.0f bytes)\n",
                static_cast<double>(after - before) * 1024 / lines,
                static_cast<double>(textBytes) / lines);
    std::printf("undo steps kept            %d\n", result->document()->availableUndoSteps());
    return lines == changes ? 0 : 1; // a line for each change
}
