// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game flow through its handlers: new game, countdown, hits, extra lives, cleared levels,
// the end of the game, chosen levels and the failures on the way. Time is the test's to give:
// each tick is a direct call of the timer's handler.

#include "tests/engine/FlowFixture.h"

// Building the flow loads level0.txt as the intro, at phase 6 with no lives and no points, the
// game tick on and the countdown timer off; after FormDestroy the fixture's game pointer is empty.
TEST_F(FlowTest, TheWindowStartsOnTheIntro) {
    WritePictures();
    WriteLevel("level0.txt", "back0.bmp", 0, {{10, 10, 90, 5}});
    MakeFlow();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->Phase, phase::Intro);
    EXPECT_EQ(game->LevelFile, "level0.txt");
    EXPECT_EQ(game->LifeCount, 0);
    EXPECT_EQ(game->Points, 0);
    EXPECT_EQ(game->Canvas, &canvas);
    EXPECT_EQ(window.caption, "Kryolana");
    EXPECT_EQ(window.lives, "0");
    EXPECT_TRUE(timer1.Enabled());
    EXPECT_FALSE(start.Enabled());
    // The intro's start plays exactly one ding, and no box opens when every file is in place.
    EXPECT_EQ(sounds.played, Cues{"ding.wav"});
    EXPECT_TRUE(boxes.shown.empty());
    flow->FormDestroy();
    EXPECT_FALSE(game);
}

// New Game loads level1.txt with three lives and zero points and arms both timers; the countdown
// then starts at phase 3.
TEST_F(FlowTest, NewGameCountsDownThreeSecondsIntoPlay) {
    MakeGame(1);
    // The score label is set beforehand to show that New Game leaves it alone.
    window.score = "77";
    flow->NewGameClick();
    EXPECT_EQ(window.caption, "Level 1");
    EXPECT_EQ(game->LevelFile, "level1.txt");
    EXPECT_EQ(game->LifeCount, 3);
    EXPECT_EQ(game->Points, 0);
    EXPECT_EQ(window.lives, "3");
    EXPECT_EQ(window.score, "77"); // written only by the next move over the field
    EXPECT_TRUE(timer1.Enabled());
    EXPECT_TRUE(start.Enabled());

    // Each pair holds the phase a tick should reach and whether the countdown timer is still on
    // afterwards: 3 goes to 2 and then to 1 with the timer on, and the tick to 0 turns it off.
    const std::pair<int, bool> steps[] = {{2, true}, {1, true}, {0, false}};
    for (const auto& [phase, startOn] : steps) {
        EXPECT_EQ(game->Phase, phase + 1);
        flow->StartTimer();
        EXPECT_EQ(game->Phase, phase);
        EXPECT_EQ(start.Enabled(), startOn);
    }
    // Three dings and then a notify, the notify closing the countdown as play begins.
    EXPECT_EQ(sounds.played, (Cues{"ding.wav", "ding.wav", "ding.wav", "notify.wav"}));
    EXPECT_TRUE(timer1.Enabled());
    // The first move over the field in play rewrites the label from the points, so "77" becomes
    // "0".
    MoveToEmptySpot();
    EXPECT_EQ(window.score, "0");
}

// On the intro the countdown handler does nothing: the phase stays at 6 and no sound plays.
TEST_F(FlowTest, IntroIgnoresTheCountdownTick) {
    MakeGame(1);
    flow->StartTimer();
    EXPECT_EQ(game->Phase, 6);
    EXPECT_TRUE(sounds.played.empty());
}

// A hit in play takes one life and starts a grace period at phase -1, with the countdown timer
// armed for one whole tick.
TEST_F(FlowTest, HitWithLivesLeftGivesAGraceSecond) {
    MakeGame(1, {{0, 300, 0, 0}, {300, 300, 0, 0}});
    PlayFirstLevel();
    // Two enemies are placed, so that one hit touching both still costs a single life: 3 becomes
    // 2.
    HitPlayer(); // both enemies at once: still one life
    EXPECT_EQ(game->LifeCount, 2);
    EXPECT_EQ(window.lives, "2");
    EXPECT_EQ(game->Phase, -1);
    EXPECT_TRUE(start.Enabled());
    EXPECT_EQ(start.Remaining(), CountdownTickMs);
    EXPECT_EQ(sounds.played, Cues{"chord.wav"});

    HitPlayer(); // no hit in the grace time
    EXPECT_EQ(game->LifeCount, 2);
    // The next countdown tick ends the grace: the phase goes back to 0, the timer turns off and a
    // notify plays.
    flow->StartTimer();
    EXPECT_EQ(game->Phase, 0);
    EXPECT_FALSE(start.Enabled());
    EXPECT_EQ(sounds.played, (Cues{"chord.wav", "notify.wav"}));
}

