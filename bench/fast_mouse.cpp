// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The CPU a fast mouse costs: a gaming mouse sends 500 to 1000 moves a second, while a screen
// shows at most one picture per refresh. Under an X server (scripts/bench starts Xvfb), from
// the folder of the game's files, it starts side by side:
//
// - the game, in play (window_bench --play), a new game started whenever one is lost;
// - the floor: a bare Qt window that presents a 400 by 400 picture once per refresh and does
//   nothing with the moves it is handed (window_floor refresh);
// - KBounce, Debian's arcade game of the same size, in play, when it is installed (a yardstick
//   only: it is started, never read).
//
// In each round and at each rate, it moves the pointer with the X test extension in circles
// over each program's field in turn, for a stretch of seconds each, and reads the CPU time
// (all threads) of the program under the pointer from /proc over that stretch. The game also
// says how long its own handlers of moves and ticks took (drawing the scene into the field's
// picture), so that its CPU can be set against the floor's plus its own work. The order of the
// programs turns from one round to the next; the summary gives medians over the rounds.
//
//   fast_mouse [--rounds N] [--seconds S] [--rates R,...] [--data DIR] [--kbounce PROGRAM]
//
// Defaults: 3 rounds of 6 s, rates 500,1000, KBounce at /usr/games/kbounce ("" for none).

#include "PointerDriver.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <strings.h>
#include <thread>
#include <vector>

namespace {

using pointerbench::NowNs;
using pointerbench::Shown;

constexpr int Radius = 150;          // of the pointer's circle, in pixels
constexpr double TurnsPerSecond = 2; // about 1900 pixels a second: a quick hand
constexpr int EnterMs = 300;         // the pointer has come over a program: let it settle

// The CPU time of a process, all its threads, in seconds.
double CpuSeconds(pid_t Pid) {
    std::ifstream stat("/proc/" + std::to_string(Pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    // The fields after the command's name, which is in parentheses and may hold blanks.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int number = 3; fields >> field; ++number) {
        if (number == 14) {
            utime = std::atoll(field.c_str());
        } else if (number == 15) {
            stime = std::atoll(field.c_str());
            break;
        }
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// A program under test: where the middle of its field is on the screen, and whose CPU counts.
struct Subject {
    std::string name;
    pid_t pid = 0;
    int centreX = 0, centreY = 0;
    Shown* shown = nullptr; // the game and the floor, which talk through pipes
};

// KBounce, started under a session bus of its own (it wants one), its output thrown away.
struct KBounce {
    pid_t session = 0; // dbus-run-session, which ends when KBounce does
    pid_t pid = 0;
    Window window = 0;
    int x = 0, y = 0, width = 0, height = 0;
    double overlay = 0, play = 0; // the brightness of a patch of the field in either state
};

pid_t SpawnQuiet(const std::vector<std::string>& Command) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& word : Command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : 0;
}

// A shown top-level window of the class Name and the process that made it (_NET_WM_PID).
bool FindWindow(Display* X, const char* Name, KBounce& Into) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(X, DefaultRootWindow(X), &root, &parent, &children, &count)) {
        return false;
    }
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i) {
        XClassHint hint{};
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(X, children[i], &attributes) ||
            attributes.map_state != IsViewable || attributes.width < 200 ||
            !XGetClassHint(X, children[i], &hint)) {
            continue;
        }
        found = hint.res_class && strcasecmp(hint.res_class, Name) == 0;
        XFree(hint.res_name);
        XFree(hint.res_class);
        if (!found) {
            continue;
        }
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* pid = nullptr;
        if (XGetWindowProperty(X, children[i], XInternAtom(X, "_NET_WM_PID", False), 0, 1, False,
                               XA_CARDINAL, &type, &format, &items, &after, &pid) == Success &&
            pid && items == 1) {
            Into.pid = pid_t(*reinterpret_cast<unsigned long*>(pid));
        }
        XFree(pid);
        Into.window = children[i];
        Into.x = attributes.x;
        Into.y = attributes.y;
        Into.width = attributes.width;
        Into.height = attributes.height;
    }
    XFree(children);
    return found && Into.pid > 0;
}

// The mean brightness of a patch below the middle of KBounce's field, where its "click to
// start a game" box shows light and its play field dark.
double Patch(Display* X, const KBounce& Game) {
    const int left = Game.x + Game.width / 2 - 30;
    const int top = Game.y + 310;
    XImage* image = XGetImage(X, DefaultRootWindow(X), left, top, 60, 20, AllPlanes, ZPixmap);
    if (!image) {
        return 0;
    }
    double sum = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 60; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            sum +=
                double((pixel >> 16) & 0xFF) + double((pixel >> 8) & 0xFF) + double(pixel & 0xFF);
        }
    }
    XDestroyImage(image);
    return sum / (60 * 20 * 3);
}

void Click(Display* X, int AtX, int AtY) {
    pointerbench::MovePointer(X, AtX, AtY);
    XTestFakeButtonEvent(X, 1, True, CurrentTime);
    XTestFakeButtonEvent(X, 1, False, CurrentTime);
    XFlush(X);
}

