// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's File menu packs the author's set into one file to share, as `kryolana --pack`
// does: the level being edited is saved first, and a set that would not play leaves any pack
// already there as it was.

#include "ui/editor/LevelEditorWindow.h"

#include "engine/LevelSet.h"
#include "engine/LevelSetCheck.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class EditorPackTest : public ::testing::Test {
protected:
    // A new set made from the game's files, with a first level of one enemy not yet saved.
    EditorPackTest() {
        window =
            std::make_unique<LevelEditorWindow>(folder + "/level1.txt", nullptr, KRYOLANA_DATA_DIR);
        window->Confirm = [](const QString&, const QString&) { return true; };
        window->ShowError = [this](const QString& Text) { errors.push_back(Text.toStdString()); };
        window->ShowDone = [this](const QString& Text) { done.push_back(Text.toStdString()); };
        window->ChoosePackName = [this](const QString& Suggested) {
            suggested = Suggested.toStdString();
            return QFile::decodeName(QByteArray::fromStdString(packName));
        };
        QCoreApplication::processEvents(); // the offer to make the set comes once it is up
        window->AddEnemy();
    }

    const TempDir temp{TempDir::Aside{}};
    const std::string folder = (temp.Path() / "icefall").string();
    std::string packName = (temp.Path() / "shared.kryolana").string();
    std::unique_ptr<LevelEditorWindow> window;
    std::vector<std::string> errors, done;
    std::string suggested;
};

TEST_F(EditorPackTest, PacksTheSetWithTheLevelJustEdited) {
    ASSERT_TRUE(window->Editor().Modified());
    QAction* pack = nullptr;
    for (QAction* action : window->fileMenu->actions()) {
        pack = action->text() == "Pac&k level set..." ? action : pack;
    }
    ASSERT_NE(pack, nullptr);
    pack->trigger();

    EXPECT_EQ(suggested, folder + ".kryolana");
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].rfind("1 level", 0), 0u) << done[0]; // "level(s)" with no translation
    EXPECT_NE(done[0].find("packed into " + packName), std::string::npos) << done[0];
    EXPECT_FALSE(window->Editor().Modified());
    // The pack holds the level as it stands in the editor, and plays without the folder.
    std::filesystem::remove_all(folder);
    const LevelSet shared = LevelSet::At(packName);
    const LevelSetCheck check = CheckLevelSet(shared);
    EXPECT_EQ(check.ErrorCount(), 0);
    EXPECT_EQ(check.Chain, 1);
    EXPECT_EQ(shared.ReadLevel("level1.txt").Document.Enemies.size(), 1u);
    // Nothing but the pack was left beside it.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(temp.Path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"shared.kryolana"});
}

TEST_F(EditorPackTest, NameWithoutTheExtensionGetsIt) {
    packName = (temp.Path() / "shared").string();
    window->PackSet();
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(std::filesystem::is_regular_file(temp.Path() / "shared.kryolana"));
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "shared"));
}

// A set that would not play says why, and the pack already there is kept as it was.
TEST_F(EditorPackTest, SetThatWouldNotPlayLeavesThePackAsItWas) {
    temp.Put("shared.kryolana", "the pack shared last week");
    window->Save();
    std::filesystem::remove(std::filesystem::path(folder) / "level0.txt");
    window->PackSet();
    EXPECT_TRUE(done.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("The level set would not play, so it is not packed:\n", 0), 0u)
        << errors[0];
    EXPECT_NE(errors[0].find("level0.txt"), std::string::npos) << errors[0];
    EXPECT_EQ(TempDir::Read(temp.Path() / "shared.kryolana"), "the pack shared last week");
}

TEST_F(EditorPackTest, NoNameChosenPacksNothing) {
    packName.clear();
    window->PackSet();
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(done.empty());
    EXPECT_FALSE(std::filesystem::exists(folder + ".kryolana"));
}

} // namespace
