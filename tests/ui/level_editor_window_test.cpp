// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level editor's window on the offscreen platform: the mouse on the field, the boxes
// beside it, the check's findings, closing with unsaved changes, and F5.

#include "ui/editor/LevelEditorWindow.h"

#include "engine/LevelDocument.h"
#include "tests/support/BmpFile.h"
#include "tests/support/LevelText.h"
#include "tests/support/TempDir.h"
#include "tests/ui/UiFixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

namespace {

void Press(QWidget* Field, QEvent::Type Type, QPoint At) {
    const Qt::MouseButtons held =
        Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(Type, QPointF(At), Field->mapToGlobal(QPointF(At)),
                      Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(Field, &event);
}

void Click(QWidget* Field, QPoint At) {
    Press(Field, QEvent::MouseButtonPress, At);
    Press(Field, QEvent::MouseButtonRelease, At);
}

void Drag(QWidget* Field, QPoint From, QPoint To) {
    Press(Field, QEvent::MouseButtonPress, From);
    Press(Field, QEvent::MouseMove, (From + To) / 2);
    Press(Field, QEvent::MouseMove, To);
    Press(Field, QEvent::MouseButtonRelease, To);
}

class EditorWindowTest : public ::testing::Test {
protected:
    EditorWindowTest() {
        WritePictures(dir.Path()); // 40 by 40 backgrounds and sprites of 10 by 10
        WriteBmp24(At("field.bmp"), 400, 400, IntroBack);
        LevelText{"field.bmp", 0, {{10, 10, 135, 2}}}.Write(At("level0.txt"));
    }

    // The whole path of Name in the test's folder, as the editor is handed a file.
    std::string At(const std::string& Name) const { return (dir.Path() / Name).string(); }

    // Opens the file Name of the test's folder.
    void Open(const std::string& Name) {
        window = std::make_unique<LevelEditorWindow>(At(Name));
        window->AskToSave = [this](const QString& Name) {
            asked.push_back(Name.toStdString());
            return answer;
        };
        window->ShowError = [this](const QString& Text) { errors.push_back(Text.toStdString()); };
        window->StartGame = [this](const QString& Program, const QStringList& Arguments) {
            started.push_back(Program.toStdString() + " " + Arguments.join(' ').toStdString());
            return true;
        };
        window->Confirm = [this](const QString& Text, const QString& Action) {
            confirmed.push_back(Text.toStdString() + " [" + Action.toStdString() + "]");
            return agree;
        };
        window->ChooseSaveName = [this](const QString&) { return saveName; };
    }

    // Closes the window as its close box would; whether it went.
    bool Close() {
        QCloseEvent event;
        QCoreApplication::sendEvent(window.get(), &event);
        return event.isAccepted();
    }

    const TempDir dir{TempDir::Aside{}};
    std::unique_ptr<LevelEditorWindow> window;
    LevelEditorWindow::Answer answer = LevelEditorWindow::Answer::Cancel;
    std::vector<std::string> asked, errors, started, confirmed;
    bool agree = true;
    QString saveName;
};

} // namespace

// A click adds an enemy centred on the pointer, drawn by the game's drawing with its path;
// dragging the handle turns it, dragging the enemy moves it, and each is one step of undo.
TEST_F(EditorWindowTest, ClickAddsDragTurnsAndMoves) {
    Open("level1.txt");
    EditorField* field = window->field;
    Click(field, {100, 80});
    const auto& enemies = window->Editor().Document().Enemies;
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0], (LevelEnemy{95, 75, 135, 2}));
    EXPECT_EQ(field->Canvas()->Pixels(100, 80), EnemyColour);
    EXPECT_EQ(window->Preview().Record().Enemies.size(), 1u);
    EXPECT_EQ(window->xBox->value(), 95);

    const QPoint handle = *field->HandleCentre();
    EXPECT_EQ(handle, QPoint(128, 108)); // 40 pixels from the centre along 135
    Drag(field, handle, {140, 40});      // straight up and to the right of the centre
    EXPECT_EQ(enemies[0].Angle, 45);
    EXPECT_EQ(window->headingBox->value(), 45);

    Drag(field, {98, 78}, {198, 78}); // held off centre, it keeps that hold
    EXPECT_EQ(enemies[0].X, 195);
    EXPECT_EQ(enemies[0].Y, 75);

    window->Undo();
    EXPECT_EQ(enemies[0], (LevelEnemy{95, 75, 45, 2}));
    window->Undo();
    EXPECT_EQ(enemies[0].Angle, 135);
    window->Undo();
    EXPECT_TRUE(enemies.empty());
}

