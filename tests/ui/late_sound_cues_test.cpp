// The cues loaded late, from a module beside the program: a cue asked for before then waits
// for the module, and no module at all is silence.

#include "TempDir.h"
#include "ui/LateSoundCues.h"

#include <QLibrary>

#include <gtest/gtest.h>

namespace {

using Listed = std::vector<std::string>* (*)();

std::vector<std::string>& FromFake(const char* Name) {
    QLibrary fake(KRYOLANA_FAKE_SOUND_MODULE);
    const auto read = reinterpret_cast<Listed>(fake.resolve(Name));
    if (!read) {
        throw std::runtime_error(fake.errorString().toStdString());
    }
    return *read();
}

} // namespace

TEST(LateSoundCues, TheLastCueAskedForBeforeTheModuleIsInPlaysOnceItIs) {
    FromFake("FakeSoundsPlayed").clear();
    LateSoundCues cues({"ding.wav", "win.wav"}, KRYOLANA_FAKE_SOUND_MODULE);
    cues.Play("ding.wav");
    cues.Play("notify.wav");
    EXPECT_FALSE(cues.Ready());
    EXPECT_TRUE(FromFake("FakeSoundsPlayed").empty());

    cues.Load();
    ASSERT_TRUE(cues.Ready());
    EXPECT_EQ(FromFake("FakeSoundsMadeWith"), (std::vector<std::string>{"ding.wav", "win.wav"}));
    EXPECT_EQ(FromFake("FakeSoundsPlayed"), std::vector<std::string>{"notify.wav"});

    cues.Load(); // a second load changes nothing
    cues.Play("win.wav");
    EXPECT_EQ(FromFake("FakeSoundsPlayed"), (std::vector<std::string>{"notify.wav", "win.wav"}));
}

TEST(LateSoundCues, WithoutItsModuleTheGameIsSilent) {
    TempDir dir;
    LateSoundCues cues({"ding.wav"}, QString::fromStdString((dir.Path() / "none.so").string()));
    cues.Play("ding.wav");
    cues.Load();
    EXPECT_FALSE(cues.Ready());
    cues.Play("ding.wav"); // neither fails nor waits
}

TEST(LateSoundCues, TheGamesOwnModuleMakesItsCues) {
    TempDir dir; // no wave files here: every cue is silent, and nothing is left loading
    LateSoundCues cues(GameCues, KRYOLANA_SOUND_MODULE);
    cues.Play("ding.wav");
    cues.Load();
    EXPECT_TRUE(cues.Ready());
    cues.Play("win.wav");
}
