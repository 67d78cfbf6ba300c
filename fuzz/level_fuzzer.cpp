// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds level files to the level loader the way a shared level reaches the game: the input is
// written as a level file into a private set of levels that holds a few pictures of our own,
// and the game record plays it from that set. The game then goes on in whatever state the load
// left, as it does after an error box: enemies fly, the player moves and eats, the scene is drawn.
// Errors the game raises are fine; crashes, leaks, undefined behaviour, hangs and huge
// allocations are not. What reads without a failure must be written by the level writer so
// that it reads back the same, and the level check must have its say about any file. An input
// that ends in a zero byte goes on with zero bytes far past anything the reader takes, in a
// sparse file: an endless level file.

#include "engine/GameEngine.h"
#include "engine/LevelCheck.h"
#include "engine/LevelDocument.h"
#include "engine/LevelSet.h"
#include "fuzz/FuzzCheck.h"
#include "platform/Errors.h"
#include "platform/TCanvas.h"
#include "platform/TColor.h"
#include "platform/TextReader.h"
#include "tests/support/BmpFile.h"
#include "tests/support/LevelText.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// A large picture in a small file, 8-bit run-length encoded: bands of two colours, so that a
// level can ask for many big pictures without the harness writing megabytes.
std::string BigRlePicture(int Side) {
    std::string pixels;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; x += 255) {
            pixels.push_back(static_cast<char>(std::min(255, Side - x)));
            pixels.push_back(static_cast<char>((x / 255 + y / 64) % 2));
        }
        pixels += std::string("\0\0", 2); // end of line
    }
    pixels += std::string("\0\1", 2); // end of picture
    return Rle8Bmp(Side, Side, {0x203040, 0xE0D0C0}, {pixels.begin(), pixels.end()}).Contents();
}

// A picture whose colours or indexes run through 0..Count-1, so no two neighbours match and
// transparency has something to leave out.
std::vector<std::uint32_t> Pattern(int Width, int Height, std::uint32_t Count,
                                   std::uint32_t Scale) {
    std::vector<std::uint32_t> rows;
    for (int i = 0; i < Width * Height; ++i) {
        rows.push_back(static_cast<std::uint32_t>(i) % Count * Scale);
    }
    return rows;
}

// A level that loads: the record the input replaces holds sprites of its own.
const LevelText BaseLevel = {"back.bmp", 3, {{10, 20, 45, 3}, {300, 50, 200, 5}}};
constexpr const char* BaseLevelFile = "level1.txt";
constexpr const char* InputLevelFile = "level2.txt";

// The private set of levels, made once per process: the pictures that the input may name,
// and a few files, a folder, a named pipe and a device that are not pictures at all.
class Workshop {
public:
    Workshop() {
        const std::vector<TColor> grey = {0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF};
        folder_.Put("back.bmp", Bmp24(40, 30, Pattern(40, 30, 7, 0x102030)));
        folder_.Put("food.bmp", IndexedBmp(6, 6, 8, grey, Pattern(6, 6, 4, 1)).Contents());
        folder_.Put("player.bmp", Bmp24(10, 10, Pattern(10, 10, 5, 0x332211)));
        folder_.Put("enemy.bmp",
                    IndexedBmp(8, 8, 1, {0x000000, 0xFFFFFF}, Pattern(8, 8, 2, 1)).Contents());
        folder_.Put("Ice.Bmp", IndexedBmp(5, 3, 4, grey, Pattern(5, 3, 3, 1)).Contents());
        for (const char* countdown : {"cas1.bmp", "cas2.bmp", "cas3.bmp"}) {
            folder_.Put(countdown, Bmp24(21, 12, Pattern(21, 12, 3, 0x405060)));
        }
        folder_.Put("big.bmp", BigRlePicture(512));
        folder_.Put("empty.bmp", "");
        folder_.Put("short.bmp", "BM\x10");
        folder_.Put("bad.bmp", "GIF89a, not a bitmap at all");
        std::filesystem::create_directory(Here("dir"));
        folder_.Put("dir/food.bmp", Bmp24(3, 3, Pattern(3, 3, 9, 0x0F0F0F)));
        Require(mkfifo(Here("pipe.bmp").c_str(), 0600) == 0, "a named pipe");
        std::filesystem::create_symlink("/dev/zero", Here("zero.bmp"));
        BaseLevel.Write(Here(BaseLevelFile));
        // Level files that are no regular files are refused at once, without blocking.
        Require(mkfifo(Here("pipe.txt").c_str(), 0600) == 0, "a named pipe");
        std::filesystem::create_symlink("/dev/zero", Here("zero.txt"));
        for (const char* name : {"pipe.txt", "zero.txt", "dir"}) {
            TCanvas canvas(FieldSize, FieldSize);
            THra game(0, 0, &canvas);
            game.Levels = levels_;
            try {
                game.StartLevel(name);
                Require(false, "a level file that is not a regular file is refused");
            } catch (const EInOutError& error) {
                Require(error.Message() == "File access denied",
                        "a level file that is not a regular file is refused");
            }
        }
    }

