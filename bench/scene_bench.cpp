// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long one whole scene takes to draw, beside two yardsticks measured in the same run:
// the same scene composed by QPainter the way a Qt program would do it, and one memcpy of a
// 400 by 400 frame, the least any full redraw can cost; and what the drawings of play cost,
// which repaint only where sprites moved: the same scene again, a step of the player, every
// sprite moving, a frame of three moves and a tick. The scene is a 400 by 400 opaque
// background, the player, 10 enemies and 30 food sprites of 20 by 20 with transparent pixels;
// the countdown variant also reads a 100 by 50 picture from its file at every drawing.
//
// Repetitions are interleaved at random and the least CPU time of each benchmark is kept, so
// that a burst of load from a neighbour on a shared machine does not tilt one side. The ratios
// are printed at the end.

#include "engine/GameEngine.h"
#include "engine/LevelSet.h"
#include "tests/support/BmpFile.h"
#include "tests/support/TempDir.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int SpriteSize = 20;
constexpr int EnemyCount = 10;
constexpr int FoodCount = 30;

// A round figure of one colour on a white key, with a white eye in the middle that shows the
// scene through it as well.
std::vector<TColor> RoundFigure(int Size, TColor Colour) {
    std::vector<TColor> pixels;
    const double centre = (Size - 1) / 2.0;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const double dx = x - centre;
            const double dy = y - centre;
            const double distance2 = dx * dx + dy * dy;
            const bool figure = distance2 <= (Size / 2.0) * (Size / 2.0) && distance2 > 4.0;
            pixels.push_back(figure ? Colour : clWhite);
        }
    }
    return pixels;
}

std::vector<TColor> BackgroundColours() {
    std::vector<TColor> pixels;
    for (int y = 0; y < FieldSize; ++y) {
        for (int x = 0; x < FieldSize; ++x) {
            pixels.push_back(TColor((x * 5) & 0xFF) | TColor(((y * 3) & 0xFF) << 8) | 0x400000u);
        }
    }
    return pixels;
}

// A 100 by 50 countdown figure: a thick frame on a white key.
std::vector<TColor> CountdownColours() {
    std::vector<TColor> pixels;
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 100; ++x) {
            const bool frame = (x >= 10 && x < 90 && y >= 5 && y < 45) &&
                               !(x >= 25 && x < 75 && y >= 15 && y < 35);
            pixels.push_back(frame ? 0x000080FFu : clWhite);
        }
    }
    return pixels;
}

// The files a level would name, written into the benchmark's own folder.
void WriteScene(const TempDir& Folder) {
    Folder.Put("back.bmp", Bmp24(FieldSize, FieldSize, BackgroundColours()));
    Folder.Put("hrac.bmp", Bmp24(SpriteSize, SpriteSize, RoundFigure(SpriteSize, 0x00C08000)));
    Folder.Put("enemy.bmp", Bmp24(SpriteSize, SpriteSize, RoundFigure(SpriteSize, 0x00FF2020)));
    Folder.Put("food.bmp", Bmp24(SpriteSize, SpriteSize, RoundFigure(SpriteSize, 0x0020C020)));
    Folder.Put("cas3.bmp", Bmp24(100, 50, CountdownColours()));
}

// Places spread over the field, a few of them over its edges.
int Spread(int Index, int Step) {
    return (Index * Step) % (FieldSize + SpriteSize) - SpriteSize / 2;
}

// The scene of Folder's files; the countdown's picture is drawn from Folder's set.
void LoadScene(THra& Game, const TempDir& Folder) {
    const auto at = [&](const char* Name) { return (Folder.Path() / Name).string(); };
    Game.Levels = std::make_shared<const LevelSet>(Folder.Path().string());
    Game.Background = std::make_unique<TBitmap>();
    Game.Background->LoadFromFile(at("back.bmp"));
    Game.Player = std::make_unique<THrac>(190, 190, at("hrac.bmp"));
    for (int i = 0; i < EnemyCount; ++i) {
        Game.Enemies.push_back(
            std::make_unique<TEnemi>(Spread(i, 97), Spread(i, 61), 45, 3, at("enemy.bmp")));
    }
    for (int i = 0; i < FoodCount; ++i) {
        Game.Foods.push_back(
            std::make_unique<TFood>(Spread(i, 53), Spread(i, 131), at("food.bmp")));
    }
}

