// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level check. The verdict is the game's own loader's; the loader says what failed but
// not where, so the file is read a second time with the same reader, in the loader's order,
// to learn the line of every item. That walk meets a failing read or picture at the same
// item as the loader, since both read the same bytes and load the same pictures.

#include "engine/LevelCheck.h"

#include "engine/GameEngine.h"
#include "platform/Errors.h"
#include "platform/FileLookup.h"
#include "platform/Random.h"
#include "platform/TBitmap.h"
#include "platform/TColor.h"
#include "platform/TextReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

// A picture name of the level and the line that holds it.
struct Named {
    std::string Name;
    int Line = 0;
};

// Where each item of a level file stands, as far as the file could be read.
struct LevelWalk {
    Named Background, Food, Player, Enemy;
    int FoodCountLine = 0, EnemyCountLine = 0;
    std::int32_t FoodCount = 0, EnemyCount = 0;
    std::vector<int> EnemyLines;
    std::optional<LevelFinding> Failure; // the first read or picture that failed
};

LevelWalk Walk(const std::string& FileName) {
    LevelWalk walk;
    std::optional<TextFile> file;
    try {
        file.emplace(FileName);
    } catch (const Exception& error) {
        walk.Failure = LevelFinding{0, error.Message()};
        return walk;
    }
    TextReader reader(*file);
    int picture = 0; // the line of the picture being loaded; 0 while reading
    const auto readName = [&](Named& Into) {
        Into.Name = reader.ReadLine();
        Into.Line = reader.Line();
    };
    const auto load = [&](const Named& Picture) {
        picture = Picture.Line;
        TBitmap().LoadFromFile(Picture.Name);
        picture = 0;
    };
    try {
        readName(walk.Background);
        load(walk.Background);
        walk.FoodCount = reader.ReadCount();
        walk.FoodCountLine = reader.Line();
        readName(walk.Food);
        if (walk.FoodCount > 0) {
            load(walk.Food);
        }
        readName(walk.Player);
        load(walk.Player);
        readName(walk.Enemy);
        walk.EnemyCount = reader.ReadCount();
        walk.EnemyCountLine = reader.Line();
        for (std::int32_t j = 0; j < walk.EnemyCount; ++j) {
            std::int32_t values[4];
            reader.ReadIntegerLine(values);
            walk.EnemyLines.push_back(reader.Line());
            if (j == 0) {
                load(walk.Enemy);
            }
        }
    } catch (const Exception& error) {
        walk.Failure = LevelFinding{picture != 0 ? picture : reader.Line(), error.Message()};
    }
    return walk;
}

// The line where the loader's failure arose. A failing read or picture is where the walk
// met the same failure. The loader's own limits (a count out of range, too many pixels in
// all) are not the walk's: they are put at the last item that the record shows was reached.
// A level number that is not a number comes from the file's name, which is on no line.
int FailureLine(const Exception& Error, const THra& Record, const LevelWalk& Walk) {
    if (Walk.Failure && Walk.Failure->Text == Error.Message()) {
        return Walk.Failure->Line;
    }
    if (dynamic_cast<const ERangeError*>(&Error) == nullptr) {
        return 0;
    }
    if (!Record.Player) {
        return Record.Foods.empty() ? Walk.FoodCountLine : Walk.Food.Line;
    }
    if (Record.Enemies.empty() ||
        Record.Enemies.size() > Walk.EnemyLines.size()) { // cannot be: the walk read them
        return Walk.EnemyCountLine;
    }
    return Walk.EnemyLines[Record.Enemies.size() - 1];
}

bool HasBlankAtEnd(const std::string& Name) {
    const auto blank = [](char C) { return C == ' ' || C == '\t'; };
    return !Name.empty() && (blank(Name.front()) || blank(Name.back()));
}

// What a sprite's picture shows, given that its bottom-left colour is left out everywhere.
void CheckSpritePicture(const TBitmap& Picture, const std::string& What, const Named& Source,
                        std::vector<LevelFinding>& Warnings) {
    const int width = Picture.Width();
    const int height = Picture.Height();
    const TColor transparent = Picture.TransparentColor();
    bool allTransparent = true;
    for (int y = 0; y < height && allTransparent; ++y) {
        for (int x = 0; x < width && allTransparent; ++x) {
            allTransparent = Picture.Pixels(x, y) == transparent;
        }
    }
    if (allTransparent) {
        Warnings.push_back({Source.Line, What + " " + Source.Name +
                                             " is all its transparent colour (its bottom-left "
                                             "pixel's): nothing of it shows"});
        return;
    }
    // The border, less the bottom-left pixel that gives the colour.
    bool elsewhere = false;
    for (int x = 0; x < width && !elsewhere; ++x) {
        elsewhere = Picture.Pixels(x, 0) == transparent ||
                    (x > 0 && Picture.Pixels(x, height - 1) == transparent);
    }
    for (int y = 0; y < height - 1 && !elsewhere; ++y) {
        elsewhere =
            Picture.Pixels(0, y) == transparent || Picture.Pixels(width - 1, y) == transparent;
    }
    if (!elsewhere) {
        Warnings.push_back({Source.Line, What + " " + Source.Name +
                                             " shows as a box: its transparent colour (its "
                                             "bottom-left pixel's) is nowhere else on its border"});
    }
}

