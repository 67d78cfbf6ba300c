// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GameEngine.h"

#include "platform/Errors.h"
#include "platform/TCanvas.h"
#include "platform/TColor.h"
#include "platform/TextReader.h"
#include "tests/support/BmpFile.h"
#include "tests/support/LevelText.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#ifdef __linux__ // the kernel's notices of opened files are Linux's own
#include <sys/inotify.h>
#endif
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr TColor Red = 0x000000FF;
constexpr TColor Green = 0x0000FF00;
constexpr TColor Blue = 0x00FF0000;
constexpr TColor Grey = 0x00808080;

// The worked example: three food items, two enemies.
const std::string Example = "back.bmp\n3\nfood.bmp\nplayer.bmp\nenemy.bmp\n2\n"
                            "10 20 45 3\n300 50 200 5\n";

// Pictures of different sizes, so that each sprite shows which file it was made from.
void WritePictures() {
    WriteBmp24("back.bmp", 8, 4, Red);
    WriteBmp24("food.bmp", 3, 3, Green);
    WriteBmp24("player.bmp", 5, 5, Blue);
    WriteBmp24("enemy.bmp", 7, 2, Grey);
    TempDir::Write("cas3.bmp", ""); // the countdown picture: empty, draws nothing
}

std::size_t OpenDescriptors() {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                      std::filesystem::directory_iterator()));
}

// Which error kind a failure is, by the game's names.
std::string KindOf(const Exception& Error) {
    if (dynamic_cast<const EInOutError*>(&Error)) {
        return "EInOutError";
    }
    if (dynamic_cast<const ERangeError*>(&Error)) {
        return "ERangeError";
    }
    if (dynamic_cast<const EFOpenError*>(&Error)) {
        return "EFOpenError";
    }
    if (dynamic_cast<const EInvalidGraphic*>(&Error)) {
        return "EInvalidGraphic";
    }
    if (dynamic_cast<const EReadError*>(&Error)) {
        return "EReadError";
    }
    if (dynamic_cast<const EConvertError*>(&Error)) {
        return "EConvertError";
    }
    return "Exception";
}

// Starts FileName in Game and gives the failure as "<kind>: <message>", or "" on success.
std::string Start(THra& Game, const std::string& FileName) {
    try {
        Game.StartLevel(FileName);
        return "";
    } catch (const Exception& error) {
        return KindOf(error) + ": " + error.what();
    }
}

// Old contents are told from new by marks put on them before a load, never by address: a
// sprite made after an old one was released may well take its place in memory. A sprite's
// mark is an X no level gives (new food lies at 0 to 379, new enemies where their line says,
// the new player at 200); the old background is marked transparent, which a background
// never is.
constexpr std::int32_t OldMark = -1000000;

void MarkOldContents(THra& Game) {
    if (Game.Background) {
        Game.Background->Transparent = true;
    }
    if (Game.Player) {
        Game.Player->X = OldMark;
    }
    for (std::size_t i = 0; i < Game.Foods.size(); ++i) {
        Game.Foods[i]->X = OldMark - std::int32_t(i);
    }
    for (std::size_t i = 0; i < Game.Enemies.size(); ++i) {
        Game.Enemies[i]->X = OldMark - std::int32_t(i);
    }
}

// Describes a list entry by entry: 'o' the sprite the previous level held at that index,
// 'n' a sprite new to the record, '-' no sprite. The loader does not keep entries that would
// hold no sprite at the end of a list: Trimmed drops the trailing '-' from an expectation.
template <class Sprite> std::string Pattern(const std::vector<std::unique_ptr<Sprite>>& List) {
    std::string pattern;
    for (std::size_t i = 0; i < List.size(); ++i) {
        const Sprite* now = List[i].get();
        if (now == nullptr) {
            pattern += '-';
        } else if (now->X == OldMark - std::int32_t(i)) {
            pattern += 'o';
        } else if (now->X <= OldMark) {
            pattern += '?'; // an old sprite at another index
        } else {
            pattern += 'n';
        }
    }
    return pattern;
}

std::string Trimmed(std::string Entries) {
    while (!Entries.empty() && Entries.back() == '-') {
        Entries.pop_back();
    }
    return Entries;
}

// After a failed load the game goes on: moving, eating and drawing must only meet live sprites
// (the sanitizer reports any use of a released one).
void PlayOn(THra& Game) {
    Game.Phase = phase::Play;
    bool cleared = false;
    bool hit = false;
    Game.MovePlayer(200, 200, cleared);
    Game.MoveEnemies(hit);
    Game.Draw();
}

