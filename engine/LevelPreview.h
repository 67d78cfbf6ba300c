// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A level as the game will show it, for the editor: the game's own loader builds the record
// from the document, the game's own scene drawing paints it and the game's own tick flies its
// enemies, so that what the editor shows is where they will go.

#include "engine/GameEngine.h"
#include "engine/LevelDocument.h"
#include "engine/LevelLoader.h"

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct FieldPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const FieldPoint&) const = default;
};

class LevelPreview {
public:
    // Draws onto Canvas, when there is one.
    explicit LevelPreview(TCanvas* Canvas = nullptr);

    // Builds the record of Level, saved as FileName with its pictures in Folder, the way the
    // game's loader does, with the player at its start and the enemies at theirs. The food is
    // left out: it lies where chance puts it. Gives the message of a failure (a picture that
    // cannot be loaded), empty when there is none; what was built before it stays. Pictures,
    // when given, are taken from it rather than read again.
    std::string Build(const LevelDocument& Level, const std::string& Folder,
                      const std::string& FileName, PictureCache* Pictures = nullptr);

    // The path of each enemy from where it stands now: its picture's top-left corner there
    // and after each of the next Ticks game ticks, bounces included, as the game's own tick
    // moves it. The enemies stay where they are. A path ends early at a tick that fails (a
    // position beyond 32 bits); an enemy that was not built has an empty path.
    //
    // The game's tick is exact, and so not quick: an enemy's path is flown again only when
    // the enemy (its place, heading, speed or picture size) or Ticks differs from the call
    // before's at its place in the list (from every enemy of the call before, when many
    // differ, as after one was added or deleted), so that dragging one enemy flies that one
    // alone. The paths kept are shared, never copied: at 10,000 enemies a copy of them all
    // would cost an edit 20 MB.
    using Path = std::shared_ptr<const std::vector<FieldPoint>>; // never null
    std::vector<Path> Paths(int Ticks);

    // One game tick, drawn: the enemies fly as in the game, but nothing hits the player.
    void Tick();
    // Every enemy back where the level starts it, drawn.
    void Rewind();
    void Draw() { record_.Draw(); }

    const THra& Record() const { return record_; }

private:
    // What an enemy's path depends on.
    struct Flier {
        std::int32_t X, Y, Angle, Speed, Width, Height, Ticks;
        auto operator<=>(const Flier&) const = default;
    };
    std::vector<FieldPoint> Fly(std::unique_ptr<TEnemi>& Enemy, int Ticks);

    THra record_;
    std::vector<LevelEnemy> start_;
    std::vector<std::pair<Flier, Path>> flown_; // the call before's, by enemy; null: not built
};
