// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TempDir.h"
#include "ui/GameSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

QString File(const TempDir& Dir) {
    return QString::fromStdString((Dir.Path() / "kryolana" / "kryolana.conf").string());
}

TEST(Settings, SoundIsOnAndNoNameIsKnownAtFirst) {
    TempDir dir;
    const GameSettings settings(File(dir));
    EXPECT_TRUE(settings.SoundOn());
    EXPECT_TRUE(settings.LastName().isEmpty());
}

TEST(Settings, AreRememberedForTheNextRun) {
    TempDir dir;
    {
        GameSettings settings(File(dir));
        settings.SetSoundOn(false);
        settings.SetLastName(QStringLiteral("Zuzka"));
    }
    GameSettings next(File(dir));
    EXPECT_FALSE(next.SoundOn());
    EXPECT_EQ(next.LastName(), QStringLiteral("Zuzka"));
    next.SetSoundOn(true);
    EXPECT_TRUE(GameSettings(File(dir)).SoundOn());
}

struct EditedCase {
    const char* what;
    std::string text;
    bool soundOn;
    QString name;
};

class EditedSettings : public ::testing::TestWithParam<EditedCase> {};

// A file changed by hand is read for what it holds, never as a reason to fail.
TEST_P(EditedSettings, ReadSafely) {
    TempDir dir;
    std::filesystem::create_directory("kryolana");
    TempDir::Write("kryolana/kryolana.conf", GetParam().text);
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

TEST(Settings, LiveInTheUsersConfigFolder) {
    TempDir dir;
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.Path().c_str());
    EXPECT_EQ(GameSettings::UserFile(), File(dir));
    if (wasSet) {
        qputenv("XDG_CONFIG_HOME", before);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
}

} // namespace