class LevelLoad : public ::testing::Test {
protected:
    void SetUp() override {
        WritePictures();
        canvas.OnChange = [this] { ++drawings; };
    }

    TempDir dir;
    TCanvas canvas{400, 400};
    THra game{3, 10, &canvas};
    int drawings = 0;
};

} // namespace

TEST_F(LevelLoad, WorkedExampleAndTheSameLevelWrittenOtherwise) {
    // RandSeed 12345 gives the draws 146, 109, 30, 210, 240, 129 from the generator's
    // definition; Y is drawn before X.
    const std::pair<std::int32_t, std::int32_t> foodAt[] = {{109, 146}, {210, 30}, {129, 240}};
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"as given", Example},
        {"words after the count",
         "back.bmp\n3 food items\nfood.bmp\nplayer.bmp\nenemy.bmp\n2 enemies\n"
         "10 20 45 3\n300 50 200 5\n"},
        {"blank lines before lines 2 and 6",
         "back.bmp\n\n \n3\nfood.bmp\nplayer.bmp\nenemy.bmp\n\n\t\n2\n10 20 45 3\n300 50 200 5\n"},
        {"tabs",
         "back.bmp\n3\nfood.bmp\nplayer.bmp\nenemy.bmp\n2\n10\t20\t45\t3\n300\t50\t200\t5\n"},
        {"CR LF", "back.bmp\r\n3\r\nfood.bmp\r\nplayer.bmp\r\nenemy.bmp\r\n2\r\n10 20 45 3\r\n"
                  "300 50 200 5\r\n"},
        {"no line end at the end",
         "back.bmp\n3\nfood.bmp\nplayer.bmp\nenemy.bmp\n2\n10 20 45 3\n300 50 200 5"},
        {"lines after the last enemy", Example + "not a number\n\x1A more\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir::Write("level2.txt", c.text);
        RandSeed = 12345;
        drawings = 0;
        ASSERT_EQ(Start(game, "level2.txt"), "");

        EXPECT_EQ(game.Phase, 3);
        EXPECT_EQ(game.LevelFile, "level2.txt");
        EXPECT_EQ(game.LifeCount, 3);
        EXPECT_EQ(game.Points, 10);
        ASSERT_TRUE(game.Background);
        EXPECT_EQ(game.Background->Width(), 8);
        EXPECT_FALSE(game.Background->Transparent);

        ASSERT_EQ(game.Foods.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const TFood& food = *game.Foods[i];
            EXPECT_EQ(food.X, foodAt[i].first) << "food " << i;
            EXPECT_EQ(food.Y, foodAt[i].second) << "food " << i;
            EXPECT_EQ(food.Value, 4) << "food " << i;
            EXPECT_EQ(food.Bitmap->Width(), 3);
            EXPECT_TRUE(food.Bitmap->Transparent);
        }
        EXPECT_NE(game.Foods[0]->Bitmap.get(), game.Foods[1]->Bitmap.get());

        ASSERT_TRUE(game.Player);
        EXPECT_EQ(game.Player->X, 200);
        EXPECT_EQ(game.Player->Y, 200);
        EXPECT_EQ(game.Player->Bitmap->Width(), 5);

        ASSERT_EQ(game.Enemies.size(), 2u);
        const TEnemi& first = *game.Enemies[0];
        const TEnemi& second = *game.Enemies[1];
        EXPECT_EQ(std::vector({first.X, first.Y, first.Angle, first.Speed}),
                  std::vector({10, 20, 45, 3}));
        EXPECT_EQ(std::vector({second.X, second.Y, second.Angle, second.Speed}),
                  std::vector({300, 50, 200, 5}));
        EXPECT_EQ(first.Bitmap->Width(), 7);

        // The first scene has been drawn: the background in the top-left corner.
        EXPECT_GT(drawings, 0);
        EXPECT_EQ(canvas.Pixels(0, 0), Red);
    }
}