// The first three hits take the lives from 3 down to 0, and each StartTimer ends that grace so the
// next hit counts; the fourth hit, with no life left, sends the game back to the intro.
TEST_F(FlowTest, FourthHitEndsTheGame) {
    MakeGame(1, {{0, 300, 0, 0}});
    PlayFirstLevel();
    for (const char* lives : {"2", "1", "0"}) {
        HitPlayer();
        EXPECT_EQ(window.lives, lives);
        flow->StartTimer();
    }
    // The sounds are cleared so that only the sounds of the game's end are compared.
    sounds.played.clear();
    HitPlayer();
    // The end plays a notify and then the intro's ding, and it opens no box.
    EXPECT_EQ(sounds.played, (Cues{"notify.wav", "ding.wav"}));
    EXPECT_EQ(game->LevelFile, "level0.txt");
    EXPECT_EQ(game->Phase, 6);
    EXPECT_EQ(game->LifeCount, 0);
    EXPECT_EQ(window.lives, "0");
    EXPECT_EQ(window.caption, "Kryolana");
    EXPECT_TRUE(timer1.Enabled());
    EXPECT_FALSE(start.Enabled());
    EXPECT_TRUE(boxes.shown.empty());
}

// Level 2 is written as level2.txt, yet the next level is taken as Level2.txt in both the memo and
// LevelFile, so the file is found whatever the case of its name.
TEST_F(FlowTest, ClearedLevelLeadsToTheNextFoundInLowerCase) {
    MakeGame(2);
    WriteLevel("level2.txt", "back0.bmp", 1, {});
    PlayFirstLevel();
    EatFood(0);
    // Each food is worth 2 points here: 2 after the first and 4 after the second.
    EXPECT_EQ(window.score, "2");
    bool timer1OnDuringBox = true;
    std::string captionDuringBox;
    // The box sees the game tick off and the old caption, so play stops before the box and the
    // next level loads only after it closes.
    onBox = [&](const ShownBox&) {
        timer1OnDuringBox = timer1.Enabled();
        captionDuringBox = window.caption;
    };
    EatFood(1);
    EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{{false, "Level Completed!!!"}}));
    EXPECT_FALSE(timer1OnDuringBox);
    EXPECT_EQ(captionDuringBox, "Level 1");
    EXPECT_EQ(sounds.played, (Cues{"win.wav", "ding.wav"}));
    EXPECT_EQ(window.memo, (std::vector<std::string>{"memo", "Level2.txt"}));
    EXPECT_EQ(window.caption, "Level 2");
    EXPECT_EQ(game->LevelFile, "Level2.txt");
    // The next level starts its own countdown at phase 3 and keeps the points (4) and the lives
    // (3).
    EXPECT_EQ(game->Phase, 3);
    EXPECT_EQ(game->Points, 4);
    EXPECT_EQ(game->LifeCount, 3);
    EXPECT_TRUE(timer1.Enabled());
    EXPECT_TRUE(start.Enabled());
}

// No level2.txt is written, so clearing level 1 ends the game: the final box reports a score of 4.
TEST_F(FlowTest, LastLevelEndsWithTheFinalMessageOverTheIntro) {
    MakeGame(2);
    PlayFirstLevel();
    EatFood(0);
    int phaseDuringBox = 0;
    bool timer1OnDuringBox = false;
    // While the box is open the intro is already back, at phase 6 with the game tick on.
    onBox = [&](const ShownBox&) {
        phaseDuringBox = game->Phase;
        timer1OnDuringBox = timer1.Enabled();
    };
    EatFood(1);
    EXPECT_EQ(boxes.shown,
              (std::vector<ShownBox>{{false, "Podarilo sa ti prejst vsetky levely\nTymto ti "
                                             "gratulujem\nTvoje skore je:4"}}));
    EXPECT_EQ(phaseDuringBox, 6);
    EXPECT_TRUE(timer1OnDuringBox);
    EXPECT_EQ(sounds.played, (Cues{"ding.wav", "winner.wav"}));
    // The memo still records Level2.txt, the name that was tried for the next level.
    EXPECT_EQ(window.memo, (std::vector<std::string>{"memo", "Level2.txt"}));
    EXPECT_EQ(window.caption, "Kryolana");
    // The box's text held 4, yet the points end at 0, so the points are reset only after the box.
    EXPECT_EQ(game->Points, 0);
    EXPECT_FALSE(start.Enabled());
}