std::vector<LevelFinding> Warnings(const THra& Record, const LevelWalk& Walk) {
    std::vector<LevelFinding> warnings;
    const bool food = !Record.Foods.empty();
    const bool enemies = !Record.Enemies.empty();

    for (const Named* name : {&Walk.Background, &Walk.Food, &Walk.Player, &Walk.Enemy}) {
        if (HasBlankAtEnd(name->Name) && (name != &Walk.Food || food) &&
            (name != &Walk.Enemy || enemies)) {
            warnings.push_back({name->Line, "the picture name \"" + name->Name +
                                                "\" has a blank at its start or end"});
        }
    }
    if (Record.Background->Width() != FieldSize || Record.Background->Height() != FieldSize) {
        warnings.push_back({Walk.Background.Line,
                            "the background is " + std::to_string(Record.Background->Width()) +
                                " by " + std::to_string(Record.Background->Height()) +
                                " pixels, not 400 by 400"});
    }
    if (food) {
        CheckSpritePicture(*Record.Foods[0]->Bitmap, "the food picture", Walk.Food, warnings);
    }
    CheckSpritePicture(*Record.Player->Bitmap, "the player's picture", Walk.Player, warnings);
    if (enemies) {
        CheckSpritePicture(*Record.Enemies[0]->Bitmap, "the enemy picture", Walk.Enemy, warnings);
    }

    const THrac& player = *Record.Player;
    for (std::size_t j = 0; j < Record.Enemies.size(); ++j) {
        const TEnemi& enemy = *Record.Enemies[j];
        const int line = j < Walk.EnemyLines.size() ? Walk.EnemyLines[j] : 0;
        const std::string who = "enemy " + std::to_string(j + 1);
        const int width = enemy.Bitmap->Width();
        const int height = enemy.Bitmap->Height();
        if (enemy.Speed != 0 && enemy.Angle % 90 == 0) {
            warnings.push_back({line, who + " flies straight along an edge (heading " +
                                          std::to_string(enemy.Angle) + ")"});
        }
        if (THra::Collide(enemy.X, enemy.Y, width, height, player.X, player.Y,
                          player.Bitmap->Width(), player.Bitmap->Height())) {
            warnings.push_back({line, who + " starts on the player, who starts at 200,200"});
        }
        const std::int64_t speed = std::abs(std::int64_t{enemy.Speed});
        if (speed > std::min(width, height)) {
            warnings.push_back({line, who + " moves " + std::to_string(speed) +
                                          " pixels a tick, more than its picture's shorter side (" +
                                          std::to_string(std::min(width, height)) +
                                          "): it can pass through the player"});
        }
    }
    std::stable_sort(warnings.begin(), warnings.end(),
                     [](const LevelFinding& A, const LevelFinding& B) { return A.Line < B.Line; });
    return warnings;
}

// Works inside a folder for as long as it lives, then returns to the one it was started in.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& Folder)
        : previous_(std::filesystem::current_path()) {
        std::error_code error;
        std::filesystem::current_path(Folder, error);
        entered_ = !error;
    }
    ~WorkingFolder() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;
    bool Entered() const { return entered_; }

private:
    std::filesystem::path previous_;
    bool entered_ = false;
};

// Keeps the random generator's seed and gives it back.
class SeedKeeper {
public:
    SeedKeeper() : seed_(RandSeed) {}
    ~SeedKeeper() { RandSeed = seed_; }
    SeedKeeper(const SeedKeeper&) = delete;
    SeedKeeper& operator=(const SeedKeeper&) = delete;

private:
    std::uint32_t seed_;
};

} // namespace

LevelCheckResult CheckLevel(const std::string& FileName) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(FileName, error);
    // The game opens the level by its bare name inside its folder; a folder that cannot be
    // entered leaves the whole name to the loader, which then says what is wrong with it.
    WorkingFolder folder(ResolveFileName(path.parent_path().string()));
    const std::string name = folder.Entered() ? path.filename().string() : FileName;

    SeedKeeper seed;
    RandSeed = 0;
    THra record(0, 0, nullptr);
    LevelCheckResult result;
    try {
        record.StartLevel(name);
    } catch (const Exception& failure) {
        result.Failure = {FailureLine(failure, record, Walk(name)), failure.Message()};
        return result;
    }
    result.Loaded = true;
    result.Warnings = Warnings(record, Walk(name));
    return result;
}