TEST_F(LevelLoad, EnemyLinesWithMoreOrFewerNumbers) {
    TempDir::Write("level1.txt",
                   "back.bmp\n0\nfood.bmp\nplayer.bmp\nenemy.bmp\n3\n"
                   "10 20 45 3 99\n1 2 3\n4 rest of the line\n-5 $FFFFFFFF x10 0X7FFFFFFF\n");
    ASSERT_EQ(Start(game, "level1.txt"), "");
    ASSERT_EQ(game.Enemies.size(), 3u);
    const auto values = [](const TEnemi& e) { return std::vector({e.X, e.Y, e.Angle, e.Speed}); };
    EXPECT_EQ(values(*game.Enemies[0]), std::vector({10, 20, 45, 3}));
    EXPECT_EQ(values(*game.Enemies[1]), std::vector({1, 2, 3, 4}));
    EXPECT_EQ(values(*game.Enemies[2]), std::vector({-5, -1, 16, 2147483647}));
}

TEST_F(LevelLoad, EnemiesPastTheEndOfTheFileStandStillAtTheCorner) {
    TempDir::Write("level1.txt", "back.bmp\n0\nfood.bmp\nplayer.bmp\nenemy.bmp\n3\n5 6 7 8");
    ASSERT_EQ(Start(game, "level1.txt"), "");
    ASSERT_EQ(game.Enemies.size(), 3u);
    for (std::size_t j = 1; j < 3; ++j) {
        const TEnemi& e = *game.Enemies[j];
        EXPECT_EQ(std::vector({e.X, e.Y, e.Angle, e.Speed}), std::vector({0, 0, 0, 0}));
    }
}

TEST_F(LevelLoad, CountsMayBeHexadecimalOrZero) {
    TempDir::Write("level1.txt", "back.bmp\n$10\nfood.bmp\nplayer.bmp\nenemy.bmp\n0\n");
    ASSERT_EQ(Start(game, "level1.txt"), "");
    EXPECT_EQ(game.Foods.size(), 16u);
    EXPECT_TRUE(game.Enemies.empty());

    TempDir::Write("level1.txt", "back.bmp\n0\nfood.bmp\nplayer.bmp\nenemy.bmp\n0\n");
    ASSERT_EQ(Start(game, "level1.txt"), "");
    EXPECT_TRUE(game.Foods.empty());
}

TEST_F(LevelLoad, FoodIsWorthTwiceTheLevelNumber) {
    struct Case {
        const char* name;
        std::int32_t value;
    };
    const Case cases[] = {
        {"level0.txt", 0},    {"level1.txt", 2},
        {"level12.txt", 24},  {"level 3.txt", 6},
        {"level$10.txt", 32}, {"level-2.txt", -4},
        {"LEVEL5.TXT", 10},   {"level1073741824.txt", INT32_MIN}, // wraps in 32 bits
    };
    for (const Case& c : cases) {
        TempDir::Write(c.name, "back.bmp\n2\nfood.bmp\nplayer.bmp\nenemy.bmp\n0\n");
        ASSERT_EQ(Start(game, c.name), "") << c.name;
        ASSERT_EQ(game.Foods.size(), 2u) << c.name;
        EXPECT_EQ(game.Foods[0]->Value, c.value) << c.name;
        EXPECT_EQ(game.Foods[1]->Value, c.value) << c.name;
    }
}

