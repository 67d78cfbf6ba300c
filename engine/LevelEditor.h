// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level editor's model, without a window: one level file as a document, the enemy that
// is selected, the edits an author makes, undo and redo of each of them, whether there are
// unsaved changes, and saving through the one level writer. The editor's window shows this
// and turns clicks, drags and typed numbers into these edits.

#include "engine/LevelDocument.h"
#include "platform/Errors.h"
#include "platform/GameText.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A new enemy flies down and to the right at a moderate speed until the author says else, or
// along another diagonal or a steeper heading when that one would hit the player's start.
constexpr std::int32_t NewEnemyAngle = 135;
constexpr std::int32_t NewEnemyAngles[] = {135, 45, 225, 315, 105, 15, 195, 285, 165, 75, 255, 345};
constexpr std::int32_t NewEnemySpeed = 2;
constexpr std::int32_t NewLevelFoodCount = 8;

enum class PictureRole { Background, Food, Player, Enemy };

// The names of the Windows bitmaps (.bmp in any letter case) in Folder, the working folder
// when empty, in byte order; none when the folder cannot be listed.
std::vector<std::string> FolderPictures(const std::string& Folder);

// A level for a new file named FileName in Folder, with pictures from that folder: those of
// the folder's level with the highest number, when one reads whole and all its pictures are
// there; else a 400 by 400 picture as background and the smaller ones, other than the
// countdown's, as the sprites. Note says what was chosen, or that the folder holds no
// pictures.
struct NewLevel {
    LevelDocument Document;
    GameText Note;
};
// GameFolder, when given, is where the game's own levels are: in a folder without levels of
// its own, a new level takes the pictures the game's first level gives each role, when they
// are in Folder.
NewLevel MakeNewLevel(const std::string& Folder, const std::string& FileName,
                      const std::string& GameFolder = {});

// Makes Folder (and the folders above it that are missing) a new set of levels, with what
// every set needs from the game's own files in GameFolder, and what makes a start: the intro
// level0.txt, the countdown's pictures, the sound cues and all the game's pictures. Files
// already in Folder are kept. Raises Exception saying what failed.
void MakeLevelSet(const std::string& Folder, const std::string& GameFolder);

// Why `kryolana --play FileName` cannot start the game on that level, in plain words and
// without naming the file; empty when it can. The game plays levels named level<N>.txt from
// a folder that holds its intro, level0.txt.
GameText WhyNotPlayable(const std::string& FileName);

// A save that was not made, because writing would harm a file or someone's work; nothing
// was written. The text says why in plain words.
class SaveRefused : public Exception {
public:
    enum class Reason {
        ReadOnly, // the file is not writable for its owner: someone meant it to stay as it is
        Foreign,  // it belongs to another user, who would lose it to a copy of ours
        NotAFile, // a folder, a pipe, a device: never replaced by a level
        Changed,  // another program changed it since the editor read it or last saved it
    };
    SaveRefused(Reason Why, GameText Text) : Exception(std::move(Text)), Why(Why) {}
    Reason Why;
};

class LevelEditor {
public:
    // Opens FileName. A file that does not exist yet starts as a new level (MakeNewLevel). A
    // file that cannot be read opens with the reason in OpenFailure, and is never written.
    // GameFolder is where the game's own levels are (see MakeNewLevel); a level there opens
    // read-only, with a note to save a copy into a set of one's own.
    explicit LevelEditor(const std::string& FileName, const std::string& GameFolder = {});

    const std::string& FileName() const { return fileName_; }
    // Where the level's pictures are looked up: the file's folder, empty for the working one.
    std::string Folder() const;
    const LevelDocument& Document() const { return document_; }
    // Why the file could not be read, as the level check says it; empty when it was read.
    const GameText& OpenFailure() const { return openFailure_; }
    // What the author should know from the start: where a new level's pictures came from, or
    // that saving writes an existing file in the writer's own form. Empty once saved, and often.
    const GameText& OpenNote() const { return openNote_; }
    bool Editable() const { return openFailure_.Template.empty(); }
    // Whether the document differs from the file on disk (a new file always does); never for
    // a file that could not be read, which holds no changes to keep.
    bool Modified() const { return Editable() && (!saved_ || document_ != *saved_); }

