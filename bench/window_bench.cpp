// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How smooth and light the running game is, beside the floor: the cheapest Qt program that
// shows a 400 by 400 picture at 50 frames a second (window_floor).
//
// Run without arguments under an X server (scripts/bench starts Xvfb), it is the driver. In
// each round it first starts the floor and the game a few times each, one after the other and
// never together, for the first frame alone. Then it runs the game for the long measurement
// with two floors beside it on their own parts of the screen, one of them taking the same
// synthetic mouse: on a machine that others share, load comes and goes from one second to the
// next, and only processes that run at the same time see the same. Each stretch of the game
// is compared with the floors' CPU time over the same seconds. The summary gives the median
// of each figure over the rounds and its spread.
//
// Started with --game, it is the game: the same window as the program, made the same way, in
// the working folder of the game's files. The sound cues are the real ones; only the boxes are
// a stand-in that notes the text, since a modal box would stop the run. Given 0 seconds it ends
// at its first frame. Otherwise, after the first frame and a second to settle, it measures the
// intro for the given seconds, then clicks New Game, moves a synthetic mouse over the field at
// 125 Hz along a smooth path (the same as the floor's), measures the countdown on its own and then
// the play for as long as the intro. A game lost meanwhile starts again at once. Then the
// player goes away: the window becomes inactive, the game pauses, and it is measured paused
// for as long again, without the mouse.
//
// The figures: the ticks per second of Timer1 and the mean and 99th percentile of the
// intervals between ticks, stamped as the event loop hands each tick over; the process's CPU
// time (all threads) per second of wall time; its resident memory at the end of a stretch;
// and the start to the first frame, from the moment the driver starts the process to the
// moment the field's first paint has been flushed and the X server has answered a round trip.

#include "WindowProbe.h"
#include "unit1.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int SettleMs = 1000;
constexpr int CountdownPollMs = 50;

// ---------------------------------------------------------------------------------- the game

// Boxes that never block: the run goes on, and the texts are counted in the figures.
class NotedBoxes : public ModalBoxes {
public:
    void Message(const GameText& Text) override { noted.push_back(Text.Composed()); }
    void Error(const GameText& Text) override {
        const std::string text = Text.Composed();
        std::fprintf(stderr, "window_bench: error box: %s\n", text.c_str());
        noted.push_back(text);
        ++errors;
    }
    std::vector<std::string> noted;
    int errors = 0;
};

// Drives the game through its intro and a stretch of play, and prints the figures.
class GameRun {
public:
    GameRun(TForm1& Form, NotedBoxes& Boxes, int Seconds)
        : form_(Form), boxes_(Boxes), seconds_(Seconds), ticks_(Form.Timer1), stretch_(ticks_) {}

    void FirstFrameSeen(std::int64_t At) {
        windowbench::PrintFigure("first_frame_at_ns", double(At));
        if (seconds_ == 0) {
            QApplication::quit(); // started for its first frame alone
            return;
        }
        QTimer::singleShot(SettleMs, [this] {
            stretch_.Begin();
            QTimer::singleShot(seconds_ * 1000, [this] {
                stretch_.End("intro_");
                StartPlay();
            });
        });
    }

private:
    void StartPlay() {
        mouse_.Start(form_.plocha, [this] {
            if (playing_ && Game && Game->Phase == phase::Intro) {
                ++restarts_; // the game was lost: play on in a new one
                form_.NewGame->click();
            }
        });
        stretch_.Begin();
        form_.NewGame->click();
        WaitForCountdown();
    }

    void WaitForCountdown() {
        if (Game && Game->Phase <= phase::Play) {
            stretch_.End("countdown_");
            playing_ = true;
            stretch_.Begin();
            QTimer::singleShot(seconds_ * 1000, [this] { EndPlay(); });
            return;
        }
        QTimer::singleShot(CountdownPollMs, [this] { WaitForCountdown(); });
    }

    void EndPlay() {
        stretch_.End("play_");
        mouse_.Stop();
        playing_ = false;
        // memo holds its first line and then one line for every level cleared.
        windowbench::PrintFigure("play_levels_cleared", form_.memo->blockCount() - 1);
        windowbench::PrintFigure("play_games_restarted", restarts_);
        Pause();
    }