TEST_F(LevelLoad, FailuresLeaveTheRecordAsFarAsTheLoadGot) {
    const std::string good = "back.bmp\n2\nfood.bmp\nplayer.bmp\nenemy.bmp\n2\n10 20 45 3\n"
                             "300 50 200 5\n";
    const auto level = [](const std::string& Back, const std::string& Foods,
                          const std::string& Food, const std::string& Player,
                          const std::string& Enemy, const std::string& Rest) {
        return Back + "\n" + Foods + "\n" + Food + "\n" + Player + "\n" + Enemy + "\n" + Rest;
    };
    const std::string twoEnemies = "2\n10 20 45 3\n300 50 200 5\n";
    std::filesystem::create_directory("folder.txt");
    ASSERT_EQ(mkfifo("pipe.txt", 0600), 0);
    std::filesystem::create_symlink("/dev/zero", "zero.txt");
    {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, "socket.txt");
        ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        close(socket); // the socket stays on disk
    }
    TempDir::Write("notbmp.bmp", "this is not a picture at all");
    TempDir::Write("short.bmp", "BM12");
    TempDir::Write("levelxyz.txt", good);
    TempDir::Write("lvl.txt", good);

    enum class Before { Level, Nothing };
    enum class Back { Old, Empty, New };
    struct Case {
        const char* what;
        Before before;
        std::string name; // the level file started
        std::string text; // written to that file unless empty
        std::string failure;
        Back background;
        std::string foods; // every entry the load leaves (see Pattern)
        bool newPlayer;
        std::string enemies; //
    };
    const Case cases[] = {
        {"missing file", Before::Level, "level5.txt", "", "EInOutError: File not found", Back::Old,
         "ooo", false, "ooo"},
        {"missing file, new record", Before::Nothing, "level5.txt", "",
         "EInOutError: File not found", Back::Old, "", false, ""},
        {"missing folder", Before::Level, "nowhere/level5.txt", "", "EInOutError: Invalid filename",
         Back::Old, "ooo", false, "ooo"},
        {"a file in place of the folder", Before::Level, "level1.txt/level5.txt", "",
         "EInOutError: Invalid filename", Back::Old, "ooo", false, "ooo"},
        {"a folder in place of the file", Before::Level, "folder.txt", "",
         "EInOutError: File access denied", Back::Old, "ooo", false, "ooo"},
        {"a named pipe", Before::Level, "pipe.txt", "", "EInOutError: File access denied",
         Back::Old, "ooo", false, "ooo"},
        {"a link to an endless device", Before::Level, "zero.txt", "",
         "EInOutError: File access denied", Back::Old, "ooo", false, "ooo"},
        {"a socket", Before::Level, "socket.txt", "", "EInOutError: File access denied", Back::Old,
         "ooo", false, "ooo"},
        {"a line far longer than a level needs", Before::Level, "level5.txt",
         level(std::string(70000, 'b') + ".bmp", "2", "food.bmp", "player.bmp", "enemy.bmp",
               twoEnemies),
         "EInOutError: Level file line too long: at most 65536 characters", Back::Old, "ooo", false,
         "ooo"},
        {"a file far longer than a level needs", Before::Level, "level5.txt",
         "back.bmp\n" + std::string(5 << 20, ' ') + "2\n",
         "EInOutError: Level file too large: at most 4194304 bytes", Back::New, "ooo", false,
         "ooo"},
        {"empty file", Before::Level, "level5.txt", "\n", "EFOpenError: Cannot open file ",
         Back::Empty, "ooo", false, "ooo"},
        {"missing background", Before::Level, "level5.txt",
         level("nothere.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp", twoEnemies),
         "EFOpenError: Cannot open file nothere.bmp", Back::Empty, "ooo", false, "ooo"},
        {"background with a trailing blank", Before::Level, "level5.txt",
         level("back.bmp ", "2", "food.bmp", "player.bmp", "enemy.bmp", twoEnemies),
         "EFOpenError: Cannot open file back.bmp ", Back::Empty, "ooo", false, "ooo"},
        {"background not a bitmap", Before::Level, "level5.txt",
         level("notbmp.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp", twoEnemies),
         "EInvalidGraphic: Bitmap image is not valid", Back::Empty, "ooo", false, "ooo"},
        {"background cut short", Before::Level, "level5.txt",
         level("short.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp", twoEnemies),
         "EReadError: Stream read error", Back::Empty, "ooo", false, "ooo"},
        {"food count a word", Before::Level, "level5.txt",
         level("back.bmp", "three", "food.bmp", "player.bmp", "enemy.bmp", twoEnemies),
         "EInOutError: Invalid numeric input", Back::New, "ooo", false, "ooo"},
        {"negative food count", Before::Level, "level5.txt",
         level("back.bmp", "-1", "food.bmp", "player.bmp", "enemy.bmp", twoEnemies),
         "ERangeError: Range check error", Back::New, "ooo", false, "ooo"},
        {"food count beyond what a level may hold", Before::Level, "level5.txt",
         level("back.bmp", "2147483647", "food.bmp", "player.bmp", "enemy.bmp", twoEnemies),
         "ERangeError: Too many sprites in the level file: at most 10000 of a kind", Back::New,
         "ooo", false, "ooo"},
        {"missing food picture, fewer food than before", Before::Level, "level5.txt",
         level("back.bmp", "2", "nofood.bmp", "player.bmp", "enemy.bmp", twoEnemies),
         "EFOpenError: Cannot open file nofood.bmp", Back::New, "oo", false, "ooo"},
        {"missing food picture, more food than before", Before::Level, "level5.txt",
         level("back.bmp", "5", "nofood.bmp", "player.bmp", "enemy.bmp", twoEnemies),
         "EFOpenError: Cannot open file nofood.bmp", Back::New, "ooo--", false, "ooo"},
        {"missing food picture, new record", Before::Nothing, "level5.txt",
         level("back.bmp", "2", "nofood.bmp", "player.bmp", "enemy.bmp", twoEnemies),
         "EFOpenError: Cannot open file nofood.bmp", Back::New, "--", false, ""},
        {"missing food picture, the largest count", Before::Level, "level5.txt",
         level("back.bmp", "10000", "nofood.bmp", "player.bmp", "enemy.bmp", twoEnemies),
         "EFOpenError: Cannot open file nofood.bmp", Back::New, "ooo", false, "ooo"},
        {"blank food picture line", Before::Level, "level5.txt",
         level("back.bmp", "1", "", "player.bmp", "enemy.bmp", twoEnemies),
         "EFOpenError: Cannot open file ", Back::New, "o", false, "ooo"},
        {"food picture with a trailing blank", Before::Level, "level5.txt",
         level("back.bmp", "1", "food.bmp ", "player.bmp", "enemy.bmp", twoEnemies),
         "EFOpenError: Cannot open file food.bmp ", Back::New, "o", false, "ooo"},
        {"level number not a number", Before::Level, "levelxyz.txt", "",
         "EConvertError: 'xyz' is not a valid integer value", Back::New, "no", false, "ooo"},
        {"name too short for a level number", Before::Level, "lvl.txt", "",
         "EConvertError: '' is not a valid integer value", Back::New, "no", false, "ooo"},
        {"missing player picture", Before::Level, "level5.txt",
         level("back.bmp", "2", "food.bmp", "noplayer.bmp", "enemy.bmp", twoEnemies),
         "EFOpenError: Cannot open file noplayer.bmp", Back::New, "nn", false, "ooo"},
        {"blank player picture line, no food", Before::Level, "level5.txt",
         level("back.bmp", "0", "food.bmp", "", "enemy.bmp", twoEnemies),
         "EFOpenError: Cannot open file ", Back::New, "", false, "ooo"},
        {"file ends after line 1", Before::Level, "level5.txt", "back.bmp\n",
         "EFOpenError: Cannot open file \x1A", Back::New, "", false, "ooo"},
        {"enemy count a word", Before::Level, "level5.txt",
         level("back.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp", "two\n1 2 3 4\n"),
         "EInOutError: Invalid numeric input", Back::New, "nn", true, "ooo"},
        {"negative enemy count", Before::Level, "level5.txt",
         level("back.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp", "-5\n1 2 3 4\n"),
         "ERangeError: Range check error", Back::New, "nn", true, "ooo"},
        {"enemy count beyond what a level may hold", Before::Level, "level5.txt",
         level("back.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp", "10001\n1 2 3 4\n"),
         "ERangeError: Too many sprites in the level file: at most 10000 of a kind", Back::New,
         "nn", true, "ooo"},
        {"missing enemy picture", Before::Level, "level5.txt",
         level("back.bmp", "2", "food.bmp", "player.bmp", "noenemy.bmp", twoEnemies),
         "EFOpenError: Cannot open file noenemy.bmp", Back::New, "nn", true, "oo"},
        {"missing enemy picture, the largest count in hexadecimal", Before::Level, "level5.txt",
         level("back.bmp", "2", "food.bmp", "player.bmp", "noenemy.bmp", "$2710\n"),
         "EFOpenError: Cannot open file noenemy.bmp", Back::New, "nn", true, "ooo"},
        {"second enemy line not numbers", Before::Level, "level5.txt",
         level("back.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp",
               "2\n10 20 45 3\n300 fifty 200 5\n"),
         "EInOutError: Invalid numeric input", Back::New, "nn", true, "no"},
        {"second enemy line not numbers, more enemies than before", Before::Level, "level5.txt",
         level("back.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp",
               "5\n10 20 45 3\n300 fifty 200 5\n"),
         "EInOutError: Invalid numeric input", Back::New, "nn", true, "noo--"},
    };

    // The previous level: three food items and three enemies.
    TempDir::Write("level1.txt", "back.bmp\n3\nfood.bmp\nplayer.bmp\nenemy.bmp\n3\n"
                                 "1 1 0 0\n2 2 0 0\n3 3 0 0\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        THra record(3, 10, &canvas);
        if (c.before == Before::Level) {
            ASSERT_EQ(Start(record, "level1.txt"), "");
        }
        if (!c.text.empty()) {
            TempDir::Write(c.name, c.text);
        }
        MarkOldContents(record);
        const std::size_t descriptors = OpenDescriptors();
        drawings = 0;

        EXPECT_EQ(Start(record, c.name), c.failure);

        EXPECT_EQ(OpenDescriptors(), descriptors) << "the level file is left open";
        EXPECT_EQ(drawings, 0) << "a failed start draws nothing";
        EXPECT_EQ(record.Phase, 3);
        EXPECT_EQ(record.LevelFile, c.name);
        EXPECT_EQ(record.LifeCount, 3);
        EXPECT_EQ(record.Points, 10);
        const bool hadLevel = c.before == Before::Level;
        if (c.background == Back::Old && !hadLevel) {
            EXPECT_FALSE(record.Background);
        } else {
            ASSERT_TRUE(record.Background);
            EXPECT_EQ(record.Background->Transparent, c.background == Back::Old);
            EXPECT_EQ(record.Background->Width(), c.background == Back::Empty ? 0 : 8);
            EXPECT_EQ(record.Background->Height(), c.background == Back::Empty ? 0 : 4);
        }
        EXPECT_EQ(Pattern(record.Foods), Trimmed(c.foods));
        EXPECT_EQ(Pattern(record.Enemies), Trimmed(c.enemies));
        if (c.newPlayer || hadLevel) {
            ASSERT_TRUE(record.Player);
            EXPECT_EQ(record.Player->X, c.newPlayer ? 200 : OldMark);
        } else {
            EXPECT_FALSE(record.Player);
        }
        for (const auto& food : record.Foods) {
            if (food && food->X > OldMark) {
                // new food of a load that failed at the level number has no value yet
                EXPECT_EQ(food->Value, c.failure.starts_with("EConvertError") ? 0 : 10);
                EXPECT_EQ(food->Bitmap->Width(), 3);
            }
        }
        PlayOn(record);
    }
}