// The numbers typed into the boxes go to the selected enemy; its path follows at once.
TEST_F(EditorWindowTest, TypedNumbersEditTheSelectedEnemy) {
    LevelText{"field.bmp", 3, {{20, 20, 135, 2}, {300, 300, 200, 1}}}.Write(At("level1.txt"));
    Open("level1.txt");
    window->enemyList->setCurrentRow(1);
    EXPECT_EQ(window->Editor().Selection(), 1u);
    window->speedBox->setValue(0);
    window->xBox->setValue(250);
    window->headingBox->setValue(90);
    EXPECT_EQ(window->Editor().Document().Enemies[1], (LevelEnemy{250, 300, 90, 0}));
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(window->windowTitle(), "level1.txt[*] - Kryolana level editor");
    // The list rewrites only the rows that changed: after a deletion every row below moves up
    // and is numbered anew, and the mark of a warning goes and comes with its enemy's.
    const auto rows = [this] {
        std::vector<std::string> all;
        for (int i = 0; i < window->enemyList->count(); ++i) {
            all.push_back(window->enemyList->item(i)->text().toStdString());
        }
        return all;
    };
    EXPECT_EQ(rows(), (std::vector<std::string>{"\u26A0 1: at 20,20, heading 135, speed 2",
                                                "2: at 250,300, heading 90, speed 0"}));
    window->enemyList->setCurrentRow(0);
    window->deleteButton->click();
    EXPECT_EQ(rows(), (std::vector<std::string>{"1: at 250,300, heading 90, speed 0"}));
    window->speedBox->setValue(3); // now it flies straight along its row
    EXPECT_EQ(rows(), (std::vector<std::string>{"\u26A0 1: at 250,300, heading 90, speed 3"}));
}

// What the check says shows beside the field as the level changes, and a finding about an
// enemy selects it.
TEST_F(EditorWindowTest, FindingsFollowTheEditsAndPointAtTheirEnemy) {
    LevelText{"field.bmp", 3, {{20, 20, 135, 2}, {300, 300, 200, 1}}}.Write(At("level1.txt"));
    Open("level1.txt");
    EXPECT_TRUE(window->Check().Loaded);
    window->enemyList->setCurrentRow(0);
    window->Editor().MoveEnemy(0, 198, 198);
    window->headingBox->setValue(90);
    std::vector<std::string> shown;
    int onEnemy = -1;
    for (int i = 0; i < window->findingsList->count(); ++i) {
        const std::string text = window->findingsList->item(i)->text().toStdString();
        if (text.find("enemy 1") != std::string::npos) {
            shown.push_back(text);
        }
        if (text.find("starts on the player") != std::string::npos) {
            onEnemy = i;
        }
    }
    EXPECT_EQ(
        shown,
        (std::vector<std::string>{
            "Line 7: warning: enemy 1 flies straight (heading 90): it only ever goes back and "
            "forth along its row, bouncing between two edges of the field",
            "Line 7: warning: enemy 1 starts on the player, who starts at 200,200",
            "Line 7: warning: enemy 1 reaches the player's start (200,200) 0.74 s into play, "
            "right after the countdown: a player who has not moved yet loses a life"}));
    window->enemyList->setCurrentRow(1);
    window->findingsList->setCurrentRow(onEnemy);
    EXPECT_EQ(window->Editor().Selection(), 0u);

    window->enemyBox->setCurrentIndex(window->enemyBox->findText("back0.bmp"));
    emit window->enemyBox->activated(window->enemyBox->currentIndex());
    EXPECT_EQ(window->Editor().Document().Enemy, "back0.bmp");
    window->Undo();
    window->Editor().SetPicture(PictureRole::Player, "gone.bmp");
    window->Redo(); // nothing to redo after a new edit; the view catches up all the same
    EXPECT_FALSE(window->Check().Loaded);
    EXPECT_EQ(window->findingsList->item(0)->text().toStdString(),
              "Line 4: error: Cannot open file gone.bmp.");
}