    // The player goes away: the window, active until now, becomes inactive as another
    // program's window is activated. A bare X server has no window manager to make either
    // happen, so the form hears of the two changes here, as it would from the application.
    void Pause() {
        form_.ApplicationStateChanged(Qt::ApplicationActive);
        form_.ApplicationStateChanged(Qt::ApplicationInactive);
        windowbench::PrintFigure("paused", form_.Paused() ? 1 : 0);
        QTimer::singleShot(SettleMs, [this] {
            stretch_.Begin();
            QTimer::singleShot(seconds_ * 1000, [this] {
                stretch_.End("paused_");
                windowbench::PrintFigure("error_boxes", boxes_.errors);
                QApplication::quit();
            });
        });
    }

    TForm1& form_;
    NotedBoxes& boxes_;
    int seconds_ = 10;
    windowbench::TickLog ticks_;
    windowbench::Stretch stretch_;
    windowbench::SyntheticMouse mouse_;
    bool playing_ = false;
    int restarts_ = 0;
};

// Made as kryolana.cpp makes the program, with the boxes that never block.
int RunGame(int argc, char* argv[], int Seconds) {
    windowbench::Milestone("main");
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    QApplication::setApplicationName("kryolana");
    windowbench::Milestone("application");
    auto boxes = std::make_unique<NotedBoxes>();
    NotedBoxes& noted = *boxes;
    TForm1 window(nullptr, std::move(boxes));
    windowbench::Milestone("window");
    GameRun run(window, noted, Seconds);
    windowbench::GiveUpAfter(4 * Seconds + 60);
    new windowbench::FirstFrame(window.plocha, [&run](std::int64_t At) { run.FirstFrameSeen(At); });
    window.show();
    windowbench::Milestone("shown");
    return QApplication::exec();
}

// The game for pointer_latency: once its first frame is on the screen and a second has
// passed, it prints where its field lies on the screen ("field_at X Y") and runs its intro
// until its standard input ends. Each line there asks how long the moves since the last one
// waited for their paint (MoveWaits).
int RunGameForPointer(int argc, char* argv[]) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    QApplication::setApplicationName("kryolana");
    TForm1 window(nullptr, std::make_unique<NotedBoxes>());
    windowbench::MoveWaits waits(window.plocha);
    windowbench::EndWithInput([&waits] { waits.Report(); });
    new windowbench::FirstFrame(window.plocha, [&window](std::int64_t) {
        QTimer::singleShot(SettleMs, [&window] { windowbench::PrintPlace(window.plocha); });
    });
    window.show();
    return QApplication::exec();
}

// What the game's own handlers of mouse moves over the field and of game ticks take, in wall
// time: from the event reaching the field or the timer to the end of the window's handler (a
// slot connected after the window's own runs then). That is the scene drawn into the field's
// picture and the boxes' upkeep, without Qt's delivery of the event or the painting.
class HandlerTime : public QObject {
public:
    explicit HandlerTime(TForm1& Form) {
        Form.plocha->installEventFilter(this);
        Form.Timer1->installEventFilter(this);
        connect(Form.plocha, &TImage::MouseMove, this, [this] {
            Stop();
            ++moves_;
            countdownMoves_ += Game && Game->Phase >= 1 && Game->Phase <= phase::CountdownCeiling;
        });
        connect(Form.Timer1, &TTimer::OnTimer, this, [this] { Stop(); });
    }

    long long Moves() const { return moves_; }
    // Of those, the moves during a countdown, which reads its picture from its file each time.
    long long CountdownMoves() const { return countdownMoves_; }
    std::int64_t Ns() const { return ns_; }

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::MouseMove || Event->type() == QEvent::Timer) {
            begun_ = windowbench::NowNs();
        }
        return false;
    }

private:
    void Stop() {
        if (begun_ != 0) {
            ns_ += windowbench::NowNs() - begun_;
            begun_ = 0;
        }
    }

    std::int64_t begun_ = 0;
    std::int64_t ns_ = 0;
    long long moves_ = 0;
    long long countdownMoves_ = 0;
};