// Starts KBounce and a game in it; false when it does not show.
bool StartKBounce(Display* X, const std::string& Program, KBounce& Game) {
    Game.session = SpawnQuiet({"dbus-run-session", "--", Program});
    if (Game.session == 0) {
        return false;
    }
    const std::int64_t deadline = NowNs() + 60'000'000'000;
    while (!FindWindow(X, "kbounce", Game)) {
        if (NowNs() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    Game.overlay = Patch(X, Game);
    Click(X, Game.x + Game.width / 2, Game.y + Game.height / 2);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    Game.play = Patch(X, Game);
    return true;
}

// A game of KBounce ends when its time is up: a click on its box starts the next one.
void KeepKBouncePlaying(Display* X, KBounce& Game) {
    const double now = Patch(X, Game);
    if (std::abs(now - Game.overlay) < std::abs(now - Game.play)) {
        Click(X, Game.x + Game.width / 2, Game.y + Game.height / 2);
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}

struct Handled {
    long long moves = 0;
    long long countdownMoves = 0;
    double ns = 0;
    bool paused = false;
};

Handled AskGame(Shown& Game) {
    Handled handled;
    if (write(Game.in, "\n", 1) != 1) {
        return handled;
    }
    std::string line;
    while (pointerbench::ReadLine(Game, line, 10)) {
        std::istringstream words(line);
        std::string name;
        int paused = 0;
        if (words >> name && name == "handled" &&
            words >> handled.moves >> handled.ns >> paused >> handled.countdownMoves) {
            handled.paused = paused != 0;
            break;
        }
    }
    return handled;
}

// Circles the pointer over the middle (X, Y) at Rate moves a second for Seconds; the moves
// sent.
long long Circle(Display* Pointer, int X, int Y, int Rate, double Seconds) {
    const std::int64_t period = 1'000'000'000 / Rate;
    const std::int64_t start = NowNs();
    const std::int64_t end = start + std::int64_t(Seconds * 1e9);
    std::int64_t due = start;
    long long sent = 0;
    while ((due += period) < end) {
        pointerbench::SleepUntil(due);
        const double angle = 2 * M_PI * TurnsPerSecond * double(NowNs() - start) / 1e9;
        pointerbench::MovePointer(Pointer, X + int(std::lround(Radius * std::cos(angle))),
                                  Y + int(std::lround(Radius * std::sin(angle))));
        ++sent;
    }
    return sent;
}

struct Figures {
    std::vector<double> cpu;         // % of a core, one per round
    std::vector<double> handledPerS; // the game's moves handled a second
    std::vector<double> handlers;    // the game's own handlers, % of a core
    std::vector<double> sentPerS;
    std::vector<double> countdownShare; // of the game's moves, %
    int pausedStretches = 0;
};

double Median(std::vector<double> Values) {
    if (Values.empty()) {
        return NAN;
    }
    std::sort(Values.begin(), Values.end());
    const std::size_t n = Values.size();
    return n % 2 ? Values[n / 2] : (Values[n / 2 - 1] + Values[n / 2]) / 2;
}

std::string Spread(const std::vector<double>& Values) {
    if (Values.empty()) {
        return "-";
    }
    const auto [low, high] = std::minmax_element(Values.begin(), Values.end());
    char text[64];
    std::snprintf(text, sizeof text, "%.1f-%.1f", *low, *high);
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    int rounds = 3;
    double seconds = 6;
    std::vector<int> rates{500, 1000};
    std::string data = ".";
    std::string kbounceProgram = "/usr/games/kbounce";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const std::string value = argv[i + 1];
        if (option == "--rounds") {
            rounds = std::max(1, std::atoi(value.c_str()));
        } else if (option == "--seconds") {
            seconds = std::max(1.0, std::atof(value.c_str()));
        } else if (option == "--data") {
            data = value;
        } else if (option == "--kbounce") {
            kbounceProgram = value;
        } else if (option == "--rates") {
            rates = pointerbench::Rates(value);
        }
    }
    Display* x = pointerbench::OpenTestDisplay("fast_mouse");
    if (!x) {
        return 1;
    }
    // Each program on its own part of the screen: KBounce where it shows by itself, at the
    // top left; the game beside it; the floor below.
    const std::string folder = pointerbench::OwnFolder();
    Shown game =
        pointerbench::Start("game", {folder + "/window_bench", "--play", "590", "0"}, data);
    Shown floor =
        pointerbench::Start("floor", {folder + "/window_floor", "refresh", "0", "520"}, data);
    for (Shown* program : {&game, &floor}) {
        if (!pointerbench::WaitForPlace(*program)) {
            std::fprintf(stderr, "fast_mouse: the %s did not show its field\n",
                         program->name.c_str());
            return 1;
        }
    }
    std::vector<Subject> subjects{{"Kryolana", game.pid, game.x + 200, game.y + 200, &game},
                                  {"floor", floor.pid, floor.x + 200, floor.y + 200, &floor}};
    KBounce kbounce;
    struct stat found {};
    if (!kbounceProgram.empty() && stat(kbounceProgram.c_str(), &found) == 0) {
        if (StartKBounce(x, kbounceProgram, kbounce)) {
            // The middle of its field, below the menu and the tool bar, above the status bar.
            subjects.push_back({"KBounce", kbounce.pid, kbounce.x + kbounce.width / 2,
                                kbounce.y + kbounce.height / 2 + 12, nullptr});
        } else {
            std::fprintf(stderr, "fast_mouse: KBounce did not show; measuring without it\n");
        }
    }
    std::printf("fast_mouse: %d rounds of %.0f s over each program at each rate, refresh %.0f Hz\n",
                rounds, seconds, game.refreshHz);
    std::fflush(stdout);

    // figures[rate][subject]
    std::vector<std::vector<Figures>> figures(rates.size(), std::vector<Figures>(subjects.size()));
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t r = 0; r < rates.size(); ++r) {
            for (std::size_t turn = 0; turn < subjects.size(); ++turn) {
                const std::size_t which = (turn + std::size_t(round) + r) % subjects.size();
                Subject& subject = subjects[which];
                if (subject.name == "KBounce") {
                    KeepKBouncePlaying(x, kbounce);
                }
                pointerbench::MovePointer(x, subject.centreX + Radius, subject.centreY);
                std::this_thread::sleep_for(std::chrono::milliseconds(EnterMs));
                const bool isGame = subject.shown == &game;
                const Handled before = isGame ? AskGame(game) : Handled{};
                const double cpu0 = CpuSeconds(subject.pid);
                const std::int64_t wall0 = NowNs();
                const long long sent =
                    Circle(x, subject.centreX, subject.centreY, rates[r], seconds);
                const double cpu1 = CpuSeconds(subject.pid);
                const double wall = double(NowNs() - wall0) / 1e9;
                Figures& into = figures[r][which];
                into.cpu.push_back(100 * (cpu1 - cpu0) / wall);
                into.sentPerS.push_back(double(sent) / wall);
                if (isGame) {
                    const Handled after = AskGame(game);
                    into.handledPerS.push_back(double(after.moves - before.moves) / wall);
                    into.handlers.push_back(100 * (after.ns - before.ns) / 1e9 / wall);
                    into.pausedStretches += after.paused || before.paused;
                    into.countdownShare.push_back(
                        100.0 * double(after.countdownMoves - before.countdownMoves) /
                        double(std::max(1LL, after.moves - before.moves)));
                }
            }
        }
        std::printf("round %d done\n", round + 1);
        std::fflush(stdout);
    }
    pointerbench::Stop(game);
    pointerbench::Stop(floor);
    if (kbounce.pid > 0) {
        kill(kbounce.pid, SIGTERM);
        int status = 0;
        waitpid(kbounce.session, &status, 0);
    }
    XCloseDisplay(x);

    const bool withKBounce = subjects.size() > 2;
    std::printf("\nfast mouse, %% of a core (median of %d rounds [lowest-highest])\n", rounds);
    std::printf("  %-8s %-6s %-8s %-17s %-17s %-15s %-17s %-17s %s\n", "moves/s", "sent", "handled",
                "Kryolana", "floor", "own handlers", "floor + own", "KBounce", "Kryolana/KBounce");
    for (std::size_t r = 0; r < rates.size(); ++r) {
        const Figures& ours = figures[r][0];
        const Figures& bare = figures[r][1];
        std::vector<double> allowed;
        for (std::size_t i = 0; i < bare.cpu.size() && i < ours.handlers.size(); ++i) {
            allowed.push_back(bare.cpu[i] + ours.handlers[i]);
        }
        std::vector<double> ratio;
        if (withKBounce) {
            for (std::size_t i = 0; i < ours.cpu.size(); ++i) {
                ratio.push_back(ours.cpu[i] / figures[r][2].cpu[i]);
            }
        }
        auto cell = [](const std::vector<double>& Values) {
            char text[64];
            std::snprintf(text, sizeof text, "%5.1f [%s]", Median(Values), Spread(Values).c_str());
            return std::string(text);
        };
        std::printf("  %-8d %-6.0f %-8.0f %-17s %-17s %-15s %-17s %-17s %s\n", rates[r],
                    Median(ours.sentPerS), Median(ours.handledPerS), cell(ours.cpu).c_str(),
                    cell(bare.cpu).c_str(), cell(ours.handlers).c_str(), cell(allowed).c_str(),
                    withKBounce ? cell(figures[r][2].cpu).c_str() : "-",
                    withKBounce ? cell(ratio).c_str() : "-");
        if (Median(ours.countdownShare) > 0) {
            std::printf("  (%.0f %% of the game's moves fell in a countdown)\n",
                        Median(ours.countdownShare));
        }
        if (ours.pausedStretches > 0) {
            std::printf("  (the game was paused in %d of its stretches: its figures are off)\n",
                        ours.pausedStretches);
        }
    }
    std::printf("  targets: Kryolana <= floor + own handlers; Kryolana / KBounce <= 1\n");
    return 0;
}
