// How smooth and light the running game is, beside the floor: the cheapest Qt program that
// shows a 400 by 400 picture at 50 frames a second (window_floor).
//
// Run without arguments under an X server (scripts/bench starts Xvfb), it is the driver: in
// each round it starts the floor and the game as fresh processes, one after the other and
// never together, first a few times each for the first frame alone, then once each for the
// long measurement; it prints the figures of each and the game's ratios to the floor of the
// same round. The order alternates, so that a neighbour's burst of load does not always land
// on the same side; the summary gives the median of each figure over the rounds and its
// spread.
//
// Started with --game, it is the game: the same window as the program, made the same way, in
// the working folder of the game's files. The sound cues are the real ones; only the boxes are
// a stand-in that notes the text, since a modal box would stop the run. Given 0 seconds it ends
// at its first frame. Otherwise, after the first frame and a second to settle, it measures the
// intro for the given seconds, then clicks New Game, moves a synthetic mouse over the field at
// 125 Hz along a smooth path, measures the countdown on its own and then the play for as long
// as the intro. A game lost meanwhile starts again at once.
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
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int SettleMs = 1000;
constexpr int MouseMs = 8; // 125 Hz, a common mouse's report rate
constexpr int CountdownPollMs = 50;

// ---------------------------------------------------------------------------------- the game

// Boxes that never block: the run goes on, and the texts are counted in the figures.
class NotedBoxes : public MessageBoxes {
public:
    void Message(const std::string& Text) override { noted.push_back(Text); }
    void Error(const std::string& Text) override {
        std::fprintf(stderr, "window_bench: error box: %s\n", Text.c_str());
        noted.push_back(Text);
        ++errors;
    }
    std::vector<std::string> noted;
    int errors = 0;
};

// Drives the game through its intro and a stretch of play, and prints the figures.
class GameRun {
public:
    GameRun(TForm1& Form, NotedBoxes& Boxes, int Seconds)
        : form_(Form), boxes_(Boxes), seconds_(Seconds), ticks_(Form.Timer1), stretch_(ticks_) {
        mouse_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&mouse_, &QTimer::timeout, [this] { MoveMouse(); });
    }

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
        // The field stays where it is: asking X for its place at every move would cost the
        // benchmark a round trip that a real pointer's events do not.
        fieldInWindow_ = form_.plocha->mapTo(&form_, QPointF(0, 0));
        fieldOnScreen_ = form_.plocha->mapToGlobal(QPointF(0, 0));
        mouseStart_ = windowbench::NowNs();
        mouse_.start(MouseMs);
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
        mouse_.stop();
        // memo holds its first line and then one line for every level cleared.
        windowbench::PrintFigure("play_levels_cleared", form_.memo->blockCount() - 1);
        windowbench::PrintFigure("play_games_restarted", restarts_);
        windowbench::PrintFigure("error_boxes", boxes_.errors);
        QApplication::quit();
    }

    // A Lissajous figure over the field: smooth, never still, and reaching every part of it.
    void MoveMouse() {
        if (playing_ && Game && Game->Phase == phase::Intro) {
            ++restarts_; // the game was lost: play on in a new one
            form_.NewGame->click();
        }
        constexpr double Tau = 2 * std::numbers::pi;
        const double t = double(windowbench::NowNs() - mouseStart_) / 1e9;
        const QPointF at(200 + 185 * std::sin(Tau * t / 3.7),
                         200 + 185 * std::sin(Tau * t / 2.9 + 1));
        TImage* field = form_.plocha;
        QCoreApplication::postEvent(
            field, new QMouseEvent(QEvent::MouseMove, at, fieldInWindow_ + at, fieldOnScreen_ + at,
                                   Qt::NoButton, Qt::NoButton, Qt::NoModifier));
    }

    TForm1& form_;
    NotedBoxes& boxes_;
    int seconds_ = 10;
    windowbench::TickLog ticks_;
    windowbench::Stretch stretch_;
    QTimer mouse_;
    std::int64_t mouseStart_ = 0;
    QPointF fieldInWindow_;
    QPointF fieldOnScreen_;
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
    windowbench::GiveUpAfter(3 * Seconds + 60);
    new windowbench::FirstFrame(window.plocha, [&run](std::int64_t At) { run.FirstFrameSeen(At); });
    window.show();
    windowbench::Milestone("shown");
    return QApplication::exec();
}

// -------------------------------------------------------------------------------- the driver

using Figures = std::map<std::string, double>;