    // The whole path of Name in the set's folder.
    std::string Here(const std::string& Name) const { return (folder_.Path() / Name).string(); }
    const std::shared_ptr<const LevelSet>& Levels() const { return levels_; }

private:
    TempDir folder_{TempDir::Aside{}};
    std::shared_ptr<const LevelSet> levels_ =
        std::make_shared<const LevelSet>(folder_.Path().string());
};

// The first food that is still there, or the middle of the field.
std::pair<std::int32_t, std::int32_t> SomeFood(const THra& Game) {
    for (const auto& food : Game.Foods) {
        if (food) {
            return {food->X, food->Y};
        }
    }
    return {FieldSize / 2, FieldSize / 2};
}

// One tick of the game timer and one mouse move, as the window would deliver them.
void Tick(THra& Game, std::int32_t MouseX, std::int32_t MouseY) {
    try {
        bool hit = false;
        Game.MoveEnemies(hit);
    } catch (const Exception&) {
    }
    try {
        bool cleared = false;
        Game.MovePlayer(MouseX, MouseY, cleared);
    } catch (const Exception&) {
    }
}

// Each tick redraws the whole field, the bulk of the time per input, so two ticks must do:
// one in play with the mouse on some food, one in the grace time at the field's far corner.
void PlayOn(THra& Game) {
    Game.Phase = phase::Play;
    const auto [foodX, foodY] = SomeFood(Game);
    Tick(Game, foodX, foodY);
    Game.Phase = phase::Grace;
    Tick(Game, FieldSize - 1, FieldSize - 1);
}

void WriteBack(const std::string& Input) {
    MemorySource source(Input);
    const LevelReading first = ReadLevel(source);
    if (first.Failure) {
        return;
    }
    const std::string written = WriteLevel(first.Document);
    MemorySource again(written);
    const LevelReading second = ReadLevel(again);
    Require(!second.Failure && second.Document == first.Document,
            "a level read and written again reads the same");
}

void Load(THra& Game, const char* FileName) {
    try {
        Game.StartLevel(FileName);
    } catch (const Exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static const Workshop workshop;
    const std::string input(reinterpret_cast<const char*>(Data), Size);
    WriteBack(input);
    const std::string inputPath = workshop.Here(InputLevelFile);
    TempDir::Write(inputPath, input);
    if (Size > 0 && Data[Size - 1] == 0) {
        std::filesystem::resize_file(inputPath, Size + (std::uintmax_t{64} << 20));
    }
    // Every drawing whitens the whole surface first, so one surface serves every input.
    static TCanvas canvas(FieldSize, FieldSize);
    RandSeed = 20240229;

    // A fresh record, as the intro scene starts: a failure may leave it without a player.
    {
        THra game(0, 0, &canvas);
        game.Levels = workshop.Levels();
        Load(game, InputLevelFile);
        PlayOn(game);
    }
    const LevelCheckResult check = CheckLevel(inputPath);
    Require(check.Loaded == check.Failure.Text.Template.empty(), "the check loads or says why not");
    // A record in the middle of a game: a failure leaves some of the old level behind.
    THra game(3, 0, &canvas);
    game.Levels = workshop.Levels();
    game.StartLevel(BaseLevelFile);
    Require(game.Foods.size() == 3 && game.Enemies.size() == 2, "the base level loads");
    Load(game, InputLevelFile);
    PlayOn(game);
    return 0;
}
