// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PackFile.h"
#include "scores/ScoreFile.h"
#include "tests/support/TempDir.h"
#include "ui/ScoreStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QString>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <barrier>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Q turns a filesystem path into a QString through its native string, so that paths can be handed
// to ScoreStore and looked for in the text TakeNote returns.
QString Q(const fs::path& Path) {
    return QString::fromStdString(Path.string());
}

// Entry fixes every field but the name and the points, so the points alone tell entries apart in
// rank (Bob's 300 goes above Anna's 120).
ScoreEntry Entry(const std::string& Name, std::int32_t Points) {
    return {Name, Points, 3, 300, "2026-04-05"};
}

// Names lists the entries in table order, so that one comparison checks both which entries are
// kept and their ranking.
std::vector<std::string> Names(const HighScoreTable& Table) {
    std::vector<std::string> names;
    for (const ScoreEntry& entry : Table.Entries()) {
        names.push_back(entry.Name);
    }
    return names;
}

// The files in Folder whose names begin with Prefix.
std::vector<fs::path> FilesStartingWith(const fs::path& Folder, const std::string& Prefix) {
    std::vector<fs::path> found;
    // A directory_iterator throws when Folder does not exist, so callers look only in a data
    // folder that a store or the test has already made.
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder)) {
        if (entry.path().filename().string().starts_with(Prefix)) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// Each test gets its own TempDir holding two folders of levels, one with a space in its name. The
// data folder is not made here: a store that writes must make it itself, or fail as
// AScoreThatCannotBeStoredStillShowsAndSaysWhy needs.
class ScoreStoreTest : public ::testing::Test {
protected:
    ScoreStoreTest() {
        fs::create_directories(levels);
        fs::create_directories(other);
    }
    // A new ScoreStore on each call, so a second store reads only what the first one put on disk
    // and nothing it kept in memory.
    ScoreStore Store(const fs::path& Levels) const { return ScoreStore(Q(Levels), Q(data)); }
    // The table's path as the store itself names it, so a test can put a damaged file there before
    // any store has read it.
    fs::path TableFile() const { return Store(levels).FilePath().toStdString(); }

    // dir must stay first: the member initializers below call dir.Path(), and members are
    // initialized in the order they are declared.
    TempDir dir;
    fs::path levels = dir.Path() / "my levels";
    fs::path other = dir.Path() / "other levels";
    fs::path data = dir.Path() / "data" / "kryolana";
};

// A first Read of a folder with no table gives an empty one; each Add reports where the entry
// landed, and a store made afterwards reads the entries back from disk in rank order. The file
// sits directly in the data folder under a "scores-" name and records the folder it belongs to.
TEST_F(ScoreStoreTest, ATableIsKeptForTheNextGameInAFileThatNamesItsFolder) {
    ScoreStore first = Store(levels);
    EXPECT_TRUE(first.Read().Entries().empty());
    const ScoreStore::Added added = first.Add(Entry("Anna", 120));
    EXPECT_TRUE(added.Stored);
    EXPECT_EQ(added.Place, 0u);
    // Bob's 300 beats Anna's 120, so Bob takes place 0 and Anna moves down to place 1.
    EXPECT_EQ(first.Add(Entry("Bob", 300)).Place, 0u);

    EXPECT_EQ(Names(Store(levels).Read()), (std::vector<std::string>{"Bob", "Anna"}));
    const fs::path file = TableFile();
    EXPECT_EQ(file.parent_path(), data);
    EXPECT_TRUE(file.filename().string().starts_with("scores-"));
    const ScoreFileRead read = ParseScoreFile(TempDir::Read(file).value_or(""));
    ASSERT_TRUE(read.File) << read.Damage.Composed();
    // The folder is written in its canonical form, which is how other spellings of the same folder
    // can find this table.
    EXPECT_EQ(read.File->Folder, fs::canonical(levels).string());
    // A store that reads and writes without trouble leaves nothing to tell the dialog.
    EXPECT_TRUE(first.TakeNote().isEmpty());
}

// Bob's table in "other levels" must not show Anna's entry. The symlink and the "other
// levels/../my levels" spelling both resolve to "my levels", so both have to reach Anna's table.
TEST_F(ScoreStoreTest, EachFolderOfLevelsHasATableOfItsOwnWhateverItsPathSpelling) {
    Store(levels).Add(Entry("Anna", 120));
    Store(other).Add(Entry("Bob", 300));
    EXPECT_EQ(Names(Store(other).Read()), std::vector<std::string>{"Bob"});
    fs::create_directory_symlink(levels, dir.Path() / "link");
    EXPECT_EQ(Names(Store(dir.Path() / "link").Read()), std::vector<std::string>{"Anna"});
    EXPECT_EQ(Names(Store(other / ".." / "my levels").Read()), std::vector<std::string>{"Anna"});
}

TEST_F(ScoreStoreTest, AGameThatMissesTheTenWritesNothing) {
    ScoreStore store = Store(levels);
    // Ten entries worth 100 to 1000 points fill the table. The late 100 only ties the lowest of
    // them, so it gets no place.
    for (std::int32_t points = 100; points <= 1000; points += 100) {
        store.Add(Entry("p" + std::to_string(points), points));
    }
    // The file's modification time shows whether a refused Add wrote the table again.
    const auto before = fs::last_write_time(TableFile());
    const ScoreStore::Added added = store.Add(Entry("late", 100));
    EXPECT_EQ(added.Place, std::nullopt);
    EXPECT_FALSE(added.Stored);
    EXPECT_EQ(added.Table.Entries().size(), TableSize);
    EXPECT_EQ(fs::last_write_time(TableFile()), before);
    EXPECT_TRUE(store.TakeNote().isEmpty());
}

// Damage is one way a table file can be broken. what names the case in the test's name.
struct Damage {
    const char* what;
    std::function<void(const fs::path&)> make; // puts the damaged table at the path
    bool sameBytes;                            // a file whose bytes the aside must keep
};

class DamagedTable : public ScoreStoreTest, public ::testing::WithParamInterface<Damage> {};

// The damaged table is renamed, never lost; the next dialog is told once; a new table begins.
TEST_P(DamagedTable, IsSetAsideAndToldOnceAndANewTableBegins) {
    // make puts its file straight into the data folder, so the folder must exist before it runs.
    fs::create_directories(data);
    const fs::path file = TableFile();
    GetParam().make(file);
    // A pipe is never opened here: reading it would wait for a writer.
    const std::optional<std::string> bytes =
        GetParam().sameBytes ? TempDir::Read(file) : std::nullopt;

    // Reading alone is enough to set the table aside: afterwards exactly one "<table
    // name>.damaged-…" file is present and the table's own name is free.
    ScoreStore store = Store(levels);
    EXPECT_TRUE(store.Read().Entries().empty());
    const std::vector<fs::path> aside =
        FilesStartingWith(data, file.filename().string() + ".damaged-");
    ASSERT_EQ(aside.size(), 1u);
    const fs::path kept = aside[0];
    EXPECT_FALSE(fs::exists(file));
    // A folder or a pipe gives no bytes to compare, so for those cases only the file that was set
    // aside is checked.
    if (GetParam().sameBytes) {
        EXPECT_EQ(TempDir::Read(kept), bytes);
    }
    // The note names the path the table was moved to, fits on one line, and is handed out once:
    // the second TakeNote is empty.
    const QString note = store.TakeNote();
    EXPECT_TRUE(note.contains(Q(kept))) << note.toStdString();
    EXPECT_FALSE(note.contains(QLatin1Char('\n')));
    EXPECT_TRUE(store.TakeNote().isEmpty());

    // Once the damaged table is out of the way, the next Add writes a fresh table and brings no
    // new note.
    const ScoreStore::Added added = store.Add(Entry("Anna", 50));
    EXPECT_TRUE(added.Stored);
    EXPECT_EQ(Names(Store(levels).Read()), std::vector<std::string>{"Anna"});
    EXPECT_TRUE(store.TakeNote().isEmpty());
}

// WriteOnly truncates any file already there. If the open fails, the ASSERT returns from this
// helper and the test fails.
void WriteText(const fs::path& Path, const std::string& Text) {
    QFile file(Q(Path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Text.data(), static_cast<qint64>(Text.size()));
}

// A well-formed table for Folder holding one entry, made with FormatScoreFile, so each case's
// small change is the only thing that breaks it.
std::string ValidTableOf(const fs::path& Folder) {
    ScoreFile file;
    file.Folder = fs::canonical(Folder).string();
    file.Table.Add(Entry("Zed", 10));
    return FormatScoreFile(file);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedTable,
    ::testing::Values(
        Damage{"garbage", [](const fs::path& P) { WriteText(P, "\x01\x02 not a table"); }, true},
        Damage{"cut short",
               [](const fs::path& P) {
                   // The first five bytes from the end are dropped, which leaves a valid table cut
                   // short.
                   const std::string table = ValidTableOf(P.parent_path());
                   WriteText(P, table.substr(0, table.size() - 5));
               },
               true},
        Damage{"of another folder",
               [](const fs::path& P) { WriteText(P, ValidTableOf(P.parent_path())); }, true},
        Damage{"far too long", [](const fs::path& P) { WriteText(P, std::string(1 << 20, 'x')); },
               true},
        Damage{"a folder", [](const fs::path& P) { fs::create_directory(P); }, false},
        Damage{"a named pipe", [](const fs::path& P) { ASSERT_EQ(mkfifo(P.c_str(), 0600), 0); },
               false}),
    [](const auto& Info) {
        // Spaces become underscores, because a gtest parameter name may hold only letters, digits
        // and underscores.
        std::string name = Info.param.what;
        for (char& c : name) {
            c = c == ' ' ? '_' : c;
        }
        return name;
    });

// An Add that no Read came before still sets the damaged file aside, with its bytes kept, before
// it writes the new table, and it leaves a note.
TEST_F(ScoreStoreTest, AddingToADamagedTableSetsItAsideFirst) {
    fs::create_directories(data);
    WriteText(TableFile(), "damaged");
    ScoreStore store = Store(levels);
    const ScoreStore::Added added = store.Add(Entry("Anna", 50));
    EXPECT_TRUE(added.Stored);
    EXPECT_EQ(Names(added.Table), std::vector<std::string>{"Anna"});
    const std::vector<fs::path> aside =
        FilesStartingWith(data, TableFile().filename().string() + ".damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(TempDir::Read(aside[0]), "damaged");
    EXPECT_FALSE(store.TakeNote().isEmpty());
}

// A plain file stands where the "data" folder should be, so the data folder cannot be made under
// it. The entry is still ranked and shown at place 0 with Stored false, and the note says why.
TEST_F(ScoreStoreTest, AScoreThatCannotBeStoredStillShowsAndSaysWhy) {
    WriteText(dir.Path() / "data", "a file where the data folder should be");
    ScoreStore store = Store(levels);
    EXPECT_TRUE(store.Read().Entries().empty());
    const ScoreStore::Added added = store.Add(Entry("Anna", 50));
    EXPECT_FALSE(added.Stored);
    EXPECT_EQ(added.Place, 0u);
    EXPECT_EQ(Names(added.Table), std::vector<std::string>{"Anna"});
    EXPECT_TRUE(store.TakeNote().startsWith(QStringLiteral("This score could not be kept")));
}

// Another game holding the lock does not make this one wait for it, nor lose the score: the
// entry waits beside the table, shows in it, and joins it when the next score is kept.
TEST_F(ScoreStoreTest, AScoreAddedWhileAnotherGameHoldsTheLockWaitsAndJoinsLater) {
    ScoreStore store = Store(levels);
    ASSERT_TRUE(store.Add(Entry("Anna", 100)).Stored);
    {
        // The lock file is the table's path with ".lock" added. tryLock(0) takes it at once or
        // fails, standing in for another game that holds it.
        QLockFile other(store.FilePath() + QStringLiteral(".lock"));
        ASSERT_TRUE(other.tryLock(0));
        // While the lock is held, Add must neither block nor write the table. The entry is shown
        // at once, and a fresh store reads it too, from the file it waits in.
        const ScoreStore::Added added = store.Add(Entry("Bob", 200));
        EXPECT_FALSE(added.Stored);
        EXPECT_EQ(added.Place, 0u);
        EXPECT_EQ(Names(added.Table), (std::vector<std::string>{"Bob", "Anna"}));
        EXPECT_FALSE(store.TakeNote().isEmpty());
        EXPECT_EQ(Names(Store(levels).Read()), (std::vector<std::string>{"Bob", "Anna"}));
    }
    // Leaving the scope destroys the QLockFile, which frees the lock. One ".waiting-" file is
    // still beside the table.
    EXPECT_EQ(FilesStartingWith(data, TableFile().filename().string() + ".waiting-").size(), 1u);
    // The next Add that gets the lock merges the waiting entry: Cleo's 150 falls between Bob's 200
    // and Anna's 100, and the waiting file is removed.
    ASSERT_TRUE(Store(levels).Add(Entry("Cleo", 150)).Stored);
    EXPECT_TRUE(FilesStartingWith(data, TableFile().filename().string() + ".waiting-").empty());
    EXPECT_EQ(Names(Store(levels).Read()), (std::vector<std::string>{"Bob", "Cleo", "Anna"}));
}

// A table written by a newer game is neither read, renamed nor replaced; the dialog says so.
TEST_F(ScoreStoreTest, ANewerGamesTableIsLeftAsItIs) {
    fs::create_directories(data);
    std::string newer = ValidTableOf(levels);
    // The first " 1\n" in a valid table is changed to " 7\n"; the store's note then speaks of a
    // newer version.
    newer.replace(newer.find(" 1\n"), 3, " 7\n");
    WriteText(TableFile(), newer);
    ScoreStore store = Store(levels);
    EXPECT_TRUE(store.Read().Entries().empty());
    EXPECT_TRUE(store.TakeNote().contains(QStringLiteral("newer version")));
    const ScoreStore::Added added = store.Add(Entry("Anna", 50));
    EXPECT_FALSE(added.Stored);
    EXPECT_EQ(Names(added.Table), std::vector<std::string>{"Anna"});
    EXPECT_TRUE(store.TakeNote().contains(QStringLiteral("newer version")));
    // The file keeps its exact bytes, and nothing is set aside under a ".damaged-" name.
    EXPECT_EQ(TempDir::Read(TableFile()), newer);
    EXPECT_TRUE(FilesStartingWith(data, TableFile().filename().string() + ".damaged-").empty());
}

// Two games storing at once: each reads the table again under the lock, or keeps its entry
// beside the table when the other holds it, so none of the ten entries, all within the ten
// of their round, is lost to the other's write.
TEST_F(ScoreStoreTest, TwoGamesStoringAtOnceKeepEachOthersEntries) {
    // Each of the 20 rounds uses its own data folder, so tables do not carry over between rounds.
    // The barrier lets both threads start adding at the same moment. Two players adding 5 entries
    // each make 10, and every one of them must be kept.
    constexpr int Rounds = 20;
    constexpr int EachAdds = 5;
    for (int round = 0; round < Rounds; ++round) {
        const fs::path folder = dir.Path() / ("round" + std::to_string(round));
        std::barrier start(2);
        const auto game = [&](const std::string& Player) {
            ScoreStore store(Q(levels), Q(folder));
            start.arrive_and_wait();
            for (int i = 1; i <= EachAdds; ++i) {
                // EXPECT_TRUE on an optional place checks only that there is one, so place 0
                // passes too.
                EXPECT_TRUE(store.Add(Entry(Player + std::to_string(i), i)).Place);
            }
        };
        std::thread a(game, "a");
        std::thread b(game, "b");
        a.join();
        b.join();
        EXPECT_EQ(ScoreStore(Q(levels), Q(folder)).Read().Entries().size(),
                  std::size_t{2 * EachAdds})
            << "round " << round;
    }
}

TEST(ScoreStoreFolder, IsKryolanaInTheUsersDataFolder) {
    TempDir dir;
    // Whether XDG_DATA_HOME was set is recorded apart from its value, so an unset variable is
    // unset again afterwards and not left set to an empty value.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir.Path().c_str());
    // The store's folder is "kryolana" directly under XDG_DATA_HOME.
    EXPECT_EQ(ScoreStore::UserFolder(), Q(dir.Path() / "kryolana"));
    if (wasSet) {
        qputenv("XDG_DATA_HOME", before);
    } else {
        qunsetenv("XDG_DATA_HOME");
    }
}

} // namespace

// A set's table follows its levels: moved, copied or packed it keeps the table, changed it
// begins a new one and says so, and a table kept under the folder's path is carried over once.
TEST_F(ScoreStoreTest, ASetKeepsItsTableWhereverItsLevelsGo) {
    const auto write = [](const fs::path& File, const std::string& Text) {
        std::ofstream(File, std::ios::binary) << Text;
    };
    write(levels / "level0.txt", "intro\n");
    write(levels / "level1.txt", "first\n");
    write(levels / "back.bmp", "a picture changes nothing");
    // The original spelling of the file's folder path is what this first table is kept under.
    Store(levels).Add(Entry("Anna", 120)); // the table as the game kept it, by path
    const fs::path old = TableFile();
    // ForSet finds the table kept under the folder's path and takes it over; the old file is
    // renamed with a ".carried" suffix so it is not carried over a second time.
    EXPECT_EQ(Names(ScoreStore::ForSet(LevelSet(levels.string()), Q(data)).Read()),
              std::vector<std::string>{"Anna"});
    EXPECT_FALSE(fs::exists(old)); // carried over once, and kept aside
    EXPECT_EQ(FilesStartingWith(old.parent_path(), old.filename().string() + ".carried").size(),
              1u);

    ScoreStore::ForSet(LevelSet(levels.string()), Q(data)).Add(Entry("Bob", 300));
    // The set is moved, a picture is changed and a level file's name is changed in case; the set
    // must still find its table with both entries.
    fs::rename(levels, other / "moved");
    write(other / "moved" / "back.bmp", "another picture");
    fs::rename(other / "moved" / "level1.txt", other / "moved" / "LEVEL1.TXT");
    EXPECT_EQ(Names(ScoreStore::ForSet(LevelSet((other / "moved").string()), Q(data)).Read()),
              (std::vector<std::string>{"Bob", "Anna"}));
    const std::string pack = (dir.Path() / "set.kryolana").string();
    // A pack holding the same level texts counts as the same set and reads the same two entries.
    WritePack(pack, {{"level0.txt", "intro\n"}, {"level1.txt", "first\n"}});
    EXPECT_EQ(ScoreStore::ForSet(LevelSet::At(pack), Q(data)).Read().Entries().size(), 2u);

    // Changing the text of a level makes a different set, so an empty table begins and the note
    // says the levels have changed.
    write(other / "moved" / "level1.txt", "first, harder\n");
    fs::remove(other / "moved" / "LEVEL1.TXT");
    ScoreStore changed = ScoreStore::ForSet(LevelSet((other / "moved").string()), Q(data));
    EXPECT_TRUE(changed.Read().Entries().empty());
    EXPECT_TRUE(changed.TakeNote().contains("have changed since they were last played"));
}