// The file is read before any picture is loaded, yet of two faults the one the game meets
// first still wins: a picture named before a bad item fails first, one named after it never
// gets loaded.
TEST_F(LevelLoad, OfTwoFaultsTheOneMetFirstWins) {
    const std::string longLine(TextReader::MaxLineLength + 1, 'x');
    struct Case {
        const char* what;
        std::string text;
        std::string failure;
    };
    const std::string bad = "EInOutError: Invalid numeric input";
    const Case cases[] = {
        {"missing background, then a bad count",
         "nothere.bmp\nthree\nfood.bmp\nplayer.bmp\nenemy.bmp\n0\n",
         "EFOpenError: Cannot open file nothere.bmp"},
        {"missing background, then a line too long", "nothere.bmp\n1\nfood.bmp\n" + longLine + "\n",
         "EFOpenError: Cannot open file nothere.bmp"},
        {"missing food picture, then a line too long",
         "back.bmp\n2\nnofood.bmp\n" + longLine + "\nenemy.bmp\n0\n",
         "EFOpenError: Cannot open file nofood.bmp"},
        {"a line too long, then a missing player",
         "back.bmp\n1\n" + longLine + "\nnoplayer.bmp\nenemy.bmp\n0\n",
         "EInOutError: Level file line too long: at most 65536 characters"},
        {"missing player, then a negative enemy count",
         "back.bmp\n1\nfood.bmp\nnoplayer.bmp\nenemy.bmp\n-2\n",
         "EFOpenError: Cannot open file noplayer.bmp"},
        {"a negative food count, then a missing player",
         "back.bmp\n-1\nfood.bmp\nnoplayer.bmp\nenemy.bmp\n0\n", "ERangeError: Range check error"},
        {"missing enemy picture, then a bad second enemy",
         "back.bmp\n0\nfood.bmp\nplayer.bmp\nnoenemy.bmp\n2\n1 2 3 4\n5 x 7 8\n",
         "EFOpenError: Cannot open file noenemy.bmp"},
        {"a bad first enemy, then its missing picture",
         "back.bmp\n0\nfood.bmp\nplayer.bmp\nnoenemy.bmp\n2\n1 x 3 4\n5 6 7 8\n", bad},
        {"a bad level number, then a bad enemy count",
         "back.bmp\n1\nfood.bmp\nplayer.bmp\nenemy.bmp\ntwo\n", "level number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool levelNumber = c.failure == "level number";
        const std::string name = levelNumber ? "levelx.txt" : "level1.txt";
        TempDir::Write(name, c.text);
        EXPECT_EQ(Start(game, name),
                  levelNumber ? "EConvertError: 'x' is not a valid integer value" : c.failure);
    }
}

#ifdef __linux__
namespace {

// Counts the times a file is opened, through the kernel's notices. The closes are watched too:
// the kernel folds a notice into the same one just before it, so opens alone would count once.
class OpenCounter {
public:
    explicit OpenCounter(const std::string& File)
        : notices_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(notices_, File.c_str(), IN_OPEN | IN_CLOSE);
    }
    ~OpenCounter() { close(notices_); }
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;

    int Opens() {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = read(notices_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                opens_ += (event->mask & IN_OPEN) != 0 ? 1 : 0;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return opens_;
    }

private:
    int notices_;
    int opens_ = 0;
};

} // namespace
#endif

// A level names four pictures for any number of sprites: each file is read once, and every
// sprite holds a copy of its own, the background's left opaque.
TEST_F(LevelLoad, ReadsEachPictureItNamesOnce) {
    TempDir::Write("level1.txt",
                   LevelText{"food.bmp", 200, std::vector<EnemyLine>(50, {1, 2, 45, 3}), "food.bmp",
                             "enemy.bmp", "enemy.bmp"}
                       .Contents());
#ifdef __linux__
    OpenCounter food("food.bmp");
    OpenCounter enemy("enemy.bmp");
    ASSERT_EQ(Start(game, "level1.txt"), "");
    EXPECT_EQ(food.Opens(), 1);
    EXPECT_EQ(enemy.Opens(), 1);
#else
    ASSERT_EQ(Start(game, "level1.txt"), "");
#endif

    ASSERT_EQ(game.Foods.size(), 200u);
    ASSERT_EQ(game.Enemies.size(), 50u);
    EXPECT_FALSE(game.Background->Transparent);
    EXPECT_EQ(game.Background->Width(), 3);
    EXPECT_NE(game.Foods[0]->Bitmap.get(), game.Foods[1]->Bitmap.get());
    for (const auto& sprite : {game.Foods[199]->Bitmap.get(), game.Player->Bitmap.get(),
                               game.Enemies[49]->Bitmap.get()}) {
        EXPECT_TRUE(sprite->Transparent);
    }
    EXPECT_EQ(game.Player->Bitmap->Width(), 7);
    EXPECT_EQ(game.Enemies[49]->Bitmap->Width(), 7);
    PlayOn(game);
}

TEST_F(LevelLoad, FoodPositionsAreDrawnEvenWhenThePictureFails) {
    TempDir::Write("level1.txt", "back.bmp\n1\nnofood.bmp\nplayer.bmp\nenemy.bmp\n0\n");
    RandSeed = 0;
    EXPECT_EQ(Start(game, "level1.txt"), "EFOpenError: Cannot open file nofood.bmp");
    EXPECT_EQ(RandSeed, 134775814u); // two draws: Y, then X
}

TEST_F(LevelLoad, AccessDenied) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "the superuser reads every file";
    }
    TempDir::Write("level1.txt", Example);
    std::filesystem::permissions("level1.txt", std::filesystem::perms::none);
    EXPECT_EQ(Start(game, "level1.txt"), "EInOutError: File access denied");
}