// The game for fast_mouse: its window at (X, Y), in play from its first frame on. A pointer
// circling over the field runs into enemies all the time: the player's lives are topped up,
// so that the stretches are spent in play rather than in countdowns, and a game lost all the
// same is started again. Once a second has passed after its first frame it prints where its
// field lies. Each line on its standard input asks for one "handled" line: the moves over the
// field handled so far, the nanoseconds its own handlers took (HandlerTime), whether it is
// paused, and the moves handled during a countdown. It ends when its input ends.
int RunGameInPlay(int argc, char* argv[], int X, int Y) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    QApplication::setApplicationName("kryolana");
    TForm1 window(nullptr, std::make_unique<NotedBoxes>());
    HandlerTime handlers(window);
    QTimer keepPlaying;
    QObject::connect(&keepPlaying, &QTimer::timeout, [&window] {
        if (Game && Game->Phase == phase::Intro) {
            window.NewGame->click();
        } else if (Game && Game->LifeCount < 50) {
            Game->LifeCount = 99;
        }
    });
    windowbench::EndWithInput([&] {
        std::printf("handled %lld %lld %d %lld\n", handlers.Moves(),
                    static_cast<long long>(handlers.Ns()), window.Paused() ? 1 : 0,
                    handlers.CountdownMoves());
    });
    new windowbench::FirstFrame(window.plocha, [&window, &keepPlaying](std::int64_t) {
        keepPlaying.start(200);
        QTimer::singleShot(SettleMs, [&window] { windowbench::PrintPlace(window.plocha); });
    });
    window.move(X, Y);
    window.show();
    return QApplication::exec();
}

// -------------------------------------------------------------------------------- the driver

using Figures = std::map<std::string, double>;
using Samples = std::vector<std::pair<double, double>>; // (wall, CPU) in nanoseconds

struct Output {
    Figures figures;
    Samples cpu;         // in the order taken
    bool failed = false; // the program did not end well: its figures are not to be trusted
};

// A program started by the driver, with its standard output read by the driver and, when
// asked for, its standard input written by it.
struct Child {
    std::string program;
    pid_t pid = 0;
    int out = -1;
    int in = -1;
    std::int64_t started = 0;
};

Child Spawn(const std::string& Program, const std::vector<std::string>& Arguments,
            const std::string& Folder, bool WithInput = false) {
    int out[2];
    int in[2] = {-1, -1};
    if (pipe(out) != 0 || (WithInput && pipe(in) != 0)) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    if (WithInput) {
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, in[0]);
        posix_spawn_file_actions_addclose(&actions, in[1]);
    }
    posix_spawn_file_actions_addchdir_np(&actions, Folder.c_str());
    std::vector<char*> argv{const_cast<char*>(Program.c_str())};
    for (const std::string& argument : Arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    Child child{Program};
    child.started = windowbench::NowNs();
    const int failed =
        posix_spawn(&child.pid, Program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    child.out = out[0];
    if (WithInput) {
        close(in[0]);
        child.in = in[1];
    }
    if (failed != 0) {
        std::fprintf(stderr, "window_bench: cannot start %s: %s\n", Program.c_str(),
                     std::strerror(failed));
        std::exit(1);
    }
    return child;
}

// Reads the child's lines until it ends: "name value" figures and "cpu_at wall cpu" samples.
// Each moment "x_at_ns" it reports is also given as "x_ms", counted from just before the
// process was made.
Output Collect(Child& Process) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(Process.out, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, std::size_t(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    close(Process.out);
    int status = 0;
    waitpid(Process.pid, &status, 0);
    Output output;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "window_bench: %s failed (status %d)\n", Process.program.c_str(),
                     status);
        output.failed = true;
        return output;
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name;
        double first = 0;
        double second = 0;
        if (!(words >> name >> first)) {
            continue;
        }
        if (name == "cpu_at" && words >> second) {
            output.cpu.emplace_back(first, second);
        } else {
            output.figures[name] = first;
        }
    }
    Figures moments;
    for (const auto& [name, at] : output.figures) {
        const std::string suffix = "_at_ns";
        if (name.size() > suffix.size() && name.ends_with(suffix)) {
            moments[name.substr(0, name.size() - suffix.size()) + "_ms"] =
                (at - double(Process.started)) / 1e6;
        }
    }
    output.figures.merge(moments);
    return output;
}

// Starts the program for its first frame alone; one that fails or shows no first frame is
// started again, up to three times in all. Empty when none of them did.
Figures StartForFirstFrame(const std::string& Program, const std::vector<std::string>& Arguments,
                           const std::string& Folder, int& Restarts) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0) {
            ++Restarts;
        }
        Child child = Spawn(Program, Arguments, Folder);
        const Output output = Collect(child);
        if (!output.failed && output.figures.count("first_frame_ms")) {
            return output.figures;
        }
    }
    return {};
}