// A move whose points reach the threshold takes the threshold off the points and adds one life,
// and a move grants at most one life. From 700 over 300 the moves give 400, then 100, and the last
// 100 stays.
TEST_F(FlowTest, ExtraLivesComeOnePerMoveAndTheSurplusStays) {
    struct Case {
        const char* threshold;
        std::int32_t points;
        std::vector<std::int32_t> pointsAfterEachMove;
        std::int32_t lives;
        const char* score; // after the last move
    };
    // Each case holds the threshold text, the starting points, the points after each move, and the
    // lives and score label after the last move. " $10" reads as 16, so 16 falls to 0. A threshold
    // of -5 adds 5 on each move. A threshold of INT_MIN against INT_MAX wraps the points to -1.
    const Case cases[] = {
        {"300", 299, {299}, 3, "299"},
        {"300", 300, {0}, 4, "300"}, // Score shows the points before the threshold goes
        {"300", 700, {400, 100, 100}, 5, "100"},
        {" $10", 16, {0}, 4, "16"},
        {"0", 0, {0, 0}, 5, "0"},
        {"-5", 10, {15, 20}, 5, "15"},
        {"2147483647", -2147483647 - 1, {-2147483647 - 1}, 3, "-2147483648"},
        {"-2147483648", 2147483647, {-1}, 4, "2147483647"}, // the points wrap around
    };
    MakeGame(1);
    PlayFirstLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold + std::string(" from ") + std::to_string(c.points));
        window.threshold = c.threshold;
        game->Points = c.points;
        // The lives and their label are reset for each case, because the game keeps them from the
        // case before.
        game->LifeCount = 3;
        window.lives = "3";
        sounds.played.clear();
        int chimes = 0;
        for (std::int32_t expected : c.pointsAfterEachMove) {
            const std::int32_t lives = game->LifeCount;
            MoveToEmptySpot();
            EXPECT_EQ(game->Points, expected);
            // Each life gained in a move should come with one chimes sound, so the expected cues
            // follow the lives gained rather than a fixed list.
            chimes += game->LifeCount - lives;
        }
        EXPECT_EQ(game->LifeCount, c.lives);
        // The label is written before the threshold comes off, which is why the 300 case shows
        // "300" while the points are 0.
        EXPECT_EQ(window.score, c.score);
        EXPECT_EQ(sounds.played, Cues(std::size_t(chimes), "chimes.wav"));
        EXPECT_EQ(window.lives, std::to_string(c.lives));
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// With a threshold of 0 every move meets it, even on the intro where the lives start at 0: two
// moves give 2 lives and two chimes.
TEST_F(FlowTest, ThresholdOfZeroGivesLivesEvenOnTheIntro) {
    MakeGame(1);
    window.threshold = "0";
    MoveToEmptySpot();
    MoveToEmptySpot();
    EXPECT_EQ(window.lives, "2");
    EXPECT_EQ(sounds.played, (Cues{"chimes.wav", "chimes.wav"}));
}

// The typed text goes into the file name unchanged: "02" loads level02.txt rather than level2.txt,
// and "0" loads the intro's own file as a level. Each choice resets to three lives, zero points
// and a countdown at phase 3.
TEST_F(FlowTest, ChosenLevelUsesTheTextAsTyped) {
    MakeGame(1);
    WriteLevel("level02.txt", "back1.bmp", 1, {});
    WriteLevel("level2.txt", "back0.bmp", 1, {});
    const std::pair<const char*, const char*> cases[] = {
        {"02", "level02.txt"}, {"0", "level0.txt"}, // the intro's own file, played as a level
    };
    for (const auto& [typed, file] : cases) {
        SCOPED_TRACE(typed);
        game->LifeCount = 1;
        game->Points = 9;
        window.typedLevel = typed;
        flow->ChoseLevelClick();
        EXPECT_EQ(window.caption, std::string("Level ") + typed);
        EXPECT_EQ(game->LevelFile, file);
        EXPECT_EQ(game->Phase, 3);
        EXPECT_EQ(game->LifeCount, 3);
        EXPECT_EQ(game->Points, 0);
        EXPECT_TRUE(start.Enabled());
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// There is no level 7, so the game is back on the intro before the box opens: the intro caption,
// phase 6 and level0.txt, with only the intro's ding played.
TEST_F(FlowTest, ChosenLevelThatIsMissingEndsTheGame) {
    MakeGame(1);
    PlayFirstLevel();
    window.typedLevel = "7";
    std::string captionDuringBox;
    int phaseDuringBox = 0;
    onBox = [&](const ShownBox&) {
        captionDuringBox = window.caption;
        phaseDuringBox = game->Phase;
    };
    flow->ChoseLevelClick();
    EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{{false, "Zadany level neexistuje!!!"}}));
    EXPECT_EQ(captionDuringBox, "Kryolana");
    EXPECT_EQ(phaseDuringBox, 6);
    EXPECT_EQ(game->LevelFile, "level0.txt");
    EXPECT_EQ(window.lives, "0");
    EXPECT_TRUE(timer1.Enabled());
    EXPECT_FALSE(start.Enabled());
    EXPECT_EQ(sounds.played, Cues{"ding.wav"});
}

