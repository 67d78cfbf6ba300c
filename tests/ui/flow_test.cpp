// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game flow driven through the window's handlers: new game, countdown, hits, extra lives,
// cleared levels, the end of the game, chosen levels and the failures on the way. Time is
// the test's to give: each tick is a direct call of the timer's handler.

#include "tests/ui/UiFixture.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>

#include <filesystem>

namespace {

using Cues = std::vector<std::string>;

// The running period of a timer, to tell a fresh one from one that goes on.
int PeriodOf(TTimer* Timer) {
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(Timer);
    return timers.isEmpty() ? 0 : timers[0].timerId;
}

class FlowTest : public FormTest {
protected:
    // An intro without enemies, and level 1 with the given food and enemies.
    void MakeGame(int Foods, const std::vector<EnemyLine>& Enemies = {}) {
        WritePictures();
        WriteLevel("level0.txt", "back0.bmp", 0, {});
        WriteLevel("level1.txt", "back1.bmp", Foods, Enemies);
        MakeForm();
        sounds->played.clear();
    }

    // Starts level 1 and runs its countdown to play.
    void PlayFirstLevel() {
        form->NewGameClick();
        for (int second = 0; second < 3; ++second) {
            form->StartTimer();
        }
        ASSERT_EQ(Game->Phase, 0);
        LayOutFood();
        sounds->played.clear();
    }

    // Food in a row along the top, far from the player's start and from each other.
    void LayOutFood() {
        for (std::size_t i = 0; i < Game->Foods.size(); ++i) {
            Game->Foods[i]->X = 20 + 40 * int(i);
            Game->Foods[i]->Y = 0;
        }
    }

    void MoveTo(int X, int Y) { MoveMouse(form->plocha, {X, Y}); }
    void MoveToEmptySpot() { MoveTo(380, 380); }
    void EatFood(std::size_t Index) { MoveTo(20 + 40 * int(Index), 0); }

    // Puts every enemy on the player and ticks once.
    void HitPlayer() {
        for (auto& enemy : Game->Enemies) {
            enemy->X = Game->Player->X;
            enemy->Y = Game->Player->Y;
            enemy->Speed = 0;
        }
        form->Timer1Timer();
    }
};

} // namespace

TEST_F(FlowTest, NewGameCountsDownThreeSecondsIntoPlay) {
    MakeGame(1);
    form->Score->setText("77");
    form->NewGameClick();
    EXPECT_EQ(form->Level->text(), "Level 1");
    EXPECT_EQ(Game->LevelFile, "level1.txt");
    EXPECT_EQ(Game->LifeCount, 3);
    EXPECT_EQ(Game->Points, 0);
    EXPECT_EQ(form->Lives->text(), "3");
    EXPECT_EQ(form->Score->text(), "77"); // written only by the next move over the field
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_TRUE(form->Start->Enabled());

    const std::pair<int, bool> steps[] = {{2, true}, {1, true}, {0, false}};
    for (const auto& [phase, startOn] : steps) {
        EXPECT_EQ(Game->Phase, phase + 1);
        form->StartTimer();
        EXPECT_EQ(Game->Phase, phase);
        EXPECT_EQ(form->Start->Enabled(), startOn);
    }
    EXPECT_EQ(sounds->played, (Cues{"ding.wav", "ding.wav", "ding.wav", "notify.wav"}));
    EXPECT_TRUE(form->Timer1->Enabled());
    MoveToEmptySpot();
    EXPECT_EQ(form->Score->text(), "0");
}

TEST_F(FlowTest, IntroIgnoresTheCountdownTick) {
    MakeGame(1);
    form->StartTimer();
    EXPECT_EQ(Game->Phase, 6);
    EXPECT_TRUE(sounds->played.empty());
}

TEST_F(FlowTest, HitWithLivesLeftGivesAGraceSecond) {
    MakeGame(1, {{0, 300, 0, 0}, {300, 300, 0, 0}});
    PlayFirstLevel();
    HitPlayer(); // both enemies at once: still one life
    EXPECT_EQ(Game->LifeCount, 2);
    EXPECT_EQ(form->Lives->text(), "2");
    EXPECT_EQ(Game->Phase, -1);
    EXPECT_TRUE(form->Start->Enabled());
    EXPECT_EQ(sounds->played, Cues{"chord.wav"});

    HitPlayer(); // no hit in the grace time
    EXPECT_EQ(Game->LifeCount, 2);
    form->StartTimer();
    EXPECT_EQ(Game->Phase, 0);
    EXPECT_FALSE(form->Start->Enabled());
    EXPECT_EQ(sounds->played, (Cues{"chord.wav", "notify.wav"}));
}