QImage ToQImage(const TBitmap& Picture, bool Masked) {
    QImage image(Picture.Width(), Picture.Height(),
                 Masked ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const Pixel key = Picture.TransparentPixel() & 0x00FFFFFFu;
    for (int y = 0; y < Picture.Height(); ++y) {
        const Pixel* from = Picture.Scanline(y);
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < Picture.Width(); ++x) {
            const Pixel rgb = from[x] & 0x00FFFFFFu;
            to[x] = Masked && rgb == key ? 0u : (0xFF000000u | rgb);
        }
    }
    return Masked ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied) : image;
}

// The same scene as a Qt program would hold it: the sprites turned once into alpha-masked
// premultiplied images, drawn by QPainter into an RGB32 frame.
struct QtScene {
    QImage Frame{FieldSize, FieldSize, QImage::Format_RGB32};
    QImage Background;
    struct Sprite {
        QPoint At;
        QImage Picture;
    };
    std::vector<Sprite> Sprites;

    explicit QtScene(const THra& Game) : Background(ToQImage(*Game.Background, false)) {
        auto add = [this](const THrac& sprite) {
            Sprites.push_back({QPoint(sprite.X, sprite.Y), ToQImage(*sprite.Bitmap, true)});
        };
        add(*Game.Player);
        for (const auto& enemy : Game.Enemies) {
            add(*enemy);
        }
        for (const auto& food : Game.Foods) {
            add(*food);
        }
    }

    void Draw() {
        QPainter painter(&Frame);
        painter.fillRect(0, 0, 800, 600, Qt::white);
        painter.drawImage(0, 0, Background);
        for (const Sprite& sprite : Sprites) {
            painter.drawImage(sprite.At, sprite.Picture);
        }
    }
};

// Keeps the least CPU time of each benchmark over its repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& Runs) override {
        for (const Run& run : Runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                const std::string name = run.run_name.function_name;
                const double nanoseconds =
                    run.GetAdjustedCPUTime() *
                    benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
                auto [at, added] = Best.emplace(name, nanoseconds);
                if (!added) {
                    at->second = std::min(at->second, nanoseconds);
                }
            }
        }
        ConsoleReporter::ReportRuns(Runs);
    }

    std::map<std::string, double> Best; // nanoseconds per drawing
};

void PrintRatios(const std::map<std::string, double>& Best) {
    const auto time = [&](const char* name) {
        const auto at = Best.find(name);
        return at == Best.end() ? 0.0 : at->second;
    };
    const double memcpyFloor = time("Memcpy400x400");
    const double qt = time("QPainterScenePhase0");
    const double phase0 = time("DrawPhase0");
    const double phase3 = time("DrawPhase3");
    const double moving = time("DrawPhase0Moving");
    const double fresh = time("DrawPhase0NewBackground");
    const double frame = time("FramePhase0ThreeMovesAndATick");
    const double move = time("DrawPhase0PlayerMove");
    const double whole = time("DrawPhase0Whole");
    std::printf("\nLeast CPU time per drawing (ns): memcpy %.0f, QPainter %.0f, THra::Draw "
                "whole scene %.0f (new background %.0f), phase 3 %.0f; in play: the same scene "
                "%.0f, a step of the player %.0f, every sprite moving %.0f\n",
                memcpyFloor, qt, whole, fresh, phase3, phase0, move, moving);
    if (memcpyFloor > 0 && qt > 0 && whole > 0) {
        std::printf("whole scene / QPainter: %.2f   (target at most 0.60)\n", whole / qt);
        std::printf("whole scene / memcpy:   %.2f   (target at most 2.50)\n", whole / memcpyFloor);
        std::printf("every sprite moving / QPainter:    %.2f\n", moving / qt);
        std::printf("phase 0 new background / QPainter: %.2f\n", fresh / qt);
        std::printf("phase 0 new background / memcpy:   %.2f\n", fresh / memcpyFloor);
        std::printf("phase 3 / memcpy:   %.2f\n", phase3 / memcpyFloor);
        std::printf("a frame of three moves and a tick (%.0f ns) / whole scene: %.3f\n", frame,
                    frame / whole);
        std::printf("QPainter / memcpy:  %.2f\n", qt / memcpyFloor);
        std::printf("a move of the player (%.0f ns) / the whole scene (%.0f ns): %.3f\n", move,
                    whole, move / whole);
    }
}

} // namespace

