// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileLookup.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

TEST(FileLookup, FindsNamesWhateverTheirLetterCase) {
    const TempDir dir(TempDir::Aside{});
    const auto in = [&dir](const std::string& Name) { return (dir.Path() / Name).string(); };
    std::filesystem::create_directory(in("Pics"));
    std::ofstream(in("Pics/Cat.BMP")) << "x";
    EXPECT_EQ(ResolveFileName(in("pics/cat.bmp")), in("Pics/Cat.BMP"));
    EXPECT_TRUE(FileExists(in("PICS/CAT.bmp")));
    EXPECT_FALSE(FileExists(in("pics")));
    EXPECT_FALSE(FileExists(in("dog.bmp")));
    EXPECT_EQ(ResolveFileName(in("pics/dog.bmp")), in("pics/dog.bmp"));
}

TEST(FileLookup, ExactMatchWinsThenTheFirstInByteOrder) {
    const TempDir dir(TempDir::Aside{});
    const auto in = [&dir](const std::string& Name) { return (dir.Path() / Name).string(); };
    std::ofstream(in("level2.txt")) << "a";
    std::ofstream(in("Level2.txt")) << "b";
    std::ofstream(in("LEVEL2.TXT")) << "c";
    EXPECT_EQ(ResolveFileName(in("Level2.txt")), in("Level2.txt"));
    EXPECT_EQ(ResolveFileName(in("level2.TXT")), in("LEVEL2.TXT"));
}

// A folder's names are read once and kept, yet a name added, removed or renamed afterwards
// is seen at once: before the folder has settled (its times may not have changed within one
// tick of the clock) and after.
TEST(FileLookup, SeesEveryChangeToAFolderWhoseNamesItKeeps) {
    const TempDir dir(TempDir::Aside{});
    const auto in = [&dir](const std::string& Name) { return (dir.Path() / Name).string(); };
    std::ofstream(in("Fish.bmp")) << "x";
    EXPECT_EQ(ResolveFileName(in("FISH.BMP")), in("Fish.bmp"));
    EXPECT_EQ(ResolveFileName(in("DOG.BMP")), in("DOG.BMP"));
    std::ofstream(in("dog.bmp")) << "x";
    EXPECT_EQ(ResolveFileName(in("DOG.BMP")), in("dog.bmp"));
    std::filesystem::rename(in("Fish.bmp"), in("fish.BMP"));
    EXPECT_EQ(ResolveFileName(in("FISH.BMP")), in("fish.BMP"));

    TempDir::WaitUntilSettled(dir.Path().string());
    EXPECT_EQ(ResolveFileName(in("CAT.BMP")), in("CAT.BMP"));
    EXPECT_EQ(ResolveFileName(in("FISH.BMP")), in("fish.BMP"));
    std::ofstream(in("Cat.bmp")) << "x";
    EXPECT_EQ(ResolveFileName(in("CAT.BMP")), in("Cat.bmp"));
    std::filesystem::remove(in("dog.bmp"));
    EXPECT_EQ(ResolveFileName(in("DOG.BMP")), in("DOG.BMP"));
    std::ofstream(in("CAT.bmp")) << "x"; // sorts before Cat.bmp
    EXPECT_EQ(ResolveFileName(in("cat.BMP")), in("CAT.bmp"));
}