TEST_F(LevelLoad, TooManyOpenFiles) {
    TempDir::Write("level1.txt", Example);
    // Loaded once, and failed once, with descriptors to spare: the sanitizers need a pipe the
    // first time they check an object's type, and would take the failure to get one for a fault.
    ASSERT_EQ(Start(game, "level1.txt"), "");
    ASSERT_EQ(Start(game, "level9.txt"), "EInOutError: File not found");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit tight = saved;
    tight.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 256);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    std::vector<int> taken;
    for (int fd = dup(0); fd >= 0; fd = dup(0)) {
        taken.push_back(fd);
    }
    const std::string failure = Start(game, "level1.txt");
    for (int fd : taken) {
        close(fd);
    }
    setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(failure, "EInOutError: Too many open files");
    EXPECT_EQ(game.Phase, 3);
}

TEST_F(LevelLoad, NamesAreFoundWhateverTheirLetterCase) {
    std::filesystem::create_directory("Pics");
    WriteBmp24("Pics/Back.BMP", 9, 1, Red);
    WriteBmp24("FOOD.bmp", 6, 6, Green); // beside food.bmp (3 wide): the exact name wins
    WriteBmp24("Food.BMP", 4, 4, Green); //
    std::filesystem::create_directory("Levels");
    TempDir::Write("Levels/LEVEL3.TXT", "pics/back.bmp\n0\nfood.bmp\nPLAYER.BMP\nenemy.bmp\n0\n");
    TempDir::Write("LeVeL4.TxT", "PICS/BACK.bmp\n2\nfood.bmp\nplayer.bmp\nEnemy.bmp\n1\n1 2 3 4\n");
    TempDir::Write("level5.txt", "back.bmp\n1\nfOOD.BMP\nplayer.bmp\nenemy.bmp\n0\n");

    ASSERT_EQ(Start(game, "levels/level3.txt"), "");
    EXPECT_EQ(game.LevelFile, "levels/level3.txt");
    EXPECT_EQ(game.Background->Width(), 9);
    EXPECT_EQ(game.Player->Bitmap->Width(), 5);

    ASSERT_EQ(Start(game, "level4.txt"), "");
    EXPECT_EQ(game.LevelFile, "level4.txt");
    ASSERT_EQ(game.Foods.size(), 2u);
    EXPECT_EQ(game.Foods[0]->Bitmap->Width(), 3);
    EXPECT_EQ(game.Foods[0]->Value, 8);
    EXPECT_EQ(game.Enemies[0]->Bitmap->Width(), 7);

    // No exact match: the first of FOOD.bmp, Food.BMP, food.bmp in byte order.
    ASSERT_EQ(Start(game, "level5.txt"), "");
    EXPECT_EQ(game.Foods[0]->Bitmap->Width(), 6);
}

