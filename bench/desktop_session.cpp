// Usage: desktop_session [--brief] [memory|change|full-box|idle]
// The real window on a real display, as a person's session meets it: run it on an X server
// (scripts/on_x_server.sh), where every change is painted and sent to the server, with the
// accessibility bridge on, as a screen reader's user has it. Keys go in as QtTest's events, a
// change every few milliseconds, each followed by the events and the paint it makes. Prints:
//   - the memory a line of the log costs over 20,000 typed changes: the process's resident
//     memory after them against before;
//   - the CPU time of a change (every thread of the process) with an empty log and with
//     300,000 lines in it, and their ratio; beside it, the factors alone of the number that
//     trial division takes longest over, and their share of a change;
//   - the CPU time of a change with the number box full (32,767 characters);
//   - the idle window's CPU with that text in the focused box, after 12 s without input.
// Named, one measure alone, as for a profiler. Fails if a change typed put other than one line
// in the log. --brief makes each measure short, to check that it still runs; its figures mean
// nothing.

#include "factorisation/factors.h"
#include "tests/form1_driver.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The process's resident memory now, from the kernel's own account.
long residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line; !(line = status.readLine()).isEmpty();)
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

struct Settings {
    int changes = 400;           // for the CPU of a change, in each round
    int rounds = 7;              // of each log in turn
    int fullBoxChanges = 200;    // with the box full
    int idleRestMs = 12'000;     // without input before the idle is measured
    int idleMs = 20'000;         // the idle measured
    int sessionChanges = 20'000; // for the memory of a line
    int longLog = 300'000;
};

// Types `changes` changes into Nb, one every `every` milliseconds, alternately a 7 at the end of
// its text and a backspace, the event loop running between them as a person's typing leaves it;
// returns the CPU seconds they took, the events and paints included.
double typeChanges(const Form1Driver& window, int changes, int every) {
    QLineEdit* const nb = window.nb();
    const int lines = window.result()->blockCount();
    const double before = cpuSeconds();
    QEventLoop loop;
    QTimer typist;
    int change = 0;
    QObject::connect(&typist, &QTimer::timeout, [&] {
        if (change == changes)
            return loop.quit();
        QTest::keyClick(nb, change++ % 2 ? Qt::Key_Backspace : Qt::Key_7);
    });
    typist.start(every);
    loop.exec();
    const double cpu = cpuSeconds() - before;
    if (window.result()->blockCount() != lines + changes) {
        std::fprintf(stderr, "desktop_session: %d changes made %d lines\n", changes,
                     window.result()->blockCount() - lines);
        std::exit(1);
    }
    return cpu;
}

