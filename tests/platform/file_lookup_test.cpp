// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileLookup.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(FileLookup, FindsNamesWhateverTheirLetterCase) {
    TempDir dir;
    std::filesystem::create_directory("Pics");
    std::ofstream("Pics/Cat.BMP") << "x";
    EXPECT_EQ(ResolveFileName("pics/cat.bmp"), "Pics/Cat.BMP");
    EXPECT_TRUE(FileExists("PICS/CAT.bmp"));
    EXPECT_FALSE(FileExists("pics"));
    EXPECT_FALSE(FileExists("dog.bmp"));
    EXPECT_EQ(ResolveFileName("pics/dog.bmp"), "pics/dog.bmp");
}

TEST(FileLookup, ExactMatchWinsThenTheFirstInByteOrder) {
    TempDir dir;
    std::ofstream("level2.txt") << "a";
    std::ofstream("Level2.txt") << "b";
    std::ofstream("LEVEL2.TXT") << "c";
    EXPECT_EQ(ResolveFileName("Level2.txt"), "Level2.txt");
    EXPECT_EQ(ResolveFileName("level2.TXT"), "LEVEL2.TXT");
}

// A folder's names are read once and kept, yet a name added, removed or renamed afterwards
// is seen at once: before the folder has settled (its times may not have changed within one
// tick of the clock) and after.
TEST(FileLookup, SeesEveryChangeToAFolderWhoseNamesItKeeps) {
    TempDir dir;
    std::ofstream("Fish.bmp") << "x";
    EXPECT_EQ(ResolveFileName("FISH.BMP"), "Fish.bmp");
    EXPECT_EQ(ResolveFileName("DOG.BMP"), "DOG.BMP");
    std::ofstream("dog.bmp") << "x";
    EXPECT_EQ(ResolveFileName("DOG.BMP"), "dog.bmp");
    std::filesystem::rename("Fish.bmp", "fish.BMP");
    EXPECT_EQ(ResolveFileName("FISH.BMP"), "fish.BMP");

    TempDir::WaitUntilSettled(".");
    EXPECT_EQ(ResolveFileName("CAT.BMP"), "CAT.BMP");
    EXPECT_EQ(ResolveFileName("FISH.BMP"), "fish.BMP");
    std::ofstream("Cat.bmp") << "x";
    EXPECT_EQ(ResolveFileName("CAT.BMP"), "Cat.bmp");
    std::filesystem::remove("dog.bmp");
    EXPECT_EQ(ResolveFileName("DOG.BMP"), "DOG.BMP");
    std::ofstream("CAT.bmp") << "x"; // sorts before Cat.bmp
    EXPECT_EQ(ResolveFileName("cat.BMP"), "CAT.bmp");
}