// The CPU time the samples show at wall time At, read between the samples around it; NAN
// outside them.
double CpuAt(const Samples& Cpu, double At) {
    for (std::size_t i = 1; i < Cpu.size(); ++i) {
        const auto& [wall0, cpu0] = Cpu[i - 1];
        const auto& [wall1, cpu1] = Cpu[i];
        if (wall0 <= At && At <= wall1) {
            return wall1 == wall0 ? cpu0 : cpu0 + (cpu1 - cpu0) * (At - wall0) / (wall1 - wall0);
        }
    }
    return NAN;
}

// The floor's CPU time per second, in ms, over the seconds of the game's stretch Prefix.
double CpuPerSecondBeside(const Samples& Cpu, const Figures& Game, const std::string& Prefix) {
    const auto begin = Game.find(Prefix + "begin_wall_ns");
    const auto end = Game.find(Prefix + "end_wall_ns");
    if (begin == Game.end() || end == Game.end() || end->second <= begin->second) {
        return NAN;
    }
    const double cpu = CpuAt(Cpu, end->second) - CpuAt(Cpu, begin->second);
    return 1000.0 * cpu / (end->second - begin->second);
}

// The game's stretches of measurement, by the prefix of their figures.
constexpr const char* GameStretches[] = {"intro_", "countdown_", "play_", "paused_"};

// The moments of starting up, in order, that both programs report.
constexpr const char* StartMoments[] = {"main_ms", "application_ms", "window_ms", "shown_ms",
                                        "first_frame_ms"};

// The median of the values that were measured: a NAN (a measurement that failed) is left
// out; NAN when nothing is left.
double Median(std::vector<double> Values) {
    std::erase_if(Values, [](double Value) { return std::isnan(Value); });
    if (Values.empty()) {
        return NAN;
    }
    std::sort(Values.begin(), Values.end());
    const std::size_t n = Values.size();
    return n % 2 ? Values[n / 2] : (Values[n / 2 - 1] + Values[n / 2]) / 2;
}

struct Row {
    const char* label;
    const char* figure; // without its stretch prefix
    const char* target; // shown beside the median; empty when there is none
};

