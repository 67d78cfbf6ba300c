// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window adds to the game's own: the table button, the sound switch and the sets of
// levels in the empty part of the window, the switch silencing every cue and remembered for the
// next run, and the game's icon.

#include "tests/ui/UiFixture.h"
#include "ui/GameSettings.h"

#include <QIcon>

TEST(WindowAdditions, SitInEmptySpaceInsideTheWindow) {
    QWidget window;
    Ui_TForm1 ui;
    ui.setupUi(&window);
    for (QWidget* added : {static_cast<QWidget*>(ui.HighScores), static_cast<QWidget*>(ui.Sound),
                           static_cast<QWidget*>(ui.LevelSets)}) {
        SCOPED_TRACE(added->objectName().toStdString());
        EXPECT_TRUE(window.rect().contains(added->geometry()));
        for (QWidget* other : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != added) {
                EXPECT_FALSE(added->geometry().intersects(other->geometry()))
                    << "over " << other->objectName().toStdString();
            }
        }
    }
}

TEST_F(FormTest, SoundSwitchedOffPlaysNoCueAndIsRememberedForTheNextRun) {
    GameSettings().SetSoundOn(true);
    MakeIntroForm();
    EXPECT_TRUE(form->Sound->isChecked());
    form->Sound->click();
    sounds->played.clear();
    form->NewGameClick();
    for (int second = 0; second < 3; ++second) {
        form->StartTimer();
    }
    EXPECT_TRUE(sounds->played.empty());
    form.reset();

    MakeForm();
    EXPECT_FALSE(form->Sound->isChecked());
    form->Sound->click();
    form->NewGameClick();
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"ding.wav"}));
    EXPECT_TRUE(GameSettings().SoundOn());
}

TEST_F(FormTest, ShowsTheGamesIcon) {
    MakeIntroForm();
    const QIcon icon = form->windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{48, 48}, {64, 64}, {128, 128}, {256, 256}}));
}