TEST_F(FlowTest, FourthHitEndsTheGame) {
    MakeGame(1, {{0, 300, 0, 0}});
    PlayFirstLevel();
    for (const char* lives : {"2", "1", "0"}) {
        HitPlayer();
        EXPECT_EQ(form->Lives->text(), lives);
        form->StartTimer();
    }
    sounds->played.clear();
    HitPlayer();
    EXPECT_EQ(sounds->played, (Cues{"notify.wav", "ding.wav"}));
    EXPECT_EQ(Game->LevelFile, "level0.txt");
    EXPECT_EQ(Game->Phase, 6);
    EXPECT_EQ(Game->LifeCount, 0);
    EXPECT_EQ(form->Lives->text(), "0");
    EXPECT_EQ(form->Level->text(), "Kryolana");
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_FALSE(form->Start->Enabled());
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(FlowTest, ClearedLevelLeadsToTheNextFoundInLowerCase) {
    MakeGame(2);
    WriteLevel("level2.txt", "back0.bmp", 1, {});
    PlayFirstLevel();
    EatFood(0);
    EXPECT_EQ(form->Score->text(), "2");
    bool timer1OnDuringBox = true;
    std::string captionDuringBox;
    onBox = [&](const ShownBox&) {
        timer1OnDuringBox = form->Timer1->Enabled();
        captionDuringBox = form->Level->text().toStdString();
    };
    EatFood(1);
    EXPECT_EQ(boxes->shown, (std::vector<ShownBox>{{false, "Level Completed!!!"}}));
    EXPECT_FALSE(timer1OnDuringBox);
    EXPECT_EQ(captionDuringBox, "Level 1");
    EXPECT_EQ(sounds->played, (Cues{"win.wav", "ding.wav"}));
    EXPECT_EQ(form->memo->toPlainText(), "memo\nLevel2.txt");
    EXPECT_EQ(form->Level->text(), "Level 2");
    EXPECT_EQ(Game->LevelFile, "Level2.txt");
    EXPECT_EQ(Game->Phase, 3);
    EXPECT_EQ(Game->Points, 4);
    EXPECT_EQ(Game->LifeCount, 3);
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_TRUE(form->Start->Enabled());
}

TEST_F(FlowTest, LastLevelEndsWithTheFinalMessageOverTheIntro) {
    MakeGame(2);
    PlayFirstLevel();
    EatFood(0);
    int phaseDuringBox = 0;
    bool timer1OnDuringBox = false;
    onBox = [&](const ShownBox&) {
        phaseDuringBox = Game->Phase;
        timer1OnDuringBox = form->Timer1->Enabled();
    };
    EatFood(1);
    EXPECT_EQ(boxes->shown,
              (std::vector<ShownBox>{{false, "Podarilo sa ti prejst vsetky levely\nTymto ti "
                                             "gratulujem\nTvoje skore je:4"}}));
    EXPECT_EQ(phaseDuringBox, 6);
    EXPECT_TRUE(timer1OnDuringBox);
    EXPECT_EQ(sounds->played, (Cues{"ding.wav", "winner.wav"}));
    EXPECT_EQ(form->memo->toPlainText(), "memo\nLevel2.txt");
    EXPECT_EQ(form->Level->text(), "Kryolana");
    EXPECT_EQ(Game->Points, 0);
    EXPECT_FALSE(form->Start->Enabled());
}

TEST_F(FlowTest, ExtraLivesComeOnePerMoveAndTheSurplusStays) {
    struct Case {
        const char* threshold;
        std::int32_t points;
        std::vector<std::int32_t> pointsAfterEachMove;
        std::int32_t lives;
        const char* score; // after the last move
    };
    const Case cases[] = {
        {"300", 299, {299}, 3, "299"},
        {"300", 300, {0}, 4, "300"}, // Score shows the points before the threshold goes
        {"300", 700, {400, 100, 100}, 5, "100"},
        {" $10", 16, {0}, 4, "16"},
        {"0", 0, {0, 0}, 5, "0"},
        {"-5", 10, {15, 20}, 5, "15"},
    };
    MakeGame(1);
    PlayFirstLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold + std::string(" from ") + std::to_string(c.points));
        form->Difficulty->setText(c.threshold);
        Game->Points = c.points;
        Game->LifeCount = 3;
        sounds->played.clear();
        int chimes = 0;
        for (std::int32_t expected : c.pointsAfterEachMove) {
            const std::int32_t lives = Game->LifeCount;
            MoveToEmptySpot();
            EXPECT_EQ(Game->Points, expected);
            chimes += Game->LifeCount - lives;
        }
        EXPECT_EQ(Game->LifeCount, c.lives);
        EXPECT_EQ(form->Score->text(), c.score);
        EXPECT_EQ(sounds->played, Cues(std::size_t(chimes), "chimes.wav"));
        if (chimes > 0) {
            EXPECT_EQ(form->Lives->text(), QString::number(c.lives));
        }
    }
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(FlowTest, ThresholdOfZeroGivesLivesEvenOnTheIntro) {
    MakeGame(1);
    form->Difficulty->setText("0");
    MoveToEmptySpot();
    MoveToEmptySpot();
    EXPECT_EQ(form->Lives->text(), "2");
    EXPECT_EQ(sounds->played, (Cues{"chimes.wav", "chimes.wav"}));
}

