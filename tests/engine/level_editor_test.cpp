// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LevelEditor.h"

#include "engine/LevelCheck.h"
#include "engine/LevelDocument.h"
#include "engine/LevelPreview.h"
#include "platform/TCanvas.h"
#include "platform/TColor.h"
#include "tests/support/BmpFile.h"
#include "tests/support/LevelText.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr TColor Key = 0x00FF00FF;
constexpr TColor Blue = 0x00FF0000;
constexpr TColor Red = 0x000000FF;

// A sprite with a ground of the transparent colour round a figure, as an author draws one.
std::string Sprite(int Side, TColor Colour) {
    std::vector<TColor> pixels(std::size_t(Side) * Side, Key);
    for (int y = 2; y < Side - 2; ++y) {
        for (int x = 2; x < Side - 2; ++x) {
            pixels[std::size_t(y) * Side + x] = Colour;
        }
    }
    return Bmp24(Side, Side, pixels);
}

// A folder of its own for one test, its files named by whole paths, as the editor's window
// hands the editor a file.
struct Folder {
    TempDir dir{TempDir::Aside{}};
    std::string operator()(const std::string& Name) const { return (dir.Path() / Name).string(); }
    std::string Path() const { return dir.Path().string(); }
};

void WritePictures(const Folder& At) {
    WriteBmp24(At("ice.bmp"), 400, 400, Blue);
    TempDir::Write(At("fish.bmp"), Sprite(20, Red));
    TempDir::Write(At("penguin.bmp"), Sprite(20, Red));
    TempDir::Write(At("snowball.bmp"), Sprite(20, Red));
    for (const char* countdown : {"cas1.bmp", "cas2.bmp", "cas3.bmp"}) {
        TempDir::Write(At(countdown), Sprite(40, Red));
    }
}

const LevelText Plain{
    "ice.bmp",     5, {{24, 40, 135, 2}, {330, 150, 250, 3}}, "fish.bmp", "penguin.bmp",
    "snowball.bmp"};

std::string Bytes(const std::string& Name) {
    return TempDir::Read(Name).value_or("<unreadable>");
}

} // namespace

// Each kind of edit, then undo back to the file's level one step at a time and redo forward
// again: every state on the way comes back exactly, the selection with it.
TEST(LevelEditor, EveryEditUndoesAndRedoes) {
    Folder at;
    WritePictures(at);
    Plain.Write(at("level1.txt"));
    LevelEditor editor(at("level1.txt"));
    ASSERT_TRUE(editor.Editable()) << editor.OpenFailure().Composed();
    EXPECT_FALSE(editor.Modified());

    const std::vector<std::function<void()>> edits = {
        [&] { editor.AddEnemy(100, 120); },
        [&] { editor.MoveEnemy(0, 50, 60); },
        [&] { editor.TurnEnemy(2, 45); },
        [&] { editor.SetSpeed(1, 4); },
        [&] { editor.DeleteEnemy(0); },
        [&] { editor.SetPicture(PictureRole::Enemy, "fish.bmp"); },
        [&] { editor.SetFoodCount(12); },
    };
    std::vector<LevelDocument> documents{editor.Document()};
    std::vector<std::optional<std::size_t>> selections{editor.Selection()};
    for (const auto& edit : edits) {
        edit();
        documents.push_back(editor.Document());
        selections.push_back(editor.Selection());
    }
    const LevelDocument& last = documents.back();
    ASSERT_EQ(last.Enemies.size(), 2u);
    EXPECT_EQ(last.Enemies[0], (LevelEnemy{330, 150, 250, 4}));
    EXPECT_EQ(last.Enemies[1], (LevelEnemy{100, 120, 45, 2}));
    EXPECT_EQ(last.Enemy, "fish.bmp");
    EXPECT_EQ(last.FoodCount, 12);
    EXPECT_EQ(editor.Selection(), 0u); // the enemy that took the deleted one's place

    for (std::size_t step = edits.size(); step-- > 0;) {
        ASSERT_TRUE(editor.CanUndo());
        editor.Undo();
        EXPECT_EQ(editor.Document(), documents[step]) << "after undoing edit " << step;
        EXPECT_EQ(editor.Selection(), selections[step]) << "after undoing edit " << step;
    }
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_FALSE(editor.Modified());
    for (std::size_t step = 1; step <= edits.size(); ++step) {
        ASSERT_TRUE(editor.CanRedo());
        editor.Redo();
        EXPECT_EQ(editor.Document(), documents[step]) << "after redoing edit " << step;
        EXPECT_EQ(editor.Selection(), selections[step]) << "after redoing edit " << step;
    }
    EXPECT_FALSE(editor.CanRedo());
    EXPECT_TRUE(editor.Modified());
}

