// Where the characters of the number box stand, as a screen reader asks through AT-SPI: the
// extents of a range are the union of each character's rectangle, one call a character, so a
// full box of 32,767 characters costs 32,767 calls. Measured on the real window (offscreen),
// through the box's accessible interface:
//   - the extents of the whole text, at 500 to 32,767 characters;
//   - one character's place beyond the end of the text, the whole of what a call for
//     offsets far past the end costs the program a character.

#include "bench/offscreen_main.h"
#include "tests/form1_driver.h"

#include <QAccessible>

#include <benchmark/benchmark.h>

namespace {

struct Window {
    explicit Window(int characters) {
        nb->setText(QString(characters, QLatin1Char('7')));
        nb->setFocus();
        QApplication::processEvents();
    }

    QAccessibleTextInterface* text() const {
        return QAccessible::queryAccessibleInterface(nb)->textInterface();
    }

    const Form1Driver driver;
    QLineEdit* const nb = driver.nb();
};

// Each time for a new text, as after a change: the measures that the box's interface keeps for a
// text are made again.
void ExtentsOfTheWholeText(benchmark::State& state) {
    const auto characters = static_cast<int>(state.range(0));
    const Window window(characters);
    QAccessibleTextInterface* const text = window.text();
    bool sevens = true;
    for (auto _ : state) {
        state.PauseTiming();
        sevens = !sevens;
        window.nb->setText(QString(characters, QLatin1Char(sevens ? '7' : '8')));
        QApplication::processEvents();
        state.ResumeTiming();
        QRect extents = text->characterRect(0);
        for (int offset = 1; offset < characters; ++offset)
            extents |= text->characterRect(offset);
        benchmark::DoNotOptimize(extents);
    }
    state.counters["per character"] = benchmark::Counter(
        characters, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void PlaceBeyondTheEnd(benchmark::State& state) {
    const Window window(32'767);
    QAccessibleTextInterface* const text = window.text();
    int offset = 32'768;
    for (auto _ : state)
        benchmark::DoNotOptimize(text->characterRect(offset++));
}

void registerBenchmarks(bool brief) {
    benchmark::internal::Benchmark* const extents =
        benchmark::RegisterBenchmark("ExtentsOfTheWholeText", ExtentsOfTheWholeText)
            ->ArgName("characters")
            ->Arg(500)
            ->Unit(benchmark::kMillisecond);
    benchmark::internal::Benchmark* const beyond =
        benchmark::RegisterBenchmark("PlaceBeyondTheEnd", PlaceBeyondTheEnd);
    if (brief) {
        extents->Iterations(1);
        beyond->Iterations(1);
    } else {
        extents->Arg(2000)->Arg(8000)->Arg(32767);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    return runOffscreenBenchmarks(argc, argv, registerBenchmarks, Form1Driver::setUpOnce);
}