// With no food, level 1 is cleared by the first move once play begins and never during the
// countdown. Three moves and ticks pass with no box; the fourth move then ends the game, since no
// level2.txt exists.
TEST_F(FlowTest, LevelWithoutFoodIsClearedByTheFirstMoveInPlay) {
    MakeGame(0);
    flow->NewGameClick();
    for (int second = 0; second < 3; ++second) {
        MoveToEmptySpot();
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(window.memo, std::vector<std::string>{"memo"});
        flow->StartTimer();
    }
    MoveToEmptySpot();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text.rfind("Podarilo sa ti prejst vsetky levely", 0), 0u);
    EXPECT_EQ(window.memo, (std::vector<std::string>{"memo", "Level2.txt"}));
}

// The hit leaves two lives and starts the grace; the tick inside the box then ends the grace, and
// the level still moves on to Level2.txt with the two lives kept.
TEST_F(FlowTest, LastFoodInTheGraceTimeStillClearsTheLevel) {
    MakeGame(1, {{0, 300, 0, 0}});
    WriteLevel("level2.txt", "back0.bmp", 1, {});
    PlayFirstLevel();
    HitPlayer();
    ASSERT_EQ(game->Phase, -1);
    sounds.played.clear();
    // The second's tick comes while "Level Completed!!!" is open and ends the grace behind it.
    onBox = [&](const ShownBox&) { Wait(CountdownTickMs); };
    EatFood(0);
    EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{{false, "Level Completed!!!"}}));
    // The cues are win for the cleared level, notify for the grace's end inside the box, and then
    // the next level's ding.
    EXPECT_EQ(sounds.played, (Cues{"win.wav", "notify.wav", "ding.wav"}));
    EXPECT_EQ(game->LevelFile, "Level2.txt");
    EXPECT_EQ(game->Phase, 3);
    EXPECT_EQ(game->LifeCount, 2);
    EXPECT_TRUE(start.Enabled());
}

// A threshold that is not a number fails the move that eats the last food: the box shows the
// conversion error, and the level does not end, with the memo unchanged and the game tick on even
// though no food is left.
TEST_F(FlowTest, DifficultyThatIsNotANumberHoldsBackTheLevelsEnd) {
    MakeGame(1);
    PlayFirstLevel();
    window.threshold = "abc";
    int errorsShownDuringBox = 0;
    onBox = [&](const ShownBox&) {
        MoveToEmptySpot(); // fails again while the box is open
        errorsShownDuringBox = int(boxes.shown.size());
    };
    EatFood(0);
    EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{{true, "'abc' is not a valid integer value."}}));
    // The move inside the box fails too, but it adds no second box while the first one is open.
    EXPECT_EQ(errorsShownDuringBox, 1);
    EXPECT_EQ(window.score, "2");
    EXPECT_TRUE(game->Foods.empty());
    EXPECT_EQ(window.memo, std::vector<std::string>{"memo"});
    EXPECT_TRUE(timer1.Enabled());

    onBox = nullptr;
    window.threshold = "300";
    // Once the threshold reads as a number, the next move ends the level, and its box is the
    // second one shown.
    MoveToEmptySpot();
    EXPECT_EQ(window.memo, (std::vector<std::string>{"memo", "Level2.txt"}));
    EXPECT_EQ(boxes.shown.size(), 2u);
}

