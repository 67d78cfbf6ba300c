// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level check. The file is read once; the game's own loader builds a record from what
// was read and says which step failed, and the document says which line that step's item
// came from. The record has no field to draw on, so the countdown pictures that the first
// scene and the countdown draw are loaded here, as the drawing would load them.

#include "engine/LevelCheck.h"

#include "engine/GameEngine.h"
#include "engine/LevelDocument.h"
#include "engine/LevelLoader.h"
#include "platform/Errors.h"
#include "platform/TBitmap.h"
#include "platform/TColor.h"
#include "platform/TextReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The length of the UTF-8 sequence that starts at Text[At], or 0 when none does.
std::size_t Utf8Length(std::string_view Text, std::size_t At) {
    // Reads past the end as 0, which no continuation range accepts, so a sequence cut off by the
    // end of Text yields 0 instead of reading out of bounds.
    const auto byte = [&](std::size_t I) {
        return I < Text.size() ? static_cast<unsigned char>(Text[I]) : 0u;
    };
    const unsigned lead = byte(At);
    std::size_t length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    // Leads C0 and C1, bytes above F4 and bare continuation bytes all fall to the else and return
    // 0. A lead from C2 to DF, such as C3, asks for one continuation byte from 80 to BF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // For E0 the second byte must be A0 or more, so E0 80 80 returns 0. For ED it must be 9F
        // or less, so ED A0 80 returns 0.
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 needs a second byte of at least 90 and F4 one of at most 8F, so F0 80 80 80 and F4 90
        // 80 80 both return 0.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // Only the second byte has a range narrowed by the lead. The loop after it holds the third and
    // fourth bytes to 80..BF.
    if (byte(At + 1) < low || byte(At + 1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(At + i) < 0x80 || byte(At + i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

std::uint32_t CodePoint(std::string_view Sequence) {
    const auto byte = [&](std::size_t I) { return static_cast<unsigned char>(Sequence[I]); };
    // Keeps the lead's payload bits: the mask is 0x1F for two bytes, 0x0F for three and 0x07 for
    // four. Each continuation then adds its low six bits. For C3 A9: 0xC3 & 0x1F = 3, then 3 << 6
    // | 0x29 = 0xE9. It is only called with sequences Utf8Length accepted.
    std::uint32_t code = byte(0) & (0xFFu >> (Sequence.size() + 1));
    for (std::size_t i = 1; i < Sequence.size(); ++i) {
        code = code << 6 | (byte(i) & 0x3Fu);
    }
    return code;
}

// Characters that take no room or look like a blank: C1 controls, the no-break space, the
// soft hyphen, zero-width and direction marks, separators and the byte order mark.
bool ShowsNothing(std::uint32_t Code) {
    // The first range runs on to A0, so the no-break space falls in it together with the C1
    // controls 80 to 9F.
    return (Code >= 0x80 && Code <= 0xA0) || Code == 0xAD || (Code >= 0x200B && Code <= 0x200F) ||
           (Code >= 0x2028 && Code <= 0x202F) || (Code >= 0x2060 && Code <= 0x206F) ||
           Code == 0xFEFF;
}

void AppendEscaped(std::string& Out, std::string_view Bytes) {
    constexpr char Digits[] = "0123456789ABCDEF";
    for (const char c : Bytes) {
        // Writes each byte as \x and two upper-case hex digits, so a tab becomes \x09.
        const auto b = static_cast<unsigned char>(c);
        Out += "\\x";
        Out += Digits[b >> 4];
        Out += Digits[b & 15];
    }
}

// Text with what it quotes as it is (a name, a number, a system's message) made visible.
GameText Visible(GameText Text) {
    // Only a text with no context and no arguments counts as quoted material and is made visible.
    // The game's own words are left whole for translation, while each argument goes through the
    // same rule recursively.
    if (Text.Context.empty() && Text.Arguments.empty()) {
        Text.Template = VisibleText(Text.Template);
    }
    for (GameText& argument : Text.Arguments) {
        argument = Visible(std::move(argument));
    }
    return Text;
}

bool HasBlankAtEnd(const std::string& Name) {
    // Only space and tab count. An empty name has no blank, and blanks inside the name are not
    // looked at.
    const auto blank = [](char C) { return C == ' ' || C == '\t'; };
    return !Name.empty() && (blank(Name.front()) || blank(Name.back()));
}

// The check's own words, marked for the translations, with what goes in place of their "%1",
// "%2" and so on.
GameText Said(const char* Words, std::vector<std::string> Fillings = {}) {
    // Every finding of the check carries the "LevelCheck" context, the one under which its
    // GameWords are marked.
    return {"LevelCheck", Words, std::move(Fillings)};
}

std::string Number(std::int64_t Value) {
    return std::to_string(Value);
}

// A name that is absolute or climbs out with "..": the picture is found only while the level
// stays where it is, beside what the name reaches.
bool ReachesOutside(const std::string& Name) {
    // Normalizing first makes "pics/../../x.bmp" count as climbing out, since it becomes
    // "../x.bmp". "pics/../x.bmp" does not count, since it becomes "x.bmp".
    const std::filesystem::path path = std::filesystem::path(Name).lexically_normal();
    return path.has_root_directory() || (!path.empty() && *path.begin() == "..");
}

bool HasLevelNumber(const std::string& FileName) {
    // Asks LevelSet::NumberOf and keeps only whether it raised EConvertError. Any other exception
    // passes on to the caller.
    try {
        LevelSet::NumberOf(FileName);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

// What went wrong with a picture that the level names on Line.
LevelFinding PictureFailure(const Exception& Error, const std::string& Name, int Line) {
    // A failure other than a failed open is quoted in the error box's words.
    if (dynamic_cast<const EFOpenError*>(&Error) == nullptr) {
        return {Line, QuotedFailure(Error)};
    }
    if (Name.empty()) {
        return {Line, Said(GameWords("LevelCheck", "Cannot open file: the line is empty."))};
    }
    // A name that is the reader's end mark alone means the file ended before this line. This case
    // is told apart from a line that is there but empty.
    if (Name == std::string(1, TextReader::EndMark)) {
        return {Line, Said(GameWords("LevelCheck", "Cannot open file: the level file ends before "
                                                   "this picture's name."))};
    }
    return {Line, Said(GameWords("LevelCheck", "Cannot open file %1."), {VisibleText(Name)})};
}

LevelFinding Failure(const Exception& Error, LevelLoadStep Step, const LevelReading& Reading) {
    const LevelDocument& level = Reading.Document;
    // BuildLevel leaves Step at the step it was on when it raised. The switch ties the error to
    // that step's picture and to the line its name came from. The Reading step takes the reader's
    // own failure, which Reading must hold when that step fails.
    switch (Step) {
    case LevelLoadStep::Reading:
        return ReadingFailure(*Reading.Failure);
    case LevelLoadStep::Background:
        return PictureFailure(Error, level.Background, level.Lines.Background);
    case LevelLoadStep::Food:
        return PictureFailure(Error, level.Food, level.Lines.Food);
    case LevelLoadStep::Player:
        return PictureFailure(Error, level.Player, level.Lines.Player);
    case LevelLoadStep::Enemy:
        return PictureFailure(Error, level.Enemy, level.Lines.Enemy);
    case LevelLoadStep::LevelNumber:
        break;
    }
    return {0, Said(GameWords("LevelCheck", "the name has no level number: the game finds its "
                                            "levels by names of the form level<N>.txt."))};
}

// The countdown that starts every level draws each of its pictures; a missing one fails in
// the game at the level's first scene or a second later.
std::optional<LevelFinding> CountdownFailure(const LevelSet& Files, PictureCache* Pictures) {
    // Goes through the phases from CountdownStart down to 1 and stops at the first picture that
    // fails, so at most one countdown finding is given. With a cache, pictures an earlier check
    // loaded are not loaded again.
    for (std::int32_t phase = phase::CountdownStart; phase >= 1; --phase) {
        const std::string name = LevelSet::CountdownPicture(phase);
        try {
            if (Pictures != nullptr) {
                Pictures->Get(Files, name);
            } else {
                Files.Picture(name);
            }
        } catch (const Exception& error) {
            return LevelFinding{0, Said(GameWords("LevelCheck", "the countdown picture %1, drawn "
                                                                "at the start of every level: %2"),
                                        {name})
                                       .With(QuotedFailure(error))};
        }
    }
    return std::nullopt;
}

// What the file's first bytes say about how it was saved: the game reads single bytes, so
// a byte order mark becomes part of the background's name and UTF-16 text holds zeros.
void CheckEncoding(const LevelDocument& Level, std::vector<LevelFinding>& Warnings) {
    // A background line of 0 means nothing was read, so there are no first bytes to look at.
    if (Level.Lines.Background == 0) {
        return;
    }
    const std::string& first = Level.Background;
    // Only the first line is looked at: its bytes are the file's first bytes as the game takes
    // them.
    if (first.starts_with("\xEF\xBB\xBF")) {
        Warnings.push_back(
            {1, Said(GameWords("LevelCheck",
                               "the file starts with a UTF-8 byte order mark (\\xEF\\xBB\\xBF), "
                               "which the game reads as part of the background picture's name: "
                               "save the file without one"))});
    } else if (first.starts_with("\xFF\xFE") || first.starts_with("\xFE\xFF") ||
               (first.size() >= 2 && (first[0] == '\0') != (first[1] == '\0'))) {
        // The third test catches UTF-16 without a mark. ASCII text saved that way has a zero in
        // every other byte, so exactly one of the first two bytes is zero.
        Warnings.push_back(
            {1, Said(GameWords("LevelCheck",
                               "the file is UTF-16 text, which the game reads one byte at a "
                               "time: save it as plain text (UTF-8 without a byte order mark)"))});
    }
}

// What the check says of a sprite's picture, in place of whose name "%1" stands: that it is all
// transparent, that it shows as a box.
struct SpriteWords {
    // Each is a template with %1 for the picture's name, which Said fills in CheckSpritePicture.
    const char* Invisible;
    const char* Box;
};

// What a sprite's picture shows, given that its bottom-left colour is left out everywhere.
void CheckSpritePicture(const TBitmap& Picture, const SpriteWords& What, const std::string& Name,
                        int Line, std::vector<LevelFinding>& Warnings) {
    const int width = Picture.Width();
    const int height = Picture.Height();
    const TColor transparent = Picture.TransparentColor();
    bool allTransparent = true;
    // Stops at the first pixel that differs from the transparent colour. A picture in which none
    // differs would draw nothing.
    for (int y = 0; y < height && allTransparent; ++y) {
        for (int x = 0; x < width && allTransparent; ++x) {
            allTransparent = Picture.Pixels(x, y) == transparent;
        }
    }
    if (allTransparent) {
        Warnings.push_back({Line, Said(What.Invisible, {VisibleText(Name)})});
        return;
    }
    // The border, less the bottom-left pixel that gives the colour.
    bool elsewhere = false;
    // The top row is taken whole and the bottom row from x = 1, which leaves out the bottom-left
    // pixel that gives the colour. The side columns take rows 0 to height-2, since the bottom row
    // already covers the bottom-right corner.
    for (int x = 0; x < width && !elsewhere; ++x) {
        elsewhere = Picture.Pixels(x, 0) == transparent ||
                    (x > 0 && Picture.Pixels(x, height - 1) == transparent);
    }
    for (int y = 0; y < height - 1 && !elsewhere; ++y) {
        elsewhere =
            Picture.Pixels(0, y) == transparent || Picture.Pixels(width - 1, y) == transparent;
    }
    // No border pixel but the bottom-left one has the transparent colour, so the sprite is drawn
    // with an unbroken edge all round, which the check calls a box.
    if (!elsewhere) {
        Warnings.push_back({Line, Said(What.Box, {VisibleText(Name)})});
    }
}

// How the enemies' numbers stand in the file: a line short of numbers takes them from the
// lines after it, and a count beyond the enemy lines leaves enemies of zeros at the end.
void CheckEnemyLines(const LevelReading& Reading, std::vector<LevelFinding>& Warnings) {
    const LevelDocument& level = Reading.Document;
    std::size_t present = 0;
    // Each entry holds the line of each of the enemy's four numbers, in order. A first line of 0
    // means the file held nothing of that enemy.
    for (std::size_t j = 0; j < Reading.EnemyNumberLines.size(); ++j) {
        const std::array<int, 4>& lines = Reading.EnemyNumberLines[j];
        if (lines[0] == 0) {
            continue; // nothing of it in the file
        }
        // present ends as one more than the index of the last enemy with anything in the file,
        // which is the number of enemies the file reaches.
        present = j + 1;
        // onFirst is how many numbers share the first number's line. A count of 4 means the enemy
        // stands on one line.
        const auto onFirst = std::count(lines.begin(), lines.end(), lines[0]);
        if (onFirst == 4) {
            continue;
        }
        const char* words =
            lines[3] == 0 ? GameWords("LevelCheck", "enemy %1's line holds %2 of its 4 numbers "
                                                    "(X, Y, heading, speed) before the file ends: "
                                                    "the rest are 0")
            : std::count(lines.begin(), lines.end(), lines[3]) + onFirst == 4
                ? GameWords("LevelCheck", "enemy %1's line holds %2 of its 4 numbers (X, Y, "
                                          "heading, speed): the game takes the rest from line %3 "
                                          "and skips what follows them there")
                : GameWords("LevelCheck", "enemy %1's line holds %2 of its 4 numbers (X, Y, "
                                          "heading, speed): the game takes the rest from the "
                                          "lines after it, up to line %3, and skips what follows "
                                          "them there");
        // The third member, j + 1, ties the finding to that enemy's number.
        Warnings.push_back(
            {lines[0],
             Said(words, {Number(std::int64_t(j) + 1), Number(onFirst), Number(lines[3])}), j + 1});
    }
    const std::size_t count = level.Enemies.size();
    if (present < count) {
        // One enemy or several, after one enemy or several.
        const char* const words[2][2] = {
            {GameWords("LevelCheck", "the enemy count is %1, but the file ends after %2 enemies: "
                                     "enemy %3 stands still at 0,0"),
             GameWords("LevelCheck", "the enemy count is %1, but the file ends after %2 enemies: "
                                     "enemies %3 to %1 stand still at 0,0")},
            {GameWords("LevelCheck", "the enemy count is %1, but the file ends after %2 enemy: "
                                     "enemy %3 stands still at 0,0"),
             GameWords("LevelCheck", "the enemy count is %1, but the file ends after %2 enemy: "
                                     "enemies %3 to %1 stand still at 0,0")}};
        // The first index picks the words for the enemies present, singular only for 1. The second
        // index picks a single missing enemy when present + 1 equals the count. With a count of 5
        // and 3 present, words[0][1] says enemies 4 to 5. With a count of 2 and 1 present,
        // words[1][0] says enemy 2.
        Warnings.push_back({level.Lines.EnemyCount,
                            Said(words[present == 1 ? 1 : 0][present + 1 == count ? 0 : 1],
                                 {Number(std::int64_t(count)), Number(std::int64_t(present)),
                                  Number(std::int64_t(present) + 1)})});
    }
    // A nonzero TextAfterLine names a line holding text past the enemies the count asks for. The
    // words then follow the count in singular or plural.
    if (Reading.TextAfterLine != 0) {
        Warnings.push_back(
            {Reading.TextAfterLine,
             Said(count == 1 ? GameWords("LevelCheck", "text after the %1 enemy that the count on "
                                                       "line %2 asks for: the game never reads it")
                             : GameWords("LevelCheck", "text after the %1 enemies that the count "
                                                       "on line %2 asks for: the game never reads "
                                                       "it"),
                  {Number(std::int64_t(count)), Number(level.Lines.EnemyCount)})});
    }
}

// The early hit of enemy J, kept in Memory across calls: an edit flies again only the enemies
// it changed. An edit changes an enemy or two in place; adding or deleting one moves the rest
// along the list, and then the flights of the call before are looked up by what they depend
// on.
class Flights {
public:
    // With no memory nothing is kept, and each enemy is flown afresh.
    explicit Flights(CheckMemory* Memory) : memory_(Memory) {}
    Flights(const Flights&) = delete;
    Flights& operator=(const Flights&) = delete;
    // Hands this check's flights to the memory in enemy order, so the next check can compare
    // against them by index.
    ~Flights() {
        if (memory_ != nullptr) {
            memory_->EarlyHits = std::move(kept_);
        }
    }

    int Of(std::size_t J, const TEnemi& Enemy, const THrac& Player) {
        const LevelEnemy start{Enemy.X, Enemy.Y, Enemy.Angle, Enemy.Speed};
        const int playerWidth = Player.Bitmap->Width();
        const int playerHeight = Player.Bitmap->Height();
        if (memory_ == nullptr) {
            return EarlyHit(start, *Enemy.Bitmap, playerWidth, playerHeight);
        }
        // The key holds everything EarlyHit depends on: the enemy's start, heading and speed, its
        // picture's size and the player's picture's size. An equal key means an equal flight.
        const std::array<std::int32_t, 8> key{Enemy.X,
                                              Enemy.Y,
                                              Enemy.Angle,
                                              Enemy.Speed,
                                              Enemy.Bitmap->Width(),
                                              Enemy.Bitmap->Height(),
                                              playerWidth,
                                              playerHeight};
        const auto& before = memory_->EarlyHits;
        int tick = 0;
        // When an edit leaves enemy J's key unchanged at the same index, the previous tick is
        // taken without flying.
        if (J < before.size() && before[J].first == key) {
            tick = before[J].second;
        } else {
            // The previous list is put into a map by key only at the 32nd enemy whose key differs
            // from the one at its index. Until then the map is empty and each changed enemy is
            // flown. After that point, enemies shifted along by an addition or deletion are found
            // by key and not flown again.
            constexpr int ManyChanged = 32;
            if (++changed_ == ManyChanged) {
                byKey_.insert(before.begin(), before.end());
            }
            const auto known = byKey_.find(key);
            tick = known != byKey_.end()
                       ? known->second
                       : EarlyHit(start, *Enemy.Bitmap, playerWidth, playerHeight);
        }
        // Calls come with J counting up from 0. Resizing to J drops anything past it, and the new
        // pair lands at index J.
        kept_.resize(J);
        kept_.emplace_back(key, tick);
        return tick;
    }

private:
    CheckMemory* memory_;
    std::vector<std::pair<std::array<std::int32_t, 8>, int>> kept_;
    std::map<std::array<std::int32_t, 8>, int> byKey_;
    int changed_ = 0;
};

// A span of game ticks in seconds, to the tick: 50 ticks a second.
std::string Seconds(int Ticks) {
    // At 50 ticks a second each tick is two hundredths. So 37 ticks give 74 hundredths, written
    // "0.74", and 125 ticks give 250, written "2.50".
    const int hundredths = Ticks * 2;
    return std::to_string(hundredths / 100) + "." + std::to_string(hundredths % 100 / 10) +
           std::to_string(hundredths % 10);
}

void CheckEnemies(const THra& Record, const LevelDocument& Level,
                  std::vector<LevelFinding>& Warnings, CheckMemory* Memory) {
    const THrac& player = *Record.Player;
    Flights early(Memory);
    // Level.Enemies runs alongside Record.Enemies, so each enemy's findings point at its own line
    // in the document.
    for (std::size_t j = 0; j < Record.Enemies.size(); ++j) {
        const TEnemi& enemy = *Record.Enemies[j];
        const int line = Level.Enemies[j].Line;
        // Every finding pushed for this enemy from here on is tagged with its number at the end of
        // the loop.
        const std::size_t found = Warnings.size();
        const std::string who = Number(std::int64_t(j) + 1);
        const int width = enemy.Bitmap->Width();
        const int height = enemy.Bitmap->Height();
        // The limits are 64-bit so they hold for any picture size. A picture 30 pixels wide may
        // start from 0 to FieldSize - 30 across.
        const std::int64_t lastX = std::int64_t{FieldSize} - width;
        const std::int64_t lastY = std::int64_t{FieldSize} - height;
        if (enemy.X < 0 || enemy.Y < 0 || enemy.X > lastX || enemy.Y > lastY) {
            Warnings.push_back(
                {line, Said(GameWords("LevelCheck",
                                      "enemy %1 starts at %2,%3, not wholly on the field: its "
                                      "picture of %4 by %5 fits from 0 to %6 across and 0 to %7 "
                                      "down"),
                            {who, Number(enemy.X), Number(enemy.Y), Number(width), Number(height),
                             Number(lastX), Number(lastY)})});
        }
        // A heading that is a multiple of 90 keeps the enemy on one axis. Reducing into 0..179
        // first makes negative headings work. For -90: -90 % 180 = -90, adding 180 and taking %
        // 180 gives 90, so the enemy goes across. Headings 0, 180 and -180 give 0, so the enemy
        // goes along a column.
        if (enemy.Speed != 0 && enemy.Angle % 90 == 0) {
            const bool across = (enemy.Angle % 180 + 180) % 180 == 90;
            Warnings.push_back(
                {line, Said(across ? GameWords("LevelCheck",
                                               "enemy %1 flies straight (heading %2): it only ever "
                                               "goes back and forth along its row, bouncing "
                                               "between two edges of the field")
                                   : GameWords("LevelCheck",
                                               "enemy %1 flies straight (heading %2): it only ever "
                                               "goes back and forth along its column, bouncing "
                                               "between two edges of the field"),
                            {who, Number(enemy.Angle)})});
        }
        // Checks for overlap between the enemy's start and the player's start, where the loaded
        // record placed the player.
        if (THra::Collide(enemy.X, enemy.Y, width, height, player.X, player.Y,
                          player.Bitmap->Width(), player.Bitmap->Height())) {
            Warnings.push_back(
                {line, Said(GameWords("LevelCheck", "enemy %1 starts on the player, who starts at "
                                                    "200,200"),
                            {who})});
        }
        // A tick of 0 means no hit within the span EarlyHit flies. A positive tick is counted from
        // the end of the countdown.
        if (const int tick = early.Of(j, enemy, player); tick > 0) {
            Warnings.push_back(
                {line, Said(GameWords("LevelCheck",
                                      "enemy %1 reaches the player's start (200,200) %2 s into "
                                      "play, right after the countdown: a player who has not "
                                      "moved yet loses a life"),
                            {who, Seconds(tick)})});
        }
        // The magnitude is taken in 64 bits, so even the most negative speed has one. A speed of
        // 12 on a 10 by 16 picture exceeds the shorter side, 10, and is reported.
        const std::int64_t speed = std::abs(std::int64_t{enemy.Speed});
        if (speed > std::min(width, height)) {
            Warnings.push_back(
                {line, Said(GameWords("LevelCheck", "enemy %1 moves %2 pixels a tick, more than "
                                                    "its picture's shorter side (%3): it can pass "
                                                    "through the player"),
                            {who, Number(speed), Number(std::min(width, height))})});
        }
        for (std::size_t i = found; i < Warnings.size(); ++i) {
            Warnings[i].Enemy = j + 1;
        }
    }
}

std::vector<LevelFinding> Warnings(const THra& Record, const LevelReading& Reading,
                                   CheckMemory* Memory) {
    const LevelDocument& level = Reading.Document;
    std::vector<LevelFinding> warnings;
    const bool food = !Record.Foods.empty();
    const bool enemies = !Record.Enemies.empty();

    // Food and enemy names are checked only when the record has food or enemies, since a null
    // pointer leaves a name out. The background's and the player's names are always checked.
    const std::pair<const std::string*, int> names[] = {
        {&level.Background, level.Lines.Background},
        {food ? &level.Food : nullptr, level.Lines.Food},
        {&level.Player, level.Lines.Player},
        {enemies ? &level.Enemy : nullptr, level.Lines.Enemy},
    };
    for (const auto& [name, line] : names) {
        if (name != nullptr && HasBlankAtEnd(*name)) {
            warnings.push_back(
                {line, Said(GameWords("LevelCheck",
                                      "the picture name \"%1\" has a blank at its start or end"),
                            {VisibleText(*name)})});
        }
        if (name != nullptr && ReachesOutside(*name)) {
            warnings.push_back(
                {line, Said(GameWords("LevelCheck", "the picture name \"%1\" leads out of the "
                                                    "level's folder: the levels will not play "
                                                    "from another folder or on another computer"),
                            {VisibleText(*name)})});
        }
    }
    // Both sides are compared to FieldSize.
    if (Record.Background->Width() != FieldSize || Record.Background->Height() != FieldSize) {
        warnings.push_back(
            {level.Lines.Background,
             Said(GameWords("LevelCheck", "the background is %1 by %2 pixels, not 400 by 400"),
                  {Number(Record.Background->Width()), Number(Record.Background->Height())})});
    }
    if (food) {
        // The document holds one food name for all the food, so the first item's picture stands
        // for them all. The enemies below are handled the same way.
        CheckSpritePicture(*Record.Foods[0]->Bitmap,
                           {GameWords("LevelCheck", "the food picture %1 is all its transparent "
                                                    "colour (its bottom-left pixel's): nothing of "
                                                    "it shows"),
                            GameWords("LevelCheck", "the food picture %1 shows as a box: its "
                                                    "transparent colour (its bottom-left pixel's) "
                                                    "is nowhere else on its border")},
                           level.Food, level.Lines.Food, warnings);
    }
    CheckSpritePicture(*Record.Player->Bitmap,
                       {GameWords("LevelCheck", "the player's picture %1 is all its transparent "
                                                "colour (its bottom-left pixel's): nothing of it "
                                                "shows"),
                        GameWords("LevelCheck", "the player's picture %1 shows as a box: its "
                                                "transparent colour (its bottom-left pixel's) is "
                                                "nowhere else on its border")},
                       level.Player, level.Lines.Player, warnings);
    if (enemies) {
        CheckSpritePicture(*Record.Enemies[0]->Bitmap,
                           {GameWords("LevelCheck", "the enemy picture %1 is all its transparent "
                                                    "colour (its bottom-left pixel's): nothing of "
                                                    "it shows"),
                            GameWords("LevelCheck", "the enemy picture %1 shows as a box: its "
                                                    "transparent colour (its bottom-left pixel's) "
                                                    "is nowhere else on its border")},
                           level.Enemy, level.Lines.Enemy, warnings);
    }
    // The enemy-line findings need only what was read. CheckEnemies needs the built record, and
    // Warnings is only called once the level has built.
    CheckEnemyLines(Reading, warnings);
    CheckEnemies(Record, level, warnings, Memory);
    return warnings;
}

} // namespace

int EarlyHit(const LevelEnemy& Enemy, const TBitmap& Picture, int PlayerWidth, int PlayerHeight) {
    // A record of its own holding only this enemy, so no other enemy and no food can touch the
    // flight.
    THra alone(0, 0, nullptr);
    alone.Phase = phase::CountdownStart; // nothing hits: the hit is judged here
    alone.Enemies.push_back(
        std::make_unique<TEnemi>(Enemy.X, Enemy.Y, Enemy.Angle, Enemy.Speed, Picture));
    const TEnemi& flier = *alone.Enemies.front();
    try {
        // The enemy moves on every tick, the countdown's included, but a hit counts only after
        // CountdownTicks, against the player's start at 200,200. A hit on tick CountdownTicks + 7
        // returns 7.
        for (int tick = 1; tick <= CountdownTicks + EarlyPlayTicks; ++tick) {
            bool hit = false;
            alone.MoveEnemies(hit);
            if (tick > CountdownTicks &&
                THra::Collide(flier.X, flier.Y, Picture.Width(), Picture.Height(), 200, 200,
                              PlayerWidth, PlayerHeight)) {
                return tick - CountdownTicks;
            }
        }
    } catch (const Exception&) {
        // Flown out of range: the game stops with its error before any hit.
    }
    // No hit within CountdownTicks + EarlyPlayTicks ticks, or an error while flying, gives 0,
    // which CheckEnemies takes as nothing to report.
    return 0;
}

LevelFinding ReadingFailure(const LevelReadFailure& Failure) {
    // Only the food and enemy counts have a below-zero message of their own, matched on the
    // reader's NegativeCount template.
    const bool count =
        Failure.Item == LevelItem::FoodCount || Failure.Item == LevelItem::EnemyCount;
    // The game's message leads each of these as its box says it, all in the reader's words.
    if (count && Failure.Text.Template == NegativeCount) {
        return {Failure.Line,
                Said(Failure.Item == LevelItem::FoodCount
                         ? GameWords("LevelCheck", "Range check error: the food count is below 0; "
                                                   "it must be from 0 to %1.")
                         : GameWords("LevelCheck", "Range check error: the enemy count is below "
                                                   "0; it must be from 0 to %1."),
                     {Number(MaxSprites)})};
    }
    // When the reader's text is the plain invalid-input message, the check's own words quote the
    // offending text. Any other reader's text keeps its own words, joined to the quoted text by
    // the pattern "%1: \"%2\"".
    if (!Failure.InvalidNumber.empty() && Failure.Text.Template == "Invalid numeric input") {
        return {Failure.Line, Said(GameWords("LevelCheck", "Invalid numeric input: \"%1\"."),
                                   {VisibleText(Failure.InvalidNumber)})};
    }
    if (!Failure.InvalidNumber.empty()) {
        return {Failure.Line, GameText::AsIs("%1: \"%2\".")
                                  .With(Visible(Failure.Text))
                                  .With(GameText::AsIs(VisibleText(Failure.InvalidNumber)))};
    }
    // Any other reading failure is given in the error box's words, with what it quotes made
    // visible.
    return {Failure.Line, Visible(ErrorBoxWords(Failure.Text))};
}

GameText QuotedFailure(const Exception& Failure) {
    // Words any exception as the error box would, with the names and messages it quotes made
    // visible.
    return Visible(ErrorBoxWords(Failure.Text()));
}

std::string VisibleText(std::string_view Text) {
    // first and last bound the inner text. A space outside them is escaped so it can be seen, and
    // a text of spaces only (first is npos) has every space escaped. So " a b " becomes "\x20a
    // b\x20".
    const std::size_t first = Text.find_first_not_of(' ');
    const std::size_t last = Text.find_last_not_of(' ');
    std::string out;
    for (std::size_t i = 0; i < Text.size();) {
        const auto byte = static_cast<unsigned char>(Text[i]);
        if (byte == ' ' && (i < first || first == std::string_view::npos || i > last)) {
            AppendEscaped(out, Text.substr(i, 1));
            ++i;
        } else if (byte < 0x80) {
            // ASCII controls and DEL are escaped, so a tab shows as \x09 and a carriage return as
            // \x0D.
            if (byte < 0x20 || byte == 0x7F) {
                AppendEscaped(out, Text.substr(i, 1));
            } else {
                out += static_cast<char>(byte);
            }
            ++i;
        } else if (const std::size_t length = Utf8Length(Text, i); length == 0) {
            AppendEscaped(out, Text.substr(i, 1));
            ++i;
        } else {
            const std::string_view sequence = Text.substr(i, length);
            // A valid character is escaped whole when it takes no room or looks like a blank, so a
            // no-break space shows as \xC2\xA0. Any other valid character is copied as it is.
            if (ShowsNothing(CodePoint(sequence))) {
                AppendEscaped(out, sequence);
            } else {
                out += sequence;
            }
            i += length;
        }
    }
    return out;
}

namespace {

// The check of what was read from a level file named BareName in Files; the countdown's
// pictures are left out when the set's own check says them once for all its levels.
LevelCheckResult CheckReading(const LevelReading& Reading, const LevelSet& Files,
                              const std::string& BareName, CheckMemory* Memory = nullptr,
                              bool Countdown = true) {
    // The memory's picture cache serves both the build and the countdown check.
    PictureCache* Pictures = Memory != nullptr ? &Memory->Pictures : nullptr;
    // The record has no field to draw on. Its phase is set as at the start of a level.
    THra record(0, 0, nullptr);
    record.Phase = phase::CountdownStart;
    record.LevelFile = BareName;
    std::uint32_t seed = 0; // any places serve: the check looks at no food's place
    // step starts at Reading and BuildLevel moves it on as it goes, so a failure is tied to the
    // step reached.
    LevelLoadStep step = LevelLoadStep::Reading;
    LevelCheckResult result;
    std::optional<LevelFinding> failure;
    try {
        BuildLevel(record, Reading, Files, seed, step, Pictures);
        // The countdown's pictures are tried only once the level itself has built.
        if (Countdown) {
            failure = CountdownFailure(Files, Pictures);
        }
    } catch (const Exception& error) {
        failure = Failure(error, step, Reading);
    }
    // The encoding is looked at whether or not the level built: it needs only what was read.
    CheckEncoding(Reading.Document, result.Warnings);
    // Warnings need a built record, so a level that failed gets only its failure, the encoding
    // warnings and the name's warning.
    if (failure) {
        result.Failure = *failure;
    } else {
        result.Loaded = true;
        for (LevelFinding& warning : Warnings(record, Reading, Memory)) {
            result.Warnings.push_back(std::move(warning));
        }
    }
    // When the build failed at the level number, the failure already says so, and this warning
    // would repeat it.
    if (!HasLevelNumber(BareName) && step != LevelLoadStep::LevelNumber) {
        result.Warnings.push_back(
            {0, Said(GameWords("LevelCheck", "the name has no level number: the game finds its "
                                             "levels by names of the form level<N>.txt"))});
    }
    std::stable_sort(result.Warnings.begin(), result.Warnings.end(),
                     [](const LevelFinding& A, const LevelFinding& B) { return A.Line < B.Line; });
    return result;
}

} // namespace

// Checks a file on disk. Its folder becomes the set in which its pictures are found, and only its
// bare name is checked for a level number.
LevelCheckResult CheckLevel(const std::string& FileName) {
    const std::filesystem::path path(FileName);
    // Reading these would say only "File access denied", or wait for a writer that never comes.
    std::error_code error;
    // With an error_code this call does not raise. When the status cannot be read, the file is
    // read anyway and the reading reports what failed.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // A folder or any other file that is not a regular one is turned away before reading.
    if (!error && !std::filesystem::is_regular_file(status)) {
        LevelCheckResult result;
        result.Failure = {
            0, Said(std::filesystem::is_directory(status)
                        ? GameWords("LevelCheck", "is a folder, not a level file")
                        : GameWords("LevelCheck", "is not a regular file, so not a level file"))};
        return result;
    }
    // The file is read once. The set made from its parent folder is where the level's pictures are
    // looked for.
    return CheckReading(ReadLevelFile(FileName, PastTheEnemies::Look),
                        LevelSet(path.parent_path().string()), path.filename().string());
}

// No memory is kept between the levels of a set, and the countdown pictures are left out here.
LevelCheckResult CheckLevelOfSet(const LevelSet& Files, const std::string& Name) {
    return CheckReading(Files.ReadLevel(Name, PastTheEnemies::Look), Files,
                        std::filesystem::path(Name).filename().string(), nullptr, false);
}

// Checks a level being edited. It is written out as the text a save would produce and read back,
// so the check sees what the saved file would hold.
LevelCheckResult CheckLevel(const LevelDocument& Level, const std::string& Folder,
                            const std::string& FileName, CheckMemory* Memory) {
    std::string text;
    try {
        text = WriteLevel(Level);
    } catch (const EUnwritableLevel& error) {
        LevelCheckResult result;
        result.Failure = {
            0, Said(GameWords("LevelCheck", "the level cannot be saved: %1.")).With(error.Text())};
        return result;
    }
    MemorySource source(std::move(text));
    // Memory carries pictures and flights from one check of an edit to the next, so an edit that
    // changes one enemy flies only that enemy again.
    return CheckReading(ReadLevel(source), LevelSet(Folder),
                        std::filesystem::path(FileName).filename().string(), Memory);
}
