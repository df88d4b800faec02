// Long texts in the number box of the real window (offscreen), each step measured end to end
// with the event processing and painting that follow:
//   - a paste of a megabyte of text and the change it makes, in the worst cases: all of it one
//     paragraph, with no line break to cut it into short lines in the log, of words as from a
//     web page, or of a single word with nowhere to wrap;
//   - one change, a digit typed, with a text of the box's full length in it;
//   - what the idle window costs, in CPU seconds per second, with that text in the focused box.

#include "bench/offscreen_main.h"
#include "tests/form1_driver.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

struct Window {
    Window() {
        nb->setFocus();
        QApplication::processEvents();
    }
    void settle() {
        driver.window->repaint();
        QApplication::processEvents();
    }

    const Form1Driver driver;
    QLineEdit* const nb = driver.nb();
};

void PasteAMegabyte(benchmark::State& state) {
    QApplication::clipboard()->setText(Form1Driver::pageOfText(1'000'000, state.range(0) == 1));
    for (auto _ : state) {
        state.PauseTiming();
        Window window;
        QTest::keyClick(window.nb, Qt::Key_A, Qt::ControlModifier);
        state.ResumeTiming();
        QTest::keyClick(window.nb, Qt::Key_V, Qt::ControlModifier);
        window.settle();
        state.PauseTiming();
        state.counters["characters kept"] = static_cast<double>(window.nb->text().size());
        state.ResumeTiming();
    }
}

// Alternately types a 7 at the end of the full box's text and takes it back.
void ChangeWithAFullBox(benchmark::State& state) {
    Window window;
    window.nb->setText(Form1Driver::pageOfText(32'766));
    window.nb->end(false);
    window.settle();
    bool typed = false;
    for (auto _ : state) {
        QTest::keyClick(window.nb, typed ? Qt::Key_Backspace : Qt::Key_7);
        window.settle();
        typed = !typed;
    }
}

void IdleWithAFullBox(benchmark::State& state) {
    Window window;
    window.nb->setText(Form1Driver::pageOfText(32'767));
    window.settle();
    for (auto _ : state) {
        const std::clock_t before = std::clock();
        const auto milliseconds = static_cast<int>(state.range(0));
        QTest::qWait(milliseconds); // the cursor blinks about ten times in 5 s
        const double cpu = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
        state.counters["CPU s per s"] = cpu * 1000 / milliseconds;
    }
}

void registerBenchmarks(bool brief) {
    benchmark::internal::Benchmark* const paste =
        benchmark::RegisterBenchmark("PasteAMegabyte", PasteAMegabyte)
            ->ArgName("words")
            ->Arg(1)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(brief ? 1 : 3);
    if (!brief)
        paste->Arg(0);
    benchmark::internal::Benchmark* const change =
        benchmark::RegisterBenchmark("ChangeWithAFullBox", ChangeWithAFullBox)
            ->Unit(benchmark::kMillisecond);
    if (brief)
        change->Iterations(1);
    else
        change->MinTime(2.0);
    benchmark::RegisterBenchmark("IdleWithAFullBox", IdleWithAFullBox)
        ->ArgName("ms")
        ->Arg(brief ? 50 : 5000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

} // namespace

int main(int argc, char* argv[]) {
    return runOffscreenBenchmarks(argc, argv, registerBenchmarks);
}
