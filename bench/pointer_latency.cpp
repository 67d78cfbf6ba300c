// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pointer to screen: how long after the pointer moves the player's picture is on the screen at
// the new place, for the game and for a floor program that repaints at once, side by side.
//
// Run under an X server (scripts/bench starts Xvfb) from the folder of the game's files, it
// starts the game in its intro (window_bench --pointer) and the floor (window_floor pointer),
// both at once, on their own parts of the screen. In turns of a few dozen moves on each, it
// moves the pointer with the X test extension between two places of a field, a random while
// after the last move so that the moves fall anywhere between two game ticks, and reads that
// part of the screen until most of the picture's own pixels show there (an enemy flying over
// may hide a few). Prints the median, the 90th percentile and the longest time of each.
//
//   pointer_latency [--moves N] [--data DIR] [--player FILE]
//
// FILE is the picture of the intro's player (penguin.bmp); the floor draws the same.

#include "platform/TBitmap.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr int TurnMoves = 25;
constexpr double GiveUpMs = 300; // a move not shown by then counts as missed

std::int64_t NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// A program that shows a field, started with a pipe on each of its standard input and output.
struct Shown {
    std::string name;
    pid_t pid = 0;
    int in = -1;
    int out = -1;
    int x = 0, y = 0; // the field's top-left pixel on the screen
    std::vector<double> ms;
    int missed = 0;
};

Shown Start(const std::string& Name, const std::vector<std::string>& Command) {
    int in[2];
    int out[2];
    // Close-on-exec, so that a program started later holds no end of an earlier one's pipes.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    for (int fd : {in[0], in[1], out[0], out[1]}) {
        posix_spawn_file_actions_addclose(&actions, fd);
    }
    std::vector<char*> argv;
    for (const std::string& word : Command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    Shown shown;
    shown.name = Name;
    if (posix_spawn(&shown.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "pointer_latency: cannot start %s\n", argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    shown.in = in[1];
    shown.out = out[0];
    return shown;
}

// Waits for the program's "field_at X Y" line; false when it ends or a minute passes first.
bool WaitForPlace(Shown& Program) {
    std::string text;
    const std::int64_t deadline = NowNs() + 60'000'000'000;
    while (NowNs() < deadline) {
        pollfd ready{Program.out, POLLIN, 0};
        if (poll(&ready, 1, 1000) <= 0) {
            continue;
        }
        char buffer[512];
        const ssize_t got = read(Program.out, buffer, sizeof buffer);
        if (got <= 0) {
            return false;
        }
        text.append(buffer, std::size_t(got));
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string name;
            if (words >> name && name == "field_at" && words >> Program.x >> Program.y) {
                return true;
            }
        }
    }
    return false;
}

void Stop(Shown& Program) {
    close(Program.in); // the program ends when its input does
    close(Program.out);
    int status = 0;
    waitpid(Program.pid, &status, 0);
}

// A pixel of the player's picture that is not its transparent colour: where it lies in the
// picture, and its red, green and blue.
struct Mark {
    int x, y;
    unsigned long rgb;
};

class ScreenReader {
public:
    explicit ScreenReader(Display* X) : x_(X), root_(DefaultRootWindow(X)) {}

    // How many of the marks show with their top-left at (X, Y) on the screen.
    int Showing(const std::vector<Mark>& Marks, int X, int Y, int Width, int Height) {
        XImage* image = XGetImage(x_, root_, X, Y, unsigned(Width), unsigned(Height), AllPlanes,
                                  ZPixmap);
        if (!image) {
            return 0;
        }
        int showing = 0;
        for (const Mark& mark : Marks) {
            showing += (XGetPixel(image, mark.x, mark.y) & 0xFFFFFFul) == mark.rgb;
        }
        XDestroyImage(image);
        return showing;
    }

private:
    Display* x_;
    Window root_;
};

double Percentile(std::vector<double> Values, int Percent) {
    if (Values.empty()) {
        return 0;
    }
    std::sort(Values.begin(), Values.end());
    // The nearest rank: the least value that Percent % of them do not exceed.
    const std::size_t rank = (Values.size() * std::size_t(Percent) + 99) / 100;
    return Values[std::max<std::size_t>(rank, 1) - 1];
}

std::string FolderOf(const std::string& Path) {
    const std::size_t slash = Path.rfind('/');
    return slash == std::string::npos ? "." : Path.substr(0, slash);
}

} // namespace