// The game's figures and their ratios to the floor's, one round per column.
void PrintTable(const std::vector<Figures>& Floor, const std::vector<Figures>& Game) {
    const Row rows[] = {
        {"ticks per second", "ticks_per_s", "50 +-2%"},
        {"mean tick interval, ms", "mean_interval_ms", ""},
        {"p99 tick interval, ms", "p99_interval_ms", "<= 25"},
        {"longest tick interval, ms", "max_interval_ms", ""},
        {"CPU time per second, ms", "cpu_ms_per_s", ""},
        {"resident memory, MiB", "rss_mib", ""},
    };
    const std::size_t rounds = Floor.size();
    auto line = [&](const std::string& Label, const std::vector<double>& Values,
                    const std::string& Target, const char* Format) {
        std::printf("  %-34s", Label.c_str());
        for (double value : Values) {
            std::printf(Format, value);
        }
        std::vector<double> measured = Values;
        std::erase_if(measured, [](double Value) { return std::isnan(Value); });
        const auto [low, high] = std::minmax_element(measured.begin(), measured.end());
        std::printf(" | ");
        std::printf(Format, Median(Values));
        std::printf("  [");
        std::printf(Format, measured.empty() ? NAN : *low);
        std::printf(" ..");
        std::printf(Format, measured.empty() ? NAN : *high);
        std::printf(" ]  %s", Target.c_str());
        if (measured.size() < Values.size()) {
            std::printf("  (%zu of %zu rounds failed: left out of the median)",
                        Values.size() - measured.size(), Values.size());
        }
        std::printf("\n");
    };
    auto values = [&](const std::vector<Figures>& From, const std::string& Name) {
        std::vector<double> result;
        for (const Figures& figures : From) {
            const auto found = figures.find(Name);
            result.push_back(found == figures.end() ? NAN : found->second);
        }
        return result;
    };
    auto ratios = [&](const std::string& GameName, const std::string& FloorName) {
        std::vector<double> result;
        for (std::size_t i = 0; i < rounds; ++i) {
            result.push_back(values(Game, GameName)[i] / values(Floor, FloorName)[i]);
        }
        return result;
    };

    // The game's CPU time over a stretch against a floor's over the same seconds.
    auto besides = [&](const std::string& Stretch, const std::string& Floor) {
        std::vector<double> result;
        for (const Figures& figures : Game) {
            const auto game = figures.find(Stretch + "cpu_ms_per_s");
            const auto floor = figures.find(Stretch + Floor + "cpu_ms_per_s");
            result.push_back(game == figures.end() || floor == figures.end()
                                 ? NAN
                                 : game->second / floor->second);
        }
        return result;
    };

    std::printf("\n  %-34s", "round");
    for (std::size_t i = 0; i < rounds; ++i) {
        std::printf("%9zu", i + 1);
    }
    std::printf(" |    median  [  lowest ..  highest ]  target\n");
    struct Stretch {
        const char* title;
        std::string prefix;
        bool floor = false;
        bool mouse = false;
        bool ticking = true;           // the game's timer runs
        const char* target = "<= 1.2"; // of the CPU time against the floor's
    };
    const Stretch stretches[] = {
        {"floor", "floor_", true, false},
        {"floor with the same synthetic mouse as the game's", "mousefloor_", true, true},
        {"intro", "intro_", false, false},
        {"countdown of the first level, with the mouse", "countdown_", false, true},
        {"play, with the mouse", "play_", false, true},
        {"paused: another program's window active, no mouse", "paused_", false, false, false,
         "next to nothing"},
    };
    for (const Stretch& stretch : stretches) {
        std::printf("%s\n", stretch.title);
        for (const Row& row : rows) {
            if (!stretch.ticking && std::string(row.figure).find("interval") != std::string::npos) {
                continue; // no ticks, no intervals
            }
            line(row.label, values(stretch.floor ? Floor : Game, stretch.prefix + row.figure),
                 stretch.floor || !stretch.ticking ? "" : row.target, " %8.2f");
        }
        if (stretch.floor) {
            continue;
        }
        line("floor's, the same seconds, ms", values(Game, stretch.prefix + "floor_cpu_ms_per_s"),
             "", " %8.2f");
        line("CPU time per second / floor's", besides(stretch.prefix, "floor_"),
             stretch.mouse ? "" : stretch.target, " %8.3f");
        if (stretch.mouse) {
            line("mouse floor's, the same seconds, ms",
                 values(Game, stretch.prefix + "mousefloor_cpu_ms_per_s"), "", " %8.2f");
            line("CPU time per second / mouse floor's", besides(stretch.prefix, "mousefloor_"),
                 "<= 1.2", " %8.3f");
        }
        line("resident memory / floor's", ratios(stretch.prefix + "rss_mib", "floor_rss_mib"), "",
             " %8.3f");
    }
    std::printf("start to first frame (median of the round's starts)\n");
    line("floor, ms", values(Floor, "first_frame_ms"), "", " %8.1f");
    line("game, ms", values(Game, "first_frame_ms"), "", " %8.1f");
    for (const char* moment : StartMoments) {
        const std::string name = moment;
        const std::string stage = name.substr(0, name.size() - 3);
        line("  floor, to " + stage + ", ms", values(Floor, name), "", " %8.1f");
        line("  game, to " + stage + ", ms", values(Game, name), "", " %8.1f");
    }
    line("game / floor", ratios("first_frame_ms", "first_frame_ms"), "<= 1.5", " %8.3f");
    std::printf("play\n");
    line("levels cleared", values(Game, "play_levels_cleared"), "", " %8.0f");
    line("games lost and restarted", values(Game, "play_games_restarted"), "", " %8.0f");
    line("error boxes", values(Game, "error_boxes"), "", " %8.0f");
    line("paused when another window became active", values(Game, "paused"), "1", " %8.0f");
}

std::string FolderOf(const std::string& Path) {
    const std::size_t slash = Path.rfind('/');
    return slash == std::string::npos ? "." : Path.substr(0, slash);
}

