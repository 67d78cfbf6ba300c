// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A pack of a set holds exactly what the set plays with, and plays as its folder does.

#include "engine/GameEngine.h"
#include "engine/LevelPack.h"
#include "platform/Random.h"
#include "tests/support/BmpFile.h"
#include "tests/support/LevelText.h"
#include "tests/support/TempDir.h"
#include "tests/support/WaveFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// A set of three levels with what it needs, and beside it what it does not.
void WriteSet(const TempDir& Folder) {
    Folder.Put("Back.bmp", SolidBmp24(40, 40, 0x00806040));
    for (const char* name : {"food.bmp", "player.bmp", "enemy.bmp", "cas1.bmp", "cas2.bmp",
                             "CAS3.BMP", "unused.bmp"}) {
        Folder.Put(name, KeyedBmp24(10, 10, 0x000000FF, 0x00FFFFFF));
    }
    Folder.Put("level0.txt", LevelText{"back.bmp", 0, {{10, 10, 45, 2}}}.Contents());
    Folder.Put("level1.txt", LevelText{"back.bmp", 3, {{50, 60, 135, 3}}}.Contents());
    Folder.Put("Level2.txt", LevelText{"back.bmp", 2}.Contents());
    Folder.Put("ding.wav", SilentWave());
    Folder.Put("chord.wav", "not a wave");
    Folder.Put("README.txt", "Three levels on the ice.\n");
    Folder.Put("notes.odt", "the author's own");
}

std::vector<std::string> NamesOf(const PackContents& Contents) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : Contents.Files) {
        names.push_back(name);
    }
    return names;
}

} // namespace

TEST(LevelPack, HoldsExactlyWhatTheSetPlaysWith) {
    // The three-level set is built afresh in its own temporary folder for each test.
    const TempDir folder{TempDir::Aside{}};
    WriteSet(folder);
    const LevelSet set(folder.Path().string());
    const LevelSetCheck check = CheckLevelSet(set);
    // Packing is only examined for a set that checks clean, so any refusal or missing file comes
    // from the pack rules and not from a broken set.
    ASSERT_EQ(check.ErrorCount(), 0);
    const PackContents contents = ContentsOfPack(set, check);
    // The levels ask for back.bmp while the folder holds Back.bmp, yet nothing is refused:
    // pictures are matched whatever their case.
    EXPECT_TRUE(contents.Refusals.empty());
    // The expected list keeps each file's spelling from the folder and leaves out unused.bmp, the
    // broken chord.wav and notes.odt, while README.txt is kept; its order is the order the
    // assertion fixes, each name once.
    EXPECT_EQ(NamesOf(contents),
              (std::vector<std::string>{"level0.txt", "Back.bmp", "player.bmp", "enemy.bmp",
                                        "level1.txt", "food.bmp", "Level2.txt", "CAS3.BMP",
                                        "cas2.bmp", "cas1.bmp", "ding.wav", "README.txt"}));
}

TEST(LevelPack, PlaysAsItsFolderDoes) {
    const TempDir folder{TempDir::Aside{}};
    WriteSet(folder);
    const LevelSet set(folder.Path().string());
    const LevelSetCheck check = CheckLevelSet(set);
    const std::string path = (folder.Path() / "ice.kryolana").string();
    // Only the Files of the contents are written; the refusals, empty here, play no part in the
    // pack.
    WritePack(path, ContentsOfPack(set, check).Files);
    const LevelSet pack = LevelSet::At(path);
    const LevelSetCheck packed = CheckLevelSet(pack);
    EXPECT_EQ(packed.ErrorCount(), 0);
    // Two, as in the folder: level1.txt and Level2.txt follow one another, and level0.txt is not
    // counted in the chain.
    EXPECT_EQ(packed.Chain, 2);
    // The cues missing from the pack are those the folder could not play.
    EXPECT_EQ(packed.WarningCount(), check.WarningCount());

    // The same level from either, with the food where the same seed puts it.
    const auto play = [](const LevelSet& Levels) {
        // Each run gets a fresh canvas and game, so nothing drawn or placed in the first run
        // reaches the second.
        TCanvas canvas(FieldSize, FieldSize);
        THra game(3, 0, &canvas);
        game.Levels = std::make_shared<const LevelSet>(Levels);
        // The seed is reset before every start, so both runs draw the same random sequence;
        // without it the second run would carry on from where the first left off and place food
        // elsewhere.
        RandSeed = 1234;
        game.StartLevel("Level2.txt");
        // Background width (40 from the 40 by 40 picture) and player position show the same
        // pictures and layout were loaded from either source.
        std::vector<std::int32_t> seen{game.Background->Width(), game.Player->X};
        for (const auto& food : game.Foods) {
            seen.insert(seen.end(), {food->X, food->Y, food->Value});
        }
        // One pixel from the drawn canvas compares what was actually painted, not just where
        // things sit.
        seen.push_back(std::int32_t(canvas.Pixels(200, 200)));
        return seen;
    };
    EXPECT_EQ(play(pack), play(set));
}

