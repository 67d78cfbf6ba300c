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
#include "platform/RegularFile.h"
#include "platform/TBitmap.h"
#include "platform/TextReader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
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

// How many of the folder's last levels are read, at most, looking for one that reads whole
// with all its pictures: a folder of thousands of levels is listed, not read.
constexpr std::size_t LevelsTried = 3;

// The folder's level with the highest number that reads whole and whose pictures are all
// there, other than the file being made and the intro; only the last few levels are tried.
std::optional<FolderLevel> LatestLevel(const std::string& Folder, const std::string& Except,
                                       bool IntroToo = false) {
    std::error_code error;
    fs::directory_iterator entries(Folder.empty() ? "." : Folder, error);
    std::vector<std::pair<std::int32_t, std::string>> levels;
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        // The intro, level 0, shows the title's scene: not a level to go on from.
        if (const std::optional<std::int32_t> number = LevelSet::NumberIfLevelName(name);
            number && (*number > 0 || IntroToo) && Lower(name) != Lower(Except)) {
            levels.emplace_back(*number, name);
        }
    }
    const auto last = levels.begin() + std::ptrdiff_t(std::min(LevelsTried, levels.size()));
    std::partial_sort(levels.begin(), last, levels.end(), std::greater<>());
    for (auto level = levels.begin(); level != last; ++level) {
        const LevelReading reading = ReadLevelFile(InFolder(Folder, level->second));
        if (!reading.Failure && PicturesThere(Folder, reading.Document)) {
            return FolderLevel{level->second, reading.Document};
        }
    }
    return std::nullopt;
}

// What the file at Path holds now: nothing when there is no such file, else its bytes when it
// is a regular file that reads whole within the reader's limit, else an empty optional inside.
// A named pipe is opened without waiting for a writer, and never read.
std::optional<std::optional<std::string>> FileBytes(const std::string& Path) {
    RegularFile file(Path);
    if (file.Error() == ENOENT) {
        return std::nullopt;
    }
    if (!file.IsOpen()) {
        return std::optional<std::string>();
    }
    std::string bytes;
    std::array<char, 65536> buffer{};
    try {
        while (const std::size_t count = file.Read(buffer)) {
            if (bytes.size() + count > TextReader::MaxFileSize) {
                return std::optional<std::string>();
            }
            bytes.append(buffer.data(), count);
        }
    } catch (const std::system_error&) {
        return std::optional<std::string>();
    }
    return std::optional<std::string>(std::move(bytes));
}

[[noreturn]] void FailToWrite(const std::string& FileName, int Error) {
    throw Exception(
        ErrorText(GameWords("Errors", "Cannot write %1: %2"), {FileName, std::strerror(Error)}));
}

// The file a save writes: FileName, or the file its link points to.
fs::path SaveTarget(const std::string& FileName) {
    std::error_code error;
    fs::path target(FileName);
    if (fs::is_symlink(target, error)) {
        target = fs::weakly_canonical(target, error);
        if (error) {
            FailToWrite(FileName, error.value());
        }
    }
    return target;
}

