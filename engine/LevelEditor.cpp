// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level editor's model. Undo keeps whole documents: a level is a few names and numbers,
// so a copy for each step is cheap and cannot go out of step with the edits.

#include "engine/LevelEditor.h"

#include "engine/GameEngine.h"
#include "engine/LevelCheck.h"
#include "engine/LevelDocument.h"
#include "engine/LevelLoader.h"
#include "platform/Errors.h"
#include "platform/FileLookup.h"
#include "platform/TBitmap.h"
#include "platform/TextReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

// The editor's own words, marked for the translations, with what goes in place of their "%1"
// and "%2".
GameText Said(const char* Words, std::vector<std::string> Fillings = {}) {
    return {"LevelEditor", Words, std::move(Fillings)};
}

std::string Lower(std::string Text) {
    std::transform(Text.begin(), Text.end(), Text.begin(), [](unsigned char C) {
        return static_cast<char>(C >= 'A' && C <= 'Z' ? C - 'A' + 'a' : C);
    });
    return Text;
}

std::string InFolder(const std::string& Folder, const std::string& Name) {
    return Folder.empty() ? Name : Folder + "/" + Name;
}

bool IsCountdownPicture(const std::string& Name) {
    for (std::int32_t phase = 1; phase <= phase::CountdownCeiling; ++phase) {
        if (Lower(Name) == CountdownPicture(phase)) {
            return true;
        }
    }
    return false;
}

// The level number of a bare file name of the form level<N>.txt, in any letter case.
std::optional<std::int32_t> LevelNumberOf(const std::string& Name) {
    const std::string lower = Lower(Name);
    if (!lower.starts_with("level") || !lower.ends_with(".txt")) {
        return std::nullopt;
    }
    try {
        return LevelNumber(Name);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

struct FolderLevel {
    std::string Name;
    LevelDocument Document;
};

bool PicturesThere(const std::string& Folder, const LevelDocument& Level) {
    for (const std::string* name : {&Level.Background, &Level.Food, &Level.Player, &Level.Enemy}) {
        if (!FileExists(InFolder(Folder, *name))) {
            return false;
        }
    }
    return true;
}

// The folder's level with the highest number that reads whole and whose pictures are all
// there, other than the file being made.
std::optional<FolderLevel> LatestLevel(const std::string& Folder, const std::string& Except) {
    std::error_code error;
    fs::directory_iterator entries(Folder.empty() ? "." : Folder, error);
    std::optional<FolderLevel> latest;
    std::int32_t latestNumber = 0;
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        const std::optional<std::int32_t> number = LevelNumberOf(name);
        if (!number || Lower(name) == Lower(Except) || (latest && *number <= latestNumber)) {
            continue;
        }
        const LevelReading reading = ReadLevelFile(InFolder(Folder, name));
        if (!reading.Failure && PicturesThere(Folder, reading.Document)) {
            latest = FolderLevel{name, reading.Document};
            latestNumber = *number;
        }
    }
    return latest;
}

// The file's bytes, when it can be read whole within the reader's limit.
std::optional<std::string> FileBytes(const std::string& FileName) {
    std::ifstream file(FileName, std::ios::binary);
    std::string bytes;
    char buffer[65536];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(file.gcount()));
        if (bytes.size() > TextReader::MaxFileSize) {
            return std::nullopt;
        }
    }
    if (file.bad()) {
        return std::nullopt;
    }
    return bytes;
}

[[noreturn]] void FailToWrite(const std::string& FileName, int Error) {
    throw std::runtime_error("Cannot write " + FileName + ": " + std::strerror(Error));
}

// Puts Bytes into FileName so that the file is never half written: the text goes into a new
// file beside it, which then takes the old one's place (and its permissions). A link is
// followed, so that the file it points to is the one replaced.
void ReplaceFile(const std::string& FileName, const std::string& Bytes) {
    std::error_code error;
    fs::path target(FileName);
    if (fs::is_symlink(target, error)) {
        target = fs::weakly_canonical(target, error);
        if (error) {
            FailToWrite(FileName, error.value());
        }
    }
    const fs::path temporary = target.parent_path() / ("." + target.filename().string() + "." +
                                                       std::to_string(::getpid()) + ".saving");
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (descriptor < 0) {
        FailToWrite(FileName, errno);
    }
    const auto fail = [&](int Error) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        FailToWrite(FileName, Error);
    };
    for (std::size_t written = 0; written < Bytes.size();) {
        const ssize_t count = ::write(descriptor, Bytes.data() + written, Bytes.size() - written);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(errno);
        }
        written += static_cast<std::size_t>(count);
    }
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 &&
        ::fchmod(descriptor, existing.st_mode & 07777) != 0) {
        fail(errno);
    }
    if (::fsync(descriptor) != 0) {
        fail(errno);
    }
    if (::close(descriptor) != 0) {
        const int closeError = errno;
        ::unlink(temporary.c_str());
        FailToWrite(FileName, closeError);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        FailToWrite(FileName, renameError);
    }
}

} // namespace

