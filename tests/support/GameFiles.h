// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small game of the flow's and the window's tests: pictures of one colour each and levels
// made of them, written where the test says.

#include "platform/TColor.h"
#include "tests/support/BmpFile.h"
#include "tests/support/LevelText.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <string>
#include <vector>

// Colours of the test pictures ($00BBGGRR).
constexpr TColor IntroBack = 0x00804020;
constexpr TColor LevelBack = 0x00208040;
constexpr TColor PlayerColour = 0x000000FF;
constexpr TColor EnemyColour = 0x00FF0000;
constexpr TColor FoodColour = 0x0000FF00;
constexpr TColor CountdownColour = 0x0000FFFF;
constexpr TColor Key = 0x00FF00FF; // the transparent colour of the sprites

// A square sprite of one colour whose bottom-left pixel holds the transparent key.
inline void WriteSprite(const std::string& Name, int Size, TColor Colour) {
    TempDir::Write(Name, KeyedBmp24(Size, Size, Colour, Key));
}

// Sprites of 10 by 10, the countdown pictures and two backgrounds of 40 by 40, in Folder.
inline void WritePictures(const std::filesystem::path& Folder) {
    WriteBmp24((Folder / "back0.bmp").string(), 40, 40, IntroBack);
    WriteBmp24((Folder / "back1.bmp").string(), 40, 40, LevelBack);
    WriteSprite((Folder / "player.bmp").string(), 10, PlayerColour);
    WriteSprite((Folder / "enemy.bmp").string(), 10, EnemyColour);
    WriteSprite((Folder / "food.bmp").string(), 10, FoodColour);
    for (const char* name : {"cas1.bmp", "cas2.bmp", "cas3.bmp"}) {
        WriteSprite((Folder / name).string(), 20, CountdownColour);
    }
}

// A level of the pictures above: food.bmp, player.bmp and enemy.bmp.
inline void WriteLevel(const std::string& Name, const std::string& Background, int Foods,
                       const std::vector<EnemyLine>& Enemies) {
    LevelText{Background, Foods, Enemies}.Write(Name);
}
