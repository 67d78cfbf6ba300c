// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own files in data/: every level loads through the engine and is fair at its
// start, every sprite keeps its key colour outside the figure only, and every sound cue is a
// plain, clean, short WAV.

#include "engine/GameEngine.h"
#include "engine/LevelCheck.h"
#include "engine/LevelDocument.h"
#include "engine/LevelSetCheck.h"
#include "platform/TBitmap.h"
#include "platform/TCanvas.h"
#include "platform/TColor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const std::filesystem::path DataDir = KRYOLANA_DATA_DIR;
const std::filesystem::path IconDir = KRYOLANA_ICON_DIR;
constexpr TColor KeyColor = 0x00FF00FF; // magenta, the same in $00BBGGRR and RGB

// The game's own set, as the game plays it.
std::shared_ptr<const LevelSet> Shipped() {
    return std::make_shared<const LevelSet>(DataDir.string());
}

std::vector<std::string> LevelFiles() {
    std::vector<std::string> names;
    for (int n = 0; std::filesystem::exists(DataDir / ("level" + std::to_string(n) + ".txt"));
         ++n) {
        names.push_back("level" + std::to_string(n) + ".txt");
    }
    return names;
}

std::vector<std::string> Lines(const std::string& levelFile) {
    std::ifstream in(DataDir / levelFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TBitmap Load(const std::string& name) {
    return Shipped()->Picture(name);
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Levels, IntroAndAtLeastTenLevelsInARow) {
    // The game finds each next level by its number: a gap would end the game early.
    EXPECT_GE(LevelFiles().size(), 11u);
}

TEST(Levels, EveryLevelLoadsFairly) {
    TCanvas canvas(FieldSize, FieldSize);
    for (const std::string& name : LevelFiles()) {
        SCOPED_TRACE(name);
        const int number = std::stoi(name.substr(5));
        for (const std::uint32_t seed : {1u, 77u, 123456u}) {
            RandSeed = seed;
            THra game(3, 0, &canvas);
            game.Levels = Shipped();
            ASSERT_NO_THROW(game.StartLevel(name));
            ASSERT_TRUE(game.Player);
            EXPECT_EQ(game.Player->X, 200);
            EXPECT_EQ(game.Player->Y, 200);
            EXPECT_FALSE(game.Foods.empty());
            EXPECT_FALSE(game.Enemies.empty());
            for (const auto& food : game.Foods) {
                EXPECT_EQ(food->Value, 2 * number);
            }
            const double playerX = 200 + game.Player->Bitmap->Width() / 2.0;
            const double playerY = 200 + game.Player->Bitmap->Height() / 2.0;
            for (const auto& enemy : game.Enemies) {
                const int w = enemy->Bitmap->Width();
                const int h = enemy->Bitmap->Height();
                // Inside the field and far from the player, at a speed a person can dodge.
                EXPECT_GE(enemy->X, 0);
                EXPECT_LE(enemy->X, FieldSize - w);
                EXPECT_GE(enemy->Y, 0);
                EXPECT_LE(enemy->Y, FieldSize - h);
                EXPECT_GE(std::hypot(enemy->X + w / 2.0 - playerX, enemy->Y + h / 2.0 - playerY),
                          100.0);
                EXPECT_GE(enemy->Speed, 1);
                EXPECT_LE(enemy->Speed, 6);
                // A heading along an axis would keep an enemy bouncing on one line forever.
                EXPECT_NE(enemy->Angle % 90, 0);
            }
        }
    }
}

// The level writer is the format's one author: our levels are what it writes, byte for
// byte, and the check finds nothing to say about them.
TEST(Levels, WrittenAgainByTheLevelWriterAndCheckedClean) {
    for (const std::string& name : LevelFiles()) {
        SCOPED_TRACE(name);
        const LevelReading reading = ReadLevelFile((DataDir / name).string());
        ASSERT_FALSE(reading.Failure);
        const std::vector<std::uint8_t> bytes = ReadBytes(DataDir / name);
        EXPECT_EQ(WriteLevel(reading.Document), std::string(bytes.begin(), bytes.end()));

        const LevelCheckResult check = CheckLevel((DataDir / name).string());
        EXPECT_TRUE(check.Loaded) << check.Failure.Text.Composed();
        for (const LevelFinding& warning : check.Warnings) {
            ADD_FAILURE() << warning.Line << ": " << warning.Text.Composed();
        }
    }
}

// As a whole the set has nothing to say either: every level reached, every cue playable.
TEST(Levels, TheSetChecksCleanWhole) {
    const LevelSetCheck check = CheckLevelSet(*Shipped());
    EXPECT_EQ(check.ErrorCount(), 0);
    EXPECT_EQ(check.WarningCount(), 0);
    EXPECT_EQ(check.Chain, int(LevelFiles().size()) - 1);
    EXPECT_EQ(check.Playable, check.Chain);
}

TEST(Levels, DifficultyNeverEases) {
    // Enemies (count times the fastest speed) never fall from one level to the next.
    TCanvas canvas(FieldSize, FieldSize);
    int previous = 0;
    const auto names = LevelFiles();
    for (std::size_t i = 1; i < names.size(); ++i) {
        THra game(3, 0, &canvas);
        game.Levels = Shipped();
        game.StartLevel(names[i]);
        int fastest = 0;
        for (const auto& enemy : game.Enemies) {
            fastest = std::max(fastest, enemy->Speed);
        }
        const int pressure = int(game.Enemies.size()) * fastest;
        EXPECT_GE(pressure, previous) << names[i];
        previous = pressure;
    }
}

// Every picture a level names as a sprite, the countdown digits and the backgrounds.
struct PictureNames {
    std::set<std::string> Sprites;
    std::set<std::string> Backgrounds;
};

PictureNames NamedPictures() {
    PictureNames names;
    for (const std::string& level : LevelFiles()) {
        const auto lines = Lines(level);
        EXPECT_GE(lines.size(), 6u) << level;
        if (lines.size() >= 6) {
            names.Backgrounds.insert(lines[0]);
            names.Sprites.insert({lines[2], lines[3], lines[4]});
        }
    }
    return names;
}

// Key pixels that no path of key pixels joins to the picture's edge: holes in the figure
// through which the background would show.
int EnclosedKeyPixels(const TBitmap& p) {
    const int w = p.Width();
    const int h = p.Height();
    std::vector<char> reached(std::size_t(w) * h, 0);
    std::vector<std::pair<int, int>> todo;
    for (int x = 0; x < w; ++x) {
        todo.push_back({x, 0});
        todo.push_back({x, h - 1});
    }
    for (int y = 0; y < h; ++y) {
        todo.push_back({0, y});
        todo.push_back({w - 1, y});
    }
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        if (x < 0 || y < 0 || x >= w || y >= h || reached[std::size_t(y) * w + x] ||
            p.Pixels(x, y) != KeyColor) {
            continue;
        }
        reached[std::size_t(y) * w + x] = 1;
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    int enclosed = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            enclosed += p.Pixels(x, y) == KeyColor && !reached[std::size_t(y) * w + x];
        }
    }
    return enclosed;
}