// A drag is one step, however many moves it makes; one that moves nothing is none; a new
// edit after an undo drops what could have been redone.
TEST(LevelEditor, GestureIsOneStepAndNewEditDropsRedo) {
    Folder at;
    WritePictures(at);
    Plain.Write(at("level1.txt"));
    LevelEditor editor(at("level1.txt"));

    editor.BeginGesture();
    for (int x = 25; x <= 35; ++x) {
        editor.MoveEnemy(0, x, 40);
    }
    editor.EndGesture();
    editor.BeginGesture();
    editor.MoveEnemy(1, 330, 150); // where it stands already
    editor.EndGesture();
    EXPECT_EQ(editor.Document().Enemies[0].X, 35);
    editor.Undo();
    EXPECT_EQ(editor.Document().Enemies[0].X, 24);
    EXPECT_FALSE(editor.CanUndo());

    editor.TurnEnemy(1, 200);
    EXPECT_FALSE(editor.CanRedo());
}

// A new enemy flies like the selected one, so that a row of them is quick to make.
TEST(LevelEditor, NewEnemyFliesLikeTheSelectedOne) {
    Folder at;
    WritePictures(at);
    Plain.Write(at("level1.txt"));
    LevelEditor editor(at("level1.txt"));
    EXPECT_EQ(editor.AddEnemy(10, 10), 2u);
    EXPECT_EQ(editor.Document().Enemies[2], (LevelEnemy{10, 10, NewEnemyAngle, NewEnemySpeed}));
    editor.Select(1);
    editor.AddEnemy(20, 20);
    EXPECT_EQ(editor.Document().Enemies[3], (LevelEnemy{20, 20, 250, 3}));
    EXPECT_EQ(editor.Selection(), 3u);
    EXPECT_THROW(editor.Select(4), std::out_of_range);
    EXPECT_THROW(editor.MoveEnemy(4, 0, 0), std::out_of_range);
}

// Saving writes what the level writer writes, and the level is unmodified until the next
// edit; a file that already has that form comes back byte for byte.
TEST(LevelEditor, SaveWritesTheWritersTextAndClearsModified) {
    Folder at;
    WritePictures(at);
    Plain.Write(at("level1.txt"));
    const std::string before = Bytes(at("level1.txt"));
    {
        LevelEditor editor(at("level1.txt"));
        EXPECT_TRUE(editor.OpenNote().Template.empty()) << editor.OpenNote().Composed();
        editor.Save();
        EXPECT_EQ(Bytes(at("level1.txt")), before);
        editor.TurnEnemy(0, 100);
        EXPECT_TRUE(editor.Modified());
        editor.Save();
        EXPECT_FALSE(editor.Modified());
        EXPECT_EQ(Bytes(at("level1.txt")), WriteLevel(editor.Document()));
    }
    LevelEditor again(at("level1.txt"));
    EXPECT_EQ(again.Document().Enemies[0].Angle, 100);
    // Nothing is left behind beside it.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(at.Path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& N) { return N.find("saving") != N.npos; }),
              0);
}

// Our own levels, opened and saved, are the same bytes.
TEST(LevelEditor, ShippedLevelsSaveUnchanged) {
    Folder at;
    int levels = 0;
    for (const auto& entry : fs::directory_iterator(KRYOLANA_DATA_DIR)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("level") || !name.ends_with(".txt")) {
            continue;
        }
        ++levels;
        fs::copy_file(entry.path(), at(name));
        LevelEditor editor(at(name));
        ASSERT_TRUE(editor.Editable()) << name << ": " << editor.OpenFailure().Composed();
        editor.Save();
        EXPECT_EQ(Bytes(at(name)), TempDir::Read(entry.path())) << name;
    }
    EXPECT_GT(levels, 0);
}