std::vector<std::string> FolderPictures(const std::string& Folder) {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator entries(Folder.empty() ? "." : Folder, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        std::error_code ignored;
        const std::string name = entries->path().filename().string();
        if (Lower(name).ends_with(".bmp") && entries->is_regular_file(ignored)) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

NewLevel MakeNewLevel(const std::string& Folder, const std::string& FileName) {
    NewLevel level;
    level.Document.FoodCount = NewLevelFoodCount;
    const std::vector<std::string> names = FolderPictures(Folder);
    if (names.empty()) {
        level.Note = Said(GameWords("LevelEditor",
                                    "This folder holds no pictures (.bmp files): put the level's "
                                    "background and sprites beside the level file."));
        return level;
    }
    const std::string bareName = fs::path(FileName).filename().string();
    if (const std::optional<FolderLevel> latest = LatestLevel(Folder, bareName)) {
        level.Document.Background = latest->Document.Background;
        level.Document.Food = latest->Document.Food;
        level.Document.Player = latest->Document.Player;
        level.Document.Enemy = latest->Document.Enemy;
        level.Note =
            Said(GameWords("LevelEditor", "A new level, with the pictures of %1."), {latest->Name});
        return level;
    }
    // A picture that fills the field is the background (else the largest one); the smaller
    // ones, but the countdown's, are the sprites.
    struct Picture {
        std::string Name;
        int Width = 0;
        int Height = 0;
    };
    std::vector<Picture> pictures;
    for (const std::string& name : names) {
        try {
            const TBitmap picture = LoadPicture(Folder, name);
            pictures.push_back({name, picture.Width(), picture.Height()});
        } catch (const Exception&) {
            // not a picture the game can show: not offered
        }
    }
    if (pictures.empty()) {
        level.Note = Said(GameWords(
            "LevelEditor", "None of the .bmp files in this folder is a picture the game can "
                           "read."));
        return level;
    }
    const auto area = [](const Picture& P) { return std::int64_t{P.Width} * P.Height; };
    auto background = std::find_if(pictures.begin(), pictures.end(), [](const Picture& P) {
        return P.Width == FieldSize && P.Height == FieldSize;
    });
    if (background == pictures.end()) {
        background =
            std::max_element(pictures.begin(), pictures.end(),
                             [&](const Picture& A, const Picture& B) { return area(A) < area(B); });
    }
    std::vector<std::string> sprites;
    for (const Picture& picture : pictures) {
        if (picture.Name != background->Name && !IsCountdownPicture(picture.Name) &&
            picture.Width < FieldSize && picture.Height < FieldSize) {
            sprites.push_back(picture.Name);
        }
    }
    if (sprites.empty()) {
        sprites.push_back(background->Name);
    }
    level.Document.Background = background->Name;
    level.Document.Player = sprites[0];
    level.Document.Food = sprites[1 % sprites.size()];
    level.Document.Enemy = sprites[2 % sprites.size()];
    level.Note =
        Said(GameWords("LevelEditor", "A new level, with pictures chosen from this folder: "
                                      "choose others beside the field."));
    return level;
}

GameText WhyNotPlayable(const std::string& FileName) {
    const fs::path path(FileName);
    if (!LevelNumberOf(path.filename().string())) {
        return Said(GameWords(
            "LevelEditor", "the game plays only levels named level<N>.txt, such as level11.txt"));
    }
    if (!FileExists(FileName)) {
        return Said(GameWords("LevelEditor", "no such level file"));
    }
    if (!FileExists(InFolder(path.parent_path().string(), "level0.txt"))) {
        return Said(GameWords("LevelEditor", "no level0.txt beside it: a folder of levels needs "
                                             "one, shown behind the title"));
    }
    return {};
}

LevelEditor::LevelEditor(const std::string& FileName) : fileName_(FileName) {
    const std::string folder = Folder();
    std::error_code error;
    if (!folder.empty() && !fs::is_directory(folder, error)) {
        openFailure_ = Said(GameWords("LevelEditor", "There is no folder %1."), {folder});
        return;
    }
    const std::string onDisk = ResolveFileName(FileName);
    if (!fs::exists(fs::symlink_status(onDisk, error))) {
        NewLevel level = MakeNewLevel(folder, FileName);
        document_ = std::move(level.Document);
        openNote_ = std::move(level.Note);
        return;
    }
    fileName_ = onDisk;
    const LevelReading reading = ReadLevelFile(fileName_);
    if (reading.Failure) {
        const LevelFinding failure = ReadingFailure(*reading.Failure);
        openFailure_ =
            failure.Line > 0
                ? Said(GameWords("LevelEditor", "Line %1: %2 The editor cannot read this file, so "
                                                "it leaves it as it is."),
                       {std::to_string(failure.Line), failure.Text.Composed()})
                : Said(GameWords("LevelEditor", "%1 The editor cannot read this file, so it leaves "
                                                "it as it is."),
                       {failure.Text.Composed()});
        return;
    }
    document_ = reading.Document;
    saved_ = document_;
    if (FileBytes(fileName_) != WriteLevel(document_)) {
        openNote_ = Said(GameWords(
            "LevelEditor", "Saving writes this file afresh, one item a line: notes after the "
                           "numbers, blank lines and anything after the last enemy are not "
                           "kept."));
    }
}

std::string LevelEditor::Folder() const {
    return fs::path(fileName_).parent_path().string();
}

void LevelEditor::Select(std::optional<std::size_t> Enemy) {
    if (Enemy && *Enemy >= document_.Enemies.size()) {
        throw std::out_of_range("no enemy " + std::to_string(*Enemy + 1));
    }
    selection_ = Enemy;
}

template <typename Change> void LevelEditor::Edit(Change&& Apply) {
    if (!Editable()) {
        throw std::logic_error("the level could not be read, so it cannot be edited");
    }
    State before{document_, selection_};
    Apply();
    if (document_ == before.Document) {
        return;
    }
    if (!inGesture_ || !gestureRecorded_) {
        undo_.push_back(std::move(before));
        gestureRecorded_ = inGesture_;
    }
    redo_.clear();
}

LevelEnemy& LevelEditor::EnemyAt(std::size_t Enemy) {
    if (Enemy >= document_.Enemies.size()) {
        throw std::out_of_range("no enemy " + std::to_string(Enemy + 1));
    }
    return document_.Enemies[Enemy];
}

std::size_t LevelEditor::AddEnemy(std::int32_t X, std::int32_t Y) {
    if (document_.Enemies.size() >= std::size_t{MaxSprites}) {
        throw std::length_error("A level holds at most " + std::to_string(MaxSprites) +
                                " enemies.");
    }
    Edit([&] {
        LevelEnemy enemy{X, Y, NewEnemyAngle, NewEnemySpeed};
        if (selection_) {
            enemy.Angle = document_.Enemies[*selection_].Angle;
            enemy.Speed = document_.Enemies[*selection_].Speed;
        }
        document_.Enemies.push_back(enemy);
        selection_ = document_.Enemies.size() - 1;
    });
    return document_.Enemies.size() - 1;
}

void LevelEditor::MoveEnemy(std::size_t Enemy, std::int32_t X, std::int32_t Y) {
    Edit([&] {
        LevelEnemy& enemy = EnemyAt(Enemy);
        enemy.X = X;
        enemy.Y = Y;
    });
}

void LevelEditor::TurnEnemy(std::size_t Enemy, std::int32_t Angle) {
    Edit([&] { EnemyAt(Enemy).Angle = Angle; });
}

void LevelEditor::SetSpeed(std::size_t Enemy, std::int32_t Speed) {
    Edit([&] { EnemyAt(Enemy).Speed = Speed; });
}

void LevelEditor::DeleteEnemy(std::size_t Enemy) {
    Edit([&] {
        EnemyAt(Enemy);
        document_.Enemies.erase(document_.Enemies.begin() + static_cast<std::ptrdiff_t>(Enemy));
        if (document_.Enemies.empty()) {
            selection_.reset();
        } else {
            selection_ = std::min(Enemy, document_.Enemies.size() - 1);
        }
    });
}

void LevelEditor::SetPicture(PictureRole Role, const std::string& Name) {
    Edit([&] {
        switch (Role) {
        case PictureRole::Background:
            document_.Background = Name;
            break;
        case PictureRole::Food:
            document_.Food = Name;
            break;
        case PictureRole::Player:
            document_.Player = Name;
            break;
        case PictureRole::Enemy:
            document_.Enemy = Name;
            break;
        }
    });
}

void LevelEditor::SetFoodCount(std::int32_t Count) {
    if (Count < 0 || Count > MaxSprites) {
        throw std::out_of_range("the food count runs from 0 to " + std::to_string(MaxSprites));
    }
    Edit([&] { document_.FoodCount = Count; });
}

void LevelEditor::BeginGesture() {
    inGesture_ = true;
    gestureRecorded_ = false;
}

void LevelEditor::EndGesture() {
    inGesture_ = false;
    gestureRecorded_ = false;
}

void LevelEditor::Undo() {
    if (undo_.empty()) {
        return;
    }
    EndGesture();
    redo_.push_back({std::move(document_), selection_});
    document_ = std::move(undo_.back().Document);
    selection_ = undo_.back().Selection;
    undo_.pop_back();
}

void LevelEditor::Redo() {
    if (redo_.empty()) {
        return;
    }
    EndGesture();
    undo_.push_back({std::move(document_), selection_});
    document_ = std::move(redo_.back().Document);
    selection_ = redo_.back().Selection;
    redo_.pop_back();
}

void LevelEditor::Save() {
    if (!Editable()) {
        throw std::runtime_error(fileName_ +
                                 " could not be read, so the editor does not write over it.");
    }
    std::string text;
    try {
        text = WriteLevel(document_);
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(std::string("The level cannot be saved: ") + error.what() + ".");
    }
    ReplaceFile(fileName_, text);
    saved_ = document_;
    openNote_ = {}; // what it said of the file as opened holds no more
}

void LevelEditor::SaveAs(const std::string& FileName) {
    std::string previous = std::exchange(fileName_, FileName);
    try {
        Save();
    } catch (...) {
        fileName_ = std::move(previous);
        throw;
    }
}