int main(int argc, char* argv[]) {
    int moves = 200;
    std::string data = ".";
    std::string playerFile = "penguin.bmp";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--moves") {
            moves = std::max(TurnMoves, std::atoi(argv[i + 1]));
        } else if (option == "--data") {
            data = argv[i + 1];
        } else if (option == "--player") {
            playerFile = argv[i + 1];
        }
    }
    if (chdir(data.c_str()) != 0) {
        std::perror(data.c_str());
        return 1;
    }
    Display* x = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!x || !XTestQueryExtension(x, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "pointer_latency: needs an X server with the XTEST extension\n");
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);

    TBitmap player;
    player.LoadFromFile(playerFile);
    std::vector<Mark> marks;
    for (int py = 0; py < player.Height(); ++py) {
        for (int px = 0; px < player.Width(); ++px) {
            const TColor colour = player.Pixels(px, py);
            if (colour != player.TransparentColor()) {
                marks.push_back({px, py, ToPixel(colour) & 0xFFFFFFul});
            }
        }
    }
    // Most of them: an enemy flying over the player's place hides a few.
    const int enough = int(marks.size()) * 3 / 4;

    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) < 0) {
        std::perror("readlink");
        return 1;
    }
    const std::string folder = FolderOf(self);
    std::vector<Shown> shown;
    shown.push_back(Start("game", {folder + "/window_bench", "--pointer"}));
    shown.push_back(Start("floor", {folder + "/window_floor", "pointer", "0", "620", playerFile}));
    for (Shown& program : shown) {
        if (!WaitForPlace(program)) {
            std::fprintf(stderr, "pointer_latency: the %s did not show its field\n",
                         program.name.c_str());
            return 1;
        }
    }

    // Two places of the field, well apart, so that the picture at one never shows at the other.
    const int places[2][2] = {{110, 190}, {260, 190}};
    ScreenReader screen(x);
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> pause(5000, 25000); // microseconds
    for (int done = 0; done < moves; done += TurnMoves) {
        for (std::size_t turn = 0; turn < shown.size(); ++turn) {
            // Each program goes first in every other turn.
            Shown& program = shown[(turn + std::size_t(done / TurnMoves)) % shown.size()];
            for (int move = -1; move < TurnMoves; ++move) {
                const auto& place = places[(move + 2) % 2];
                const int toX = program.x + place[0];
                const int toY = program.y + place[1];
                std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
                XTestFakeMotionEvent(x, -1, toX, toY, CurrentTime);
                XFlush(x);
                const std::int64_t moved = NowNs();
                double ms = 0;
                for (;;) {
                    ms = double(NowNs() - moved) / 1e6;
                    if (ms > GiveUpMs ||
                        screen.Showing(marks, toX, toY, player.Width(), player.Height()) >=
                            enough) {
                        break;
                    }
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                }
                if (move < 0) {
                    continue; // the pointer came in from the other window: not a move in play
                }
                if (ms > GiveUpMs) {
                    ++program.missed;
                } else {
                    program.ms.push_back(ms);
                }
            }
        }
    }
    for (Shown& program : shown) {
        Stop(program);
    }
    XCloseDisplay(x);

    std::printf("\npointer to screen, %d moves each          median      p90  longest  missed\n",
                moves);
    for (const Shown& program : shown) {
        std::printf("  %-36s %8.2f %8.2f %8.2f %7d\n", program.name.c_str(),
                    Percentile(program.ms, 50), Percentile(program.ms, 90),
                    Percentile(program.ms, 100), program.missed);
    }
    const double median = Percentile(shown[0].ms, 50) - Percentile(shown[1].ms, 50);
    const double p90 = Percentile(shown[0].ms, 90) - Percentile(shown[1].ms, 90);
    std::printf("  game - floor, ms                     %8.2f %8.2f            (target <= 2, <= 4)\n",
                median, p90);
    return 0;
}