// The event loop alone for so long: QTest::qWait would wake every 10 ms.
void idleFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Window {
    explicit Window(int lines = 0, const QString& text = {}) {
        driver.putAboveTheLog(
            lines, QStringLiteral("2147483646 => 2 ; 3 ; 3 ; 7 ; 11 ; 31 ; 151 ; 331 ; "));
        if (!text.isEmpty())
            driver.nb()->setText(text);
        (void)driver.isActive();
        driver.nb()->setFocus();
        QTest::keyClick(driver.nb(), Qt::Key_End);
        idleFor(200);
    }
    Form1Driver driver;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The two windows side by side, typed into in turn, so that the machine's noise falls on both.
void cpuPerChange(const Settings& settings) {
    Window empty;
    Window full(settings.longLog);
    Window* const windows[] = {&empty, &full};
    std::vector<double> perChange[2];
    for (int round = 0; round < settings.rounds; ++round)
        for (int which = 0; which < 2; ++which) {
            windows[which]->driver.window->activateWindow();
            (void)windows[which]->driver.isActive();
            perChange[which].push_back(typeChanges(windows[which]->driver, settings.changes, 3) /
                                       settings.changes);
        }
    const double first = median(perChange[0]);
    const double last = median(perChange[1]);
    std::printf("CPU per change, median of %d rounds of %d changes in turn:\n", settings.rounds,
                settings.changes);
    std::printf("  the log from empty                %8.3f ms\n", first * 1e3);
    std::printf("  the log from %d lines        %8.3f ms   ratio %.2f\n", settings.longLog,
                last * 1e3, last / first);
    // 46337^2: trial division goes through every prime of its table to reach 46337.
    constexpr int factorisations = 20'000;
    const double before = cpuSeconds();
    volatile std::int32_t slowest = 2147117569; // read afresh each time, kept for nothing
    [[maybe_unused]] volatile std::size_t found = 0;
    for (int i = 0; i < factorisations; ++i)
        found = Fonctions::Decomposer(slowest).all().size();
    const double factors = (cpuSeconds() - before) / factorisations;
    std::printf("  the factors alone of 2147117569 %8.4f ms   %.1f %% of a change\n", factors * 1e3,
                factors / first * 100);
}

// Words, as from a web page, which read as 0: each change puts the whole text in the log.
QString fullBox() {
    return Form1Driver::pageOfText(32'766);
}

void changeWithAFullBox(const Settings& settings) {
    const Window window(0, fullBox());
    const double cpu = typeChanges(window.driver, settings.fullBoxChanges, 40);
    std::printf("CPU per change, full number box    %8.3f ms\n",
                cpu * 1e3 / settings.fullBoxChanges);
}

void idleWithAFullBox(const Settings& settings) {
    const Window window(0, fullBox() + u'7');
    idleFor(settings.idleRestMs);
    const double before = cpuSeconds();
    idleFor(settings.idleMs);
    const double cpu = cpuSeconds() - before;
    std::printf("idle CPU, full number box, after %d s without input: %.3f %% over %d s\n",
                settings.idleRestMs / 1000, cpu * 100 * 1000 / settings.idleMs,
                settings.idleMs / 1000);
}

void memoryPerLine(const Settings& settings) {
    const Window window;
    typeChanges(window.driver, 200, 2); // the caches that any change fills
    const int linesBefore = window.driver.result()->blockCount();
    const long before = residentKilobytes();
    typeChanges(window.driver, settings.sessionChanges, 2);
    const long after = residentKilobytes();
    const int lines = window.driver.result()->blockCount() - linesBefore;
    const auto text = window.driver.result()->document()->characterCount() * 2 /
                      window.driver.result()->blockCount();
    const double perLine = static_cast<double>(after - before) * 1024 / lines;
    std::printf("memory per line over %d changes: %.0f bytes, its text %lld bytes, ratio %.1f; "
                "resident %ld kB to %ld kB\n",
                lines, perLine, static_cast<long long>(text), perLine / static_cast<double>(text),
                before, after);
}

} // namespace

int main(int argc, char* argv[]) {
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const bool brief = !arguments.empty() && arguments.front() == "--brief";
    if (brief)
        arguments.erase(arguments.begin());
    const std::string_view only = arguments.empty() ? "" : arguments.front();
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    const QApplication application(argc, argv);
    Form1Driver::setUpOnce();
    std::printf("desktop_session on the %s platform%s\n",
                qPrintable(QGuiApplication::platformName()), brief ? ", brief" : "");
    const Settings settings = brief ? Settings{20, 1, 5, 200, 200, 100, 1000} : Settings{};
    // The memory first, in a process that has freed nothing yet to take it from.
    const std::pair<std::string_view, void (*)(const Settings&)> measures[] = {
        {"memory", memoryPerLine},
        {"change", cpuPerChange},
        {"full-box", changeWithAFullBox},
        {"idle", idleWithAFullBox},
    };
    bool measured = false;
    for (const auto& [name, measure] : measures)
        if (only.empty() || only == name) {
            measure(settings);
            measured = true;
        }
    if (!measured) {
        std::fprintf(stderr, "desktop_session: no measure '%s'\n", std::string(only).c_str());
        return 2;
    }
}