// A file written by hand, with notes and CR LF line ends, reads as ever, and the author is
// told that saving writes it afresh.
TEST(LevelEditor, HandWrittenFileIsToldItWillBeRewritten) {
    Folder at;
    WritePictures(at);
    TempDir::Write(at("level1.txt"),
                   "ice.bmp\r\n5 pieces\r\nfish.bmp\r\npenguin.bmp\r\nsnowball.bmp"
                   "\r\n1\r\n24 40 135 2 the first\r\n");
    LevelEditor editor(at("level1.txt"));
    ASSERT_TRUE(editor.Editable());
    EXPECT_NE(editor.OpenNote().Composed().find("afresh"), std::string::npos)
        << editor.OpenNote().Composed();
    EXPECT_EQ(editor.Document().Enemies, (std::vector<LevelEnemy>{{24, 40, 135, 2}}));
}

// A file that does not read opens with the reason and its line, cannot be edited or saved,
// and keeps every byte.
TEST(LevelEditor, UnreadableFileOpensWithTheReasonAndIsNeverWritten) {
    Folder at;
    WritePictures(at);
    const std::string text = "ice.bmp\n5\nfish.bmp\npenguin.bmp\nsnowball.bmp\n1\n24 4O 135 2\n";
    TempDir::Write(at("level1.txt"), text);
    LevelEditor editor(at("level1.txt"));
    EXPECT_FALSE(editor.Editable());
    EXPECT_EQ(editor.OpenFailure().Composed().rfind("Line 7: Invalid numeric input: \"4O\".", 0),
              0u)
        << editor.OpenFailure().Composed();
    EXPECT_FALSE(editor.Modified());
    EXPECT_THROW(editor.AddEnemy(1, 1), std::logic_error);
    EXPECT_THROW(editor.Save(), Exception);
    EXPECT_EQ(Bytes(at("level1.txt")), text);

    LevelEditor folder(at("nowhere/level1.txt"));
    EXPECT_EQ(folder.OpenFailure().Composed(), "There is no folder " + at("nowhere") + ".");
}

// A save that fails says why and leaves the editor on its file, with its changes unsaved.
TEST(LevelEditor, FailedSaveAsKeepsTheFileAndTheChanges) {
    Folder at;
    WritePictures(at);
    Plain.Write(at("level1.txt"));
    LevelEditor editor(at("level1.txt"));
    editor.SetFoodCount(9);
    try {
        editor.SaveAs(at("nowhere/level2.txt"));
        FAIL() << "saved into a folder that does not exist";
    } catch (const Exception& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot write " + at("nowhere/level2.txt") + ": No such file or directory");
    }
    EXPECT_EQ(editor.FileName(), at("level1.txt"));
    EXPECT_TRUE(editor.Modified());
    editor.SaveAs(at("level2.txt"));
    EXPECT_EQ(editor.FileName(), at("level2.txt"));
    EXPECT_FALSE(editor.Modified());
    EXPECT_EQ(Bytes(at("level1.txt")), Plain.Contents());
}