// Each sprite loads its own copy of its picture: a small file of a big picture, named by
// thousands of sprites, must not take all memory.
TEST_F(LevelLoad, PicturesTooLargeTogetherStopTheLoad) {
    TempDir::Write("big.bmp", SolidRle8Bmp(2048, Green)); // a quarter of what a level may hold
    TempDir::Write("level1.txt", "back.bmp\n3\nbig.bmp\nplayer.bmp\nenemy.bmp\n0\n");
    TempDir::Write("level2.txt", "back.bmp\n10000\nbig.bmp\nplayer.bmp\nenemy.bmp\n0\n");

    ASSERT_EQ(Start(game, "level1.txt"), "");
    EXPECT_EQ(Start(game, "level2.txt"),
              "ERangeError: The level's pictures are too large: at most 16777216 pixels in all");
    EXPECT_EQ(game.Foods.size(), 4u); // the fourth big picture passed the limit
    PlayOn(game);
}

namespace {

// A figure in kB from /proc/self/status, such as "VmRSS" or the peak "VmHWM".
std::int64_t StatusKiB(const std::string& Field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(Field + ":")) {
            return std::stoll(line.substr(Field.size() + 1));
        }
    }
    return -1;
}

// Sets the peak back to the present figure; false where the system does not allow it.
bool ResetPeakMemory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}

} // namespace

