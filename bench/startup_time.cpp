// Usage: startup_time RUNS COMMAND...
//        startup_time --idle REST SECONDS COMMAND...
// The time from a program's start to the first MapNotify of its top-level window, on the X
// server of $DISPLAY, which must have a window manager: each COMMAND, one word a program or an
// argument, with VARIABLE=VALUE words first for its environment ("XDG_CURRENT_DESKTOP=GNOME
// build/window/facteurs"), is started RUNS times, the commands in turn, so that the machine's
// noise falls on each alike. Each program is ended with SIGTERM once its window is mapped.
// Prints each command's median, fastest and slowest, and the ratio of its median to the first
// command's.
// With --idle, each command is started once, left REST seconds without input once its window
// is mapped, then its CPU time (all its threads) is measured over SECONDS.
// Not part of the program.

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <dirent.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Command {
    std::string text;
    std::vector<std::string> environment; // VARIABLE=VALUE
    std::vector<std::string> arguments;
};

Command parse(const std::string& text) {
    Command command{text, {}, {}};
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (command.arguments.empty() && word.find('=') != std::string::npos)
            command.environment.push_back(word);
        else
            command.arguments.push_back(word);
    }
    return command;
}

struct Connection {
    Connection()
        : x(xcb_connect(nullptr, nullptr)) {}
    ~Connection() { xcb_disconnect(x); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    xcb_connection_t* const x;
};

using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

// The next event, or none once the deadline has passed.
Event nextEvent(xcb_connection_t* x, Clock::time_point deadline) {
    for (;;) {
        if (xcb_generic_event_t* const event = xcb_poll_for_event(x))
            return {event, &std::free};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(x))
            return {nullptr, &std::free};
        pollfd descriptor{xcb_get_file_descriptor(x), POLLIN, 0};
        poll(&descriptor, 1, static_cast<int>(left.count()));
    }
}

// A client's top-level window has a WM_CLASS; the window manager's frames have none.
bool isClientWindow(xcb_connection_t* x, xcb_window_t window) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(x, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(x, cookie, nullptr), &std::free);
    return reply && xcb_get_property_value_length(reply.get()) > 0;
}

