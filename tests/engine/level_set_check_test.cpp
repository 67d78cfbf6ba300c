// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a whole set: every gap found in one run, each said once.

#include "engine/LevelSetCheck.h"
#include "tests/support/BmpFile.h"
#include "tests/support/LevelText.h"
#include "tests/support/TempDir.h"
#include "tests/support/WaveFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Composes each finding's text, so whole lists compare as plain strings.
std::vector<std::string> Texts(const std::vector<LevelFinding>& Findings) {
    std::vector<std::string> texts;
    for (const LevelFinding& finding : Findings) {
        texts.push_back(finding.Text.Composed());
    }
    return texts;
}

// Exact, case-sensitive match on the level's name; null when the check did not list it.
const LevelSetCheck::Level* Find(const LevelSetCheck& Check, const std::string& Name) {
    for (const LevelSetCheck::Level& level : Check.Levels) {
        if (level.Name == Name) {
            return &level;
        }
    }
    return nullptr;
}

} // namespace

TEST(LevelSetCheck, FindsEveryGapOfTheSetInOneRun) {
    const TempDir folder{TempDir::Aside{}};
    // cas2.bmp is left out on purpose; it becomes the second error below.
    for (const char* name : {"back.bmp", "cas1.bmp", "cas3.bmp"}) {
        folder.Put(name, SolidBmp24(400, 400, 0x00808080));
    }
    for (const char* name : {"food.bmp", "player.bmp", "enemy.bmp"}) {
        folder.Put(name, KeyedBmp24(10, 10, 0x00FF0000, 0x00FFFFFF));
    }
    // One level text serves several files, so only their names decide how the check treats them.
    const std::string level = LevelText{"back.bmp", 1}.Contents();
    folder.Put("level1.txt", level);
    folder.Put("LEVEL2.TXT", level);                            // found, whatever its case
    folder.Put("level3.txt", LevelText{"gone.bmp"}.Contents()); // in the chain, but fails
    folder.Put("level02.txt", level);                           // level 2 written otherwise
    folder.Put("level7.txt", level);                            // after the gap at 4
    folder.Put("ding.wav", SilentWave());
    // A file holding only RIFF cannot be a plain PCM wave, so it is reported as broken, not
    // missing.
    folder.Put("chord.wav", "RIFF");

    const LevelSetCheck check = CheckLevelSet(LevelSet(folder.Path().string()));

    // Set-wide errors come in this order: the missing title level first, then the missing
    // countdown picture.
    EXPECT_EQ(Texts(check.Errors),
              (std::vector<std::string>{
                  "no level0.txt: the game shows it behind the title, so without it the set "
                  "cannot start",
                  "the countdown picture cas2.bmp, drawn at the start of every level: Cannot "
                  "open file cas2.bmp."}));
    // The chain runs level1, LEVEL2, level3 and stops, as no level 4 is found; level3.txt counts
    // in it though it fails.
    EXPECT_EQ(check.Chain, 3);
    // Playable is two of the three: level3.txt cannot load gone.bmp.
    EXPECT_EQ(check.Playable, 2);
    std::vector<std::string> order;
    for (const LevelSetCheck::Level& each : check.Levels) {
        order.push_back(each.Name);
    }
    // Chain levels come first in number order, then the levels off the chain.
    EXPECT_EQ(order, (std::vector<std::string>{"level1.txt", "LEVEL2.TXT", "level3.txt",
                                               "level02.txt", "level7.txt"}));
    EXPECT_EQ(Find(check, "level3.txt")->Result.Failure.Text.Composed(),
              "Cannot open file gone.bmp.");

    // The first warning of a level, or an empty string when the level is absent or has none.
    const auto why = [&](const std::string& Name) {
        const LevelSetCheck::Level* found = Find(check, Name);
        return found && !found->Result.Warnings.empty() ? found->Result.Warnings[0].Text.Composed()
                                                        : std::string();
    };
    EXPECT_EQ(why("level02.txt"), "a game never reaches this level: level 2 is LEVEL2.TXT, and "
                                  "this name writes its number another way; Chose Level plays "
                                  "it as 02");
    EXPECT_EQ(why("level7.txt"), "a game never reaches this level: the levels stop after "
                                 "level3.txt, as there is no Level4.txt; Chose Level plays it "
                                 "as 7");
    // Four cues missing and one broken: silence, so warnings.
    EXPECT_EQ(check.Warnings.size(), 5u);
    // Index 0 is a missing cue, index 2 the broken chord.wav.
    EXPECT_EQ(check.Warnings[0].Text.Composed(),
              "no sound cue notify.wav: the game is silent there");
    EXPECT_EQ(check.Warnings[2].Text.Composed(),
              "the sound cue chord.wav is not a plain PCM wave file of "
              "at most 4 MB: the game is silent there");
    // Three against two set errors: the failed level3.txt is counted as well.
    EXPECT_EQ(check.ErrorCount(), 3);
}

TEST(LevelSetCheck, ASetWithoutLevelsSaysSo) {
    const TempDir folder{TempDir::Aside{}};
    folder.Put("level0.txt", LevelText{"back.bmp"}.Contents());
    // A level 2 with no level 1 gives a chain of nothing.
    folder.Put("level2.txt", LevelText{"back.bmp"}.Contents());
    const LevelSetCheck check = CheckLevelSet(LevelSet(folder.Path().string()));
    EXPECT_EQ(check.Chain, 0);
    ASSERT_FALSE(check.Errors.empty());
    // The missing level1.txt is the last of the errors, after the others.
    EXPECT_EQ(check.Errors.back().Text.Composed(),
              "no level1.txt: a new game starts there, so the set has no levels");
    ASSERT_NE(Find(check, "level2.txt"), nullptr);
    // level2.txt is still listed, with a warning saying why no game reaches it.
    EXPECT_EQ(Find(check, "level2.txt")->Result.Warnings[0].Text.Composed(),
              "a game never reaches this level: there is no level1.txt to start from; Chose "
              "Level plays it as 2");
}
