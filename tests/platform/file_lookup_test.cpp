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