TEST(LevelPack, RefusesAPictureOutsideTheFolder) {
    const TempDir folder{TempDir::Aside{}};
    WriteSet(folder);
    // The set's last level, in a folder of its own, takes its background from beside it.
    const std::filesystem::path inner = folder.Path() / "inner";
    // The inner folder gets level0, level1 and their pictures, so only the last level reaches
    // outside.
    std::filesystem::create_directory(inner);
    for (const char* name : {"level0.txt", "level1.txt", "player.bmp", "enemy.bmp", "food.bmp",
                             "cas1.bmp", "cas2.bmp", "CAS3.BMP"}) {
        std::filesystem::copy_file(folder.Path() / name, inner / name);
    }
    // The inner back.bmp serves level0 and level1, whose texts name back.bmp.
    folder.Put("inner/back.bmp", *TempDir::Read(folder.Path() / "Back.bmp"));
    folder.Put("inner/level2.txt", LevelText{"../Back.bmp"}.Contents());
    const LevelSet set(inner.string());
    const LevelSetCheck check = CheckLevelSet(set);
    // The check accepts the ../Back.bmp path, so the refusal below comes from packing alone.
    ASSERT_EQ(check.ErrorCount(), 0);
    const std::vector<GameText> refusals = ContentsOfPack(set, check).Refusals;
    ASSERT_EQ(refusals.size(), 1u);
    // The refusal names the path as the level wrote it.
    EXPECT_EQ(refusals[0].Composed(), "../Back.bmp lies outside the set's folder");
}

// A pack already there is replaced by one that plays, and by nothing else; no trial pack is
// left behind either way.
TEST(LevelPack, ReplacesAPackOnlyWithOneThatPlays) {
    const TempDir folder{TempDir::Aside{}};
    WriteSet(folder);
    const TempDir shared{TempDir::Aside{}};
    // The target starts with known text, so an overwrite shows as a change of content.
    const std::string target = shared.Put("ice.kryolana", "last week's pack");
    // Lists the shared folder by file name, to show what is left there after the runs.
    const auto files = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(shared.Path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    };

    // A level naming a missing picture makes the set fail its check, so nothing may be written.
    folder.Put("level1.txt", LevelText{"nowhere.bmp"}.Contents());
    PackOutcome outcome = PackLevelSet(folder.Path().string(), target);
    EXPECT_EQ(outcome.What, PackOutcome::Result::SetWouldNotPlay);
    EXPECT_GT(outcome.Check.ErrorCount(), 0);
    // The old pack survives a set that would not play.
    EXPECT_EQ(TempDir::Read(target), "last week's pack");

    folder.Put("level1.txt", LevelText{"back.bmp", 3, {{50, 60, 135, 3}}}.Contents());
    outcome =
        PackLevelSet(folder.Path().string(), (shared.Path() / "gone" / "ice.kryolana").string());
    EXPECT_EQ(outcome.What, PackOutcome::Result::NotWritten);
    ASSERT_EQ(outcome.Reasons.size(), 1u);
    // Only the start of the reason is fixed; the rest is printed when it differs.
    EXPECT_EQ(outcome.Reasons[0].Composed().rfind("cannot write ", 0), 0u)
        << outcome.Reasons[0].Composed();

    // With both faults gone, the same target is now replaced.
    outcome = PackLevelSet(folder.Path().string(), target);
    EXPECT_EQ(outcome.What, PackOutcome::Result::Packed);
    // Twelve, the same count as the names the first test expects.
    EXPECT_EQ(outcome.Files, 12u);
    EXPECT_EQ(CheckLevelSet(LevelSet::At(target)).Chain, 2);
    // After a refusal, a failed write and a success, the shared folder holds only the pack.
    EXPECT_EQ(files(), std::vector<std::string>{"ice.kryolana"});
}
