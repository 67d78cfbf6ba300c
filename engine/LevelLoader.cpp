// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a level and building the game record from its file.
//
// A load that fails part-way leaves the record as far as it got: what was replaced before
// the failure is new, the rest is the previous level's. The sprite lists are never given
// room for sprites not yet made, so a level asking for many sprites costs memory only for
// those actually made, and one whose picture cannot be loaded fails at once.

#include "engine/LevelLoader.h"

#include "engine/GameEngine.h"
#include "engine/LevelDocument.h"

#include "platform/Errors.h"
#include "platform/Random.h"
#include "platform/StrToInt.h"
#include "platform/TBitmap.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr std::int32_t PlayerStart = 200;
// Food lies with its top-left corner anywhere from 0 to 379 on both axes.
constexpr std::int32_t FoodPlaces = 380;
// Counts the pixels of the level's sprites and background against MaxLevelPixels. Every sprite
// holds its own copy of its picture, so without a limit a small file holding a large compressed
// picture, named by thousands of sprites, would take all memory, and drawing them all would take
// seconds a tick.
//
// Counts the pixels of the pictures loaded so far and stops the load once they pass the limit.
class PixelBudget {
public:
    void Take(const TBitmap& Picture) {
        used_ += std::int64_t{Picture.Width()} * Picture.Height();
        if (used_ > MaxLevelPixels) {
            throw ERangeError(ErrorText(
                GameWords("Errors", "The level's pictures are too large: at most %1 pixels in all"),
                {std::to_string(MaxLevelPixels)}));
        }
    }

private:
    std::int64_t used_ = 0;
};

// Drops a list's entries beyond the count read from the file, ahead of filling the list.
// Entries up to the count keep their sprites until they are overwritten; entries the list
// does not hold yet are added as their sprites are made (Put).
template <class Sprite>
void TrimToCount(std::vector<std::unique_ptr<Sprite>>& List, std::size_t Count) {
    if (List.size() > Count) {
        List.resize(Count);
    }
}

// Puts a new sprite into entry Index, releasing the previous level's sprite held there.
// Entries are filled in order, so an entry not held yet is the next one.
template <class Sprite>
void Put(std::vector<std::unique_ptr<Sprite>>& List, std::size_t Index,
         std::unique_ptr<Sprite> Item) {
    if (Index < List.size()) {
        List[Index] = std::move(Item);
    } else {
        List.push_back(std::move(Item));
    }
}

// Twice the level number, wrapping in 32 bits for level numbers past 2^30.
std::int32_t FoodValue(std::int32_t LevelNumber) {
    return static_cast<std::int32_t>(2u * static_cast<std::uint32_t>(LevelNumber));
}

// The level's pictures, each loaded the first time it is asked for. A level names four
// pictures for any number of sprites, so it reads at most four files however many
// sprites show them.
class PictureShelf {
public:
    PictureShelf(const LevelSet& Files, PictureCache* Cache) : files_(Files), cache_(Cache) {}

    const TBitmap& Get(const std::string& Name) {
        if (cache_ != nullptr) {
            return cache_->Get(files_, Name);
        }
        auto found = loaded_.find(Name);
        if (found == loaded_.end()) {
            found = loaded_.emplace(Name, files_.Picture(Name)).first;
        }
        return found->second;
    }

private:
    const LevelSet& files_;
    PictureCache* cache_;
    std::map<std::string, TBitmap> loaded_;
};

} // namespace

const TBitmap& PictureCache::Get(const LevelSet& Files, const std::string& Name) {
    auto found = pictures_.find({Files.Where(), Name});
    if (found == pictures_.end()) {
        ++loads_;
        std::variant<TBitmap, std::exception_ptr> picture;
        try {
            picture = Files.Picture(Name);
        } catch (const Exception&) {
            picture = std::current_exception();
        }
        found = pictures_.emplace(std::pair{Files.Where(), Name}, std::move(picture)).first;
    }
    if (const auto* failure = std::get_if<std::exception_ptr>(&found->second)) {
        std::rethrow_exception(*failure);
    }
    return std::get<TBitmap>(found->second);
}

void THra::StartLevel(const std::string& FileName) {
    Phase = phase::CountdownStart;
    LevelFile = FileName;
    LoadLevel();
    Draw();
}

void THra::LoadLevel() {
    Phase = phase::CountdownStart;
    LevelLoadStep step = LevelLoadStep::Reading;
    BuildLevel(*this, Files().ReadLevel(LevelFile), Files(), RandSeed, step);
}

void BuildLevel(THra& Record, const LevelReading& Reading, const LevelSet& Files,
                std::uint32_t& Seed, LevelLoadStep& Step, PictureCache* Cache) {
    const LevelDocument& level = Reading.Document;
    // The reading is done, but its failure comes where the game always met it: after the
    // pictures named before the item that failed, before those named after it.
    const auto failedBy = [&](LevelItem Item) {
        if (Reading.Failure && Reading.Failure->Item <= Item) {
            Step = LevelLoadStep::Reading;
            Reading.Failure->Raise();
        }
    };
    PictureShelf pictures(Files, Cache);
    PixelBudget pixels;

    failedBy(LevelItem::Background);
    Step = LevelLoadStep::Background;
    // The new picture takes the old one's place before it is loaded: a background that
    // fails to load leaves an empty picture behind.
    Record.Background = std::make_unique<TBitmap>();
    *Record.Background = pictures.Get(level.Background);
    pixels.Take(*Record.Background);

    failedBy(LevelItem::Food);
    TrimToCount(Record.Foods, static_cast<std::size_t>(level.FoodCount));
    for (std::int32_t i = 0; i < level.FoodCount; ++i) {
        const std::int32_t y = Random(Seed, FoodPlaces);
        const std::int32_t x = Random(Seed, FoodPlaces);
        const auto index = static_cast<std::size_t>(i);
        Step = LevelLoadStep::Food;
        Put(Record.Foods, index, std::make_unique<TFood>(x, y, pictures.Get(level.Food)));
        Step = LevelLoadStep::LevelNumber;
        Record.Foods[index]->Value = FoodValue(LevelSet::NumberOf(Record.LevelFile));
        Step = LevelLoadStep::Food;
        pixels.Take(*Record.Foods[index]->Bitmap);
    }

    failedBy(LevelItem::Player);
    Step = LevelLoadStep::Player;
    Record.Player = std::make_unique<THrac>(PlayerStart, PlayerStart, pictures.Get(level.Player));
    pixels.Take(*Record.Player->Bitmap);

    failedBy(LevelItem::EnemyCount);
    // After a failure among the enemies the list is as long as the count read, as ever.
    TrimToCount(Record.Enemies,
                std::max(static_cast<std::size_t>(Reading.EnemyCount), level.Enemies.size()));
    Step = LevelLoadStep::Enemy;
    for (std::size_t j = 0; j < level.Enemies.size(); ++j) {
        const LevelEnemy& enemy = level.Enemies[j];
        Put(Record.Enemies, j,
            std::make_unique<TEnemi>(enemy.X, enemy.Y, enemy.Angle, enemy.Speed,
                                     pictures.Get(level.Enemy)));
        pixels.Take(*Record.Enemies[j]->Bitmap);
    }
    failedBy(LevelItem::End);
}
