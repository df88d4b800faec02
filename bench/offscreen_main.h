#pragma once

// The main of a benchmark that drives the real window: Qt's offscreen platform, so that it
// runs with no display, and the application object that the window needs, with whatever the
// benchmark sets up on it before any window.

#include <QApplication>

#include <benchmark/benchmark.h>

inline int runOffscreenBenchmarks(int argc, char* argv[], void (*setUp)() = nullptr) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    if (setUp)
        setUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
