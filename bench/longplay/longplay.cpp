// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A long play of the real game window, to show that nothing piles up over time. The window
// runs on Qt's offscreen platform in a folder of levels, with its own sound cues and message
// boxes, while a synthetic mouse plays level after level: it clears levels, loses its lives,
// and starts new games and chosen levels from the intro. The program's resident memory is
// printed at the start, every minute and at the end of the measured play. A warm-up comes
// first, so that what Qt sets up once (fonts, styles, the first message box, sound effects)
// is not taken for growth; the memory at launch is printed too.
//
//   longplay [seconds] [folder of levels] [warm-up seconds]
//                                  (defaults: 600 seconds, the current folder, 60 seconds)
//
// It ends with status 1 when the memory grew by 2 MB or more over the measured play, or when
// an error box showed.

#include "engine/LevelSet.h"
#include "ui/unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>

namespace {

constexpr int MouseTickMs = 20;    // a mouse reports about as often as the game ticks
constexpr int BoxCheckMs = 50;     // how often the reader looks for an open box
constexpr int BoxReadingTicks = 8; // a box stays open for about 0.4 s, as a person reads it
constexpr int HandStep = 9;        // pixels a hand moves the pointer per mouse tick at most
constexpr double AllowedGrowthMb = 2.0;

double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// What happened during the play, counted from what the player sees.
struct Tally {
    long mouseMoves = 0;
    int newGames = 0;
    int chosenLevels = 0;
    int gameOvers = 0;
    std::map<std::string, int> messages; // every box by its text; error boxes marked
    int errors = 0;
};

// The player. It heads for the nearest food at a hand's speed and never dodges, so it clears
// the early levels and runs out of lives on the later ones; now and then its mind wanders for
// a while. From the intro it starts a new game, and sometimes types a level to play instead,
// one that does not exist among them.
class Player {
public:
    Player(TForm1& Form, Tally& Counts) : form_(Form), counts_(Counts) {}

    // One mouse tick. While a box is open the main window gets no mouse moves.
    void Tick() {
        if (QApplication::activeModalWidget() != nullptr || !Game) {
            return;
        }
        if (Game->Phase == phase::Intro) {
            InIntro();
        } else {
            wasPlaying_ = true;
            introTicks_ = 0;
            Play();
        }
    }

    // Closes a box after it has been read, counting it by its text.
    void ReadBoxes() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            boxTicks_ = 0;
            return;
        }
        if (++boxTicks_ < BoxReadingTicks) {
            return;
        }
        boxTicks_ = 0;
        const bool error = box->icon() == QMessageBox::Critical;
        counts_.errors += error ? 1 : 0;
        counts_.messages[(error ? "error: " : "") + box->text().toStdString()] += 1;
        box->accept();
    }

