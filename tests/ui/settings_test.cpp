// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TempDir.h"
#include "ui/GameSettings.h"
#include "ui/ScoreStore.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace {

// The settings path lies inside a "kryolana" folder under Dir, which is not made here.
QString File(const TempDir& Dir) {
    return QString::fromStdString((Dir.Path() / "kryolana" / "kryolana.conf").string());
}

// With no file at all, the defaults apply: sound on and no name.
TEST(Settings, SoundIsOnAndNoNameIsKnownAtFirst) {
    const TempDir dir(TempDir::Aside{});
    const GameSettings settings(File(dir));
    EXPECT_TRUE(settings.SoundOn());
    EXPECT_TRUE(settings.LastName().isEmpty());
}

TEST(Settings, AreRememberedForTheNextRun) {
    const TempDir dir(TempDir::Aside{});
    {
        GameSettings settings(File(dir));
        settings.SetSoundOn(false);
        settings.SetLastName(QStringLiteral("Zuzka"));
    }
    GameSettings next(File(dir));
    EXPECT_FALSE(next.SoundOn());
    EXPECT_EQ(next.LastName(), QStringLiteral("Zuzka"));
    next.SetSoundOn(true);
    // next is still alive when this instance reads the file, so SetSoundOn must have written it
    // right away, not when its object is destroyed.
    EXPECT_TRUE(GameSettings(File(dir)).SoundOn());
}

// EditedCase is a text written by hand into the settings file, together with the sound flag and
// the name expected back from it.
struct EditedCase {
    const char* what;
    std::string text;
    bool soundOn;
    QString name;
};

class EditedSettings : public ::testing::TestWithParam<EditedCase> {};

// A file changed by hand is read for what it holds, never as a reason to fail.
TEST_P(EditedSettings, ReadSafely) {
    const TempDir dir(TempDir::Aside{});
    // Put writes into the "kryolana" folder, so the folder must exist first.
    std::filesystem::create_directory(dir.Path() / "kryolana");
    dir.Put("kryolana/kryolana.conf", GetParam().text);
    const GameSettings settings(File(dir));
    EXPECT_EQ(settings.SoundOn(), GetParam().soundOn) << GetParam().what;
    EXPECT_EQ(settings.LastName(), GetParam().name) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditedSettings,
    ::testing::Values(
        EditedCase{"off", "[General]\nsound=false\nname=Jo\n", false, QStringLiteral("Jo")},
        EditedCase{"a slip keeps the sound", "[General]\nsound=flase\n", true, QString()},
        EditedCase{"a name with controls", "[General]\nname=\"A\\tB\\n\"\n", true,
                   QStringLiteral("AB")},
        EditedCase{"a name too long", "[General]\nname=" + std::string(60, 'n') + "\n", true,
                   QString(40, QLatin1Char('n'))},
        EditedCase{"not settings at all", std::string("\x00\xff\xfe[[[=\n", 8), true, QString()}));

// Sets an environment variable, or unsets it for none, until the end of the scope.
class ScopedVariable {
public:
    // The old state is read before anything is changed, so the destructor can put it back. A null
    // Value unsets the variable.
    ScopedVariable(const char* Name, const char* Value)
        : name_(Name), wasSet_(qEnvironmentVariableIsSet(Name)), before_(qgetenv(Name)) {
        if (Value) {
            qputenv(Name, Value);
        } else {
            qunsetenv(Name);
        }
    }
    // wasSet_ tells a variable that was unset apart from one set to an empty value, so each is
    // restored as it was.
    ~ScopedVariable() {
        if (wasSet_) {
            qputenv(name_, before_);
        } else {
            qunsetenv(name_);
        }
    }
    // Copies are deleted so that the variable is restored exactly once.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so Name must outlive the object; the tests pass string literals.
    const char* name_;
    bool wasSet_;
    QByteArray before_;
};

struct FolderCase {
    const char* xdg;  // XDG_CONFIG_HOME and XDG_DATA_HOME; none unsets them
    const char* home; // none unsets it
    const char* config;
    const char* data;
};

class UserFolders : public ::testing::TestWithParam<FolderCase> {};

