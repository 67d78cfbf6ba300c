// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game engine: sprites, the game record with its phase counter, level loading, the
// contact test, enemy motion, player movement and eating, and drawing the scene. It knows
// nothing of windows; the game flow (GameFlow.h) calls these operations and reacts to what
// they report.
//
// The game's own words, kept from its first version (several are Slovak):
//   THra     the game record: the loaded level, lives, points and the phase counter ("game").
//   THrac    a sprite, a picture at a place on the field; the player is one ("player").
//            TEnemi is an enemy that flies, TFood a food item worth points.
//   plocha   the playing field on the window, 400 by 400 pixels ("surface").
//   Timer1   the game tick, every 20 ms: the enemies move, and may hit the player.
//   Start    the one-second tick that counts down before a level and ends the grace second.
//   "Zivot"  the caption beside the lives box ("life").
//   "Body"   the caption beside the points box ("points").
//   Phase    the phase counter: 6 the intro, where nothing can be eaten or hit; 3, 2, 1 the
//            countdown, its number shown on the field; 0 play; -1 the grace second after a
//            lost life, when food can be eaten but nothing hits.

#include "engine/LevelSet.h"
#include "platform/Errors.h"
#include "platform/FileLookup.h"
#include "platform/Random.h"
#include "platform/StrToInt.h"
#include "platform/TBitmap.h"
#include "platform/TCanvas.h"
#include "platform/TColor.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The playing field is always 400 by 400 pixels, whatever shows it.
constexpr std::int32_t FieldSize = 400;

// The pixels of all the pictures one level loads, together, at most: about a hundred fields'
// worth, 64 MB in memory. A countdown picture, read apart from the level, may have as many.
constexpr std::int64_t MaxLevelPixels = std::int64_t{1} << 24;

// The phase counter's values (see THra::Phase).
namespace phase {
constexpr std::int32_t Intro = 6;
constexpr std::int32_t CountdownStart = 3;
constexpr std::int32_t Play = 0;
constexpr std::int32_t Grace = -1;
// The highest value that counts as the countdown: from 1 up to it the countdown picture of
// the value is drawn, and above it (the intro) the one-second timer's tick is ignored.
constexpr std::int32_t CountdownCeiling = 4;
} // namespace phase

// A picture at a position on the field. The player is one; enemies and food add to it.
// Every sprite draws transparently: its picture's bottom-left colour lets the scene through.
class THrac {
public:
    // Loads the picture from FileName (a Windows bitmap); a failure passes on, no sprite results.
    THrac(std::int32_t X, std::int32_t Y, const std::string& FileName);
    // With a copy of a picture already loaded: a level loads each picture it names once.
    THrac(std::int32_t X, std::int32_t Y, const TBitmap& Picture);
    void Draw(TCanvas& Canvas) const;
    // The same, changing no pixel outside Within.
    void Draw(TCanvas& Canvas, const TRect& Within) const;

    std::int32_t X, Y;
    std::unique_ptr<TBitmap> Bitmap;
};

// An enemy flies along a compass heading (0 up, 90 right) at Speed pixels per game tick.
class TEnemi : public THrac {
public:
    TEnemi(std::int32_t X, std::int32_t Y, std::int32_t Angle, std::int32_t Speed,
           const std::string& FileName);
    TEnemi(std::int32_t X, std::int32_t Y, std::int32_t Angle, std::int32_t Speed,
           const TBitmap& Picture);

    std::int32_t Angle, Speed;
};

// A food item, worth Value points when the player eats it.
class TFood : public THrac {
public:
    using THrac::THrac;

    std::int32_t Value = 0;
};

// The whole state of one game: the loaded level, lives, points, the level file being played
// and the phase counter that says what the game allows at each moment:
//   6 intro; 3, 2, 1 countdown (its picture shown); 0 play; -1 grace after a lost life.
class THra {
public:
    THra(std::int32_t Lives, std::int32_t Points, TCanvas* Canvas);

    std::unique_ptr<THrac> Player;
    std::vector<std::unique_ptr<TEnemi>> Enemies;
    std::vector<std::unique_ptr<TFood>> Foods;
    std::unique_ptr<TBitmap> Background;
    std::int32_t Phase = 0;
    std::int32_t LifeCount, Points;
    std::string LevelFile;
    TCanvas* Canvas; // the field's surface, not owned
    // Where the level files and pictures come from, the countdown's included; none is the
    // working folder.
    std::shared_ptr<const LevelSet> Levels;

    // One step of the phase counter towards 0; Done tells whether it is 0 now.
    void CountDown(bool& Done);
    // Plays the level in FileName: loads it and draws its first scene.
    void StartLevel(const std::string& FileName);
    // Reads the file named by LevelFile into the record.
    void LoadLevel();
    // Whether two sprites touch: each counts as the circle centred in its box whose
    // diameter is the box's shorter side; circles that just meet touch.
    static bool Collide(double X1, double Y1, double W1, double H1, double X2, double Y2, double W2,
                        double H2);
    // One game tick: every enemy moves and bounces; Hit becomes true when one touches the
    // player during play. Never sets Hit to false.
    void MoveEnemies(bool& Hit);
    // The player goes to (X, Y) and eats what it touches during play; Cleared becomes true
    // when no food is left. Never sets Cleared to false.
    void MovePlayer(std::int32_t X, std::int32_t Y, bool& Cleared);
    // Paints the scene onto Canvas as if afresh. When the canvas still holds this record's
    // last scene (no drawing since, same background, no countdown), only the places where a
    // sprite came, went or changed are painted again, each exactly as the whole scene would
    // paint it there: a move of the player costs its own few pixels, not the field's.
    void Draw();
    // The set the record plays from: Levels, or the working folder when it has none.
    const LevelSet& Files() const;

private:
    struct ShownScene; // what the last scene left on its canvas (GameEngine.cpp)
    std::shared_ptr<const ShownScene> shown_;
};

