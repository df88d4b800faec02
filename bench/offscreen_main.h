#pragma once

// The main of a benchmark that drives the real window: Qt's offscreen platform, so that it
// runs with no display, and the application object that the window needs, with whatever the
// benchmark sets up on it before any window. The benchmarks are registered then, in full, or,
// given --brief first, each once, on a small input: a check that they still run, whose figures
// mean nothing.

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string_view>

inline int runOffscreenBenchmarks(int argc, char* argv[], void (*registerBenchmarks)(bool brief),
                                  void (*setUp)() = nullptr) {
    const bool brief = argc > 1 && std::string_view(argv[1]) == "--brief";
    if (brief) {
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    if (setUp)
        setUp();
    registerBenchmarks(brief);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