private:
    void InIntro() {
        if (wasPlaying_) {
            wasPlaying_ = false;
            ++counts_.gameOvers; // back in the intro after a game: lost, or every level won
        }
        Wander();
        if (++introTicks_ < 60) {
            return; // a moment to watch the intro
        }
        introTicks_ = 0;
        const int choice = Uniform(0, 99);
        if (choice < 75) {
            ++counts_.newGames;
            form_.NewGame->click();
        } else {
            ++counts_.chosenLevels;
            const int level = choice < 95 ? Uniform(1, 12) : 4242;
            form_.whatlevel->setText(QString::number(level));
            form_.ChoseLevel->click();
        }
    }

    void Play() {
        if (wanderTicks_ > 0) {
            --wanderTicks_;
            Wander();
            return;
        }
        if (Uniform(0, 999) < 3) {
            wanderTicks_ = Uniform(20, 150);
        }
        const auto target = NearestFood();
        if (!target) {
            Wander();
            return;
        }
        const double dx = target->x() - mouse_.x();
        const double dy = target->y() - mouse_.y();
        const double distance = std::hypot(dx, dy);
        const double step = std::min<double>(HandStep, distance);
        if (distance > 0) {
            mouse_ += QPoint(int(std::lround(dx / distance * step)),
                             int(std::lround(dy / distance * step)));
        }
        MoveTo(mouse_ + QPoint(Uniform(-1, 1), Uniform(-1, 1)));
    }

    // Where the pointer must go for the player's picture to cover the nearest food.
    std::optional<QPoint> NearestFood() const {
        if (!Game->Player || !Game->Player->Bitmap) {
            return std::nullopt;
        }
        const int halfW = Game->Player->Bitmap->Width() / 2;
        const int halfH = Game->Player->Bitmap->Height() / 2;
        std::optional<QPoint> best;
        double bestDistance = 0;
        for (const auto& food : Game->Foods) {
            if (!food || !food->Bitmap) {
                continue;
            }
            const QPoint spot(food->X + food->Bitmap->Width() / 2 - halfW,
                              food->Y + food->Bitmap->Height() / 2 - halfH);
            const double distance = std::hypot(spot.x() - mouse_.x(), spot.y() - mouse_.y());
            if (!best || distance < bestDistance) {
                best = spot;
                bestDistance = distance;
            }
        }
        return best;
    }

    void Wander() {
        if (Uniform(0, 40) == 0) {
            heading_ = QPoint(Uniform(-HandStep, HandStep), Uniform(-HandStep, HandStep));
        }
        mouse_ += heading_;
        mouse_.setX(std::clamp(mouse_.x(), 0, FieldSize - 1));
        mouse_.setY(std::clamp(mouse_.y(), 0, FieldSize - 1));
        MoveTo(mouse_);
        if (Uniform(0, 1500) == 0) {
            // Off the field for a moment: over the window's bare background the pointer shows.
            QMouseEvent event(QEvent::MouseMove, QPointF(5, 5), form_.mapToGlobal(QPointF(5, 5)),
                              Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&form_, &event);
        }
    }

    void MoveTo(QPoint At) {
        ++counts_.mouseMoves;
        QMouseEvent event(QEvent::MouseMove, QPointF(At), form_.plocha->mapToGlobal(QPointF(At)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form_.plocha, &event);
    }

    int Uniform(int Low, int High) { return std::uniform_int_distribution(Low, High)(random_); }

    TForm1& form_;
    Tally& counts_;
    std::mt19937 random_{20240601};
    QPoint mouse_{FieldSize / 2, FieldSize / 2};
    QPoint heading_{3, 2};
    int introTicks_ = 0;
    int wanderTicks_ = 0;
    int boxTicks_ = 0;
    bool wasPlaying_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 600;
    const int warmUpSeconds = argc > 3 ? std::atoi(argv[3]) : 60;
    const double launchMb = ResidentMb();
    QApplication application(argc, argv);
    // The folder of levels is played as a set, as a player chooses one.
    TForm1 window(LevelSet(argc > 2 ? argv[2] : ""));
    window.show();

    Tally counts;
    Player player(window, counts);
    QTimer mouse;
    QObject::connect(&mouse, &QTimer::timeout, [&] { player.Tick(); });
    mouse.start(MouseTickMs);
    // A timer of its own: a box opened inside a mouse tick holds that timer until it closes.
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] { player.ReadBoxes(); });
    reader.start(BoxCheckMs);

    std::printf("longplay: %d s after a warm-up of %d s, in %s\n", seconds, warmUpSeconds,
                argc > 2 ? argv[2] : std::filesystem::current_path().c_str());
    std::printf("resident memory at launch: %.1f MB\n", launchMb);
    std::fflush(stdout);
    double startMb = 0;
    int minute = 0;
    QTimer everyMinute;
    QObject::connect(&everyMinute, &QTimer::timeout, [&] {
        std::printf("  after %2d min: %.1f MB\n", ++minute, ResidentMb());
        std::fflush(stdout);
    });
    QTimer::singleShot(warmUpSeconds * 1000, [&] {
        startMb = ResidentMb();
        std::printf("resident memory at the start: %.1f MB\n", startMb);
        std::fflush(stdout);
        everyMinute.start(60'000);
    });
    QTimer::singleShot((warmUpSeconds + seconds) * 1000, [&] {
        // Ending inside a box's own loop would leave it open: wait until the boxes are shut.
        auto* ender = new QTimer(&window);
        QObject::connect(ender, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget() == nullptr) {
                QApplication::quit();
            }
        });
        mouse.stop();
        ender->start(BoxCheckMs);
    });
    QApplication::exec();

    const double endMb = ResidentMb();
    const double growth = endMb - startMb;
    std::printf("resident memory at the end:   %.1f MB\n", endMb);
    std::printf("growth: %+.1f MB over %d s of play (%+.1f MB since launch)\n", growth, seconds,
                endMb - launchMb);
    std::printf("mouse moves %ld, new games %d, chosen levels %d, returns to the intro %d\n",
                counts.mouseMoves, counts.newGames, counts.chosenLevels, counts.gameOvers);
    for (const auto& [text, count] : counts.messages) {
        std::string shown = text;
        for (char& c : shown) {
            c = c == '\n' ? '|' : c;
        }
        std::printf("  box \"%s\": %d\n", shown.c_str(), count);
    }
    const bool grew = growth >= AllowedGrowthMb;
    if (grew) {
        std::printf("FAILED: memory grew by %.1f MB, %.1f MB allowed\n", growth, AllowedGrowthMb);
    }
    if (counts.errors > 0) {
        std::printf("FAILED: %d error boxes\n", counts.errors);
    }
    return grew || counts.errors > 0 ? 1 : 0;
}