// New Game partway through the countdown, at phase 2 with CountdownTickMs - 400 left, restarts
// both timers whole at phase 3.
TEST_F(FlowTest, NewGameDuringACountdownOrAGraceTimeStartsAFreshCountdown) {
    MakeGame(1, {{0, 300, 0, 0}});
    flow->NewGameClick();
    Wait(CountdownTickMs + 400);
    ASSERT_EQ(game->Phase, 2);
    ASSERT_EQ(start.Remaining(), CountdownTickMs - 400);
    flow->NewGameClick();
    EXPECT_EQ(game->Phase, 3);
    EXPECT_TRUE(start.Enabled());
    EXPECT_EQ(start.Remaining(), CountdownTickMs); // its first tick a whole second away
    EXPECT_EQ(timer1.Remaining(), GameTickMs);

    Wait(3 * CountdownTickMs);
    ASSERT_EQ(game->Phase, 0);
    // New Game also restarts from a grace period, bringing the lives back to 3.
    HitPlayer(); // and in a grace time
    ASSERT_EQ(game->Phase, -1);
    flow->NewGameClick();
    EXPECT_EQ(game->Phase, 3);
    EXPECT_EQ(game->LifeCount, 3);
}

// Without level1.txt, New Game shows the loader's error and leaves both timers off; the caption
// already reads Level 1, but the lives label is not updated. Once the file is written, the next
// click starts as usual.
TEST_F(FlowTest, MissingFirstLevelLeavesTheLevelStopped) {
    MakeGame(1);
    Remove("level1.txt");
    flow->NewGameClick();
    EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{{true, "File not found."}}));
    EXPECT_EQ(window.caption, "Level 1");
    EXPECT_EQ(window.lives, "0");
    EXPECT_EQ(game->Phase, 3);
    EXPECT_FALSE(timer1.Enabled());
    EXPECT_FALSE(start.Enabled());

    WriteLevel("level1.txt", "back1.bmp", 1, {});
    flow->NewGameClick();
    EXPECT_EQ(window.lives, "3");
    EXPECT_TRUE(timer1.Enabled());
}

// Without level0.txt the intro's load fails the same way: one box, the phase left at 3 and both
// timers off, though the game object exists.
TEST_F(FlowTest, MissingIntroLeavesTheIntroStoppedInItsStart) {
    WritePictures();
    MakeFlow();
    EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{{true, "File not found."}}));
    ASSERT_TRUE(game);
    EXPECT_EQ(game->Phase, 3);
    EXPECT_FALSE(timer1.Enabled());
    EXPECT_FALSE(start.Enabled());
    EXPECT_EQ(window.caption, "Kryolana");
    EXPECT_EQ(window.lives, "0");
}

// levelx.txt has no food, so the first move in play ends the level. Working out the next level's
// number from "x" then fails, and each later move fails the same way, with the game tick already
// stopped by the level's end.
TEST_F(FlowTest, LevelNumberThatIsNotANumberStopsAtTheLevelsEnd) {
    MakeGame(1);
    WriteLevel("levelx.txt", "back1.bmp", 0, {});
    window.typedLevel = "x";
    flow->ChoseLevelClick();
    for (int second = 0; second < 3; ++second) {
        flow->StartTimer();
    }
    MoveToEmptySpot();
    MoveToEmptySpot(); // every move that fails shows its box
    EXPECT_EQ(boxes.shown, (std::vector<ShownBox>(2, {true, "'x' is not a valid integer value."})));
    EXPECT_FALSE(timer1.Enabled());
    EXPECT_EQ(window.memo, std::vector<std::string>{"memo"});
}

// Without cas2.bmp the game tick during phase 2 fails, but its box waits for RunPosted. The game
// tick stays on, and the countdown still goes on to phase 1.
TEST_F(FlowTest, MissingCountdownPictureFailsTicksButNotTheCountdown) {
    MakeGame(1);
    Remove("cas2.bmp");
    flow->NewGameClick();
    flow->StartTimer();
    flow->Timer1Timer();
    EXPECT_TRUE(boxes.shown.empty()); // a tick's failure shows once the tick is over
    window.RunPosted();
    EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{{true, "Cannot open file cas2.bmp."}}));
    EXPECT_TRUE(timer1.Enabled());
    flow->StartTimer();
    flow->Timer1Timer();
    window.RunPosted();
    EXPECT_EQ(game->Phase, 1);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

