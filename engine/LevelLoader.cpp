// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a level and reading its file into the game record.
//
// A load that fails part-way leaves the record as far as it got: what was replaced before
// the failure is new, the rest is the previous level's. The sprite lists are never given
// room for sprites not yet made, so a level asking for absurdly many sprites costs memory
// only for those actually made, and one whose picture cannot be loaded fails at once.

#include "engine/GameEngine.h"

#include "platform/Errors.h"
#include "platform/Random.h"
#include "platform/StrToInt.h"
#include "platform/TBitmap.h"
#include "platform/TextReader.h"

#include <array>
#include <string>

namespace {

constexpr std::int32_t PlayerStart = 200;
// Food lies with its top-left corner anywhere from 0 to 379 on both axes.
constexpr std::int32_t FoodPlaces = 380;
// Far more sprites than a 400 by 400 field can show. Each one reads its own picture file, so
// a shared level asking for millions would keep the game busy loading for hours and then
// eat all memory; such a count is refused like a negative one.
constexpr std::int32_t MaxSprites = 10000;

// The pixels of all the pictures one level loads, together: about a hundred fields' worth,
// 64 MB in memory. Every sprite loads its own copy of its picture, so without a limit a small
// file holding a large compressed picture, named by thousands of sprites, would take all
// memory, and drawing them all would take seconds a tick.
constexpr std::int64_t MaxLevelPixels = std::int64_t{1} << 24;

// Counts the pixels of the pictures loaded so far and stops the load once they pass the limit.
class PixelBudget {
public:
    void Take(const TBitmap& Picture) {
        used_ += std::int64_t{Picture.Width()} * Picture.Height();
        if (used_ > MaxLevelPixels) {
            throw ERangeError("The level's pictures are too large: at most " +
                              std::to_string(MaxLevelPixels) + " pixels in all");
        }
    }

private:
    std::int64_t used_ = 0;
};

// Checks a sprite count read from the file and drops a list's entries beyond it, ahead of
// filling the list. Entries up to the count keep their sprites until they are overwritten;
// entries the list does not hold yet are added as their sprites are made (Put).
template <class Sprite>
void TrimToCount(std::vector<std::unique_ptr<Sprite>>& List, std::int32_t Count) {
    if (Count < 0) {
        throw ERangeError("Range check error");
    }
    if (Count > MaxSprites) {
        throw ERangeError("Too many sprites in the level file: at most 10000 of a kind");
    }
    if (List.size() > static_cast<std::size_t>(Count)) {
        List.resize(static_cast<std::size_t>(Count));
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

} // namespace

std::int32_t LevelNumber(const std::string& FileName) {
    constexpr std::size_t Prefix = 5; // "level"
    constexpr std::size_t Suffix = 4; // ".txt"
    std::string number;
    if (FileName.size() > Prefix + Suffix) {
        number = FileName.substr(Prefix, FileName.size() - Prefix - Suffix);
    }
    return StrToInt(number);
}

void THra::StartLevel(const std::string& FileName) {
    Phase = phase::CountdownStart;
    LevelFile = FileName;
    LoadLevel();
    Draw();
}

void THra::LoadLevel() {
    Phase = phase::CountdownStart;
    TextFile file(LevelFile);
    TextReader reader(file);

    const std::string backgroundPicture = reader.ReadLine();
    // The new picture takes the old one's place before it is loaded: a background that
    // fails to load leaves an empty picture behind.
    Background = std::make_unique<TBitmap>();
    Background->LoadFromFile(backgroundPicture);
    PixelBudget pixels;
    pixels.Take(*Background);

    const std::int32_t foodCount = reader.ReadCount();
    const std::string foodPicture = reader.ReadLine();
    TrimToCount(Foods, foodCount);
    for (std::int32_t i = 0; i < foodCount; ++i) {
        const std::int32_t y = Random(FoodPlaces);
        const std::int32_t x = Random(FoodPlaces);
        const auto index = static_cast<std::size_t>(i);
        Put(Foods, index, std::make_unique<TFood>(x, y, foodPicture));
        Foods[index]->Value = FoodValue(LevelNumber(LevelFile));
        pixels.Take(*Foods[index]->Bitmap);
    }

    const std::string playerPicture = reader.ReadLine();
    Player = std::make_unique<THrac>(PlayerStart, PlayerStart, playerPicture);
    pixels.Take(*Player->Bitmap);

    const std::string enemyPicture = reader.ReadLine();
    const std::int32_t enemyCount = reader.ReadCount();
    TrimToCount(Enemies, enemyCount);
    for (std::int32_t j = 0; j < enemyCount; ++j) {
        std::array<std::int32_t, 4> values{}; // X, Y, Angle, Speed
        reader.ReadIntegerLine(values);
        Put(Enemies, static_cast<std::size_t>(j),
            std::make_unique<TEnemi>(values[0], values[1], values[2], values[3], enemyPicture));
        pixels.Take(*Enemies[static_cast<std::size_t>(j)]->Bitmap);
    }

    file.Close();
}