// Closing with unsaved changes asks: Cancel keeps the window and writes nothing, Save writes
// the level; with nothing unsaved it closes without asking.
TEST_F(EditorWindowTest, ClosingWithUnsavedChangesAsks) {
    Open("level1.txt");
    Click(window->field, {300, 60});
    EXPECT_FALSE(Close());
    EXPECT_EQ(asked, std::vector<std::string>{"level1.txt"});
    EXPECT_FALSE(TempDir::Read(At("level1.txt")));

    answer = LevelEditorWindow::Answer::Save;
    EXPECT_TRUE(Close());
    EXPECT_EQ(TempDir::Read(At("level1.txt")), WriteLevel(window->Editor().Document()));
    asked.clear();
    EXPECT_TRUE(Close());
    EXPECT_TRUE(asked.empty());
}

// F5 saves and starts our own program on the level; a level the game cannot play by itself
// says why and starts nothing.
TEST_F(EditorWindowTest, PlayInTheGameSavesAndStartsTheGame) {
    Open("level2.txt");
    window->PlayInGame();
    EXPECT_FALSE(window->isWindowModified());
    const QString file = QFileInfo(QString::fromStdString(At("level2.txt"))).absoluteFilePath();
    EXPECT_EQ(started,
              std::vector<std::string>{
                  (QCoreApplication::applicationFilePath() + " --play " + file).toStdString()});
    EXPECT_TRUE(errors.empty());

    started.clear();
    Open("mine.txt");
    window->PlayInGame();
    EXPECT_TRUE(TempDir::Read(At("mine.txt"))); // saved first, all the same
    EXPECT_TRUE(started.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Cannot play mine.txt in the game: the game plays only levels named "
                         "level<N>.txt, such as level11.txt.");
}

// A file the editor cannot read opens with the reason shown and nothing to edit, and is left
// as it was.
TEST_F(EditorWindowTest, UnreadableFileShowsWhyAndIsLeftAlone) {
    const std::string text = "field.bmp\nthree\nfood.bmp\n";
    TempDir::Write(At("level1.txt"), text);
    Open("level1.txt");
    EXPECT_EQ(
        window->note->text().toStdString().rfind("Line 2: Invalid numeric input: \"three\".", 0),
        0u);
    EXPECT_FALSE(window->enemiesGroup->isEnabled());
    EXPECT_FALSE(window->actionSave->isEnabled());
    Click(window->field, {100, 100});
    EXPECT_TRUE(window->Editor().Document().Enemies.empty());
    EXPECT_TRUE(Close());
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(TempDir::Read(At("level1.txt")), text);
}

// A read-only file is left alone and a copy under another name offered; the editor goes on
// with the copy.
TEST_F(EditorWindowTest, ReadOnlyFileOffersACopy) {
    LevelText{"field.bmp", 3, {{20, 20, 135, 2}}}.Write(At("level1.txt"));
    const std::string before = *TempDir::Read(At("level1.txt"));
    ASSERT_EQ(::chmod(At("level1.txt").c_str(), 0444), 0);
    Open("level1.txt");
    window->foodCountBox->setValue(5);
    saveName = QString::fromStdString(At("level2.txt"));
    EXPECT_TRUE(window->Save());
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed[0], At("level1.txt") + " is read-only: save your level under another "
                                               "name. [Save &As...]");
    EXPECT_EQ(TempDir::Read(At("level1.txt")), before);
    EXPECT_EQ(TempDir::Read(At("level2.txt")), WriteLevel(window->Editor().Document()));
    EXPECT_EQ(window->windowTitle(), "level2.txt[*] - Kryolana level editor");
}

// A file another program changed is replaced only when the author agrees.
TEST_F(EditorWindowTest, FileChangedOnDiskIsReplacedOnlyWhenAgreed) {
    LevelText{"field.bmp", 3, {{20, 20, 135, 2}}}.Write(At("level1.txt"));
    Open("level1.txt");
    window->foodCountBox->setValue(5);
    TempDir::Write(At("level1.txt"), "theirs");
    agree = false;
    EXPECT_FALSE(window->Save());
    EXPECT_EQ(TempDir::Read(At("level1.txt")), "theirs");
    EXPECT_TRUE(window->isWindowModified());
    agree = true;
    EXPECT_TRUE(window->Save());
    EXPECT_EQ(TempDir::Read(At("level1.txt")), WriteLevel(window->Editor().Document()));
    ASSERT_EQ(confirmed.size(), 2u);
    EXPECT_NE(confirmed[1].find("changed on disk"), std::string::npos) << confirmed[1];
    EXPECT_TRUE(errors.empty());
}