// A tick that fails the same way again and again shows its box once a level; the buttons
// start levels as ever, and each start may show the failure again.
TEST_F(FlowTest, ATickThatAlwaysFailsShowsItsBoxOnceALevel) {
    WritePictures();
    WriteLevel("level0.txt", "back0.bmp", 0, {});
    // An enemy with a speed of 2147483647, the largest int32, makes every game tick fail with a
    // range check error.
    WriteLevel("level1.txt", "back1.bmp", 1, {{24, 40, 90, 2147483647}});
    MakeFlow();
    // Each tick is followed by RunPosted, which is when a tick's failure reaches its box.
    const auto tick = [this](int Times) {
        for (int i = 0; i < Times; ++i) {
            flow->Timer1Timer();
            window.RunPosted();
        }
    };
    const auto errors = [](std::size_t Count) {
        return std::vector<ShownBox>(Count, {true, "Range check error."});
    };
    flow->NewGameClick();
    // Five failing ticks on one level show a single box.
    tick(5);
    EXPECT_EQ(boxes.shown, errors(1));
    EXPECT_TRUE(timer1.Enabled()); // the game tick goes on, as after any failure
    EXPECT_TRUE(start.Enabled());

    // A new start of level 1 may show the same failure once more.
    flow->NewGameClick();
    EXPECT_EQ(game->Phase, 3);
    tick(5);
    EXPECT_EQ(boxes.shown, errors(2));

    // The intro is a start of its own.
    WriteLevel("level0.txt", "back0.bmp", 0, {{24, 40, 90, 2147483647}});
    window.typedLevel = "8"; // no such level: the intro comes back
    flow->ChoseLevelClick();
    tick(5);
    EXPECT_EQ(boxes.shown.back(), (ShownBox{true, "Range check error."}));
    // That makes four boxes: two from level 1, the missing-level box, and one from the intro's
    // ticks.
    EXPECT_EQ(boxes.shown.size(), 4u); // with "Zadany level neexistuje!!!"
}

// The box of a tick that failed on the intro waits for the tick to be over; a New Game click
// that comes first leaves the intro, and its failure is not shown over level 1.
TEST_F(FlowTest, ATicksFailureIsNotShownOverALevelStartedSince) {
    WritePictures();
    WriteLevel("level0.txt", "back0.bmp", 0, {{24, 40, 90, 2147483647}});
    WriteLevel("level1.txt", "back1.bmp", 1, {});
    MakeFlow();
    // The intro's tick fails and posts its box, but the New Game click comes before RunPosted, so
    // the failure is dropped and level 1 shows no box.
    flow->Timer1Timer();
    flow->NewGameClick();
    window.RunPosted();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(game->LevelFile, "level1.txt");
}

// Unlike a tick, a move or a click fails only when the player acts, and the box opens clear of
// the field: each failure shows its box.
TEST_F(FlowTest, AMoveOrAClickThatAlwaysFailsShowsEveryTime) {
    // Three moves with an unreadable threshold give three boxes, and two New Game clicks without
    // level1.txt give two; unlike a tick, neither is held to one box.
    MakeGame(1);
    window.threshold = "abc";
    for (int i = 0; i < 3; ++i) {
        MoveTo(380, 10 * i);
    }
    EXPECT_EQ(boxes.shown,
              (std::vector<ShownBox>(3, {true, "'abc' is not a valid integer value."})));

    boxes.shown.clear();
    Remove("level1.txt");
    flow->NewGameClick();
    flow->NewGameClick();
    EXPECT_EQ(boxes.shown, (std::vector<ShownBox>(2, {true, "File not found."})));
}

// The pointer hides at every move over the field, whatever the phase, and shows again over
// the window's bare background; the window is told only of a change.
TEST_F(FlowTest, PointerHidesOverTheFieldAndShowsOverTheBackground) {
    // The first move over the field hides the pointer, and the second changes nothing on the
    // window but moves the player to 51,60. Two moves over the background then show the pointer
    // once, so the window counts two changes.
    MakeGame(1);
    MoveTo(50, 60);
    EXPECT_TRUE(flow->PointerHidden());
    EXPECT_TRUE(window.pointerHidden);
    MoveTo(51, 60);
    EXPECT_EQ(game->Player->X, 51);
    EXPECT_EQ(game->Player->Y, 60);
    flow->FormMouseMove();
    flow->FormMouseMove();
    EXPECT_FALSE(flow->PointerHidden());
    EXPECT_FALSE(window.pointerHidden);
    EXPECT_EQ(window.pointerChanges, 2);
}