TEST_F(FlowTest, ChosenLevelUsesTheTextAsTyped) {
    MakeGame(1);
    WriteLevel("level02.txt", "back1.bmp", 1, {});
    WriteLevel("level2.txt", "back0.bmp", 1, {});
    const std::pair<const char*, const char*> cases[] = {
        {"02", "level02.txt"}, {"0", "level0.txt"}, // the intro's own file, played as a level
    };
    for (const auto& [typed, file] : cases) {
        SCOPED_TRACE(typed);
        Game->LifeCount = 1;
        Game->Points = 9;
        form->whatlevel->setText(typed);
        form->ChoseLevelClick();
        EXPECT_EQ(form->Level->text(), QString("Level ") + typed);
        EXPECT_EQ(Game->LevelFile, file);
        EXPECT_EQ(Game->Phase, 3);
        EXPECT_EQ(Game->LifeCount, 3);
        EXPECT_EQ(Game->Points, 0);
        EXPECT_TRUE(form->Start->Enabled());
    }
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(FlowTest, ChosenLevelThatIsMissingEndsTheGame) {
    MakeGame(1);
    PlayFirstLevel();
    form->whatlevel->setText("7");
    std::string captionDuringBox;
    int phaseDuringBox = 0;
    onBox = [&](const ShownBox&) {
        captionDuringBox = form->Level->text().toStdString();
        phaseDuringBox = Game->Phase;
    };
    form->ChoseLevelClick();
    EXPECT_EQ(boxes->shown, (std::vector<ShownBox>{{false, "Zadany level neexistuje!!!"}}));
    EXPECT_EQ(captionDuringBox, "Kryolana");
    EXPECT_EQ(phaseDuringBox, 6);
    EXPECT_EQ(Game->LevelFile, "level0.txt");
    EXPECT_EQ(form->Lives->text(), "0");
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_FALSE(form->Start->Enabled());
    EXPECT_EQ(sounds->played, Cues{"ding.wav"});
}

TEST_F(FlowTest, LevelWithoutFoodIsClearedByTheFirstMoveInPlay) {
    MakeGame(0);
    form->NewGameClick();
    for (int second = 0; second < 3; ++second) {
        MoveToEmptySpot();
        EXPECT_TRUE(boxes->shown.empty());
        EXPECT_EQ(form->memo->toPlainText(), "memo");
        form->StartTimer();
    }
    MoveToEmptySpot();
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].text.rfind("Podarilo sa ti prejst vsetky levely", 0), 0u);
    EXPECT_EQ(form->memo->toPlainText(), "memo\nLevel2.txt");
}

TEST_F(FlowTest, LastFoodInTheGraceTimeStillClearsTheLevel) {
    MakeGame(1, {{0, 300, 0, 0}});
    WriteLevel("level2.txt", "back0.bmp", 1, {});
    PlayFirstLevel();
    HitPlayer();
    ASSERT_EQ(Game->Phase, -1);
    sounds->played.clear();
    // The second's tick comes while "Level Completed!!!" is open and ends the grace behind it.
    onBox = [&](const ShownBox&) { form->StartTimer(); };
    EatFood(0);
    EXPECT_EQ(boxes->shown, (std::vector<ShownBox>{{false, "Level Completed!!!"}}));
    EXPECT_EQ(sounds->played, (Cues{"win.wav", "notify.wav", "ding.wav"}));
    EXPECT_EQ(Game->LevelFile, "Level2.txt");
    EXPECT_EQ(Game->Phase, 3);
    EXPECT_EQ(Game->LifeCount, 2);
    EXPECT_TRUE(form->Start->Enabled());
}

