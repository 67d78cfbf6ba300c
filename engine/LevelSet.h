// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A set of levels: the files one game is played from, and the rule that names them. Every
// file the game reads while it plays (a level, a picture, the countdown's pictures, a sound
// cue) is asked of the set by the name the game or the level file gives it, so that where the
// files lie is said in one place and no one needs the working folder to be theirs.
//
// A set lies in a folder, or in a pack (platform/PackFile.h) read where it lies. Names are
// matched against the set's files without regard to letter case, as the game's files always
// were, and a pack's never outside it.

#include "engine/LevelDocument.h"
#include "platform/PackFile.h"
#include "platform/TBitmap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class LevelSet {
public:
    // The set in Folder; the empty name is the working folder, as for a record that was
    // never given a set.
    explicit LevelSet(std::string Folder = {});
    // The set in Pack.
    explicit LevelSet(std::shared_ptr<const PackFile> Pack);
    // The set at Where: a pack when its name says so, else a folder. Raises EPackError for a
    // pack that cannot be played.
    static LevelSet At(const std::string& Where);

    // The folder the set's files lie in, as given; empty for a pack.
    const std::string& Folder() const { return folder_; }
    // The pack it lies in, or none.
    const std::shared_ptr<const PackFile>& Pack() const { return pack_; }
    // The folder or the pack, as given.
    const std::string& Where() const { return pack_ ? pack_->Path() : folder_; }

    // The intro scene's file, shown behind the title; a set without it cannot start.
    static const std::string Intro;
    // A new game's first level.
    static const std::string FirstLevel;
    // The level chosen by the number typed for it, taken as typed: "02" names level02.txt.
    static std::string ChosenLevel(const std::string& Typed);
    // The level played after level Number. Its capital L is what the memo lists and what the
    // level is played as; the file is found whatever the case of its name.
    static std::string LevelAfter(std::int32_t Number);
    // The level number of a level file name: the name without its first five and its last
    // four characters ("level12.txt" gives 12), read by StrToInt, which raises EConvertError
    // when it is not a number (the text is empty for a name of nine characters or fewer).
    static std::int32_t NumberOf(const std::string& FileName);
    // That text: what is typed to choose the level, ChosenLevel's inverse.
    static std::string TypedNumberOf(const std::string& FileName);
    // The number of a bare name of the form level<N>.txt in any letter case; none for any
    // other name, which the game never reaches by number.
    static std::optional<std::int32_t> NumberIfLevelName(const std::string& Name);
    // The countdown picture drawn in phase Phase: "cas3.bmp" for 3.
    static std::string CountdownPicture(std::int32_t Phase);
    // Whether Name is one of the countdown's pictures, in any letter case.
    static bool IsCountdownPicture(const std::string& Name);
    // The sound cues the game plays.
    static const std::vector<std::string>& Cues();

    // Where Name lies on disk: in the set's folder, or as it stands when it is absolute.
    // Empty for a pack, whose files lie in no file of their own.
    std::string PathOf(const std::string& Name) const;
    // The bytes of the file Name, at most Max of them; none when there is no such file, or
    // it is larger, or cannot be read.
    std::optional<std::vector<std::uint8_t>> Bytes(const std::string& Name,
                                                   std::uint64_t Max) const;
    // Whether Name is a file of the set (not a folder).
    bool Has(const std::string& Name) const;
    // The set's files, by their own names, in byte order.
    std::vector<std::string> Names() const;
    // The set's own name of the file that Name finds, from the set's folder or pack on; Name
    // itself when none is found.
    std::string Found(const std::string& Name) const;
    // Reads the level file Name.
    LevelReading ReadLevel(const std::string& Name,
                           PastTheEnemies Past = PastTheEnemies::Ignore) const;
    // Loads the picture Name, of at most MaxPixels pixels. A failure names the picture as
    // Name, not as the path tried.
    TBitmap Picture(const std::string& Name, std::int64_t MaxPixels = MaxBmpPixels) const;

private:
    std::string folder_;
    std::shared_ptr<const PackFile> pack_;
};
