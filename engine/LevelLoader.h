// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building the game record from a level that has been read: what THra::LoadLevel does, open
// to the level check, which looks the pictures up beside the level file, places the food
// from a seed of its own and wants to know which step failed.

#include "engine/GameEngine.h"
#include "engine/LevelDocument.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <utility>
#include <variant>

// What the loading was doing when it stopped: raising the reading's own failure, loading one
// of the four pictures, or working out the food's value from the level file's name.
enum class LevelLoadStep { Reading, Background, Food, LevelNumber, Player, Enemy };

// Makes Record play the level of Reading, step by step as the game always has: the
// background, the food (a place drawn from Seed for each, Y first, then its picture and
// its value from Record.LevelFile), the player, the enemies. A failure of the reading is
// raised when the loading reaches its item; what was replaced before a failure stays new
// and the rest stays as it was. Each picture name is loaded once and copied to every sprite
// that shows it. Pictures are asked of Files, through Cache when one is given. Step tells,
// after a failure, what was being done.
class PictureCache;
void BuildLevel(THra& Record, const LevelReading& Reading, const LevelSet& Files,
                std::uint32_t& Seed, LevelLoadStep& Step, PictureCache* Cache = nullptr);

// Pictures kept once loaded, with the failure of those that would not load, so that a level
// built again and again (the editor's, at every move of a drag) reads no file. Whoever keeps
// one empties it when the set's files change.
class PictureCache {
public:
    // Files.Picture(Name), or its failure raised again.
    const TBitmap& Get(const LevelSet& Files, const std::string& Name);
    void Clear() { pictures_.clear(); }
    // How many times a file was read.
    std::size_t Loads() const { return loads_; }

private:
    // Keyed by where the set lies and the picture's name.
    std::map<std::pair<std::string, std::string>, std::variant<TBitmap, std::exception_ptr>>
        pictures_;
    std::size_t loads_ = 0;
};
