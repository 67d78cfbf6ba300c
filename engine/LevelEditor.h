// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level editor's model, without a window: one level file as a document, the enemy that
// is selected, the edits an author makes, undo and redo of each of them, whether there are
// unsaved changes, and saving through the one level writer. The editor's window shows this
// and turns clicks, drags and typed numbers into these edits.

#include "engine/GameText.h"
#include "engine/LevelDocument.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A new enemy flies down and to the right at a moderate speed until the author says else.
constexpr std::int32_t NewEnemyAngle = 135;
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
NewLevel MakeNewLevel(const std::string& Folder, const std::string& FileName);

// Why `kryolana --play FileName` cannot start the game on that level, in plain words and
// without naming the file; empty when it can. The game plays levels named level<N>.txt from
// a folder that holds its intro, level0.txt.
GameText WhyNotPlayable(const std::string& FileName);

class LevelEditor {
public:
    // Opens FileName. A file that does not exist yet starts as a new level (MakeNewLevel). A
    // file that cannot be read opens with the reason in OpenFailure, and is never written.
    explicit LevelEditor(const std::string& FileName);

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

    // Adds an enemy with its picture's top-left corner at X, Y, flying like the selected one
    // (or NewEnemyAngle, NewEnemySpeed), and selects it; its index comes back.
    std::size_t AddEnemy(std::int32_t X, std::int32_t Y);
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

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    void Undo();
    void Redo();

    // Writes the document through WriteLevel, replacing the file only once the whole text is
    // on disk beside it. A failure raises std::runtime_error saying why, and the file is as it
    // was.
    void Save();
    // Saves under another name, which the editor goes on with.
    void SaveAs(const std::string& FileName);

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
    std::optional<std::size_t> selection_;
    GameText openFailure_;
    GameText openNote_;
    std::vector<State> undo_;
    std::vector<State> redo_;
    bool inGesture_ = false;
    bool gestureRecorded_ = false;
};