// Refuses to replace what the user must not or would not want replaced; Existing is the
// target's status when it exists.
void CheckReplaceable(const std::string& FileName, const struct stat& Existing, unsigned User) {
    using Reason = SaveRefused::Reason;
    if (!S_ISREG(Existing.st_mode)) {
        throw SaveRefused(Reason::NotAFile,
                          ErrorText(GameWords("Errors", "%1 is not a file but a folder, pipe or "
                                                        "device: save the level under another "
                                                        "name."),
                                    {FileName}));
    }
    // Renaming a copy over another user's file would make it ours and take it from them.
    if (Existing.st_uid != User) {
        throw SaveRefused(Reason::Foreign,
                          ErrorText(GameWords("Errors", "%1 belongs to another user: save your "
                                                        "level under another name."),
                                    {FileName}));
    }
    // The owner's write permission is asked for even where the system would let the user
    // write anyway (root): a file made read-only is meant to stay as it is.
    if ((Existing.st_mode & S_IWUSR) == 0 || ::access(FileName.c_str(), W_OK) != 0) {
        throw SaveRefused(
            Reason::ReadOnly,
            ErrorText(GameWords("Errors", "%1 is read-only: save your level under another name."),
                      {FileName}));
    }
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Puts Bytes into Target so that the file is never half written: the text goes into a new
// file beside it, which then takes the old one's place, its permissions and, where the user
// may set it, its group. The new file's name is random and it is made with O_EXCL
// (mkostemp), so nothing planted under a name it might take (a pipe, a link) is ever opened.
// QSaveFile would do the same, but the engine has no Qt.
void ReplaceFile(const std::string& FileName, const fs::path& Target,
                 const std::optional<struct stat>& Existing, const std::string& Bytes) {
    std::string pattern =
        (Target.parent_path() / ("." + Target.filename().string() + ".saving.XXXXXX")).string();
    const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0) {
        FailToWrite(FileName, errno);
    }
    const std::string temporary = pattern;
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
    if (Existing) {
        // Where the system lets the user, the file keeps its owner and group; where it does
        // not, the new file is the user's own, as the old one was.
        if (::fchown(descriptor, Existing->st_uid, Existing->st_gid) != 0) {
            [[maybe_unused]] const int ignored = ::fchown(descriptor, uid_t(-1), Existing->st_gid);
        }
    }
    if (::fchmod(descriptor, Existing ? Existing->st_mode & 07777 : NewFileMode()) != 0) {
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
    if (::rename(temporary.c_str(), Target.c_str()) != 0) {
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

// Whether two names are the same folder on disk.
bool SameFolder(const std::string& A, const std::string& B) {
    std::error_code error;
    return !B.empty() && fs::equivalent(A.empty() ? "." : A, B, error);
}

void MakeLevelSet(const std::string& Folder, const std::string& GameFolder) {
    const auto fail = [&](const std::error_code& Error) {
        throw Exception(ErrorText(GameWords("Errors", "Cannot make the level set %1: %2."),
                                  {Folder, Error.message()}));
    };
    std::error_code error;
    fs::create_directories(Folder, error);
    if (error) {
        fail(error);
    }
    fs::directory_iterator entries(GameFolder, error);
    if (error) {
        throw Exception(ErrorText(GameWords("Errors", "Cannot make the level set %1: the game's "
                                                      "own files in %2 cannot be read: %3."),
                                  {Folder, GameFolder, error.message()}));
    }
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        const std::string lower = Lower(name);
        if (lower != "level0.txt" && !lower.ends_with(".bmp") && !lower.ends_with(".wav")) {
            continue;
        }
        std::error_code copyError;
        fs::copy_file(entries->path(), fs::path(Folder) / name, fs::copy_options::skip_existing,
                      copyError);
        if (copyError) {
            throw Exception(ErrorText(GameWords("Errors", "Cannot make the level set %1: %2: %3."),
                                      {Folder, name, copyError.message()}));
        }
    }
    if (error) {
        fail(error);
    }
}

NewLevel MakeNewLevel(const std::string& Folder, const std::string& FileName,
                      const std::string& GameFolder) {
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
    // Another level's pictures, each in its role.
    const auto takePictures = [&level](const LevelDocument& From) {
        level.Document.Background = From.Background;
        level.Document.Food = From.Food;
        level.Document.Player = From.Player;
        level.Document.Enemy = From.Enemy;
    };
    if (const std::optional<FolderLevel> latest = LatestLevel(Folder, bareName)) {
        takePictures(latest->Document);
        level.Note =
            Said(GameWords("LevelEditor", "A new level, with the pictures of %1."), {latest->Name});
        return level;
    }
    // The game's own first level shows what each picture is for, where they are here.
    if (!GameFolder.empty()) {
        const LevelReading first = ReadLevelFile(InFolder(GameFolder, "level1.txt"));
        if (!first.Failure && PicturesThere(Folder, first.Document)) {
            takePictures(first.Document);
            level.Note = Said(GameWords(
                "LevelEditor", "A new level, with the pictures of the game's first level."));
            return level;
        }
    }
    // Else the intro's pictures, which are at least all there.
    if (const std::optional<FolderLevel> intro = LatestLevel(Folder, bareName, true)) {
        takePictures(intro->Document);
        level.Note =
            Said(GameWords("LevelEditor", "A new level, with the pictures of %1."), {intro->Name});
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
            const TBitmap picture = LevelSet(Folder).Picture(name);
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
        if (picture.Name != background->Name && !LevelSet::IsCountdownPicture(picture.Name) &&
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
    if (!LevelSet::NumberIfLevelName(path.filename().string())) {
        return Said(GameWords(
            "LevelEditor", "the game plays only levels named level<N>.txt, such as level11.txt"));
    }
    if (!FileExists(FileName)) {
        return Said(GameWords("LevelEditor", "no such level file"));
    }
    if (!FileExists(InFolder(path.parent_path().string(), LevelSet::Intro))) {
        return Said(GameWords("LevelEditor", "no level0.txt beside it: a folder of levels needs "
                                             "one, shown behind the title"));
    }
    return {};
}

LevelEditor::LevelEditor(const std::string& FileName, const std::string& GameFolder)
    : User(::geteuid()), fileName_(FileName), gameFolder_(GameFolder) {
    const std::string folder = Folder();
    std::error_code error;
    if (!folder.empty() && !fs::is_directory(folder, error)) {
        openFailure_ = Said(GameWords("LevelEditor", "There is no folder %1."), {folder});
        return;
    }
    const std::string onDisk = ResolveFileName(FileName);
    if (!fs::exists(fs::symlink_status(onDisk, error))) {
        NewLevel level = MakeNewLevel(folder, FileName, GameFolder);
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
                       {std::to_string(failure.Line)})
                      .With(failure.Text)
                : Said(GameWords("LevelEditor", "%1 The editor cannot read this file, so it leaves "
                                                "it as it is."))
                      .With(failure.Text);
        return;
    }
    document_ = reading.Document;
    saved_ = document_;
    if (SameFolder(folder, gameFolder_)) {
        openNote_ = Said(GameWords(
            "LevelEditor", "This is one of the game's own levels, which stay as they are: to "
                           "change it, save a copy into a level set of your own (Save As)."));
        return;
    }
    const auto bytes = FileBytes(fileName_);
    diskBytes_ = bytes ? *bytes : std::nullopt;
    if (diskBytes_ != WriteLevel(document_)) {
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
        Remember(std::move(before));
        gestureRecorded_ = inGesture_;
    }
    redo_.clear();
}

std::size_t LevelEditor::Footprint(const State& Step) {
    const LevelDocument& level = Step.Document;
    return sizeof(State) + level.Enemies.capacity() * sizeof(LevelEnemy) +
           level.Background.capacity() + level.Food.capacity() + level.Player.capacity() +
           level.Enemy.capacity();
}

void LevelEditor::Remember(State Step) {
    undoBytes_ += Footprint(Step);
    undo_.push_back(std::move(Step));
    while (undo_.size() > 1 && undoBytes_ > UndoMemory) {
        undoBytes_ -= Footprint(undo_.front());
        undo_.pop_front();
    }
}

LevelEnemy& LevelEditor::EnemyAt(std::size_t Enemy) {
    if (Enemy >= document_.Enemies.size()) {
        throw std::out_of_range("no enemy " + std::to_string(Enemy + 1));
    }
    return document_.Enemies[Enemy];
}

std::size_t LevelEditor::AddEnemy(std::int32_t X, std::int32_t Y,
                                  const std::function<bool(const LevelEnemy&)>& HitsEarly) {
    if (document_.Enemies.size() >= std::size_t{MaxSprites}) {
        throw Exception(ErrorText(GameWords("Errors", "A level holds at most %1 enemies."),
                                  {std::to_string(MaxSprites)}));
    }
    Edit([&] {
        LevelEnemy enemy{X, Y, NewEnemyAngle, NewEnemySpeed};
        if (selection_) {
            enemy.Angle = document_.Enemies[*selection_].Angle;
            enemy.Speed = document_.Enemies[*selection_].Speed;
        }
        // A heading that served the selected enemy well can aim this one at the start.
        if (HitsEarly && (!selection_ || HitsEarly(enemy))) {
            for (const std::int32_t angle : NewEnemyAngles) {
                if (!HitsEarly({X, Y, angle, enemy.Speed})) {
                    enemy.Angle = angle;
                    break;
                }
            }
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
    undoBytes_ -= Footprint(undo_.back());
    document_ = std::move(undo_.back().Document);
    selection_ = undo_.back().Selection;
    undo_.pop_back();
}

void LevelEditor::Redo() {
    if (redo_.empty()) {
        return;
    }
    EndGesture();
    Remember({std::move(document_), selection_});
    document_ = std::move(redo_.back().Document);
    selection_ = redo_.back().Selection;
    redo_.pop_back();
}

void LevelEditor::Save(OnDiskChanges Changes) {
    if (!Editable()) {
        throw Exception(ErrorText(
            GameWords("Errors", "%1 could not be read, so the editor does not write over it."),
            {fileName_}));
    }
    std::string text;
    try {
        text = WriteLevel(document_);
    } catch (const EUnwritableLevel& error) {
        throw Exception(
            ErrorText(GameWords("Errors", "The level cannot be saved: %1.")).With(error.Text()));
    }
    if (SameFolder(Folder(), gameFolder_)) {
        throw SaveRefused(SaveRefused::Reason::ReadOnly,
                          ErrorText(GameWords("Errors", "%1 is one of the game's own levels: "
                                                        "save your level under another name, in "
                                                        "a level set of your own."),
                                    {fileName_}));
    }
    const fs::path target = SaveTarget(fileName_);
    std::optional<struct stat> existing;
    if (struct stat status{}; ::stat(target.c_str(), &status) == 0) {
        existing = status;
        CheckReplaceable(fileName_, status, User);
    }
    if (Changes == OnDiskChanges::Refuse) {
        const auto now = FileBytes(target.string());
        const std::optional<std::string> bytes = now ? *now : std::nullopt;
        // A file that is gone since is made again; one that appeared or changed is asked for.
        if (now && (!bytes || bytes != diskBytes_)) {
            throw SaveRefused(
                SaveRefused::Reason::Changed,
                ErrorText(
                    diskBytes_
                        ? GameWords("Errors", "%1 was changed on disk since the editor read or "
                                              "saved it. Saving would replace those changes "
                                              "with this level.")
                        : GameWords("Errors", "%1 was changed on disk since the editor was "
                                              "opened. Saving would replace those changes with "
                                              "this level."),
                    {fileName_}));
        }
    }
    ReplaceFile(fileName_, target, existing, text);
    diskBytes_ = text;
    saved_ = document_;
    openNote_ = {}; // what it said of the file as opened holds no more
}

void LevelEditor::SaveAs(const std::string& FileName) {
    std::string previous = std::exchange(fileName_, FileName);
    try {
        Save(OnDiskChanges::Overwrite);
    } catch (...) {
        fileName_ = std::move(previous);
        throw;
    }
}
