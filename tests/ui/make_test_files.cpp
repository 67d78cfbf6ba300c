// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a small set of levels and pictures of our own into the working folder, for the
// end-to-end tests that drive the real program:
//   window  an intro whose background fills the field, with one slow enemy
//   play    the same intro, level1.txt and level2.txt (in lower case, no level 3) with food
//           and no enemies, and level9.txt whose enemy waits on the player's start
//   lockout level1.txt (or with intro-lockout, level0.txt) holds an enemy whose speed fails
//           every game tick; the other of the two is an ordinary level
//   damage  the intro and an ordinary level1.txt, for the test to damage one of the two
//   cues    the window set with a second of silence for every sound cue the game plays

#include "engine/LevelSet.h"
#include "engine/SoundCues.h"
#include "platform/TColor.h"
#include "tests/support/BmpFile.h"
#include "tests/support/LevelText.h"
#include "tests/support/TempDir.h"
#include "tests/support/WaveFile.h"

#include <cstdio>
#include <string>

namespace {

constexpr TColor Key = 0x00FF00FF;

void WriteSprite(const std::string& Name, int Size, TColor Colour) {
    TempDir::Write(Name, KeyedBmp24(Size, Size, Colour, Key));
}

void WriteCommon() {
    WriteBmp24("intro.bmp", 400, 400, 0x00804020);
    WriteSprite("player.bmp", 20, 0x000000FF);
    WriteSprite("enemy.bmp", 20, 0x00FF0000);
    WriteSprite("food.bmp", 20, 0x0000FF00);
    for (const char* name : {"cas1.bmp", "cas2.bmp", "cas3.bmp"}) {
        WriteSprite(name, 40, 0x0000FFFF);
    }
    LevelText{"intro.bmp", 0, {{20, 300, 90, 1}}}.Write("level0.txt");
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string set = argc > 1 ? argv[1] : "";
    if (set != "window" && set != "play" && set != "lockout" && set != "intro-lockout" &&
        set != "damage" && set != "cues") {
        std::fprintf(stderr,
                     "usage: ui_test_files window|play|lockout|intro-lockout|damage|cues\n");
        return 2;
    }
    WriteCommon();
    if (set == "lockout" || set == "intro-lockout" || set == "damage") {
        WriteBmp24("one.bmp", 400, 400, 0x00208040);
        LevelText{"one.bmp", 1}.Write("level1.txt");
    }
    if (set == "lockout" || set == "intro-lockout") {
        const bool intro = set == "intro-lockout";
        LevelText{intro ? "intro.bmp" : "one.bmp", 0, {{24, 40, 90, 2147483647}}}.Write(
            intro ? "level0.txt" : "level1.txt");
    }
    if (set == "cues") {
        for (const std::string& cue : LevelSet::Cues()) {
            TempDir::Write(cue, SilentWave(22050));
        }
    }
    if (set == "play") {
        WriteBmp24("one.bmp", 400, 400, 0x00208040);
        WriteBmp24("two.bmp", 400, 400, 0x00404080);
        WriteBmp24("nine.bmp", 400, 400, 0x00202080);
        LevelText{"one.bmp", 3}.Write("level1.txt");
        LevelText{"two.bmp", 2}.Write("level2.txt");
        LevelText{"nine.bmp", 1, {{200, 200, 0, 0}}}.Write("level9.txt");
    }
    return 0;
}
