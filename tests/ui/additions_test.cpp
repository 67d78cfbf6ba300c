// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window adds to the game's own: the table button, the sound switch and the sets of
// levels in the empty part of the window, the switch silencing every cue and remembered for the
// next run, and the game's icon.

#include "tests/ui/UiFixture.h"
#include "ui/GameSettings.h"
#include "ui/ScoreStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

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

// The two number boxes take digits, but P and M are the keys there as everywhere; the game's
// own boxes take no typing.
TEST_F(FormTest, PAndMInTheNumberBoxesAreKeysAndTheGamesBoxesAreReadOnly) {
    MakeIntroForm();
    const auto type = [](QLineEdit* Box, Qt::Key Key, const QString& Text) {
        QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier, Text);
        QApplication::sendEvent(Box, &press);
    };
    for (QLineEdit* box : {form->Difficulty, form->whatlevel}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus();
        box->setText(QStringLiteral("30"));
        box->end(false);
        type(box, Qt::Key_P, QStringLiteral("p"));
        EXPECT_TRUE(form->Paused());
        type(box, Qt::Key_P, QStringLiteral("P"));
        EXPECT_FALSE(form->Paused());
        const bool sound = form->Sound->isChecked();
        type(box, Qt::Key_M, QStringLiteral("m"));
        EXPECT_NE(form->Sound->isChecked(), sound);
        type(box, Qt::Key_0, QStringLiteral("0"));
        EXPECT_EQ(box->text(), QStringLiteral("300"));
    }
    EXPECT_TRUE(form->Lives->isReadOnly());
    EXPECT_TRUE(form->Score->isReadOnly());
}

// The table is read before its note is taken: the first view of a damaged table says it was
// set aside, not the next one.
TEST_F(FormTest, TheFirstViewOfADamagedTableSaysSo) {
    MakeIntroForm();
    const QString table = ScoreStore::ForSet(form->Levels()).FilePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(table).absolutePath()));
    QFile file(table);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("damaged");
    file.close();
    QString note;
    QTimer::singleShot(0, [&note] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        if (const auto* label = dialog->findChild<QLabel*>(QStringLiteral("note"))) {
            note = label->text();
        }
        dialog->close();
    });
    form->ShowHighScores();
    EXPECT_TRUE(note.contains(QStringLiteral("could not be used"))) << note.toStdString();
}
