// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game as the flow reports it to the window: how it began and ended, its points,
// the level reached and the threshold, after the game's own box; the note of the points when
// the window keeps no score; and the window's own dialogs over a game.

#include "tests/engine/FlowFixture.h"

namespace {

// Builds the end the tests expect. Earned is set equal to Points, which fits only games where no
// points were spent on lives, and Kept keeps the value a default GameEnd has.
GameEnd End(GameBegun Begun, GameEnded Ended, std::int32_t Points, std::int32_t Level,
            std::optional<std::int32_t> Threshold) {
    GameEnd end;
    end.Begun = Begun;
    end.Ended = Ended;
    end.Points = Points;
    end.Earned = Points;
    end.Level = Level;
    end.Threshold = Threshold;
    return end;
}

} // namespace

// Lets gtest print a GameEnd when an expectation on ends fails. The enums are cast to int, so a
// wrong Begun, Ended or Kept shows as a number.
void PrintTo(const GameEnd& End, std::ostream* Out) {
    *Out << "{begun " << int(End.Begun) << ", ended " << int(End.Ended) << ", " << End.Points
         << " points, " << End.Earned << " earned, threshold kept " << int(End.Kept) << ", level "
         << End.Level << ", threshold " << (End.Threshold ? std::to_string(*End.Threshold) : "none")
         << "}";
}

// The note the intro shows. Tests expect it again after a click on the field leaves a finished
// game.
const std::string IntroHint = "New Game starts a game";

class FlowEndTest : public FlowTest {
protected:
    // Level 1 with two food items and an enemy that waits to be put on the player.
    void MakeEndingGame() { MakeGame(2, {{0, 300, 0, 0}}); }

    // Four hits: the last life goes, and what the tick posted runs.
    void LoseEveryLife() {
        // Each hit is followed by a tick. The end that the last tick posts waits in the window
        // until RunPosted, so callers run that themselves.
        for (int hit = 0; hit < 4; ++hit) {
            HitPlayer();
            flow->StartTimer();
        }
    }
};

// One food of 2 points, then every life lost: the end shows 2 points on level 1 with the threshold
// 300, which is what the window reads when the test types none.
TEST_F(FlowEndTest, LastLifeLostIsReportedOnceTheTickIsOver) {
    MakeEndingGame();
    PlayFirstLevel();
    EatFood(0);
    LoseEveryLife();
    // Nothing may be reported while the tick is still running. Only RunPosted below delivers it.
    EXPECT_TRUE(window.ends.empty()) << "reported within the tick";
    EXPECT_EQ(game->Phase, phase::Intro);
    window.RunPosted();
    EXPECT_EQ(window.ends, (std::vector<GameEnd>{
                               End(GameBegun::WithNewGame, GameEnded::LastLifeLost, 2, 1, 300)}));
}

TEST_F(FlowEndTest, LastLevelClearedIsReportedWhenTheFinalBoxHasClosed) {
    MakeEndingGame();
    window.threshold = "250";
    PlayFirstLevel();
    EatFood(0);
    // Starts at 99, so a final box that is never shown fails the check below.
    std::size_t endsDuringBox = 99;
    // Records how many ends had been reported while the final box was open. It must be none,
    // because the end follows the box.
    onBox = [&](const ShownBox&) { endsDuringBox = window.ends.size(); };
    EatFood(1);
    EXPECT_EQ(endsDuringBox, 0u);
    EXPECT_EQ(window.ends, (std::vector<GameEnd>{End(GameBegun::WithNewGame,
                                                     GameEnded::LastLevelCleared, 4, 1, 250)}));
    // Nothing is posted, so this end is reported directly as the box closes rather than after a
    // tick.
    EXPECT_TRUE(window.posted.empty());
}

TEST_F(FlowEndTest, AChosenLevelIsPracticeAndReportsTheLevelReached) {
    MakeEndingGame();
    WriteLevel("level3.txt", "back1.bmp", 1, {{0, 300, 0, 0}});
    window.typedLevel = "3";
    flow->ChoseLevelClick();
    // Three ticks run the chosen level's countdown into play before the lives are lost.
    for (int second = 0; second < 3; ++second) {
        flow->StartTimer();
    }
    LoseEveryLife();
    window.RunPosted();
    ASSERT_EQ(window.ends.size(), 1u);
    EXPECT_EQ(window.ends[0].Begun, GameBegun::WithChosenLevel);
    EXPECT_EQ(window.ends[0].Level, 3);
}

