// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a set of levels in the window: a folder or a pack plays from its intro and the
// title names it; one that cannot start, or a hostile pack, says why in a box and the set
// played so far goes on.

#include "platform/PackFile.h"
#include "tests/support/ZipFile.h"
#include "tests/ui/UiFixture.h"
#include "ui/GameSettings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <filesystem>

namespace {

// A set in a folder of its own: the intro of the set in From, in another colour.
void WriteOtherSet(const TempDir& Folder, const TempDir& From) {
    for (const char* name :
         {"player.bmp", "enemy.bmp", "food.bmp", "cas1.bmp", "cas2.bmp", "cas3.bmp"}) {
        Folder.Put(name, *TempDir::Read(From.Path() / name));
    }
    Folder.Put("other.bmp", SolidBmp24(40, 40, 0x00102030));
    Folder.Put("level0.txt", LevelText{"other.bmp", 0, {{10, 10, 90, 5}}}.Contents());
}

// Opens the Levels... menu by its button and picks the item of the set at Where, as the
// player does with the keys. What comes back is the set the menu marked as being played.
QString PickFromLevelsMenu(TForm1& Form, const QString& Where) {
    QString marked;
    bool picked = false;
    QTimer picker; // until the menu is up; a menu without the item is closed, not left open
    QObject::connect(&picker, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || picked) {
            return;
        }
        picked = true;
        QAction* item = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isChecked()) {
                marked = action->data().toString();
            }
            if (action->data().toString() == Where) {
                item = action;
            }
        }
        if (!item) {
            ADD_FAILURE() << "no item for " << Where.toStdString();
            menu->close();
            return;
        }
        menu->setActiveAction(item);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &enter);
    });
    picker.start(10);
    Form.LevelSets->click();
    EXPECT_TRUE(picked) << "the menu never came up";
    return marked;
}

} // namespace

// The menu offers the sets played before: one picked plays from its intro under its name; one
// that has lost its intro since says why in the game's box, and the set played goes on.
TEST_F(FormTest, TheLevelsMenuPlaysARememberedSetOrSaysWhyItCannot) {
    WritePictures();
    WriteLevel("level0.txt", "back0.bmp", 0, {{10, 10, 90, 5}});
    const TempDir other{TempDir::Aside{}};
    WriteOtherSet(other, dir);
    const TempDir broken{TempDir::Aside{}};
    broken.Put("level1.txt", LevelText{"back1.bmp", 0, {}}.Contents());
    const QString otherPlace = QString::fromStdString(other.Path().string());
    const QString brokenPlace = QString::fromStdString(broken.Path().string());
    {
        GameSettings remembered;
        remembered.AddRecentSet(brokenPlace);
        remembered.AddRecentSet(otherPlace);
    }
    MakeForm();
    form->show();

    // The set the window started on is played before, and marked.
    EXPECT_EQ(PickFromLevelsMenu(*form, otherPlace), QString::fromStdString(dir.Path().string()));
    EXPECT_TRUE(boxes->shown.empty());
    EXPECT_EQ(form->Levels().Where(), other.Path().string());
    EXPECT_EQ(form->windowTitle().toStdString(), "Kryolana - " + other.Path().filename().string());
    EXPECT_EQ(Game->Phase, phase::Intro);
    EXPECT_EQ(Game->Background->Pixels(0, 0), 0x00102030u);

    EXPECT_EQ(PickFromLevelsMenu(*form, brokenPlace), otherPlace); // marked as played
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_TRUE(boxes->shown[0].error);
    EXPECT_EQ(boxes->shown[0].text,
              brokenPlace.toStdString() +
                  " holds no level0.txt, the intro a set of levels starts with, so it cannot be "
                  "played. The levels played so far go on.");
    EXPECT_EQ(form->Levels().Where(), other.Path().string());
    EXPECT_EQ(form->windowTitle().toStdString(), "Kryolana - " + other.Path().filename().string());
    EXPECT_EQ(Game->Background->Pixels(0, 0), 0x00102030u);
    const std::int32_t x = Game->Enemies[0]->X;
    form->Timer1Timer();
    EXPECT_EQ(Game->Enemies[0]->X, x + 5);
}