    std::optional<std::size_t> Selection() const { return selection_; }
    // Selects an enemy (or none); selecting is not an edit and is not undone.
    void Select(std::optional<std::size_t> Enemy);

    // Adds an enemy with its picture's top-left corner at X, Y, flying like the selected one,
    // and selects it; its index comes back. With none selected it flies at NewEnemySpeed and
    // the first of NewEnemyAngles that HitsEarly (when given) does not refuse: an enemy put
    // down must not fly into the player's start right after the countdown. The selected
    // one's heading, when HitsEarly refuses it here, gives way to those angles likewise.
    std::size_t AddEnemy(std::int32_t X, std::int32_t Y,
                         const std::function<bool(const LevelEnemy&)>& HitsEarly = {});
    void MoveEnemy(std::size_t Enemy, std::int32_t X, std::int32_t Y);
    void TurnEnemy(std::size_t Enemy, std::int32_t Angle);
    void SetSpeed(std::size_t Enemy, std::int32_t Speed);
    // Deletes an enemy; the selection moves to the one that takes its place, or the one before.
    void DeleteEnemy(std::size_t Enemy);
    void SetPicture(PictureRole Role, const std::string& Name);
    void SetFoodCount(std::int32_t Count);

    // The edits from BeginGesture to EndGesture, such as the many moves of one drag, are one
    // step of undo.
    void BeginGesture();
    void EndGesture();

    // Undo keeps a copy of the level for each step, and drops the oldest steps once the copies
    // take more than UndoMemory bytes (64 MiB: hundreds of steps at 10,000 enemies, far more
    // for a level of the usual size); the latest step is always kept.
    static constexpr std::size_t DefaultUndoMemory = std::size_t{64} << 20;
    std::size_t UndoMemory = DefaultUndoMemory;

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    void Undo();
    void Redo();

    // Writes the document through WriteLevel, replacing the file only once the whole text is
    // on disk beside it, with the file's permissions, and its group where the user may set
    // it. A link is written through to the file it points to. A failure raises
    // Exception saying why, and the file is as it was. Only the user's own file that
    // is writable for them is replaced (else SaveRefused: ReadOnly, Foreign, NotAFile); and
    // one whose bytes differ from those the editor read or wrote last only when Changes says
    // so (else SaveRefused: Changed).
    enum class OnDiskChanges { Refuse, Overwrite };
    void Save(OnDiskChanges Changes = OnDiskChanges::Refuse);
    // Saves under another name, which the editor goes on with. Whoever chose the name has
    // agreed to replace what is there, so changes on disk are not asked about.
    void SaveAs(const std::string& FileName);

    // The user whose files the editor writes: the effective user, unless a test poses as
    // another one to see a stranger's file refused.
    unsigned User;

private:
    struct State {
        LevelDocument Document;
        std::optional<std::size_t> Selection;
    };
    template <typename Change> void Edit(Change&& Apply);
    LevelEnemy& EnemyAt(std::size_t Enemy);

    std::string fileName_;
    LevelDocument document_;
    std::optional<LevelDocument> saved_; // what the file holds, when it holds a level
    // The bytes read from the file or written to it last; none when there was no file.
    std::optional<std::string> diskBytes_;
    std::optional<std::size_t> selection_;
    GameText openFailure_;
    GameText openNote_;
    std::string gameFolder_; // the game's own levels, never written
    static std::size_t Footprint(const State& Step);
    void Remember(State Step);

    std::deque<State> undo_;
    std::vector<State> redo_;
    std::size_t undoBytes_ = 0; // the footprint of undo_
    bool inGesture_ = false;
    bool gestureRecorded_ = false;
};