TEST_F(FlowEndTest, ThresholdIsTheLastOneReadAsANumber) {
    MakeEndingGame();
    window.threshold = "120";
    PlayFirstLevel();
    EatFood(0);
    // This value is not a number. The move that follows shows an error box, and the end keeps the
    // 120 read before it.
    window.threshold = "x";
    MoveToEmptySpot(); // fails to read the threshold
    ASSERT_EQ(boxes.shown.size(), 1u);
    LoseEveryLife();
    window.RunPosted();
    ASSERT_EQ(window.ends.size(), 1u);
    EXPECT_EQ(window.ends[0].Threshold, 120);
}

TEST_F(FlowEndTest, AGameLeftForAnotherIsNotReported) {
    MakeEndingGame();
    PlayFirstLevel();
    EatFood(0);
    // Leaving the game for a new one ends the first without a report. Choosing level 8, which has
    // no file, sends the flow back to the intro, and that is not reported either.
    flow->NewGameClick();
    window.typedLevel = "8"; // no such level: the intro comes back
    flow->ChoseLevelClick();
    window.RunPosted();
    EXPECT_TRUE(window.ends.empty());
}

TEST_F(FlowEndTest, PointsNotKeptAreNotedUntilAClickOrANewGame) {
    struct Case {
        const char* name;
        bool keeps;
        std::function<void(GameFlow&)> after;
    };
    // When the window keeps the score, the intro hint replaces the points. When it does not, the
    // note shows them until a click brings back the hint or a new game clears the note.
    const std::vector<Case> cases = {
        {"kept", true, nullptr},
        {"click", false, [](GameFlow& Flow) { Flow.FieldClick(); }},
        {"new game", false, [](GameFlow& Flow) { Flow.NewGameClick(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeEndingGame();
        window.keepsScore = c.keeps;
        PlayFirstLevel();
        EatFood(0);
        EatFood(1);
        EXPECT_EQ(window.note, c.keeps ? IntroHint : "Final score: 4");
        if (c.after) {
            c.after(*flow);
            EXPECT_EQ(window.note, c.name == std::string("click") ? IntroHint : "");
        }
        // The window's records carry over from case to case, so each case clears them before the
        // next game is made.
        window.ends.clear();
        boxes.shown.clear();
    }
}

// A dialog over the intro leaves the flow unpaused. Over a game it pauses, shows the pause note,
// and a click on the field starts the timer again.
TEST_F(FlowEndTest, TheWindowsDialogPausesAGameButNotTheIntro) {
    MakeEndingGame();
    bool pausedDuringDialog = false;
    flow->OpenDialog([&] { pausedDuringDialog = flow->Paused(); });
    EXPECT_FALSE(pausedDuringDialog);
    EXPECT_FALSE(flow->Paused());
    PlayFirstLevel();
    flow->OpenDialog([&] { pausedDuringDialog = flow->Paused(); });
    EXPECT_TRUE(pausedDuringDialog);
    EXPECT_TRUE(flow->Paused());
    EXPECT_EQ(window.note, "Paused - click to go on");
    flow->FieldClick();
    EXPECT_FALSE(flow->Paused());
    EXPECT_TRUE(timer1.Enabled());
}

// The key switches the timer off and on, and unlike a dialog it leaves no note on the field.
TEST_F(FlowEndTest, ThePauseKeyPausesAndGoesOn) {
    MakeEndingGame();
    PlayFirstLevel();
    flow->PauseOrGoOn();
    EXPECT_TRUE(flow->Paused());
    EXPECT_FALSE(timer1.Enabled());
    flow->PauseOrGoOn();
    EXPECT_FALSE(flow->Paused());
    EXPECT_TRUE(timer1.Enabled());
    EXPECT_EQ(window.note, "");
}

// With a threshold of 2, each food's 2 points buys a life. That spends all 4 earned points, so
// Points is 0 while Earned stays 4 and the threshold counts as held.
TEST_F(FlowEndTest, TheTableCountsThePointsSpentOnLives) {
    MakeEndingGame(); // each food is worth 2
    window.threshold = "2";
    PlayFirstLevel();
    EatFood(0);
    EatFood(1); // both bought a life: the game ends on 0 points
    ASSERT_EQ(window.ends.size(), 1u);
    EXPECT_EQ(window.ends[0].Points, 0);
    EXPECT_EQ(window.ends[0].Earned, 4);
    EXPECT_EQ(window.ends[0].Kept, ThresholdKept::Held);
    // The game's own final box states the remaining score, 0.
    EXPECT_EQ(boxes.shown.back().text, "Podarilo sa ti prejst vsetky levely\nTymto ti "
                                       "gratulujem\nTvoje skore je:0");
}

TEST_F(FlowEndTest, AThresholdChangedOrNotPositiveMakesTheGamePractice) {
    struct Case {
        const char* atStart;
        const char* duringGame; // typed after the first food; none leaves it
        ThresholdKept kept;
        const char* note;
    };
    const char* const changed = "Practice, not in the high scores: the extra-life threshold "
                                "changed during the game.\nFinal score: 4";
    const char* const notPositive = "Practice, not in the high scores: the extra-life threshold "
                                    "was not a number above 0.\nFinal score: 4";
    // A threshold typed during the game, even a negative one, marks it Changed. One that is not
    // above 0 at the start, or cannot be read, marks it NotPositive even if a good value is typed
    // later.
    const std::vector<Case> cases = {
        {"300", nullptr, ThresholdKept::Held, "Final score: 4"},
        {"300", "3", ThresholdKept::Changed, changed},
        {"300", "-1", ThresholdKept::Changed, changed},
        {"0", nullptr, ThresholdKept::NotPositive, notPositive},
        {"-50", nullptr, ThresholdKept::NotPositive, notPositive},
        {"abc", "300", ThresholdKept::NotPositive, notPositive},
    };
    for (const Case& c : cases) {
        // The trace shows "-" for cases that type nothing during the game.
        SCOPED_TRACE(std::string(c.atStart) + " then " + (c.duringGame ? c.duringGame : "-"));
        MakeEndingGame();
        window.threshold = c.atStart;
        PlayFirstLevel();
        if (c.duringGame) {
            window.threshold = c.duringGame;
        }
        EatFood(0);
        EatFood(1);
        ASSERT_EQ(window.ends.size(), 1u);
        EXPECT_EQ(window.ends[0].Kept, c.kept);
        EXPECT_EQ(window.note, c.note);
        window.ends.clear();
        boxes.shown.clear();
    }
}

TEST_F(FlowEndTest, GameOverIsNotedOnTheField) {
    for (const bool keeps : {false, true}) {
        SCOPED_TRACE(keeps ? "kept" : "not kept");
        MakeEndingGame();
        window.keepsScore = keeps;
        PlayFirstLevel();
        EatFood(0);
        LoseEveryLife();
        window.RunPosted();
        // When the window keeps the score, the note says only "Game over". Otherwise it adds the 2
        // points from the one food eaten.
        EXPECT_EQ(window.note, keeps ? "Game over" : "Game over\nFinal score: 2");
        flow->FieldClick();
        EXPECT_EQ(window.note, IntroHint);
        window.ends.clear();
    }
}

TEST_F(FlowEndTest, TheIntroHintsAtNewGameAndAGameHasNoNote) {
    MakeEndingGame();
    // The intro shows the hint until a new game starts, and the game itself shows no note.
    EXPECT_EQ(window.note, IntroHint);
    flow->NewGameClick();
    EXPECT_EQ(window.note, "");
}

// An intro that fails once a game is over: its error box comes before the end, which still
// reports the game.
TEST_F(FlowEndTest, AFailingIntroShowsItsErrorBeforeTheEnd) {
    for (const bool lastLife : {true, false}) {
        SCOPED_TRACE(lastLife ? "last life lost" : "last level cleared");
        MakeEndingGame();
        PlayFirstLevel();
        EatFood(0);
        // With the intro's level file gone, going back to the intro fails once the game ends, by
        // either route.
        Remove("level0.txt");
        std::vector<std::string> order;
        onBox = [&](const ShownBox& Box) { order.push_back(Box.error ? "error" : "message"); };
        window.onEnd = [&] { order.push_back("end"); };
        if (lastLife) {
            LoseEveryLife();
            window.RunPosted();
        } else {
            EatFood(1);
        }
        // The intro's error box must come before the end is reported.
        EXPECT_EQ(order, (std::vector<std::string>{"error", "end"}));
        ASSERT_EQ(window.ends.size(), 1u);
        // Earned is 2 when only one food was eaten before the lives ran out, and 4 when both foods
        // cleared the level.
        EXPECT_EQ(window.ends[0].Earned, lastLife ? 2 : 4);
        onBox = nullptr;
        window.onEnd = nullptr;
        window.ends.clear();
        boxes.shown.clear();
    }
}