TEST_F(FlowTest, DifficultyThatIsNotANumberHoldsBackTheLevelsEnd) {
    MakeGame(1);
    PlayFirstLevel();
    form->Difficulty->setText("abc");
    int errorsShownDuringBox = 0;
    onBox = [&](const ShownBox&) {
        MoveToEmptySpot(); // fails again while the box is open
        errorsShownDuringBox = int(boxes->shown.size());
    };
    EatFood(0);
    EXPECT_EQ(boxes->shown, (std::vector<ShownBox>{{true, "'abc' is not a valid integer value."}}));
    EXPECT_EQ(errorsShownDuringBox, 1);
    EXPECT_EQ(form->Score->text(), "2");
    EXPECT_TRUE(Game->Foods.empty());
    EXPECT_EQ(form->memo->toPlainText(), "memo");
    EXPECT_TRUE(form->Timer1->Enabled());

    onBox = nullptr;
    form->Difficulty->setText("300");
    MoveToEmptySpot();
    EXPECT_EQ(form->memo->toPlainText(), "memo\nLevel2.txt");
    EXPECT_EQ(boxes->shown.size(), 2u);
}

TEST_F(FlowTest, NewGameDuringACountdownStartsAFreshOne) {
    MakeGame(1, {{0, 300, 0, 0}});
    form->NewGameClick();
    form->StartTimer();
    ASSERT_EQ(Game->Phase, 2);
    const int period = PeriodOf(form->Start);
    form->NewGameClick();
    EXPECT_EQ(Game->Phase, 3);
    EXPECT_TRUE(form->Start->Enabled());
    EXPECT_NE(PeriodOf(form->Start), period);

    for (int second = 0; second < 3; ++second) {
        form->StartTimer();
    }
    HitPlayer(); // and in a grace time
    ASSERT_EQ(Game->Phase, -1);
    form->NewGameClick();
    EXPECT_EQ(Game->Phase, 3);
    EXPECT_EQ(Game->LifeCount, 3);
}

TEST_F(FlowTest, MissingFirstLevelLeavesTheLevelStopped) {
    MakeGame(1);
    std::filesystem::remove("level1.txt");
    form->NewGameClick();
    EXPECT_EQ(boxes->shown, (std::vector<ShownBox>{{true, "File not found."}}));
    EXPECT_EQ(form->Level->text(), "Level 1");
    EXPECT_EQ(form->Lives->text(), "0");
    EXPECT_EQ(Game->Phase, 3);
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_FALSE(form->Start->Enabled());

    WriteLevel("level1.txt", "back1.bmp", 1, {});
    form->NewGameClick();
    EXPECT_EQ(form->Lives->text(), "3");
    EXPECT_TRUE(form->Timer1->Enabled());
}

TEST_F(FlowTest, LevelNumberThatIsNotANumberStopsAtTheLevelsEnd) {
    MakeGame(1);
    WriteLevel("levelx.txt", "back1.bmp", 0, {});
    form->whatlevel->setText("x");
    form->ChoseLevelClick();
    for (int second = 0; second < 3; ++second) {
        form->StartTimer();
    }
    MoveToEmptySpot();
    MoveToEmptySpot(); // every move that fails shows its box
    EXPECT_EQ(boxes->shown,
              (std::vector<ShownBox>(2, {true, "'x' is not a valid integer value."})));
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(form->memo->toPlainText(), "memo");
}

TEST_F(FlowTest, MissingCountdownPictureFailsTicksButNotTheCountdown) {
    MakeGame(1);
    std::filesystem::remove("cas2.bmp");
    form->NewGameClick();
    form->StartTimer();
    form->Timer1Timer();
    EXPECT_TRUE(boxes->shown.empty()); // a tick's failure shows once the tick is over
    Settle();
    EXPECT_EQ(boxes->shown, (std::vector<ShownBox>{{true, "Cannot open file cas2.bmp."}}));
    EXPECT_TRUE(form->Timer1->Enabled());
    form->StartTimer();
    form->Timer1Timer();
    Settle();
    EXPECT_EQ(Game->Phase, 1);
    EXPECT_EQ(boxes->shown.size(), 1u);
}

TEST_F(FlowTest, GameTimerKeepsTickingBehindTheErrorBoxOfAFailedTick) {
    MakeGame(1, {{0, 300, 90, 1}});
    std::filesystem::remove("cas2.bmp");
    form->NewGameClick();
    form->StartTimer(); // phase 2: every drawing fails from now on
    std::int32_t before = 0;
    std::int32_t after = 0;
    onBox = [&](const ShownBox&) {
        before = Game->Enemies[0]->X;
        QElapsedTimer clock;
        clock.start();
        while (Game->Enemies[0]->X < before + 3 && clock.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        after = Game->Enemies[0]->X;
    };
    QElapsedTimer clock;
    clock.start();
    while (boxes->shown.empty() && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_GE(after, before + 3);
}