int main(int argc, char** argv) {
    const TempDir folder(TempDir::Aside{});
    WriteScene(folder);

    TCanvas canvas(FieldSize, FieldSize);
    THra game(3, 0, &canvas);
    LoadScene(game, folder);
    QtScene qt(game);
    std::vector<Pixel> frameFrom(std::size_t(FieldSize) * FieldSize, 0xFF336699u);
    std::vector<Pixel> frameTo(frameFrom.size());

    benchmark::RegisterBenchmark("Memcpy400x400", [&](benchmark::State& state) {
        for (auto _ : state) {
            std::memcpy(frameTo.data(), frameFrom.data(), frameTo.size() * sizeof(Pixel));
            benchmark::DoNotOptimize(frameTo.data());
            benchmark::ClobberMemory();
        }
    });
    benchmark::RegisterBenchmark("QPainterScenePhase0", [&](benchmark::State& state) {
        for (auto _ : state) {
            qt.Draw();
            benchmark::DoNotOptimize(qt.Frame.constBits());
            benchmark::ClobberMemory();
        }
    });
    benchmark::RegisterBenchmark("DrawPhase0", [&](benchmark::State& state) {
        game.Phase = phase::Play;
        for (auto _ : state) {
            game.Draw();
            benchmark::DoNotOptimize(canvas.Bits());
            benchmark::ClobberMemory();
        }
    });
    // The same with every sprite moving a pixel each drawing, as in play.
    benchmark::RegisterBenchmark("DrawPhase0Moving", [&](benchmark::State& state) {
        game.Phase = phase::Play;
        int step = 0;
        for (auto _ : state) {
            // Back and forth, so that the scene the other benchmarks draw stays where it was.
            const int shift = (step++ & 1) != 0 ? 1 : -1;
            for (auto& enemy : game.Enemies) {
                enemy->X += shift;
                enemy->Y -= shift;
            }
            for (auto& food : game.Foods) {
                food->X -= shift;
            }
            game.Draw();
            benchmark::DoNotOptimize(canvas.Bits());
            benchmark::ClobberMemory();
        }
        if ((step & 1) != 0) {
            for (auto& enemy : game.Enemies) {
                ++enemy->X;
                --enemy->Y;
            }
            for (auto& food : game.Foods) {
                --food->X;
            }
        }
    });
    // What most drawings are under a fast mouse: the player a few pixels further on.
    benchmark::RegisterBenchmark("DrawPhase0PlayerMove", [&](benchmark::State& state) {
        game.Phase = phase::Play;
        const std::int32_t x = game.Player->X;
        int step = 0;
        for (auto _ : state) {
            game.Player->X = x + 3 * (step++ & 1);
            game.Draw();
            benchmark::DoNotOptimize(canvas.Bits());
            benchmark::ClobberMemory();
        }
        game.Player->X = x;
    });
    // The whole scene, as after anything else has drawn on the surface: a pixel painted over
    // it before each drawing.
    benchmark::RegisterBenchmark("DrawPhase0Whole", [&](benchmark::State& state) {
        game.Phase = phase::Play;
        for (auto _ : state) {
            canvas.FillRect(0, 0, 1, 1);
            game.Draw();
            benchmark::DoNotOptimize(canvas.Bits());
            benchmark::ClobberMemory();
        }
    });
    // One frame of play: the mouse moves two or three times between ticks (125 reports a
    // second against 50 ticks), and each move and the tick draw the scene; the window reads the
    // pixels once, when it paints.
    benchmark::RegisterBenchmark("FramePhase0ThreeMovesAndATick", [&](benchmark::State& state) {
        game.Phase = phase::Play;
        const std::int32_t x = game.Player->X;
        for (auto _ : state) {
            for (int move = 0; move < 3; ++move) {
                game.Player->X = x + move;
                game.Draw();
            }
            game.Player->X = x;
            game.Draw();
            benchmark::DoNotOptimize(canvas.Bits());
            benchmark::ClobberMemory();
        }
    });
    // The worst case, a background the surface has not shown just before (a new level): two
    // pictures of the same file take turns, so the whole ground and background are painted.
    benchmark::RegisterBenchmark("DrawPhase0NewBackground", [&](benchmark::State& state) {
        game.Phase = phase::Play;
        auto other = std::make_unique<TBitmap>();
        other->LoadFromFile((folder.Path() / "back.bmp").string());
        for (auto _ : state) {
            std::swap(game.Background, other);
            game.Draw();
            benchmark::DoNotOptimize(canvas.Bits());
            benchmark::ClobberMemory();
        }
    });
    benchmark::RegisterBenchmark("DrawPhase3", [&](benchmark::State& state) {
        game.Phase = phase::CountdownStart;
        for (auto _ : state) {
            game.Draw();
            benchmark::DoNotOptimize(canvas.Bits());
            benchmark::ClobberMemory();
        }
    });

    // Defaults that suit a shared machine; flags given on the command line come later and win.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=12";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string minTime = "--benchmark_min_time=0.05";
    args.insert(args.begin() + 1, {repetitions.data(), interleave.data(), minTime.data()});
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintRatios(reporter.Best);
    return 0;
}