bool isMapped(xcb_connection_t* x, xcb_window_t window) {
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr),
        &std::free);
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Waits until the server has handled every request sent so far.
void sync(xcb_connection_t* x) {
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

pid_t start(const Command& command) {
    const pid_t child = fork();
    if (child != 0)
        return child;
    for (const std::string& setting : command.environment)
        putenv(const_cast<char*>(setting.c_str()));
    std::vector<char*> argv;
    for (const std::string& argument : command.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    std::perror(argv[0]);
    std::_Exit(127);
}

// The CPU time of every thread of a process so far, in seconds, as the scheduler counts it.
double cpuSeconds(pid_t process) {
    const std::string tasks = "/proc/" + std::to_string(process) + "/task";
    double seconds = 0;
    if (DIR* const folder = opendir(tasks.c_str())) {
        while (const dirent* const task = readdir(folder))
            if (task->d_name[0] != '.') {
                std::ifstream schedstat(tasks + "/" + task->d_name + "/schedstat");
                long long nanoseconds = 0;
                if (schedstat >> nanoseconds)
                    seconds += static_cast<double>(nanoseconds) / 1e9;
            }
        closedir(folder);
    }
    return seconds;
}

struct Started {
    pid_t process;
    std::optional<double> mapped; // milliseconds from the start; none within ten seconds
};

// Starts the command and waits for the map of its window.
Started startAndWaitForMap(xcb_connection_t* x, xcb_window_t root, const Command& command) {
    const Clock::time_point started = Clock::now();
    const pid_t child = start(command);
    const Clock::time_point deadline = started + std::chrono::seconds(10);
    std::optional<double> mapped;
    const auto mappedNow = [&] {
        mapped = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    };
    while (!mapped) {
        const Event event = nextEvent(x, deadline);
        if (!event)
            break;
        const auto type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* const created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
            if (created->parent != root)
                continue;
            const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(x, created->window, XCB_CW_EVENT_MASK, &mask);
            // Mapped before the mask took: seen now.
            if (isMapped(x, created->window) && isClientWindow(x, created->window))
                mappedNow();
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* const map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
            if (map->event == map->window && isClientWindow(x, map->window))
                mappedNow();
        }
    }
    return {child, mapped};
}

void end(xcb_connection_t* x, pid_t process) {
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
    // What the program's end sends (its windows destroyed) goes before the next start.
    sync(x);
    while (nextEvent(x, Clock::now() + std::chrono::milliseconds(100))) {
    }
}

// Milliseconds from the start of the command to the map of its window.
std::optional<double> oneStart(xcb_connection_t* x, xcb_window_t root, const Command& command) {
    const Started started = startAndWaitForMap(x, root, command);
    end(x, started.process);
    return started.mapped;
}

// The share of a CPU that the command takes once left alone.
std::optional<double> idleShare(xcb_connection_t* x, xcb_window_t root, const Command& command,
                                double rest, double seconds) {
    const Started started = startAndWaitForMap(x, root, command);
    std::optional<double> share;
    if (started.mapped) {
        std::this_thread::sleep_for(std::chrono::duration<double>(rest));
        const double before = cpuSeconds(started.process);
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        share = (cpuSeconds(started.process) - before) / seconds;
    }
    end(x, started.process);
    return share;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool idle = argc > 1 && std::string_view(argv[1]) == "--idle";
    const int first = idle ? 4 : 2;
    if (argc <= first || (!idle && std::atoi(argv[1]) < 1)) {
        std::fprintf(stderr,
                     "Usage: %s RUNS COMMAND...\n       %s --idle REST SECONDS COMMAND...\n",
                     argv[0], argv[0]);
        return 2;
    }
    std::vector<Command> commands;
    for (int argument = first; argument < argc; ++argument)
        commands.push_back(parse(argv[argument]));

    const Connection connection;
    xcb_connection_t* const x = connection.x;
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "startup_time: no X server on DISPLAY\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);
    const auto noWindow = [](const Command& command) {
        std::fprintf(stderr, "startup_time: %s mapped no window within 10 s\n",
                     command.text.c_str());
        return 1;
    };

    if (idle) {
        const double rest = std::atof(argv[2]);
        const double seconds = std::atof(argv[3]);
        std::printf("CPU of the idle window, %g s after its map, over %g s\n", rest, seconds);
        for (const Command& command : commands) {
            const std::optional<double> share = idleShare(x, root, command, rest, seconds);
            if (!share)
                return noWindow(command);
            std::printf("%-50s %8.3f %% of a CPU\n", command.text.c_str(), *share * 100);
        }
        return 0;
    }

    const int runs = std::atoi(argv[1]);
    std::vector<std::vector<double>> times(commands.size());
    for (int run = 0; run < runs; ++run)
        for (std::size_t which = 0; which < commands.size(); ++which) {
            const std::optional<double> time = oneStart(x, root, commands[which]);
            if (!time)
                return noWindow(commands[which]);
            times[which].push_back(*time);
        }

    std::printf("start-up to the first map of the window, %d runs each, in turn\n", runs);
    std::printf("%-50s %9s %9s %9s %7s\n", "command", "median", "fastest", "slowest", "ratio");
    double firstMedian = 0;
    for (std::size_t which = 0; which < commands.size(); ++which) {
        std::vector<double>& sorted = times[which];
        std::sort(sorted.begin(), sorted.end());
        const std::size_t middle = sorted.size() / 2;
        const double median =
            sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
        if (which == 0)
            firstMedian = median;
        std::printf("%-50s %6.1f ms %6.1f ms %6.1f ms %7.2f\n", commands[which].text.c_str(),
                    median, sorted.front(), sorted.back(), median / firstMedian);
    }
}
