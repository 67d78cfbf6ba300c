// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game flow in the window: the window shows what the flow says and reads its boxes when
// the flow asks, and its real timers tick behind a box. The flow's own rules are tested
// without a window, in tests/engine.

#include "tests/ui/UiFixture.h"

#include <QElapsedTimer>

namespace {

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

    // Food in a row along the top, far from the player's start and from each other.
    void LayOutFood() {
        for (std::size_t i = 0; i < Game->Foods.size(); ++i) {
            Game->Foods[i]->X = 20 + 40 * int(i);
            Game->Foods[i]->Y = 0;
        }
    }

    void EatFood(std::size_t Index) { MoveMouse(form->plocha, {20 + 40 * int(Index), 0}); }
};

} // namespace

TEST_F(FlowTest, TheWindowShowsWhatTheFlowSaysAndReadsItsBoxes) {
    MakeGame(2);
    WriteLevel("level2.txt", "back0.bmp", 1, {});
    form->Score->setText("77");
    form->NewGame->click();
    EXPECT_EQ(form->Level->text(), "Level 1");
    EXPECT_EQ(form->Level->width(), form->Level->sizeHint().width()); // fitted to its caption
    EXPECT_EQ(form->Lives->text(), "3");
    EXPECT_EQ(form->Score->text(), "77");
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_TRUE(form->Start->Enabled());
    for (int second = 0; second < 3; ++second) {
        form->StartTimer();
    }
    ASSERT_EQ(Game->Phase, phase::Play);
    EXPECT_FALSE(form->Start->Enabled());
    LayOutFood();

    form->Difficulty->setText("2");
    EatFood(0); // worth 2: an extra life
    EXPECT_EQ(form->Score->text(), "2");
    EXPECT_EQ(form->Lives->text(), "4");
    EXPECT_EQ(Game->Points, 0);
    form->Difficulty->setText("300");

    std::string captionDuringBox;
    onBox = [&](const ShownBox&) { captionDuringBox = form->Level->text().toStdString(); };
    EatFood(1);
    EXPECT_EQ(boxes->shown, (std::vector<ShownBox>{{false, "Level Completed!!!"}}));
    EXPECT_EQ(captionDuringBox, "Level 1");
    EXPECT_EQ(form->memo->toPlainText(), "memo\nLevel2.txt");
    EXPECT_EQ(form->Level->text(), "Level 2");
    EXPECT_EQ(Game->LevelFile, "Level2.txt");
    EXPECT_EQ(sounds->played,
              (std::vector<std::string>{"ding.wav", "ding.wav", "ding.wav", "notify.wav",
                                        "chimes.wav", "win.wav", "ding.wav"}));

    form->whatlevel->setText("02");
    form->ChoseLevel->click();
    EXPECT_EQ(form->Level->text(), "Kryolana"); // no level02.txt: the intro is back
    EXPECT_EQ(boxes->shown.back(), (ShownBox{false, "Zadany level neexistuje!!!"}));
    form->whatlevel->setText("1");
    form->ChoseLevel->click();
    EXPECT_EQ(form->Level->text(), "Level 1");
    EXPECT_EQ(Game->LevelFile, "level1.txt");
}

TEST_F(FlowTest, GameTimerKeepsTickingBehindTheErrorBoxOfAFailedTick) {
    MakeGame(1, {{0, 300, 90, 1}});
    Remove("cas2.bmp");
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