// Starts Program with Arguments in Folder and reads its "name value" lines until it ends. Each
// moment "x_at_ns" it reports is also given as "x_ms", counted from just before the process
// was made.
Figures RunChild(const std::string& Program, const std::vector<std::string>& Arguments,
                 const std::string& Folder) {
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addchdir_np(&actions, Folder.c_str());
    std::vector<char*> argv{const_cast<char*>(Program.c_str())};
    for (const std::string& argument : Arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    const std::int64_t started = windowbench::NowNs();
    pid_t child = 0;
    const int failed =
        posix_spawn(&child, Program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed != 0) {
        std::fprintf(stderr, "window_bench: cannot start %s: %s\n", Program.c_str(),
                     std::strerror(failed));
        std::exit(1);
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, std::size_t(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "window_bench: %s failed (status %d)\n", Program.c_str(), status);
        std::exit(1);
    }
    Figures figures;
    std::istringstream lines(text);
    std::string name;
    double value = 0;
    while (lines >> name >> value) {
        figures[name] = value;
    }
    Figures moments;
    for (const auto& [name, at] : figures) {
        const std::string suffix = "_at_ns";
        if (name.size() > suffix.size() && name.ends_with(suffix)) {
            moments[name.substr(0, name.size() - suffix.size()) + "_ms"] =
                (at - double(started)) / 1e6;
        }
    }
    figures.merge(moments);
    return figures;
}

// The moments of starting up, in order, that both programs report.
constexpr const char* StartMoments[] = {"main_ms", "application_ms", "window_ms", "shown_ms",
                                        "first_frame_ms"};

double Median(std::vector<double> Values) {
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
        {"CPU time per second, ms", "cpu_ms_per_s", "<= 1.15 x floor"},
        {"resident memory, MiB", "rss_mib", ""},
    };
    const std::size_t rounds = Floor.size();
    auto line = [&](const std::string& Label, const std::vector<double>& Values,
                    const std::string& Target, const char* Format) {
        std::printf("  %-34s", Label.c_str());
        for (double value : Values) {
            std::printf(Format, value);
        }
        const auto [low, high] = std::minmax_element(Values.begin(), Values.end());
        std::printf(" | ");
        std::printf(Format, Median(Values));
        std::printf("  [");
        std::printf(Format, *low);
        std::printf(" ..");
        std::printf(Format, *high);
        std::printf(" ]  %s\n", Target.c_str());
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

    std::printf("\n  %-34s", "round");
    for (std::size_t i = 0; i < rounds; ++i) {
        std::printf("%9zu", i + 1);
    }
    std::printf(" |    median  [  lowest ..  highest ]  target\n");
    const char* stretches[][2] = {{"floor", "floor_"},
                                  {"intro", "intro_"},
                                  {"countdown of the first level, with the mouse", "countdown_"},
                                  {"play, with the mouse", "play_"}};
    for (const auto& [title, prefix] : stretches) {
        std::printf("%s\n", title);
        const auto& from = std::string(prefix) == "floor_" ? Floor : Game;
        for (const Row& row : rows) {
            line(row.label, values(from, prefix + std::string(row.figure)),
                 std::string(prefix) == "floor_" ? "" : row.target, " %8.2f");
        }
        if (std::string(prefix) != "floor_") {
            line("CPU time per second / floor's",
                 ratios(prefix + std::string("cpu_ms_per_s"), "floor_cpu_ms_per_s"), "<= 1.15",
                 " %8.3f");
            line("resident memory / floor's",
                 ratios(prefix + std::string("rss_mib"), "floor_rss_mib"), "", " %8.3f");
        }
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
    line("game / floor", ratios("first_frame_ms", "first_frame_ms"), "<= 1.3", " %8.3f");
    std::printf("play\n");
    line("levels cleared", values(Game, "play_levels_cleared"), "", " %8.0f");
    line("games lost and restarted", values(Game, "play_games_restarted"), "", " %8.0f");
    line("error boxes", values(Game, "error_boxes"), "", " %8.0f");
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
            auto startFloor = [&] { keepMoments(RunChild(floor, {"0"}, Data), floorStarts); };
            auto startGame = [&] {
                keepMoments(RunChild(game, {"--game", "0"}, Data), gameStarts);
            };
            if ((round + start) % 2 == 0) {
                startFloor();
                startGame();
            } else {
                startGame();
                startFloor();
            }
        }
        auto runFloor = [&] { floorRound = RunChild(floor, {seconds}, Data); };
        auto runGame = [&] { gameRound = RunChild(game, {"--game", seconds}, Data); };
        if (round % 2 == 0) {
            runFloor();
            runGame();
        } else {
            runGame();
            runFloor();
        }
        for (const char* moment : StartMoments) {
            floorRound[moment] = Median(floorStarts[moment]);
            gameRound[moment] = Median(gameStarts[moment]);
        }
        std::printf("round %d done\n", round + 1);
        std::fflush(stdout);
    }
    PrintTable(floorFigures, gameFigures);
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
