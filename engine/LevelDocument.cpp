// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LevelDocument.h"

#include "platform/Errors.h"

#include <utility>

bool LevelEnemy::operator==(const LevelEnemy& Other) const {
    return X == Other.X && Y == Other.Y && Angle == Other.Angle && Speed == Other.Speed;
}

// Enemies compare element by element with LevelEnemy's equality, so their order counts and each
// enemy's Line is ignored as well.
bool LevelDocument::operator==(const LevelDocument& Other) const {
    return Background == Other.Background && FoodCount == Other.FoodCount && Food == Other.Food &&
           Player == Other.Player && Enemy == Other.Enemy && Enemies == Other.Enemies;
}

namespace {

// A count of 0 or exactly MaxSprites passes; a negative count gets the game's range-check words,
// and a larger one gets the words naming the limit.
void CheckCount(std::int32_t Count) {
    if (Count < 0) {
        throw ERangeError(ErrorText(NegativeCount));
    }
    if (Count > MaxSprites) {
        throw ERangeError(ErrorText(
            GameWords("Errors", "Too many sprites in the level file: at most %1 of a kind"),
            {std::to_string(MaxSprites)}));
    }
}

// std::current_exception yields the thrown object only inside a catch block, as at both callers,
// so Raise can later rethrow the failure exactly as it was raised.
LevelReadFailure FailureOf(const Exception& Error, LevelItem Item, int Line,
                           std::string InvalidNumber = {}) {
    return {Item, Line, Error.Text(), std::move(InvalidNumber), std::current_exception()};
}

// Reads the items in the file's order, keeping track of the item being read so that a
// failure can say where it arose.
class Parser {
public:
    Parser(ByteSource& Source, LevelReading& Into) : reader_(Source), reading_(Into) {}

    // Each Read call sets item_ before it touches the reader, so any exception is charged to that
    // item. The food count is judged only after the food name is read, so a failure reading that
    // name comes first.
    void ReadAll() {
        LevelDocument& level = reading_.Document;
        ReadName(LevelItem::Background, level.Background, level.Lines.Background);
        ReadCount(LevelItem::FoodCount, level.FoodCount, level.Lines.FoodCount);
        ReadName(LevelItem::Food, level.Food, level.Lines.Food);
        Judge(LevelItem::FoodCount, level.FoodCount, level.Lines.FoodCount);
        ReadName(LevelItem::Player, level.Player, level.Lines.Player);
        ReadName(LevelItem::Enemy, level.Enemy, level.Lines.Enemy);
        ReadCount(LevelItem::EnemyCount, reading_.EnemyCount, level.Lines.EnemyCount);
        Judge(LevelItem::EnemyCount, reading_.EnemyCount, level.Lines.EnemyCount);
        // Every enemy line is charged to Enemies, and EnemyNumberLines gets one entry per enemy
        // pushed, keeping it in step with level.Enemies.
        item_ = LevelItem::Enemies;
        for (std::int32_t j = 0; j < reading_.EnemyCount; ++j) {
            std::array<std::int32_t, 4> values{}; // X, Y, Angle, Speed
            std::array<int, 4> lines{};
            reader_.ReadIntegerLine(values, lines);
            // A first number's line of 0 means the end of the file supplied it, so the reader's
            // current line is recorded instead.
            const int line = lines[0] != 0 ? lines[0] : reader_.Line();
            level.Enemies.push_back({values[0], values[1], values[2], values[3], line});
            reading_.EnemyNumberLines.push_back(lines);
        }
    }

    LevelReadFailure Failure(const Exception& Error) const {
        // judgedLine_ is nonzero only while CheckCount runs, so a range failure names the count's
        // line rather than where the reader has moved since. Any other failure uses the reader's
        // position.
        return FailureOf(Error, item_, judgedLine_ != 0 ? judgedLine_ : reader_.Line(),
                         reader_.InvalidNumber());
    }

    int FindText() { return reader_.FindText(); }

private:
    void ReadName(LevelItem Item, std::string& Name, int& Line) {
        item_ = Item;
        Name = reader_.ReadLine();
        Line = reader_.Line();
    }
    void ReadCount(LevelItem Item, std::int32_t& Count, int& Line) {
        item_ = Item;
        Count = reader_.ReadCount();
        Line = reader_.Line();
    }
    // A count out of range fails at its own line, whatever has been read since.
    void Judge(LevelItem Item, std::int32_t Count, int Line) {
        item_ = Item;
        judgedLine_ = Line;
        CheckCount(Count);
        // This is reached only when the count passes, so later read failures fall back to the
        // reader's line.
        judgedLine_ = 0;
    }

