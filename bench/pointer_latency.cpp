// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pointer to screen: how long after the pointer moves the player's picture is on the screen at
// the new place, for the game and for a floor program that repaints at once, side by side.
//
// Run under an X server (scripts/bench starts Xvfb) from the folder of the game's files, it
// starts the game in its intro (window_bench --pointer) and the floor (window_floor pointer),
// both at once, on their own parts of the screen.
//
// Single moves: in turns of a few dozen moves on each, it moves the pointer with the X test
// extension between two places of a field, a random while after the last move was shown (more
// than a refresh of the screen, so that each is a move on its own and not part of a stream,
// and up to a game tick more, so that the moves fall anywhere between two ticks), and reads
// that part of the screen until half of the picture's own pixels show there (an enemy flying
// over may hide some).
//
// Under a stream: a thread of its own moves the pointer at a steady rate (a gaming mouse sends
// 500 to 1000 moves a second) back and forth along a row of the field. A random while after
// the picture has shown in that row, the stream goes on in another row, far below; the time
// from the first move sent in the new row to the picture showing anywhere in it is the wait.
//
// Prints the median, the 90th percentile and the longest time of each. Under a stream, the
// game also says how long each of its paints kept the first move it showed waiting: the
// screen's figures add what the X server and the reading of the screen take, and an enemy
// or food that hides the player for a paint or two.
//
//   pointer_latency [--moves N] [--rates R,...] [--data DIR] [--player FILE]
//
// R are the stream's moves a second (500,1000; 0 for none); FILE is the picture of the intro's
// player (penguin.bmp; a relative name is in DIR); the floor draws the same.

#include "PointerDriver.h"
#include "platform/TBitmap.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using pointerbench::NowNs;
using pointerbench::Percentile;
using pointerbench::Shown;

constexpr int TurnMoves = 25;
constexpr double GiveUpMs = 300;     // a move not shown by then counts as missed
constexpr double StreamSpeed = 1500; // pixels a second along a row: a quick flick of the hand

// A pixel of the player's picture that is not its transparent colour: where it lies in the
// picture, and its red, green and blue.
struct Mark {
    int x, y;
    unsigned long rgb;
};

// The player's picture as the screen should show it.
struct Player {
    std::vector<Mark> marks;
    int width = 0;
    int height = 0;
    // Half of the marks: an enemy flying over the player, or food it passes under, hides a
    // part, and an exact match of half of them can only be the player itself.
    int enough = 0;
};

Player ReadPlayer(const std::string& File) {
    TBitmap picture;
    picture.LoadFromFile(File);
    Player player;
    player.width = picture.Width();
    player.height = picture.Height();
    for (int py = 0; py < picture.Height(); ++py) {
        for (int px = 0; px < picture.Width(); ++px) {
            const TColor colour = picture.Pixels(px, py);
            if (colour != picture.TransparentColor()) {
                player.marks.push_back({px, py, ToPixel(colour) & 0xFFFFFFul});
            }
        }
    }
    player.enough = int(player.marks.size()) / 2;
    return player;
}

class ScreenReader {
public:
    explicit ScreenReader(Display* X) : x_(X), root_(DefaultRootWindow(X)) {}

    // Whether the player shows with its top-left at (X, Y) on the screen.
    bool ShowsAt(const Player& Shape, int X, int Y) { return ShowsAlong(Shape, X, Y, 1); }

    // Whether the player shows with its top-left anywhere from (X, Y) to (X + Offsets - 1, Y).
    bool ShowsAlong(const Player& Shape, int X, int Y, int Offsets) {
        XImage* image = XGetImage(x_, root_, X, Y, unsigned(Offsets - 1 + Shape.width),
                                  unsigned(Shape.height), AllPlanes, ZPixmap);
        if (!image) {
            return false;
        }
        const int allowedMisses = int(Shape.marks.size()) - Shape.enough;
        bool shows = false;
        for (int offset = 0; offset < Offsets && !shows; ++offset) {
            int misses = 0;
            for (const Mark& mark : Shape.marks) {
                misses += (XGetPixel(image, offset + mark.x, mark.y) & 0xFFFFFFul) != mark.rgb;
                if (misses > allowedMisses) {
                    break;
                }
            }
            shows = misses <= allowedMisses;
        }
        XDestroyImage(image);
        return shows;
    }

private:
    Display* x_;
    Window root_;
};

// Moves the pointer at a steady rate from a thread and an X connection of its own, back and
// forth along a row of the screen at StreamSpeed.
class Stream {
public:
    explicit Stream(int Rate) : periodNs_(1'000'000'000 / Rate) {
        x_ = pointerbench::OpenTestDisplay("pointer_latency");
        if (!x_) {
            std::exit(1);
        }
        thread_ = std::thread([this] { Run(); });
    }

