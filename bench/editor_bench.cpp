// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level editor while an enemy is dragged: each move of the pointer rebuilds the scene
// from the level, draws it, flies the paths of every enemy over the next five seconds by the
// game's own tick, paints them over the scene, and checks the level as it stands. Here with
// 100 enemies (far more than a level has), each part alone and the whole redraw; a frame of
// a 60 Hz screen is 16.7 ms. Then what the author meets at the edges: the files read per move
// of a drag in the window (counted by the kernel), a level of 10,000 enemies opened and
// edited, and a new level made in a folder of 3,000 levels.

#include "engine/LevelCheck.h"
#include "engine/LevelDocument.h"
#include "engine/LevelEditor.h"
#include "engine/LevelPreview.h"
#include "platform/TCanvas.h"
#include "tests/support/BmpFile.h"
#include "tests/support/TempDir.h"
#include "ui/editor/EditorField.h"
#include "ui/editor/LevelEditorWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int EnemyCount = 100;
constexpr int SpriteSize = 20;
constexpr TColor Key = 0x00FF00FF;

// A level of EnemyCount enemies spread over the field, at many headings and speeds.
LevelDocument HundredEnemies() {
    LevelDocument level;
    level.Background = "back.bmp";
    level.FoodCount = 8;
    level.Food = "food.bmp";
    level.Player = "player.bmp";
    level.Enemy = "enemy.bmp";
    for (int i = 0; i < EnemyCount; ++i) {
        level.Enemies.push_back({(i * 97) % 380, (i * 61) % 380, (i * 37) % 360 + 1, 1 + i % 4});
    }
    return level;
}

// A folder of its own for one benchmark, with the pictures of its levels; its files are
// named by whole paths, as the editor's window is handed a file.
struct Pictures {
    TempDir dir{TempDir::Aside{}};
    Pictures() {
        WriteBmp24((*this)("back.bmp"), FieldSize, FieldSize, 0x00806040);
        for (const char* name :
             {"food.bmp", "player.bmp", "enemy.bmp", "cas1.bmp", "cas2.bmp", "cas3.bmp"}) {
            dir.Put(name, KeyedBmp24(SpriteSize, SpriteSize, 0x000000FF, Key));
        }
    }
    std::string operator()(const std::string& Name) const { return (dir.Path() / Name).string(); }
    std::string Path() const { return dir.Path().string(); }
};

std::vector<QSize> Sizes() {
    return std::vector<QSize>(EnemyCount, QSize(SpriteSize, SpriteSize));
}

// Every path flown afresh, as when a level is opened.
void FlightPathsAll(benchmark::State& State) {
    const Pictures folder;
    const LevelDocument level = HundredEnemies();
    for (auto _ : State) {
        State.PauseTiming();
        LevelPreview preview;
        preview.Build(level, folder.Path(), "level1.txt");
        State.ResumeTiming();
        benchmark::DoNotOptimize(preview.Paths(LevelEditorWindow::PathTicks));
    }
}

// One enemy dragged: its path is flown again, the others' are kept.
void FlightPathsDragging(benchmark::State& State) {
    const Pictures folder;
    LevelDocument level = HundredEnemies();
    LevelPreview preview;
    preview.Build(level, folder.Path(), "level1.txt");
    preview.Paths(LevelEditorWindow::PathTicks);
    int move = 0;
    for (auto _ : State) {
        State.PauseTiming();
        level.Enemies[0].X = 10 + move++ % 300;
        preview.Build(level, folder.Path(), "level1.txt");
        State.ResumeTiming();
        benchmark::DoNotOptimize(preview.Paths(LevelEditorWindow::PathTicks));
    }
}

void PaintedPaths(benchmark::State& State) {
    const Pictures folder;
    LevelPreview preview;
    preview.Build(HundredEnemies(), folder.Path(), "level1.txt");
    const auto paths = preview.Paths(LevelEditorWindow::PathTicks);
    QImage frame(FieldSize, FieldSize, QImage::Format_RGB32);
    for (auto _ : State) {
        QPainter painter(&frame);
        PaintPaths(painter, paths, Sizes(), 0);
    }
}

void InMemoryCheck(benchmark::State& State) {
    const Pictures folder;
    const LevelDocument level = HundredEnemies();
    for (auto _ : State) {
        benchmark::DoNotOptimize(CheckLevel(level, folder.Path(), "level1.txt"));
    }
}

// The scene rebuilt by the game's loader from the level and drawn by the game's drawing.
void SceneRebuilt(benchmark::State& State) {
    const Pictures folder;
    const LevelDocument level = HundredEnemies();
    TCanvas canvas(FieldSize, FieldSize);
    LevelPreview preview(&canvas);
    for (auto _ : State) {
        preview.Build(level, folder.Path(), "level1.txt");
        preview.Draw();
    }
}

