// One change typed into the number box of the real window, with the handler, Decomposer,
// AjouterResultat and the event processing that follows, against the length of the log
// already in the results box.

#include "bench/offscreen_main.h"
#include "tests/form1_driver.h"

#include <benchmark/benchmark.h>

namespace {

void OneChange(benchmark::State& state) {
    const Form1Driver window;
    QLineEdit* const nb = window.nb();
    QPlainTextEdit* const result = window.result();

    // So many lines above the heading the box starts with.
    window.putAboveTheLog(static_cast<int>(state.range(0)),
                          QStringLiteral("2147483646 => 2 ; 3 ; 3 ; 7 ; 11 ; 31 ; 151 ; 331 ; "));
    nb->setFocus();
    QTest::keyClick(nb, Qt::Key_End);
    QApplication::processEvents();

    // Alternately types a 7 and takes it back: "157", "15", "157", ... one change each.
    bool typed = false;
    for (auto _ : state) {
        QTest::keyClick(nb, typed ? Qt::Key_Backspace : Qt::Key_7);
        QApplication::processEvents();
        typed = !typed;
    }
    state.counters["lines"] = static_cast<double>(result->blockCount());
}

void registerBenchmarks(bool brief) {
    benchmark::internal::Benchmark* const oneChange =
        benchmark::RegisterBenchmark("OneChange", OneChange)->Unit(benchmark::kMicrosecond);
    if (brief)
        oneChange->Arg(1000)->Iterations(1);
    else
        oneChange->Arg(0)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->MinTime(1.0);
}

} // namespace

int main(int argc, char* argv[]) {
    return runOffscreenBenchmarks(argc, argv, registerBenchmarks);
}