// A figure pixel close to magenta would show as a pink fringe against the scene.
bool NearKey(TColor c) {
    const int r = int(c & 0xFF);
    const int g = int((c >> 8) & 0xFF);
    const int b = int((c >> 16) & 0xFF);
    return c != KeyColor && r > 170 && b > 170 && g < 110;
}

void ExpectKeyedPicture(const std::string& name, const TBitmap& p, int figureShare = 4) {
    SCOPED_TRACE(name);
    EXPECT_EQ(p.TransparentColor(), KeyColor);
    int figure = 0;
    int fringe = 0;
    for (int y = 0; y < p.Height(); ++y) {
        for (int x = 0; x < p.Width(); ++x) {
            figure += p.Pixels(x, y) != KeyColor;
            fringe += NearKey(p.Pixels(x, y));
        }
    }
    EXPECT_EQ(fringe, 0);
    // Enough figure to be seen, enough key to have a shape.
    EXPECT_GT(figure, p.Width() * p.Height() / figureShare);
    EXPECT_LT(figure, p.Width() * p.Height());
}

TEST(Pictures, SpritesAreSmallKeyedAndWhole) {
    const auto names = NamedPictures();
    EXPECT_GE(names.Sprites.size(), 6u);
    for (const std::string& name : names.Sprites) {
        const TBitmap p = Load(name);
        EXPECT_GE(p.Width(), 16) << name;
        EXPECT_LE(p.Width(), 40) << name;
        EXPECT_GE(p.Height(), 16) << name;
        EXPECT_LE(p.Height(), 40) << name;
        ExpectKeyedPicture(name, p);
        EXPECT_EQ(EnclosedKeyPixels(p), 0) << name;
    }
}