// Markup in a level or in a file's name is shown as the characters it is made of, in the
// note above the field and in the boxes that ask.
TEST_F(EditorWindowTest, LevelTextAndFileNamesShowAsPlainText) {
    TempDir::Write(At("<img src=field.bmp>.txt"), "field.bmp\n<h2>three</h2>\n");
    window = std::make_unique<LevelEditorWindow>(At("<img src=field.bmp>.txt"));
    EXPECT_EQ(window->note->textFormat(), Qt::PlainText);
    EXPECT_NE(window->note->text().indexOf("\"<h2>three</h2>\""), -1)
        << window->note->text().toStdString();

    // The window's own box, not the test's stand-in.
    window = std::make_unique<LevelEditorWindow>(At("<b>level1<b>.txt"));
    window->foodCountBox->setValue(5);
    Qt::TextFormat format = Qt::RichText;
    QString shown;
    // The box is answered as soon as it shows.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                format = box->textFormat();
                shown = box->text();
                box->reject();
            }
        }
    });
    answerer.start(10);
    EXPECT_FALSE(Close());
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown.toStdString(), "Save the changes to <b>level1<b>.txt?");
}

// A level named in a folder that does not exist: the window offers to make the folder a
// level set from the game's files, and then the level saves and plays at once.
TEST_F(EditorWindowTest, MissingFolderBecomesASetThatPlays) {
    window =
        std::make_unique<LevelEditorWindow>(At("mylevels/level1.txt"), nullptr, KRYOLANA_DATA_DIR);
    window->Confirm = [this](const QString& Text, const QString& Action) {
        confirmed.push_back(Text.toStdString() + " [" + Action.toStdString() + "]");
        return agree;
    };
    window->StartGame = [this](const QString& Program, const QStringList& Arguments) {
        started.push_back(Program.toStdString() + " " + Arguments.join(' ').toStdString());
        return true;
    };
    EXPECT_FALSE(window->Editor().Editable());
    EXPECT_EQ(window->field->Note().toStdString(), "There is no folder for this level yet.");
    QCoreApplication::processEvents(); // the offer comes once the window is up
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed[0].rfind(
                  "There is no folder " + At("mylevels") + ". Make it a new level set?", 0),
              0u)
        << confirmed[0];
    ASSERT_TRUE(window->Editor().Editable()) << window->Editor().OpenFailure().Composed();
    EXPECT_TRUE(window->actionSave->isEnabled());
    window->PlayInGame();
    EXPECT_TRUE(TempDir::Read(At("mylevels/level1.txt")));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_NE(started[0].find("--play"), std::string::npos);
}

// An imported picture arrives whole in the level's folder, the very bytes read and checked; a
// file already there under its name is never replaced, and what is not a picture stays out.
TEST_F(EditorWindowTest, ImportCopiesThePictureItCheckedAndReplacesNothing) {
    const TempDir elsewhere{TempDir::Aside{}};
    WriteBmp24((elsewhere.Path() / "ice.bmp").string(), 7, 3, IntroBack);
    elsewhere.Put("back1.bmp", "an author's own file of this name");
    elsewhere.Put("note.bmp", "not a picture");
    const std::string back1 = *TempDir::Read(At("back1.bmp"));
    LevelText{"field.bmp", 0, {}}.Write(At("level1.txt"));
    Open("level1.txt");
    QString chosen;
    window->ChooseFile = [&chosen](const QString&, const QString&) { return chosen; };
    for (const char* name : {"ice.bmp", "back1.bmp", "note.bmp"}) {
        chosen = QString::fromStdString((elsewhere.Path() / name).string());
        window->ImportPicture();
    }
    EXPECT_EQ(TempDir::Read(At("ice.bmp")), TempDir::Read(elsewhere.Path() / "ice.bmp"));
    EXPECT_EQ(TempDir::Read(At("back1.bmp")), back1);
    EXPECT_FALSE(TempDir::Read(At("note.bmp")));
    ASSERT_EQ(errors.size(), 2u);
}
