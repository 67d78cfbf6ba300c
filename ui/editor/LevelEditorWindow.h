// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/LevelCheck.h"
#include "engine/LevelEditor.h"
#include "engine/LevelLoader.h"
#include "engine/LevelPreview.h"
#include "ui/editor/EditorField.h"
#include "ui_LevelEditorWindow.h"

#include <QIcon>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QFileSystemWatcher;

// The level editor's window, `kryolana --edit FILE`: the field as the game will show the
// level, with the enemies' flight paths over it; beside it the pictures, the food count, the
// enemies with their numbers, and what the level check says of the level as it stands, each
// finding about an enemy pointing at it. Every edit goes to the model (LevelEditor) and the
// whole view is brought up to date from it; nothing is written except on Save.
class LevelEditorWindow : public QMainWindow, public Ui_LevelEditorWindow {
    Q_OBJECT
public:
    enum class Answer { Save, Discard, Cancel };

    // GameFolder is where the game's own levels are: a level there opens read-only, and a new
    // level set starts with the game's files from there.
    explicit LevelEditorWindow(const std::string& FileName, QWidget* Parent = nullptr,
                               const std::string& GameFolder = {});
    ~LevelEditorWindow() override;

    LevelEditor& Editor() { return editor_; }
    const LevelPreview& Preview() const { return *preview_; }
    const LevelCheckResult& Check() const { return check_; }

    // How the window asks and tells, replaceable so that tests need no person at the screen:
    // whether to save unsaved changes before closing; a failure or a refusal; and starting the
    // game, false when it could not be started.
    std::function<Answer(const QString& FileName)> AskToSave;
    std::function<void(const QString& Text)> ShowError;
    std::function<bool(const QString& Program, const QStringList& Arguments)> StartGame;
    // Whether to go on as Action says, after Text; and the name to save the level as, empty
    // when the author chose none.
    std::function<bool(const QString& Text, const QString& Action)> Confirm;
    std::function<QString(const QString& Suggested)> ChooseSaveName;
    // A file to open: a level, or a picture to bring into the set; empty when none was chosen.
    std::function<QString(const QString& Title, const QString& Filter)> ChooseFile;
    // The pack to write, empty when the author chose none; and what went well.
    std::function<QString(const QString& Suggested)> ChoosePackName;
    std::function<void(const QString& Text)> ShowDone;

    // The menu's commands.
    // Offers a level's folder that does not exist as a new level set with the game's files,
    // and opens the level again in it; whether it was made. Asked as soon as the window opens.
    bool OfferNewSet();
    void NewLevelSet();
    void OpenLevel();
    void ImportPicture();
    bool Save();
    bool SaveAs();
    void PlayInGame();
    // Saves, then packs the level's set into one file to share, as `kryolana --pack` does.
    void PackSet();
    void Undo();
    void Redo();
    void AddEnemy();
    void DeleteEnemy();
    // Flies the enemies at the game's 50 ticks a second, or stops them back at their start.
    void Fly(bool On);
    // F1: how to make a level here, in a box.
    void ShowHelp();
    static QString HelpText();

    // How far ahead the paths on the field reach.
    static constexpr int PathTicks = 5 * 50;

protected:
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    template <typename Step> void Guarded(Step&& Handler);
    // Whether the level may be left: saved, or its changes given up, when the author says so.
    bool MayLeave();
    // Goes on with another level file, shown afresh.
    void Open(const std::string& FileName);
    void ShowOpened();
    // Takes the number being typed into a box as an edit, before a command acts on the level.
    void TakeTyping();
    void Connect();
    void Refresh();
    void ShowEnemies();
    void ShowSelection();
    void ShowPictures();
    void ShowFindings();
    void ListPictures();
    // The folder's files changed: its pictures are read again, once.
    void FolderChanged();
    QComboBox* BoxFor(PictureRole Role);
    void SetEnemyValue(int Which, int Value);

    std::string gameFolder_;
    LevelEditor editor_;
    std::unique_ptr<LevelPreview> preview_;
    LevelCheckResult check_;
    QTimer* flight_ = nullptr;
    QFileSystemWatcher* watcher_ = nullptr;
    // The folder's pictures, read once for the preview, the check and the boxes alike, and
    // the check's flights of the enemies.
    CheckMemory memory_;
    std::vector<std::string> pictures_;  // the BMP files of the level's folder
    std::map<std::string, QIcon> icons_; // their thumbnails
    std::map<std::string, QSize> sizes_; // their sizes, for an enemy not drawn yet
    // What each row of the enemy list shows, so that an edit rewrites only the rows it
    // changed: at 10,000 enemies, writing every row's text took as long as all else together.
    std::vector<std::pair<LevelEnemy, bool>> listed_;
};