    ~Stream() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        thread_.join();
        XCloseDisplay(x_);
    }

    // From the next move on the stream runs along row Y from Left to Right. Returns the
    // moment that move was sent.
    std::int64_t GoAlong(int Left, int Right, int Y) {
        std::unique_lock lock(mutex_);
        left_ = Left;
        right_ = Right;
        y_ = Y;
        const int asked = ++asked_;
        sent_.wait(lock, [&] { return done_ == asked; });
        return sentAt_;
    }

private:
    void Run() {
        std::int64_t due = NowNs();
        const std::int64_t start = due;
        for (;;) {
            due += periodNs_;
            if (due < NowNs() - 10 * periodNs_) {
                due = NowNs(); // fell far behind (the machine was busy): no burst to catch up
            }
            pointerbench::SleepUntil(due);
            int left = 0, right = 0, y = 0, asked = 0;
            {
                std::lock_guard lock(mutex_);
                if (stop_) {
                    return;
                }
                left = left_;
                right = right_;
                y = y_;
                asked = asked_;
            }
            if (asked == 0) {
                continue; // no row yet
            }
            // A triangle wave: the same speed everywhere, so that every move changes the place.
            const double span = std::max(1, right - left);
            const double travelled = StreamSpeed * double(NowNs() - start) / 1e9;
            const double phase = std::fmod(travelled, 2 * span);
            const int x = left + int(phase < span ? phase : 2 * span - phase);
            pointerbench::MovePointer(x_, x, y);
            if (asked != done_) {
                std::lock_guard lock(mutex_);
                sentAt_ = NowNs();
                done_ = asked;
                sent_.notify_all();
            }
        }
    }

    const std::int64_t periodNs_;
    Display* x_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable sent_;
    bool stop_ = false;
    int left_ = 0, right_ = 0, y_ = 0;
    int asked_ = 0;
    int done_ = 0;
    std::int64_t sentAt_ = 0;
};

struct Waits {
    std::vector<double> ms;
    int missed = 0;

    void Add(double Ms) {
        if (Ms > GiveUpMs) {
            ++missed;
        } else {
            ms.push_back(Ms);
        }
    }
};

