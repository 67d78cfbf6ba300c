// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmarks that move the real pointer share: programs started with a pipe on each
// of their standard input and output, which say where their field lies on the screen and end
// when their input does; the X test extension's pointer moved at a steady rate; percentiles.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace pointerbench {

inline std::int64_t NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Sleeps until the CLOCK_MONOTONIC moment At, in nanoseconds.
inline void SleepUntil(std::int64_t At) {
    timespec due{};
    due.tv_sec = At / 1'000'000'000;
    due.tv_nsec = At % 1'000'000'000;
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr) == EINTR) {
    }
}

// A program that shows a field, started with a pipe on each of its standard input and output.
struct Shown {
    std::string name;
    pid_t pid = 0;
    int in = -1;
    int out = -1;
    int x = 0, y = 0;      // the field's top-left pixel on the screen
    double refreshHz = 60; // of the screen its window is on, when it says
    std::string pending;   // what it has printed and has not been read as a line yet
};

// It runs in Folder, the folder of the game's files, as a player starts the game there.
inline Shown Start(const std::string& Name, const std::vector<std::string>& Command,
                   const std::string& Folder) {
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
    posix_spawn_file_actions_addchdir_np(&actions, Folder.c_str());
    std::vector<char*> argv;
    for (const std::string& word : Command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    Shown shown;
    shown.name = Name;
    if (posix_spawn(&shown.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    shown.in = in[1];
    shown.out = out[0];
    return shown;
}

// The program's next line of output, without its line feed; false when it ends or Seconds
// pass first.
inline bool ReadLine(Shown& Program, std::string& Line, int Seconds) {
    const std::int64_t deadline = NowNs() + std::int64_t{Seconds} * 1'000'000'000;
    for (;;) {
        const std::size_t end = Program.pending.find('\n');
        if (end != std::string::npos) {
            Line = Program.pending.substr(0, end);
            Program.pending.erase(0, end + 1);
            return true;
        }
        if (NowNs() >= deadline) {
            return false;
        }
        pollfd ready{Program.out, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0) {
            continue;
        }
        char buffer[512];
        const ssize_t got = read(Program.out, buffer, sizeof buffer);
        if (got <= 0) {
            return false;
        }
        Program.pending.append(buffer, std::size_t(got));
    }
}

// Waits for the program's "field_at X Y" line, taking a "refresh_hz R" line before it; false
// when it ends or a minute passes first.
inline bool WaitForPlace(Shown& Program) {
    std::string line;
    while (ReadLine(Program, line, 60)) {
        std::istringstream words(line);
        std::string name;
        if (!(words >> name)) {
            continue;
        }
        if (name == "refresh_hz") {
            words >> Program.refreshHz;
        } else if (name == "field_at" && words >> Program.x >> Program.y) {
            return true;
        }
    }
    return false;
}

inline void Stop(Shown& Program) {
    close(Program.in); // the program ends when its input does
    close(Program.out);
    int status = 0;
    waitpid(Program.pid, &status, 0);
}

// The nearest rank: the least value that Percent % of them do not exceed; 0 for none.
inline double Percentile(std::vector<double> Values, int Percent) {
    if (Values.empty()) {
        return 0;
    }
    std::sort(Values.begin(), Values.end());
    const std::size_t rank = (Values.size() * std::size_t(Percent) + 99) / 100;
    return Values[std::max<std::size_t>(rank, 1) - 1];
}

// The folder of this program, where the programs it starts are built.
inline std::string OwnFolder() {
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) < 0) {
        std::perror("readlink");
        std::exit(1);
    }
    const std::string path = self;
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The rates of a "--rates" option, "500,1000": the positive numbers of a list with commas.
inline std::vector<int> Rates(const std::string& List) {
    std::vector<int> rates;
    std::istringstream items(List);
    for (std::string item; std::getline(items, item, ',');) {
        if (std::atoi(item.c_str()) > 0) {
            rates.push_back(std::atoi(item.c_str()));
        }
    }
    return rates;
}

// Opens a connection to the X server with the test extension, for programs started from here
// to show there through Qt's X backend; null, with a message, when it fails.
inline Display* OpenTestDisplay(const char* Program) {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    Display* x = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!x || !XTestQueryExtension(x, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "%s: needs an X server with the XTEST extension\n", Program);
        if (x) {
            XCloseDisplay(x);
        }
        return nullptr;
    }
    return x;
}

inline void MovePointer(Display* X, int ToX, int ToY) {
    XTestFakeMotionEvent(X, -1, ToX, ToY, CurrentTime);
    XFlush(X);
}

} // namespace pointerbench