TEST_F(FormTest, AChosenFolderPlaysFromItsIntroUnderItsName) {
    MakeIntroForm();
    const TempDir other{TempDir::Aside{}};
    WriteOtherSet(other, dir);
    const QString where = QString::fromStdString((other.Path()).string());
    ASSERT_TRUE(form->PlayLevels(where));
    EXPECT_TRUE(boxes->shown.empty());
    EXPECT_EQ(form->Levels().Where(), other.Path().string());
    EXPECT_EQ(form->windowTitle().toStdString(), "Kryolana - " + other.Path().filename().string());
    EXPECT_EQ(Game->Phase, phase::Intro);
    EXPECT_EQ(Game->Background->Pixels(0, 0), 0x00102030u);
    EXPECT_EQ(GameSettings().RecentSets().front(), where);
}

TEST_F(FormTest, ASetThatCannotStartSaysWhyAndTheSetPlayedGoesOn) {
    MakeIntroForm();
    const TempDir other{TempDir::Aside{}};
    other.Put("level1.txt", "no intro beside it\n");
    ZipEntry bomb{"back.bmp", std::string(500, 'x'), 8};
    bomb.Size = 4u << 20;
    const std::string bombPack = other.Put("bomb.kryolana", ZipBytes({{"level0.txt", "x"}, bomb}));
    const std::string climbing =
        other.Put("climb.kryolana", ZipBytes({{"level0.txt", "x"}, {"../../evil.bmp", "x"}}));
    const std::string cut =
        other.Put("cut.kryolana", ZipBytes({{"level0.txt", "x"}}).substr(0, 30));
    struct Case {
        std::string where;
        std::string why;
    };
    const Case cases[] = {
        {other.Path().string(), other.Path().string() +
                                    " holds no level0.txt, the intro a set of levels starts with, "
                                    "so it cannot be played."},
        {bombPack, "The pack " + bombPack +
                       " cannot be played: its entry back.bmp unpacks to more than 1000 times "
                       "its packed size, as a zip bomb does."},
        {climbing, "The pack " + climbing +
                       " cannot be played: its entry ../../evil.bmp is named outside the pack."},
        {cut, "The pack " + cut + " cannot be played: it is not a pack that can be read"},
        {other.Path().string() + "/none", "There is no " + other.Path().string() + "/none."},
    };
    for (const Case& c : cases) {
        boxes->shown.clear();
        EXPECT_FALSE(form->PlayLevels(QString::fromStdString(c.where))) << c.where;
        ASSERT_EQ(boxes->shown.size(), 1u) << c.where;
        EXPECT_TRUE(boxes->shown[0].error);
        EXPECT_TRUE(boxes->shown[0].text.starts_with(c.why)) << boxes->shown[0].text;
        EXPECT_TRUE(boxes->shown[0].text.ends_with("The levels played so far go on."));
        EXPECT_EQ(form->Levels().Where(), dir.Path().string());
        EXPECT_EQ(form->windowTitle(), SetTitle());
    }
    // The intro of the set played goes on.
    const std::int32_t x = Game->Enemies[0]->X;
    form->Timer1Timer();
    EXPECT_EQ(Game->Enemies[0]->X, x + 5);
}

TEST_F(FormTest, APackWhoseEntryIsDamagedFailsOnlyWhereTheGameMeetsIt) {
    MakeIntroForm();
    WriteLevel("level1.txt", "back1.bmp", 1, {});
    const TempDir other{TempDir::Aside{}};
    std::vector<std::pair<std::string, std::string>> files;
    for (const char* name : {"level0.txt", "level1.txt", "back0.bmp", "player.bmp", "enemy.bmp",
                             "food.bmp", "cas1.bmp", "cas2.bmp", "cas3.bmp"}) {
        files.emplace_back(name, *TempDir::Read(dir.Path() / name));
    }
    files.emplace_back("back1.bmp", std::string(4000, 'b')); // packs small, damaged below
    const std::string pack = (other.Path() / "set.kryolana").string();
    WritePack(pack, files);
    std::string bytes = *TempDir::Read(pack);
    const std::size_t name = bytes.find("back1.bmp");
    const std::size_t extra = std::size_t(std::uint8_t(bytes[name - 2])) |
                              std::size_t(std::uint8_t(bytes[name - 1])) << 8;
    bytes[name + 9 + extra + 1] = char(bytes[name + 9 + extra + 1] ^ 0x5A);
    other.Put("set.kryolana", bytes);

    ASSERT_TRUE(form->PlayLevels(QString::fromStdString(pack)));
    EXPECT_EQ(form->windowTitle(), "Kryolana - set");
    EXPECT_TRUE(boxes->shown.empty());
    form->NewGameClick();
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_TRUE(boxes->shown[0].error);
    EXPECT_EQ(boxes->shown[0].text, "Stream read error.");
    form->Timer1Timer(); // the game goes on, as after any level that fails to load
}