int RunDriver(int Rounds, int Seconds, int Starts, const std::string& Data) {
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "window_bench: no X server (DISPLAY is unset); run scripts/bench\n");
        return 1;
    }
    // The figures are about a real X server: never Qt's offscreen stand-in.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) < 0) {
        std::perror("readlink");
        return 1;
    }
    const std::string game = self;
    const std::string floor = FolderOf(game) + "/window_floor";
    const std::string seconds = std::to_string(Seconds);
    std::printf("window_bench: %d rounds of %d s per stretch and %d starts of each program, "
                "game files in %s\n",
                Rounds, Seconds, Starts, Data.c_str());
    std::fflush(stdout);
    int restarts = 0; // starts for the first frame alone that failed and were made again
    auto floorFigures = std::vector<Figures>(std::size_t(Rounds));
    auto gameFigures = std::vector<Figures>(std::size_t(Rounds));
    for (int round = 0; round < Rounds; ++round) {
        Figures& floorRound = floorFigures[std::size_t(round)];
        Figures& gameRound = gameFigures[std::size_t(round)];
        // Starting up is the noisiest figure on a busy machine: each round takes the median of
        // several starts of each program, made in turn, that end at their first frame.
        std::map<std::string, std::vector<double>> floorStarts;
        std::map<std::string, std::vector<double>> gameStarts;
        auto keepMoments = [](const Figures& From, std::map<std::string, std::vector<double>>& To) {
            for (const char* moment : StartMoments) {
                To[moment].push_back(From.count(moment) ? From.at(moment) : NAN);
            }
        };
        for (int start = 0; start < Starts; ++start) {
            auto startFloor = [&] {
                keepMoments(StartForFirstFrame(floor, {"0"}, Data, restarts), floorStarts);
            };
            auto startGame = [&] {
                keepMoments(StartForFirstFrame(game, {"--game", "0"}, Data, restarts), gameStarts);
            };
            if ((round + start) % 2 == 0) {
                startFloor();
                startGame();
            } else {
                startGame();
                startFloor();
            }
        }
        // The long measurement: both floors run beside the game, on their own parts of the
        // screen, so that a neighbour's load falls on all three alike; each floor's CPU time is
        // compared with the game's over the same seconds.
        Child plain = Spawn(floor, {"follow", "0", "620"}, Data, true);
        Child moused = Spawn(floor, {"follow", "mouse", "420", "620"}, Data, true);
        Child running = Spawn(game, {"--game", seconds}, Data);
        const Output gameOut = Collect(running);
        close(plain.in);
        close(moused.in);
        const Output plainOut = Collect(plain);
        const Output mousedOut = Collect(moused);
        // A program that failed gives no figures: the round's comparisons with it are left out.
        if (!gameOut.failed) {
            gameRound = gameOut.figures;
        }
        floorRound.merge(Figures(plainOut.figures));
        floorRound.merge(Figures(mousedOut.figures));
        for (const char* stretch : GameStretches) {
            gameRound[std::string(stretch) + "floor_cpu_ms_per_s"] =
                CpuPerSecondBeside(plainOut.cpu, gameRound, stretch);
            gameRound[std::string(stretch) + "mousefloor_cpu_ms_per_s"] =
                CpuPerSecondBeside(mousedOut.cpu, gameRound, stretch);
        }
        for (const char* moment : StartMoments) {
            floorRound[moment] = Median(floorStarts[moment]);
            gameRound[moment] = Median(gameStarts[moment]);
        }
        for (const auto& [name, output] :
             {std::pair{"game", &gameOut}, {"floor", &plainOut}, {"mouse floor", &mousedOut}}) {
            if (output->failed) {
                std::printf("round %d: the %s failed; its figures are left out\n", round + 1, name);
            }
        }
        std::printf("round %d done\n", round + 1);
        std::fflush(stdout);
    }
    PrintTable(floorFigures, gameFigures);
    if (restarts > 0) {
        std::printf("%d start(s) for the first frame failed and were made again\n", restarts);
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    int rounds = 3;
    int seconds = 10;
    int starts = 5;
    std::string data = ".";
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool valued = i + 1 < argc;
        if (option == "--game" && valued) {
            return RunGame(argc, argv, std::atoi(argv[i + 1]));
        }
        if (option == "--pointer") {
            return RunGameForPointer(argc, argv);
        }
        if (option == "--play" && i + 2 < argc) {
            return RunGameInPlay(argc, argv, std::atoi(argv[i + 1]), std::atoi(argv[i + 2]));
        }
        if (option == "--rounds" && valued) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (option == "--seconds" && valued) {
            seconds = std::max(1, std::atoi(argv[++i]));
        } else if (option == "--starts" && valued) {
            starts = std::max(1, std::atoi(argv[++i]));
        } else if (option == "--data" && valued) {
            data = argv[++i];
        } else {
            std::fprintf(
                stderr,
                "usage: window_bench [--rounds N] [--seconds S] [--starts K] [--data DIR]\n");
            return 2;
        }
    }
    return RunDriver(rounds, seconds, starts, data);
}