// Only absolute folders count: a relative one would put the files wherever the game started.
TEST_P(UserFolders, AreAbsoluteOrNone) {
    const FolderCase& c = GetParam();
    const ScopedVariable config("XDG_CONFIG_HOME", c.xdg);
    const ScopedVariable data("XDG_DATA_HOME", c.xdg);
    const ScopedVariable home("HOME", c.home);
    EXPECT_EQ(GameSettings::UserFile(), QString::fromUtf8(c.config));
    EXPECT_EQ(ScoreStore::UserFolder(), QString::fromUtf8(c.data));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserFolders,
    ::testing::Values(FolderCase{"/x/base", "/home/a", "/x/base/kryolana/kryolana.conf",
                                 "/x/base/kryolana"},
                      FolderCase{nullptr, "/home/a", "/home/a/.config/kryolana/kryolana.conf",
                                 "/home/a/.local/share/kryolana"},
                      FolderCase{"levels/here", "/home/a", "/home/a/.config/kryolana/kryolana.conf",
                                 "/home/a/.local/share/kryolana"},
                      FolderCase{"", "/home/a/", "/home/a/.config/kryolana/kryolana.conf",
                                 "/home/a/.local/share/kryolana"},
                      FolderCase{nullptr, nullptr, "", ""}, FolderCase{"rel", "", "", ""},
                      FolderCase{"rel", "home", "", ""}));

struct ForeignCase {
    const char* what;
    // makes kryolana/kryolana.conf in the folder given
    std::function<void(const std::filesystem::path&)> make;
    bool soundOn; // as read from it
};

class ForeignSettingsFile : public ::testing::TestWithParam<ForeignCase> {};

// A file that is not a plain file of settings is never written over, nor read whole; the
// settings still change for the run.
TEST_P(ForeignSettingsFile, IsLeftAsItIs) {
    const TempDir dir(TempDir::Aside{});
    std::filesystem::create_directory(dir.Path() / "kryolana");
    GetParam().make(dir.Path());
    const std::filesystem::path file = dir.Path() / "kryolana/kryolana.conf";
    // Only a regular file is read, so the pipe is never opened and the folder is never read.
    // is_regular_file follows a symlink, so for a link the target's bytes are compared.
    const auto bytes = [&file] {
        std::error_code error;
        return std::filesystem::is_regular_file(file, error) ? TempDir::Read(file) : std::nullopt;
    };
    const std::optional<std::string> before = bytes();
    const bool link = std::filesystem::is_symlink(file);
    GameSettings settings(File(dir));
    EXPECT_EQ(settings.SoundOn(), GetParam().soundOn);
    // The changes must hold in memory for the run, while the file's bytes and whether it is a link
    // stay the same.
    settings.SetSoundOn(!GetParam().soundOn);
    settings.SetLastName(QStringLiteral("Zuzka"));
    EXPECT_EQ(settings.SoundOn(), !GetParam().soundOn);
    EXPECT_EQ(settings.LastName(), QStringLiteral("Zuzka"));
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(std::filesystem::is_symlink(file), link);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForeignSettingsFile,
    ::testing::Values(
        ForeignCase{"a link to a text",
                    [](const std::filesystem::path& In) {
                        std::ofstream(In / "notes.txt") << "my own notes\n";
                        // The link's target is relative, so it resolves from the "kryolana" folder
                        // to notes.txt beside it.
                        std::filesystem::create_symlink("../notes.txt",
                                                        In / "kryolana/kryolana.conf");
                    },
                    true},
        ForeignCase{"a link to settings",
                    [](const std::filesystem::path& In) {
                        // A link to a real settings file is still read, so its sound=false
                        // applies, even though the file is not written through the link.
                        std::ofstream(In / "elsewhere.conf") << "[General]\nsound=false\n";
                        std::filesystem::create_symlink("../elsewhere.conf",
                                                        In / "kryolana/kryolana.conf");
                    },
                    false},
        ForeignCase{"far too large",
                    [](const std::filesystem::path& In) {
                        // The padding makes the file larger than MaxSettingsFileSize, so it is not
                        // read and sound stays on despite its sound=false line.
                        std::ofstream(In / "kryolana/kryolana.conf")
                            << "[General]\nsound=false\n" + std::string(MaxSettingsFileSize, '#');
                    },
                    true},
        ForeignCase{"a folder",
                    [](const std::filesystem::path& In) {
                        std::filesystem::create_directory(In / "kryolana/kryolana.conf");
                    },
                    true},
        ForeignCase{"a named pipe",
                    [](const std::filesystem::path& In) {
                        ASSERT_EQ(mkfifo((In / "kryolana/kryolana.conf").c_str(), 0600), 0);
                    },
                    true}),
    [](const auto& Info) {
        // Spaces become underscores so that the text is a valid gtest parameter name.
        std::string name = Info.param.what;
        for (char& c : name) {
            c = c == ' ' ? '_' : c;
        }
        return name;
    });

} // namespace