// A shared level file may never end: a line or a run of blanks of 256 MiB (sparse files, which
// cost no disk) stops the load early, and memory stays where it was. Past the last enemy line,
// nothing is read at all, however long the file.
TEST_F(LevelLoad, EndlessFilesStopTheLoadWithoutTakingMemory) {
    constexpr std::uintmax_t endless = std::uintmax_t{256} << 20;
    TempDir::Write("level5.txt", "");
    TempDir::Write("level6.txt", "back.bmp\n");
    TempDir::Write("level7.txt", Example);
    for (const char* name : {"level5.txt", "level6.txt", "level7.txt"}) {
        std::filesystem::resize_file(name, endless); // zero bytes to the end
    }
    ASSERT_EQ(Start(game, "level7.txt"), ""); // the code runs once before it is measured

    const bool peakReset = ResetPeakMemory();
    const std::int64_t before = StatusKiB(peakReset ? "VmRSS" : "VmHWM");
    EXPECT_EQ(Start(game, "level5.txt"),
              "EInOutError: Level file line too long: at most 65536 characters");
    EXPECT_EQ(Start(game, "level6.txt"),
              "EInOutError: Level file too large: at most 4194304 bytes");
    EXPECT_EQ(Start(game, "level7.txt"), "");
    const std::int64_t growth = StatusKiB("VmHWM") - before;
    RecordProperty("PeakMemoryGrowthKiB", std::to_string(growth));
    EXPECT_LT(growth, 16 * 1024) << "kB more at the peak than before";
    EXPECT_EQ(game.Enemies.size(), 2u);
}