// What one move of a drag costs the editor, from the level to the pixels: the scene rebuilt
// and drawn, the paths, the check and the paths painted over the scene.
void WholeRedraw(benchmark::State& State) {
    const Pictures folder;
    LevelDocument level = HundredEnemies();
    TCanvas canvas(FieldSize, FieldSize);
    LevelPreview preview(&canvas);
    QImage frame(FieldSize, FieldSize, QImage::Format_RGB32);
    int move = 0;
    for (auto _ : State) {
        level.Enemies[0].X = 10 + move++ % 300;
        preview.Build(level, folder.Path(), "level1.txt");
        preview.Draw();
        const auto paths = preview.Paths(LevelEditorWindow::PathTicks);
        benchmark::DoNotOptimize(CheckLevel(level, folder.Path(), "level1.txt"));
        QPainter painter(&frame);
        painter.drawImage(0, 0,
                          QImage(reinterpret_cast<const uchar*>(canvas.Bits()), FieldSize,
                                 FieldSize, canvas.BytesPerLine(), QImage::Format_RGB32));
        PaintPaths(painter, paths, Sizes(), 0);
    }
}

// The read calls the process has made so far, as the kernel counts them: any file read shows.
double ReadCalls() {
    std::ifstream io("/proc/self/io");
    std::string key;
    double value = 0;
    while (io >> key >> value) {
        if (key == "syscr:") {
            return value;
        }
    }
    return -1;
}

void Mouse(QWidget* Field, QEvent::Type Type, QPoint At) {
    QMouseEvent event(Type, QPointF(At), Field->mapToGlobal(QPointF(At)),
                      Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(Field, &event);
}

void Save(const LevelDocument& Level, const std::string& Name) {
    std::ofstream(Name, std::ios::binary) << WriteLevel(Level);
}

// One enemy among 100 dragged in the editor's window: the time and the read calls per move.
void DragInTheWindow(benchmark::State& State) {
    const Pictures folder;
    Save(HundredEnemies(), folder("level1.txt"));
    LevelEditorWindow window(folder("level1.txt"));
    const auto& first = window.Editor().Document().Enemies[0];
    const QPoint grip(first.X + 5, first.Y + 5);
    Mouse(window.field, QEvent::MouseButtonPress, grip);
    // Reading the count is itself a read or two; what two counts in a row differ by is that.
    const double idle = ReadCalls();
    const double counting = ReadCalls() - idle;
    double reads = 0;
    int move = 0;
    for (auto _ : State) {
        const double before = ReadCalls();
        Mouse(window.field, QEvent::MouseMove, QPoint(10 + move++ % 300, grip.y()));
        reads += ReadCalls() - before - counting;
    }
    Mouse(window.field, QEvent::MouseButtonRelease, grip);
    State.counters["reads/move"] = reads / double(State.iterations());
}

LevelDocument ManyEnemies(int Count) {
    LevelDocument level = HundredEnemies();
    level.Enemies.clear();
    for (int i = 0; i < Count; ++i) {
        level.Enemies.push_back({(i * 97) % 380, (i * 61) % 380, (i * 37) % 360 + 1, 1 + i % 4});
    }
    return level;
}

// A level of 10,000 enemies, the most a level holds, opened in the window.
void OpenTenThousand(benchmark::State& State) {
    const Pictures folder;
    Save(ManyEnemies(MaxSprites), folder("level1.txt"));
    for (auto _ : State) {
        LevelEditorWindow window(folder("level1.txt"));
        benchmark::DoNotOptimize(window.Check().Loaded);
    }
}

// One typed number in that level, as the author types it: the edit and the whole view after.
void EditTenThousand(benchmark::State& State) {
    const Pictures folder;
    Save(ManyEnemies(MaxSprites), folder("level1.txt"));
    LevelEditorWindow window(folder("level1.txt"));
    window.enemyList->setCurrentRow(5000);
    int value = 0;
    for (auto _ : State) {
        window.speedBox->setValue(1 + value++ % 4);
    }
}

// A new level in a folder of 3,000 levels: what it takes from the folder's last level. With
// argument 1, the worst case: levels of 1,000 enemies each, every one naming an enemy picture
// not yet in the folder, so that no level is one to take the pictures of.
void NewLevelAmongThousands(benchmark::State& State) {
    const Pictures folder;
    const bool unplayable = State.range(0) == 1;
    LevelDocument level = ManyEnemies(unplayable ? 1000 : 3);
    if (unplayable) {
        level.Enemy = "not yet drawn.bmp";
    }
    for (int i = 1; i <= 3000; ++i) {
        Save(level, folder("level" + std::to_string(i) + ".txt"));
    }
    for (auto _ : State) {
        LevelEditor editor(folder("level3001.txt"));
        benchmark::DoNotOptimize(editor.Document());
    }
}

} // namespace

BENCHMARK(DragInTheWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTenThousand)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(EditTenThousand)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(NewLevelAmongThousands)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(0)->Arg(1);
BENCHMARK(FlightPathsAll)->Unit(benchmark::kMillisecond);
BENCHMARK(FlightPathsDragging)->Unit(benchmark::kMillisecond);
BENCHMARK(PaintedPaths)->Unit(benchmark::kMillisecond);
BENCHMARK(InMemoryCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(SceneRebuilt)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeRedraw)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[]) {
    // The window and QPainter's drawing want an application of the widgets kind, no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nWholeRedraw is the time per redraw while dragging one of %d enemies, paths "
                "of %d ticks; FlightPathsAll flies every path afresh. A 60 Hz frame is 16.7 ms.\n",
                EnemyCount, LevelEditorWindow::PathTicks);
    return 0;
}
