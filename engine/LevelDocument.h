// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A level file as a value, and the one place where the level format is read and written.
//
// A level file holds, line by line: the background picture's name, the number of food items,
// the food picture's name, the player's picture's name, the enemy picture's name, the number
// of enemies and one line for each enemy (X, Y, heading, speed). ReadLevel reads it the way
// the game always has; WriteLevel writes it in the form that reads back the same. The game's
// loader (THra::LoadLevel), the level check, the asset maker and the tests' level files all
// go through these two.

#include "platform/Errors.h"
#include "platform/GameText.h"
#include "platform/TextReader.h"

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

// Far more sprites of a kind than a 400 by 400 field can show. A shared level asking for
// millions would keep the game busy loading and then eat all memory, so a larger count is
// refused like a negative one.
constexpr std::int32_t MaxSprites = 10000;
// The game's error for a count below 0.
inline constexpr const char* NegativeCount = GameWords("Errors", "Range check error");

// One enemy: where its picture's top-left corner starts, its compass heading in degrees
// (0 up, 90 right) and its speed in pixels per game tick.
struct LevelEnemy {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Angle = 0;
    std::int32_t Speed = 0;
    // The line of its first number (or where the reader stood, when the file had ended); 0
    // for an enemy that was not read from a file. Where it came from is not what it is:
    // comparing enemies leaves the line out.
    int Line = 0;

    bool operator==(const LevelEnemy& Other) const;
};

// The lines that the level's single items were read from, counted from 1; 0 for an item
// that was not read from a file.
struct LevelLines {
    int Background = 0;
    int FoodCount = 0;
    int Food = 0;
    int Player = 0;
    int Enemy = 0;
    int EnemyCount = 0;
};

// What a level file says. Picture names are file names exactly as written, blanks and all,
// looked up beside the level file without regard to letter case. The player always starts at
// 200,200 and the food lies where chance puts it, so neither is in the file.
struct LevelDocument {
    std::string Background;
    std::int32_t FoodCount = 0;
    std::string Food;
    std::string Player;
    std::string Enemy;
    std::vector<LevelEnemy> Enemies; // their count is the file's enemy count
    LevelLines Lines;

    // Two documents are equal when they say the same level; Lines are not compared.
    bool operator==(const LevelDocument& Other) const;
};

// The items of a level file in the order they are read. File is opening it; End is closing
// it after the last enemy.
enum class LevelItem { File, Background, FoodCount, Food, Player, Enemy, EnemyCount, Enemies, End };

// The failure that ended a reading.
struct LevelReadFailure {
    LevelItem Item = LevelItem::File; // the item being read (a count also when out of range)
    int Line = 0;                     // its line; 0 for opening or closing the file
    GameText Text;                    // the game's words, as raised
    std::string InvalidNumber;        // for "Invalid numeric input": the text that was read
    std::exception_ptr Error;         // the failure itself, to raise again as it was

    [[noreturn]] void Raise() const { std::rethrow_exception(Error); }
};

// What reading a level file gave. Reading stops at the first failure; the document then
// holds the items read before it, and the game raises the failure when its loading reaches
// that item, so that a picture named earlier in the file still fails first.
struct LevelReading {
    LevelDocument Document;
    std::optional<LevelReadFailure> Failure;
    // The enemy count as read: more than Document.Enemies when the reading stopped among them.
    std::int32_t EnemyCount = 0;
    // For each enemy read, the line of each of its four numbers; 0 for a number that the end
    // of the file gave (as 0).
    std::vector<std::array<int, 4>> EnemyNumberLines;
    // The first line after the last enemy that holds anything but blanks, when looked for;
    // 0 when there is none or it was not looked for.
    int TextAfterLine = 0;
};

// Whether to look past the last enemy for lines the game never reads. Only the check does:
// a file may go on for ever there.
enum class PastTheEnemies { Ignore, Look };

// Reads a level from its bytes, by the game's reading rules (platform/TextReader.h). A
// negative count raises ERangeError "Range check error", a count above MaxSprites
// ERangeError "Too many sprites in the level file: at most 10000 of a kind"; the food count
// is judged once the food picture's name has been read, as the game always did.
LevelReading ReadLevel(ByteSource& Source, PastTheEnemies Past = PastTheEnemies::Ignore);

// Opens FileName (found without regard to letter case), reads it and closes it; a failure to
// open or to close is recorded like any other.
LevelReading ReadLevelFile(const std::string& FileName,
                           PastTheEnemies Past = PastTheEnemies::Ignore);

// The file's text: one item a line, each line ending with LF, the counts and enemy values in
// decimal, an enemy's values separated by single blanks. A name holding a line end or longer
// than a line may be, or a count out of range, cannot be written so that it reads back the
// same: it raises EUnwritableLevel saying which.
std::string WriteLevel(const LevelDocument& Level);

// A level that no file can hold so that it reads back the same.
class EUnwritableLevel : public Exception {
public:
    using Exception::Exception;
};