    TextReader reader_;
    LevelReading& reading_;
    LevelItem item_ = LevelItem::Background;
    int judgedLine_ = 0;
};

} // namespace

// Only Exception and its subclasses are turned into a Failure carrying the document read so far;
// FindText runs only after a whole reading.
LevelReading ReadLevel(ByteSource& Source, PastTheEnemies Past) {
    LevelReading reading;
    Parser parser(Source, reading);
    try {
        parser.ReadAll();
    } catch (const Exception& error) {
        reading.Failure = parser.Failure(error);
        return reading;
    }
    if (Past == PastTheEnemies::Look) {
        try {
            reading.TextAfterLine = parser.FindText();
        } catch (const Exception&) {
            // Too much to look through: the game never reads there, so nothing is wrong.
        }
    }
    return reading;
}

LevelReading ReadLevelFile(const std::string& FileName, PastTheEnemies Past) {
    std::optional<TextFile> file;
    try {
        file.emplace(FileName);
    } catch (const Exception& error) {
        LevelReading reading;
        reading.Failure = FailureOf(error, LevelItem::File, 0);
        return reading;
    }
    LevelReading reading = ReadLevel(*file, Past);
    // Close is tried only after a clean reading, so a reading failure is never replaced by a
    // closing one.
    if (!reading.Failure) {
        try {
            file->Close();
        } catch (const Exception& error) {
            reading.Failure = FailureOf(error, LevelItem::End, 0);
        }
    }
    return reading;
}

namespace {

// What names the item in the failure's words (marked where it is written), which quote it.
const std::string& Writable(const std::string& Name, const char* What) {
    // A line end inside a name would split it over two lines when read back, shifting every later
    // item.
    if (Name.find_first_of("\r\n") != std::string::npos) {
        throw EUnwritableLevel(
            ErrorText(GameWords("Errors", "%1 holds a line end")).With(ErrorText(What)));
    }
    if (Name.size() > TextReader::MaxLineLength) {
        throw EUnwritableLevel(
            ErrorText(GameWords("Errors", "%1 is longer than a line may be (%2 characters)"))
                .With(ErrorText(What))
                .With(GameText::AsIs(std::to_string(TextReader::MaxLineLength))));
    }
    return Name;
}

std::string WritableCount(std::size_t Count, const char* What) {
    if (Count > std::size_t{MaxSprites}) {
        throw EUnwritableLevel(ErrorText(GameWords("Errors", "%1 is more than %2"))
                                   .With(ErrorText(What))
                                   .With(GameText::AsIs(std::to_string(MaxSprites))));
    }
    return std::to_string(Count);
}

} // namespace

std::string WriteLevel(const LevelDocument& Level) {
    // A negative food count is checked first so that it gets its own words; converted to size_t it
    // would wrap and be reported as more than MaxSprites.
    if (Level.FoodCount < 0) {
        throw EUnwritableLevel(ErrorText(GameWords("Errors", "the food count is negative")));
    }
    std::string text;
    // The whole initializer list is built before the loop runs, so all six items are checked
    // before any text is appended. The enemy count written is Enemies.size().
    for (const std::string& line :
         {Writable(Level.Background, GameWords("Errors", "the background picture's name")),
          WritableCount(std::size_t(Level.FoodCount), GameWords("Errors", "the food count")),
          Writable(Level.Food, GameWords("Errors", "the food picture's name")),
          Writable(Level.Player, GameWords("Errors", "the player's picture's name")),
          Writable(Level.Enemy, GameWords("Errors", "the enemy picture's name")),
          WritableCount(Level.Enemies.size(), GameWords("Errors", "the number of enemies"))}) {
        text += line;
        text += '\n';
    }
    // Enemy values get no range check. For example, X 10, Y 20, Angle 90 and Speed 3 give the line
    // "10 20 90 3".
    for (const LevelEnemy& enemy : Level.Enemies) {
        text += std::to_string(enemy.X) + ' ' + std::to_string(enemy.Y) + ' ' +
                std::to_string(enemy.Angle) + ' ' + std::to_string(enemy.Speed) + '\n';
    }
    return text;
}