TEST(Pictures, CountdownDigitsAreLargeAndKeyed) {
    // The game shows 3, 2 and 1; 4 is there too, as the game may ask for it.
    for (int digit = 1; digit <= 4; ++digit) {
        const std::string name = "cas" + std::to_string(digit) + ".bmp";
        const TBitmap p = Load(name);
        EXPECT_GE(p.Height(), 120) << name;
        EXPECT_LE(p.Width(), 400) << name;
        // A rim of ice around a hollow the player, waiting at the start, shows through.
        ExpectKeyedPicture(name, p, 8);
        EXPECT_GT(EnclosedKeyPixels(p), p.Width() * p.Height() / 20) << name;
    }
}

TEST(Pictures, BackgroundsFillTheField) {
    const auto names = NamedPictures();
    EXPECT_GE(names.Backgrounds.size(), 4u);
    for (const std::string& name : names.Backgrounds) {
        const TBitmap p = Load(name);
        EXPECT_EQ(p.Width(), FieldSize) << name;
        EXPECT_EQ(p.Height(), FieldSize) << name;
    }
}

TEST(Pictures, IconsInEveryInstalledSize) {
    for (const int size : {48, 64, 128, 256}) {
        const auto png = ReadBytes(IconDir / ("kryolana-" + std::to_string(size) + ".png"));
        ASSERT_GT(png.size(), 24u) << size;
        const auto at = [&](std::size_t i) {
            return (std::uint32_t(png[i]) << 24) | (std::uint32_t(png[i + 1]) << 16) |
                   (std::uint32_t(png[i + 2]) << 8) | png[i + 3];
        };
        EXPECT_EQ(at(16), std::uint32_t(size));
        EXPECT_EQ(at(20), std::uint32_t(size));
    }
}

struct Cue {
    std::string Name;
    double MaxSeconds;
};

TEST(Sounds, EveryCueIsPlainShortCleanAndLevelled) {
    for (const Cue& cue : {Cue{"ding.wav", 1.5}, Cue{"notify.wav", 1.5}, Cue{"chimes.wav", 1.5},
                           Cue{"chord.wav", 1.5}, Cue{"win.wav", 3.0}, Cue{"winner.wav", 3.0}}) {
        SCOPED_TRACE(cue.Name);
        const auto wav = ReadBytes(DataDir / cue.Name);
        ASSERT_GE(wav.size(), 44u);
        const auto le = [&](std::size_t i, int n) {
            std::uint32_t v = 0;
            for (int k = n - 1; k >= 0; --k) {
                v = (v << 8) | wav[i + std::size_t(k)];
            }
            return v;
        };
        ASSERT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
        EXPECT_EQ(le(20, 2), 1u);  // plain PCM
        EXPECT_EQ(le(22, 2), 1u);  // mono
        EXPECT_EQ(le(34, 2), 16u); // 16 bits
        const std::uint32_t rate = le(24, 4);
        EXPECT_TRUE(rate == 44100 || rate == 22050);
        ASSERT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
        const std::size_t count = le(40, 4) / 2;
        ASSERT_EQ(wav.size(), 44 + count * 2);
        std::vector<int> s;
        for (std::size_t i = 0; i < count; ++i) {
            s.push_back(std::int16_t(le(44 + 2 * i, 2)));
        }
        EXPECT_LE(double(count) / rate, cue.MaxSeconds);
        EXPECT_GE(double(count) / rate, 0.3);

        int peak = 0;
        for (const int v : s) {
            peak = std::max(peak, std::abs(v));
        }
        const double peakDb = 20.0 * std::log10(peak / 32768.0);
        EXPECT_NEAR(peakDb, -3.0, 0.5);

        // The last 140 ms are silence; the sound before them has faded out.
        const std::size_t padding = rate * 14 / 100;
        std::size_t lastSound = count;
        while (lastSound > 0 && s[lastSound - 1] == 0) {
            --lastSound;
        }
        EXPECT_LE(lastSound + padding, count);
        for (std::size_t i = lastSound > 20 ? lastSound - 20 : 0; i < lastSound; ++i) {
            EXPECT_LE(std::abs(s[i]), peak / 100) << "end of sound at sample " << i;
        }
        // No click at the start: the first milliseconds rise gently from silence.
        EXPECT_EQ(s[0], 0);
        for (std::size_t i = 1; i < rate / 1000; ++i) {
            EXPECT_LE(std::abs(s[i] - s[i - 1]), peak / 4) << "start at sample " << i;
        }
    }
}

} // namespace