// What the author may not or would not want replaced is refused before anything is written,
// and the file keeps every byte: a read-only file, another user's, a pipe planted where the
// level is to be saved. A file made read-only is refused even for root, who could write it.
TEST(LevelEditor, SaveRefusesFilesThatAreNotTheAuthorsToReplace) {
    using Reason = SaveRefused::Reason;
    struct Case {
        const char* name;
        std::function<void(LevelEditor&)> arrange;
        Reason reason;
    };
    const Case cases[] = {
        {"read-only", [](LevelEditor& E) { fs::permissions(E.FileName(), fs::perms(0444)); },
         Reason::ReadOnly},
        {"another user's", [](LevelEditor& E) { E.User += 1; }, Reason::Foreign},
        {"a pipe",
         [](LevelEditor& E) {
             fs::remove(E.FileName());
             ASSERT_EQ(::mkfifo(E.FileName().c_str(), 0644), 0);
         },
         Reason::NotAFile},
    };
    for (const Case& c : cases) {
        Folder at;
        WritePictures(at);
        Plain.Write(at("level1.txt"));
        LevelEditor editor(at("level1.txt"));
        editor.SetFoodCount(9);
        c.arrange(editor);
        try {
            editor.Save();
            ADD_FAILURE() << c.name << ": saved";
        } catch (const SaveRefused& refusal) {
            EXPECT_EQ(refusal.Why, c.reason) << c.name << ": " << refusal.what();
            EXPECT_NE(std::string(refusal.what()).find("level1.txt"), std::string::npos);
        }
        EXPECT_TRUE(editor.Modified()) << c.name;
        if (c.reason != Reason::NotAFile) {
            EXPECT_EQ(Bytes(at("level1.txt")), Plain.Contents()) << c.name;
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(at.Path()), fs::directory_iterator()), 8)
            << c.name << ": something was left beside the level";
    }
}