// Reads the screen until Shows, or GiveUpMs have passed since Since; the milliseconds taken.
template <typename Condition> double WaitUntilShown(std::int64_t Since, Condition Shows) {
    for (;;) {
        const double ms = double(NowNs() - Since) / 1e6;
        if (ms > GiveUpMs || Shows()) {
            return ms;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

// How long the game's moves waited for the paint that showed them, by its own clock, since
// it was last asked: the count, median, 90th percentile and longest, in ms.
struct PaintWaits {
    double count = 0, median = 0, p90 = 0, longest = 0;
};

PaintWaits AskPaintWaits(Shown& Game) {
    PaintWaits waits;
    if (write(Game.in, "\n", 1) != 1) {
        return waits;
    }
    std::string line;
    while (pointerbench::ReadLine(Game, line, 10)) {
        std::istringstream words(line);
        std::string name;
        if (words >> name && name == "move_waits" &&
            words >> waits.count >> waits.median >> waits.p90 >> waits.longest) {
            break;
        }
    }
    return waits;
}

void PrintWaits(const char* Title, int Moves, const std::vector<Shown>& Programs,
                const std::vector<Waits>& Measured) {
    std::printf("\npointer to screen, %s, %d moves each%*s median      p90  longest  missed\n",
                Title, Moves, std::max(0, 14 - int(std::string(Title).size())), "");
    for (std::size_t i = 0; i < Programs.size(); ++i) {
        std::printf("  %-46s %8.2f %8.2f %8.2f %7d\n", Programs[i].name.c_str(),
                    Percentile(Measured[i].ms, 50), Percentile(Measured[i].ms, 90),
                    Percentile(Measured[i].ms, 100), Measured[i].missed);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    int moves = 200;
    std::string data = ".";
    std::string playerFile = "penguin.bmp";
    std::vector<int> rates{500, 1000};
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--moves") {
            moves = std::max(TurnMoves, std::atoi(argv[i + 1]));
        } else if (option == "--data") {
            data = argv[i + 1];
        } else if (option == "--player") {
            playerFile = argv[i + 1];
        } else if (option == "--rates") {
            rates = pointerbench::Rates(argv[i + 1]);
        }
    }
    Display* x = pointerbench::OpenTestDisplay("pointer_latency");
    if (!x) {
        return 1;
    }
    // A relative name is in the game's folder.
    if (!std::filesystem::path(playerFile).is_absolute()) {
        playerFile = data + "/" + playerFile;
    }
    const Player player = ReadPlayer(playerFile);

    const std::string folder = pointerbench::OwnFolder();
    std::vector<Shown> shown;
    shown.push_back(pointerbench::Start("game", {folder + "/window_bench", "--pointer"}, data));
    shown.push_back(pointerbench::Start(
        "floor", {folder + "/window_floor", "pointer", "0", "620", playerFile}, data));
    for (Shown& program : shown) {
        if (!pointerbench::WaitForPlace(program)) {
            std::fprintf(stderr, "pointer_latency: the %s did not show its field\n",
                         program.name.c_str());
            return 1;
        }
    }
    ScreenReader screen(x);
    std::mt19937 random(20261217);
    const int refreshUs = int(1e6 / shown[0].refreshHz);
    std::uniform_int_distribution<int> pause(refreshUs + 2000, refreshUs + 22000);

    // Single moves, between two places of the field well apart, so that the picture at one
    // never shows at the other.
    std::vector<Waits> single(shown.size());
    const int places[2][2] = {{110, 190}, {260, 190}};
    for (int done = 0; done < moves; done += TurnMoves) {
        for (std::size_t turn = 0; turn < shown.size(); ++turn) {
            // Each program goes first in every other turn.
            const std::size_t which = (turn + std::size_t(done / TurnMoves)) % shown.size();
            const Shown& program = shown[which];
            for (int move = -1; move < TurnMoves; ++move) {
                const auto& place = places[(move + 2) % 2];
                const int toX = program.x + place[0];
                const int toY = program.y + place[1];
                std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
                pointerbench::MovePointer(x, toX, toY);
                const std::int64_t moved = NowNs();
                const double ms =
                    WaitUntilShown(moved, [&] { return screen.ShowsAt(player, toX, toY); });
                if (move >= 0) { // the first move came in from the other window: not in play
                    single[which].Add(ms);
                }
            }
        }
    }

    // Streams: two rows of the field far apart, each swept between Left and Right.
    constexpr int Left = 10;
    constexpr int Right = 360;
    constexpr int Rows[2] = {40, 250};
    std::vector<std::vector<Waits>> streamed;
    std::vector<PaintWaits> paintWaits;
    for (int rate : rates) {
        AskPaintWaits(shown[0]); // from now on
        Stream stream(rate);
        std::vector<Waits>& waits = streamed.emplace_back(shown.size());
        for (int done = 0; done < moves; done += TurnMoves) {
            for (std::size_t turn = 0; turn < shown.size(); ++turn) {
                const std::size_t which = (turn + std::size_t(done / TurnMoves)) % shown.size();
                const Shown& program = shown[which];
                auto showsInRow = [&](int Row) {
                    return screen.ShowsAlong(player, program.x + Left, program.y + Row,
                                             Right - Left + 1);
                };
                for (int move = -1; move < TurnMoves; ++move) {
                    // Back to the first row, unmeasured, then a while there.
                    const std::int64_t back =
                        stream.GoAlong(program.x + Left, program.x + Right, program.y + Rows[0]);
                    WaitUntilShown(back, [&] { return showsInRow(Rows[0]); });
                    std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
                    const std::int64_t moved =
                        stream.GoAlong(program.x + Left, program.x + Right, program.y + Rows[1]);
                    const double ms = WaitUntilShown(moved, [&] { return showsInRow(Rows[1]); });
                    if (move >= 0) {
                        waits[which].Add(ms);
                    }
                }
            }
        }
        paintWaits.push_back(AskPaintWaits(shown[0]));
    }
    for (Shown& program : shown) {
        pointerbench::Stop(program);
    }
    XCloseDisplay(x);

    PrintWaits("single moves", moves, shown, single);
    const double median = Percentile(single[0].ms, 50) - Percentile(single[1].ms, 50);
    const double p90 = Percentile(single[0].ms, 90) - Percentile(single[1].ms, 90);
    std::printf("  %-46s %8.2f %8.2f            (target <= 2, <= 4)\n", "game - floor, ms", median,
                p90);
    const double refreshMs = 1000.0 / shown[0].refreshHz;
    for (std::size_t r = 0; r < rates.size(); ++r) {
        const std::string title = "a stream of " + std::to_string(rates[r]) + " moves/s";
        PrintWaits(title.c_str(), moves, shown, streamed[r]);
        const std::vector<Waits>& waits = streamed[r];
        // What the game adds to the floor's own way to the screen, at its worst.
        const double beyond = Percentile(waits[0].ms, 100) - Percentile(waits[1].ms, 50);
        std::printf("  %-46s %8.2f\n", "game's longest - floor's median, ms", beyond);
        const PaintWaits& inGame = paintWaits[r];
        std::printf("  %-46s %8.2f %8.2f %8.2f %7.0f  (target: longest <= %.2f, one refresh)\n",
                    "game: a move's wait for its paint, by the game", inGame.median, inGame.p90,
                    inGame.longest, inGame.count, refreshMs);
    }
    return 0;
}