// A saved file keeps its permissions, its owner and group (root may keep them), and a link
// keeps pointing at the file it names, which is the one rewritten.
TEST(LevelEditor, SaveKeepsModeOwnerGroupAndLinks) {
    Folder at;
    WritePictures(at);
    fs::create_directory(at("real"));
    Plain.Write(at("real/level1.txt"));
    fs::create_symlink("real/level1.txt", at("level1.txt")); // relative to the link's folder
    ASSERT_EQ(::chmod(at("real/level1.txt").c_str(), 0640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(at("real/level1.txt").c_str(), 4321, 5432), 0);
    }
    LevelEditor editor(at("level1.txt"));
    if (root) {
        editor.User = 4321;
    }
    editor.SetFoodCount(9);
    editor.Save();
    EXPECT_TRUE(fs::is_symlink(at("level1.txt")));
    EXPECT_EQ(Bytes(at("real/level1.txt")), WriteLevel(editor.Document()));
    struct stat status {};
    ASSERT_EQ(::stat(at("real/level1.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(status.st_uid, 4321u);
        EXPECT_EQ(status.st_gid, 5432u);
    }
}

// The new text is written under a name of its own, made afresh: a pipe planted under the name
// a save once used is never opened (opening it would wait for a writer for ever), and stays.
TEST(LevelEditor, SaveNeverOpensWhatIsPlantedBesideTheFile) {
    Folder at;
    WritePictures(at);
    Plain.Write(at("level1.txt"));
    const std::string planted = at(".level1.txt." + std::to_string(::getpid()) + ".saving");
    ASSERT_EQ(::mkfifo(planted.c_str(), 0666), 0);
    fs::create_symlink("level1.txt", at(".level1.txt.saving.XXXXXX"));
    LevelEditor editor(at("level1.txt"));
    editor.SetFoodCount(9);
    editor.Save();
    editor.SetFoodCount(10);
    editor.Save();
    EXPECT_EQ(Bytes(at("level1.txt")), WriteLevel(editor.Document()));
    EXPECT_EQ(fs::status(planted).type(), fs::file_type::fifo);
}

// What another program wrote since the editor read the file, or since it last saved it, is
// not replaced unless the author says so; a file that appeared where a new level was to go
// likewise. A file removed meanwhile is simply written again.
TEST(LevelEditor, SaveAsksBeforeReplacingChangesMadeOnDisk) {
    Folder at;
    WritePictures(at);
    Plain.Write(at("level1.txt"));
    LevelEditor editor(at("level1.txt"));
    editor.SetFoodCount(9);
    editor.Save(); // no one else wrote: saved
    editor.SetFoodCount(10);
    TempDir::Write(at("level1.txt"), "theirs");
    EXPECT_THROW(
        {
            try {
                editor.Save();
            } catch (const SaveRefused& refusal) {
                EXPECT_EQ(refusal.Why, SaveRefused::Reason::Changed);
                throw;
            }
        },
        SaveRefused);
    EXPECT_EQ(Bytes(at("level1.txt")), "theirs");
    editor.Save(LevelEditor::OnDiskChanges::Overwrite);
    EXPECT_EQ(Bytes(at("level1.txt")), WriteLevel(editor.Document()));

    fs::remove(at("level1.txt"));
    editor.SetFoodCount(11);
    editor.Save();
    EXPECT_EQ(Bytes(at("level1.txt")), WriteLevel(editor.Document()));

    LevelEditor fresh(at("level2.txt"));
    TempDir::Write(at("level2.txt"), "made meanwhile");
    EXPECT_THROW(fresh.Save(), SaveRefused);
    EXPECT_EQ(Bytes(at("level2.txt")), "made meanwhile");
}

// From a folder that does not exist to a set the game plays: the game's intro, countdown,
// sounds and pictures are copied in, and the first level takes the pictures the game's own
// first level gives each role; saved at once, the check accepts it and the game can play it.
TEST(LevelEditor, NewLevelSetPlaysAtOnce) {
    Folder at;
    const std::string game = KRYOLANA_DATA_DIR;
    EXPECT_FALSE(LevelEditor(at("mine/levels/level1.txt"), game).Editable());
    MakeLevelSet(at("mine/levels"), game);
    for (const char* file : {"level0.txt", "cas1.bmp", "cas3.bmp", "win.wav"}) {
        EXPECT_EQ(Bytes(at(std::string("mine/levels/") + file)), TempDir::Read(game + "/" + file))
            << file;
    }
    EXPECT_FALSE(fs::exists(at("mine/levels/level1.txt")));
    LevelEditor editor(at("mine/levels/level1.txt"), game);
    ASSERT_TRUE(editor.Editable()) << editor.OpenFailure().Composed();
    const LevelDocument first = ReadLevelFile(game + "/level1.txt").Document;
    EXPECT_EQ(editor.Document().Background, first.Background);
    EXPECT_EQ(editor.Document().Food, first.Food);
    EXPECT_EQ(editor.Document().Player, first.Player);
    EXPECT_EQ(editor.Document().Enemy, first.Enemy);
    editor.Save();
    EXPECT_TRUE(CheckLevel(at("mine/levels/level1.txt")).Loaded);
    EXPECT_EQ(WhyNotPlayable(at("mine/levels/level1.txt")), "");

    // Made again over a set, it keeps the author's files.
    TempDir::Write(at("mine/levels/level0.txt"), "mine");
    MakeLevelSet(at("mine/levels"), game);
    EXPECT_EQ(Bytes(at("mine/levels/level0.txt")), "mine");
}

// The game's own levels open to be looked at and copied, never written.
TEST(LevelEditor, GamesOwnLevelsOpenReadOnly) {
    Folder at;
    const std::string game = KRYOLANA_DATA_DIR;
    const std::string before = Bytes(game + "/level1.txt");
    LevelEditor editor(game + "/level1.txt", game);
    ASSERT_TRUE(editor.Editable());
    EXPECT_NE(editor.OpenNote().Composed().find("save a copy"), std::string::npos)
        << editor.OpenNote().Composed();
    editor.SetFoodCount(1);
    try {
        editor.Save();
        ADD_FAILURE() << "the game's level was written";
    } catch (const SaveRefused& refusal) {
        EXPECT_EQ(refusal.Why, SaveRefused::Reason::ReadOnly);
    }
    EXPECT_THROW(editor.SaveAs(game + "/level99.txt"), SaveRefused);
    EXPECT_FALSE(fs::exists(game + "/level99.txt"));
    editor.SaveAs(at("level1.txt"));
    EXPECT_EQ(Bytes(game + "/level1.txt"), before);
    EXPECT_EQ(editor.Document().FoodCount, 1);
}

// The undo history keeps the latest steps within its memory, dropping the oldest.
TEST(LevelEditor, UndoHistoryIsBoundedAndKeepsTheLatestSteps) {
    Folder at;
    WritePictures(at);
    Plain.Write(at("level1.txt"));
    LevelEditor editor(at("level1.txt"));
    editor.UndoMemory = 10 * 1024;
    for (int count = 0; count < 300; ++count) {
        editor.SetFoodCount(count % 2 == 0 ? 100 + count : 100 - count % 50);
    }
    int steps = 0;
    const std::int32_t last = editor.Document().FoodCount;
    editor.Undo();
    ++steps;
    EXPECT_NE(editor.Document().FoodCount, last);
    while (editor.CanUndo()) {
        editor.Undo();
        ++steps;
    }
    EXPECT_GT(steps, 10);
    EXPECT_LT(steps, 300);
    while (editor.CanRedo()) {
        editor.Redo();
    }
    EXPECT_EQ(editor.Document().FoodCount, last);
}

// A new file takes a 400 by 400 picture as background and the small ones, but the
// countdown's, as sprites; saved at once, it is a level the check accepts.
TEST(LevelEditor, NewFileFromTheFolderPicturesPassesTheCheck) {
    Folder at;
    WritePictures(at);
    WriteBmp24(at("huge.bmp"), 500, 500, Blue);
    LevelEditor editor(at("level3.txt"));
    ASSERT_TRUE(editor.Editable());
    EXPECT_TRUE(editor.Modified());
    const LevelDocument& level = editor.Document();
    EXPECT_EQ(level.Background, "ice.bmp");
    EXPECT_EQ(level.Player, "fish.bmp");
    EXPECT_EQ(level.Food, "penguin.bmp");
    EXPECT_EQ(level.Enemy, "snowball.bmp");
    EXPECT_EQ(level.FoodCount, NewLevelFoodCount);
    EXPECT_FALSE(fs::exists(at("level3.txt"))); // nothing is written before Save
    editor.Save();
    const LevelCheckResult check = CheckLevel(at("level3.txt"));
    EXPECT_TRUE(check.Loaded) << check.Failure.Text.Composed();
    EXPECT_TRUE(check.Warnings.empty()) << check.Warnings.front().Text.Composed();
}

// With levels in the folder, a new one takes the pictures of the last of them that loads.
TEST(LevelEditor, NewFileTakesThePicturesOfTheFoldersLastLevel) {
    Folder at;
    WritePictures(at);
    LevelText{"ice.bmp", 1, {}, "snowball.bmp", "fish.bmp", "penguin.bmp"}.Write(at("level2.txt"));
    LevelText{"ice.bmp", 1, {}, "gone.bmp"}.Write(at("level7.txt")); // a picture is missing
    LevelText{"ice.bmp", 1, {}}.Write(at("notes.txt"));
    LevelEditor editor(at("level8.txt"));
    EXPECT_EQ(editor.Document().Food, "snowball.bmp");
    EXPECT_EQ(editor.Document().Player, "fish.bmp");
    EXPECT_EQ(editor.Document().Enemy, "penguin.bmp");
    EXPECT_EQ(editor.OpenNote().Composed(), "A new level, with the pictures of level2.txt.");
    editor.Save(); // the level is no longer new: the note has had its say
    EXPECT_EQ(editor.OpenNote().Composed(), "");
}

TEST(LevelEditor, FolderWithoutPicturesSaysSo) {
    Folder at;
    LevelEditor editor(at("level1.txt"));
    EXPECT_TRUE(editor.Editable());
    EXPECT_EQ(editor.OpenNote().Composed().rfind("This folder holds no pictures", 0), 0u);
    EXPECT_FALSE(CheckLevel(editor.Document(), at.Path(), "level1.txt").Loaded);
}

// The check of a level in memory is the check of the file it saves as, and each finding
// about an enemy names it.
TEST(LevelEditor, CheckInMemoryIsTheCheckOfTheSavedFile) {
    Folder at;
    WritePictures(at);
    TempDir::Write(at("fish.bmp "), Sprite(20, Red));
    LevelText{"ice.bmp",
              2,
              {{24, 40, 90, 2}, {195, 195, 45, 2}, {40, 300, 135, 30}},
              "fish.bmp ",
              "penguin.bmp",
              "snowball.bmp"}
        .Write(at("level4.txt"));
    LevelEditor editor(at("level4.txt"));
    const LevelCheckResult inMemory = CheckLevel(editor.Document(), at.Path(), "level4.txt");
    const LevelCheckResult onDisk = CheckLevel(at("level4.txt"));
    ASSERT_TRUE(inMemory.Loaded);
    ASSERT_EQ(inMemory.Warnings.size(), onDisk.Warnings.size());
    std::vector<std::size_t> enemies;
    for (std::size_t i = 0; i < onDisk.Warnings.size(); ++i) {
        EXPECT_EQ(inMemory.Warnings[i].Line, onDisk.Warnings[i].Line);
        EXPECT_EQ(inMemory.Warnings[i].Text.Composed(), onDisk.Warnings[i].Text.Composed());
        enemies.push_back(inMemory.Warnings[i].Enemy);
    }
    EXPECT_EQ(enemies, (std::vector<std::size_t>{0, 1, 2, 3}));

    editor.SetPicture(PictureRole::Player, "gone.bmp");
    const LevelCheckResult missing = CheckLevel(editor.Document(), at.Path(), "level4.txt");
    EXPECT_FALSE(missing.Loaded);
    EXPECT_EQ(missing.Failure.Line, 4);
    EXPECT_EQ(missing.Failure.Text.Composed(), "Cannot open file gone.bmp.");
}

TEST(LevelEditor, WhyNotPlayable) {
    Folder at;
    fs::create_directory(at("set"));
    fs::create_directory(at("bare"));
    for (const char* name :
         {"set/level0.txt", "set/Level12.TXT", "set/mine.txt", "bare/level1.txt"}) {
        TempDir::Write(at(name), "");
    }
    struct Case {
        const char* file;
        const char* starts;
    };
    for (const Case& c : {Case{"set/Level12.TXT", ""}, Case{"set/level0.txt", ""},
                          Case{"set/mine.txt", "the game plays only levels named level<N>.txt"},
                          Case{"set/levelx.txt", "the game plays only levels named level<N>.txt"},
                          Case{"set/level5.txt", "no such level file"},
                          Case{"bare/level1.txt", "no level0.txt beside it"}}) {
        EXPECT_EQ(WhyNotPlayable(at(c.file)).Composed().rfind(c.starts, 0), 0u)
            << c.file << ": " << WhyNotPlayable(at(c.file)).Composed();
    }
}

// The preview flies the enemies by the game's own tick, bounces included, and leaves them
// where they were; Play's ticks and the rewind bring them back to their start.
TEST(LevelPreview, PathsAreTheGamesFlightAndLeaveTheEnemiesInPlace) {
    Folder at;
    WritePictures(at);
    LevelDocument level;
    level.Background = "ice.bmp";
    level.FoodCount = 5;
    level.Food = "fish.bmp";
    level.Player = "penguin.bmp";
    level.Enemy = "snowball.bmp";
    level.Enemies = {{372, 100, 90, 5}, {100, 3, 0, 5}};
    TCanvas canvas(400, 400);
    LevelPreview preview(&canvas);
    ASSERT_EQ(preview.Build(level, at.Path(), "level1.txt"), "");
    EXPECT_TRUE(preview.Record().Foods.empty());
    preview.Draw();
    EXPECT_EQ(canvas.Pixels(382, 110), Red);
    EXPECT_EQ(canvas.Pixels(210, 210), Red); // the player at its start

    const auto paths = preview.Paths(3);
    // Band 0..380: 377, then 382 folds to 378 with the heading reversed, then 373.
    EXPECT_EQ(*paths[0], (std::vector<FieldPoint>{{372, 100}, {377, 100}, {378, 100}, {373, 100}}));
    EXPECT_EQ(*paths[1], (std::vector<FieldPoint>{{100, 3}, {100, 2}, {100, 7}, {100, 12}}));
    EXPECT_EQ(preview.Record().Enemies[0]->X, 372);
    EXPECT_EQ(preview.Record().Enemies[0]->Angle, 90);

    preview.Tick();
    preview.Tick();
    EXPECT_EQ(preview.Record().Enemies[0]->Angle, 270);
    preview.Rewind();
    EXPECT_EQ(preview.Record().Enemies[0]->X, 372);
    EXPECT_EQ(preview.Record().Enemies[0]->Angle, 90);
    EXPECT_EQ(preview.Record().Enemies[1]->Y, 3);

    // A path is flown again whenever what it depends on changes: here the speed, the span.
    level.Enemies[0].Speed = 1;
    ASSERT_EQ(preview.Build(level, at.Path(), "level1.txt"), "");
    EXPECT_EQ(*preview.Paths(3)[0],
              (std::vector<FieldPoint>{{372, 100}, {373, 100}, {374, 100}, {375, 100}}));
    EXPECT_EQ(*preview.Paths(1)[1], (std::vector<FieldPoint>{{100, 3}, {100, 2}}));

    level.Enemy = "gone.bmp";
    EXPECT_EQ(preview.Build(level, at.Path(), "level1.txt"), "Cannot open file gone.bmp");
    EXPECT_TRUE(preview.Paths(3).empty());
}

// The preview's paths and the check's early hits are kept from one call to the next, by the
// enemy's place in the list and, when many places changed, by what each depends on: after
// any edit, what is kept must be what a first call gives. 40 enemies, so that an edit that
// moves them all along the list takes the second way.
TEST(LevelPreview, WhatIsKeptFromTheCallBeforeIsWhatAFirstCallGives) {
    Folder at;
    WritePictures(at);
    LevelDocument level;
    level.Background = "ice.bmp";
    level.FoodCount = 1;
    level.Food = "fish.bmp";
    level.Player = "penguin.bmp";
    level.Enemy = "snowball.bmp";
    for (int i = 0; i < 40; ++i) {
        // Every fourth from a corner straight at the start: a warning to keep right, too.
        level.Enemies.push_back(
            i % 4 == 0 ? LevelEnemy{40, 40, 135, 2}
                       : LevelEnemy{(i * 89) % 380, (i * 53) % 150, (i * 41) % 360 + 1, 1 + i % 3});
    }
    const auto paths = [](const std::vector<LevelPreview::Path>& Paths) {
        std::vector<std::vector<FieldPoint>> all;
        for (const LevelPreview::Path& path : Paths) {
            all.push_back(*path);
        }
        return all;
    };
    const auto warnings = [](const LevelCheckResult& Check) {
        std::vector<std::string> all;
        for (const LevelFinding& warning : Check.Warnings) {
            all.push_back(std::to_string(warning.Line) + " " + std::to_string(warning.Enemy) + " " +
                          warning.Text.Composed());
        }
        return all;
    };
    struct Case {
        const char* edit;
        std::function<void(std::vector<LevelEnemy>&)> change;
    };
    for (const Case& c : {
             Case{"one moved", [](auto& E) { E[5].X += 7; }},
             Case{"one turned onto the start",
                  [](auto& E) {
                      E[6] = {40, 40, 135, 2};
                  }},
             Case{"the first deleted", [](auto& E) { E.erase(E.begin()); }},
             Case{"one added in the middle",
                  [](auto& E) {
                      E.insert(E.begin() + 10, {300, 300, 315, 1});
                  }},
             Case{"two swapped", [](auto& E) { std::swap(E[1], E[2]); }},
             Case{"most deleted", [](auto& E) { E.resize(3); }},
             Case{"all the same",
                  [](auto& E) {
                      E.assign(E.size(), {40, 40, 135, 2});
                  }},
         }) {
        SCOPED_TRACE(c.edit);
        LevelPreview kept;
        CheckMemory memory;
        ASSERT_EQ(kept.Build(level, at.Path(), "level1.txt"), "");
        kept.Paths(50);
        CheckLevel(level, at.Path(), "level1.txt", &memory);

        LevelDocument edited = level;
        c.change(edited.Enemies);
        LevelPreview first;
        ASSERT_EQ(first.Build(edited, at.Path(), "level1.txt"), "");
        ASSERT_EQ(kept.Build(edited, at.Path(), "level1.txt"), "");
        EXPECT_EQ(paths(kept.Paths(50)), paths(first.Paths(50)));
        const auto fresh = warnings(CheckLevel(edited, at.Path(), "level1.txt"));
        EXPECT_EQ(warnings(CheckLevel(edited, at.Path(), "level1.txt", &memory)), fresh);
        EXPECT_FALSE(fresh.empty());
    }
}
