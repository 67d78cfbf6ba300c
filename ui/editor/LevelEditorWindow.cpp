// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/LevelEditorWindow.h"

#include "engine/GameEngine.h"
#include "engine/LevelLoader.h"
#include "engine/LevelPack.h"
#include "platform/Errors.h"
#include "platform/PackFile.h"
#include "platform/RegularFile.h"
#include "platform/TBitmap.h"
#include "ui/Translation.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListWidgetItem>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QSignalBlocker>
#include <QTimer>

#include <array>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Flying in the preview advances one game tick per 20 ms timeout.
constexpr int GameTick = 20; // ms, as the game's own timer
constexpr int ThumbnailSide = 32;
// Both roles are Qt::UserRole but are used by different widgets: the findings list stores a
// 1-based enemy number, 0 for none, and the picture boxes store file-name bytes.
constexpr int EnemyRole = Qt::UserRole; // a finding's enemy, from 1
constexpr int NameRole = Qt::UserRole;  // a picture's file name, its bytes

// Copies what is left to read of From into To, a file made for it, never one already there;
// a copy cut short is removed.
std::error_code CopyInto(RegularFile& From, const std::string& To) {
    // O_CREAT with O_EXCL fails on any existing name, a symbolic link included, so nothing already
    // there is written through or replaced.
    const int out = ::open(To.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
        return {errno, std::generic_category()};
    }
    std::error_code error;
    try {
        // The copy goes in 64 KiB chunks; a Read that returns 0 ends it.
        std::array<char, 1 << 16> buffer;
        while (!error) {
            const std::size_t got = From.Read(buffer);
            if (got == 0) {
                break;
            }
            // write may take only part of a chunk, so the rest is written again. Interrupted calls
            // (EINTR) are retried; any other failure stops the copy.
            for (std::size_t done = 0; done < got && !error;) {
                const ssize_t wrote = ::write(out, buffer.data() + done, got - done);
                if (wrote >= 0) {
                    done += std::size_t(wrote);
                } else if (errno != EINTR) {
                    error = {errno, std::generic_category()};
                }
            }
        }
    } catch (const std::system_error& failure) {
        error = failure.code();
    }
    // A failing close counts only when nothing failed before, so the first cause is the one
    // reported.
    if (::close(out) != 0 && !error) {
        error = {errno, std::generic_category()};
    }
    // Any failure removes the partial file, so a failed import leaves no half picture in the
    // folder.
    if (error) {
        ::unlink(To.c_str());
    }
    return error;
}

// Turns UTF-8 text, such as an error message, into a QString.
QString Shown(const std::string& Text) {
    return QString::fromUtf8(Text.data(), qsizetype(Text.size()));
}

// Turns file-name bytes into a QString with Qt's file-name decoding, the reverse of the
// QFile::encodeName used on every chosen path here.
QString FileNameText(const std::string& Name) {
    return QFile::decodeName(QByteArray::fromStdString(Name));
}

// A box whose text is shown as written: a level's text or a file's name holding "<h2>" or
// "<img>" is text, never markup.
QMessageBox* PlainBox(QWidget* Parent, QMessageBox::Icon Icon, const QString& Text) {
    auto* box = new QMessageBox(Icon, LevelEditorWindow::tr("Kryolana level editor"), Text,
                                QMessageBox::NoButton, Parent);
    // Callers own the box through std::unique_ptr and exec it modally, so Qt must not delete it on
    // close as well.
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    // Plain text keeps any markup in level text or file names from being interpreted.
    box->setTextFormat(Qt::PlainText);
    return box;
}

// A small picture for the boxes; a sprite's transparent colour shows the box behind it.
QIcon Thumbnail(const TBitmap& Picture, bool Sprite) {
    // TColor keeps red in the low byte and blue in bits 16 to 23, hence the shifts into qRgb.
    QImage image(Picture.Width(), Picture.Height(), QImage::Format_ARGB32);
    const TColor transparent = Picture.TransparentColor();
    for (int y = 0; y < Picture.Height(); ++y) {
        for (int x = 0; x < Picture.Width(); ++x) {
            const TColor colour = Picture.Pixels(x, y);
            image.setPixel(
                x, y,
                Sprite && colour == transparent
                    ? qRgba(0, 0, 0, 0)
                    : qRgb(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF)));
        }
    }
    // The thumbnail fits within 32 by 32 with its proportions kept. Fast scaling keeps pixel art
    // sharp.
    return QIcon(QPixmap::fromImage(
        image.scaled(ThumbnailSide, ThumbnailSide, Qt::KeepAspectRatio, Qt::FastTransformation)));
}

// Rows show enemies numbered from 1, with a warning sign before those the check warns of.
QString EnemyText(std::size_t Index, const LevelEnemy& Enemy, bool Marked) {
    return QCoreApplication::translate("LevelEditorWindow", "%1%2: at %3,%4, heading %5, speed %6")
        .arg(Marked ? QStringLiteral("\u26A0 ") : QString())
        .arg(Index + 1)
        .arg(Enemy.X)
        .arg(Enemy.Y)
        .arg(Enemy.Angle)
        .arg(Enemy.Speed);
}

} // namespace

LevelEditorWindow::LevelEditorWindow(const std::string& FileName, QWidget* Parent,
                                     const std::string& GameFolder)
    : QMainWindow(Parent), gameFolder_(GameFolder), editor_(FileName, GameFolder) {
    setupUi(this);
    // The preview draws the game's scene straight onto the field's canvas, which the field shows
    // in place.
    preview_ = std::make_unique<LevelPreview>(field->Canvas());
    field->SetEditor(&editor_, preview_.get());
    // A new enemy's early-hit check needs the enemy and player pictures. If either cannot be
    // loaded the answer is no, and the check's findings report the picture instead.
    field->HitsEarly = [this](const LevelEnemy& Enemy) {
        try {
            const LevelDocument& level = editor_.Document();
            const TBitmap& enemy = memory_.Pictures.Get(LevelSet(editor_.Folder()), level.Enemy);
            const TBitmap& player = memory_.Pictures.Get(LevelSet(editor_.Folder()), level.Player);
            return EarlyHit(Enemy, enemy, player.Width(), player.Height()) > 0;
        } catch (const Exception&) {
            return false; // the check says what is wrong with the pictures
        }
    };
    // Redo answers both usual shortcuts, and eventFilter passes both on from the number boxes.
    actionRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QComboBox* box : {backgroundBox, foodBox, playerBox, enemyBox}) {
        box->setIconSize(QSize(ThumbnailSide, ThumbnailSide));
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    flight_ = new QTimer(this);
    flight_->setInterval(GameTick);
    // A precise timer keeps the ticks near 20 ms, so the preview flies at the game's pace.
    flight_->setTimerType(Qt::PreciseTimer);

    // These dialog callbacks are members, so the window's logic reaches the author only through
    // them. Closing the box without a button counts as Cancel.
    AskToSave = [this](const QString& Name) {
        const std::unique_ptr<QMessageBox> box(
            PlainBox(this, QMessageBox::Question, tr("Save the changes to %1?").arg(Name)));
        box->setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box->setDefaultButton(QMessageBox::Save);
        const auto answer = box->exec();
        return answer == QMessageBox::Save      ? Answer::Save
               : answer == QMessageBox::Discard ? Answer::Discard
                                                : Answer::Cancel;
    };
    ShowError = [this](const QString& Text) {
        const std::unique_ptr<QMessageBox> box(PlainBox(this, QMessageBox::Warning, Text));
        box->setStandardButtons(QMessageBox::Ok);
        box->exec();
    };
    // Cancel is the default, so Enter alone never takes the risky action; only the button named by
    // Action returns true.
    Confirm = [this](const QString& Text, const QString& Action) {
        const std::unique_ptr<QMessageBox> box(PlainBox(this, QMessageBox::Warning, Text));
        QAbstractButton* go = box->addButton(Action, QMessageBox::AcceptRole);
        box->addButton(QMessageBox::Cancel);
        box->setDefaultButton(QMessageBox::Cancel);
        box->exec();
        return box->clickedButton() == go;
    };
    ChooseSaveName = [this](const QString& Suggested) {
        return QFileDialog::getSaveFileName(this, tr("Save the level as"), Suggested,
                                            tr("Levels (*.txt)"));
    };
    ChoosePackName = [this](const QString& Suggested) {
        return QFileDialog::getSaveFileName(this, tr("Pack the level set as"), Suggested,
                                            tr("Level packs (*%1)").arg(Shown(PackExtension)));
    };
    ShowDone = [this](const QString& Text) {
        const std::unique_ptr<QMessageBox> box(PlainBox(this, QMessageBox::Information, Text));
        box->setStandardButtons(QMessageBox::Ok);
        box->exec();
    };
    // The game is started detached, so it runs on its own beside the editor.
    StartGame = [](const QString& Program, const QStringList& Arguments) {
        return QProcess::startDetached(Program, Arguments);
    };

    QAction* help = menuBar()->addMenu(tr("Help"))->addAction(tr("&Help"));
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this, &LevelEditorWindow::ShowHelp);
    // The watcher reports changes to the folder and its pictures, and FolderChanged then relists
    // and redraws.
    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this,
            &LevelEditorWindow::FolderChanged);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &LevelEditorWindow::FolderChanged);
    ChooseFile = [this](const QString& Title, const QString& Filter) {
        return QFileDialog::getOpenFileName(this, Title, FileNameText(editor_.Folder()), Filter);
    };
    note->setTextFormat(Qt::PlainText);
    QMenu* file = fileMenu;
    // The new commands are inserted before the File menu's first existing action, in the order
    // made, so they head the menu. If the menu is empty, first is null and they are appended.
    QAction* first = file->actions().value(0);
    const auto command = [&](const QString& Text, void (LevelEditorWindow::*Command)()) {
        QAction* action = new QAction(Text, this);
        file->insertAction(first, action);
        connect(action, &QAction::triggered, this, Command);
        return action;
    };
    command(tr("&New level set..."), &LevelEditorWindow::NewLevelSet);
    command(tr("&Open..."), &LevelEditorWindow::OpenLevel)->setShortcut(QKeySequence::Open);
    command(tr("&Import picture..."), &LevelEditorWindow::ImportPicture);
    file->insertSeparator(first);
    QAction* pack = new QAction(tr("Pac&k level set..."), this);
    // Pack goes just after Play in game. If Play is last, value returns null and insertAction
    // appends it at the end.
    file->insertAction(file->actions().value(file->actions().indexOf(actionPlayInGame) + 1), pack);
    connect(pack, &QAction::triggered, this, [this] { Guarded([this] { PackSet(); }); });
    Connect();
    ShowOpened();
    std::error_code error;
    // When the level's folder does not exist yet, offering to make it waits until the event loop
    // runs, so the window is shown first.
    if (!editor_.Folder().empty() && !std::filesystem::exists(editor_.Folder(), error)) {
        QTimer::singleShot(0, this, &LevelEditorWindow::OfferNewSet);
    }
}

// Sets the window up for the level the editor holds: all of it, or the reason it cannot be
// read with nothing to edit.
void LevelEditorWindow::ShowOpened() {
    // An unreadable file disables all editing; the undo and redo actions follow the model through
    // Refresh.
    const bool editable = editor_.Editable();
    for (QWidget* part : std::initializer_list<QWidget*>{picturesGroup, enemiesGroup, playButton}) {
        part->setEnabled(editable);
    }
    for (QAction* action :
         {actionSave, actionSaveAs, actionPlayInGame, actionAddEnemy, actionDeleteEnemy}) {
        action->setEnabled(editable);
    }
    std::error_code error;
    // Tells a missing folder apart from a file that cannot be read, so the field's note names the
    // right cause.
    const bool noFolder =
        !editor_.Folder().empty() && !std::filesystem::is_directory(editor_.Folder(), error);
    field->SetNote(editable   ? QString()
                   : noFolder ? tr("There is no folder for this level yet.")
                              : tr("This file cannot be read. It is left as it is."));
    note->setText(FlowText(editable ? editor_.OpenNote() : editor_.OpenFailure()));
    // The note panel shows only when there is something to say.
    note->setVisible(!note->text().isEmpty());
    ListPictures();
    Refresh();
}

void LevelEditorWindow::Open(const std::string& FileName) {
    // Unchecking Play runs Fly, which stops the timer and rewinds the preview before the model is
    // replaced.
    playButton->setChecked(false);
    editor_ = LevelEditor(FileName, gameFolder_);
    ShowOpened();
}

bool LevelEditorWindow::MayLeave() {
    if (!editor_.Modified()) {
        return true;
    }
    // Asks only when there are unsaved changes. Save keeps the author here if saving fails; Cancel
    // always stays.
    switch (AskToSave(QFileInfo(FileNameText(editor_.FileName())).fileName())) {
    case Answer::Save:
        return Save();
    case Answer::Discard:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

bool LevelEditorWindow::OfferNewSet() {
    const std::string folder = editor_.Folder();
    std::error_code error;
    // Offered only for a level that could not be opened, whose folder is named but missing, and
    // when the game's files exist to copy in.
    if (editor_.Editable() || folder.empty() || gameFolder_.empty() ||
        std::filesystem::exists(folder, error)) {
        return false;
    }
    if (!Confirm(tr("There is no folder %1. Make it a new level set? The game's intro, "
                    "countdown pictures, sounds and pictures are copied in, so that the level "
                    "can be saved and played (F5) at once.")
                     .arg(FileNameText(folder)),
                 tr("&Make the set"))) {
        return false;
    }
    bool made = false;
    Guarded([&] {
        MakeLevelSet(folder, gameFolder_);
        made = true;
    });
    if (made) {
        // Reopening the same file lets the editor find its folder now present.
        Open(editor_.FileName());
    }
    return made;
}

// A new folder of levels, named by the author, with the game's files in it and a first level
// ready to be made.
void LevelEditorWindow::NewLevelSet() {
    if (gameFolder_.empty()) {
        ShowError(tr("The game's own files are not installed here, so a level set cannot be "
                     "made from them."));
        return;
    }
    if (!MayLeave()) {
        return;
    }
    // The suggested name is mylevels beside the current folder. The chosen path becomes the new
    // folder, and its first level, level1.txt, is opened.
    const QString chosen = ChooseSaveName(FileNameText(editor_.Folder()) + "/" + tr("mylevels"));
    if (chosen.isEmpty()) {
        return;
    }
    const std::string folder = QFile::encodeName(chosen).toStdString();
    bool made = false;
    Guarded([&] {
        MakeLevelSet(folder, gameFolder_);
        made = true;
    });
    if (made) {
        Open(folder + "/level1.txt");
    }
}

void LevelEditorWindow::OpenLevel() {
    if (!MayLeave()) {
        return;
    }
    const QString chosen = ChooseFile(tr("Open a level"), tr("Levels (*.txt)"));
    if (!chosen.isEmpty()) {
        Open(QFile::encodeName(chosen).toStdString());
    }
}

// Copies a picture into the level's folder, once the game can show it; nothing there is
// replaced.
void LevelEditorWindow::ImportPicture() {
    const QString chosen = ChooseFile(tr("Import a picture"), tr("Windows bitmaps (*.bmp *.BMP)"));
    if (chosen.isEmpty()) {
        return;
    }
    // Paths are converted back to bytes with QFile::encodeName, so names in any encoding survive
    // the round trip.
    const std::filesystem::path from(QFile::encodeName(chosen).toStdString());
    const std::filesystem::path to =
        std::filesystem::path(editor_.Folder().empty() ? "." : editor_.Folder()) / from.filename();
    // The picture is read and copied from the one file opened, so that nothing put in its
    // place meanwhile (a named pipe that would keep the copy waiting) is copied.
    RegularFile file(from.string());
    try {
        // Loading checks that the game can read the picture before anything is copied.
        TBitmap().LoadFromFile(file, from.string());
    } catch (const Exception& failure) {
        ShowError(tr("%1 is not a picture the game can show: %2")
                      .arg(FileNameText(from.filename().string()), FailureText(failure)));
        return;
    }
    std::error_code error;
    // symlink_status also counts a dangling symbolic link as existing, so no name already in the
    // folder is taken.
    if (std::filesystem::exists(std::filesystem::symlink_status(to, error))) {
        ShowError(tr("The level's folder already holds a file named %1: rename the picture "
                     "to import it.")
                      .arg(FileNameText(from.filename().string())));
        return;
    }
    error = CopyInto(file, to.string());
    if (error) {
        ShowError(tr("Cannot copy %1: %2").arg(chosen, Shown(error.message())));
        return;
    }
    statusbar->showMessage(tr("Imported %1").arg(FileNameText(from.filename().string())), 5000);
    // Relisting at once does not wait for the watcher's notice.
    FolderChanged();
}

LevelEditorWindow::~LevelEditorWindow() = default;

// Qt must not see an exception leave a handler: each ends here, said in plain words. A number
// still being typed is taken first: a command reached by a key (Alt+A, Ctrl+S) leaves the
// focus in its box, whose text would otherwise be overwritten by the level's value.
template <typename Step> void LevelEditorWindow::Guarded(Step&& Handler) {
    try {
        // TakeTyping runs before the handler, so a committed number is already in the model when
        // the command acts on it.
        TakeTyping();
        Handler();
    } catch (const std::exception& failure) {
        // Every failure ends in one error box instead of leaving a Qt handler.
        ShowError(FailureText(failure));
    }
}

void LevelEditorWindow::TakeTyping() {
    for (QSpinBox* box : {foodCountBox, xBox, yBox, headingBox, speedBox}) {
        // Text that differs from the box's formatted value is still being typed. interpretText
        // commits it, which fires valueChanged and so SetEnemyValue or SetFoodCount.
        if (box->isEnabled() && box->cleanText() != box->locale().toString(box->value())) {
            box->interpretText();
        }
    }
}

// Undo and redo are the level's wherever the focus is: a number box would take Ctrl+Z for
// its own text, so the shortcut is passed on to the window's actions.
bool LevelEditorWindow::eventFilter(QObject* Watched, QEvent* Event) {
    // ShortcutOverride lets a focused widget claim a key before shortcuts. Filtering it out for
    // undo and redo keys means the spin box never claims them.
    if (Event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(Event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* action : {actionUndo, actionRedo}) {
            if (action->shortcuts().contains(pressed)) {
                return true; // not accepted: the shortcut goes to the action
            }
        }
    }
    return QMainWindow::eventFilter(Watched, Event);
}

void LevelEditorWindow::Connect() {
    for (QSpinBox* box : {foodCountBox, xBox, yBox, headingBox, speedBox}) {
        box->installEventFilter(this);
        // The filter also goes on the boxes' children, such as their inner line edits, where the
        // key events arrive while typing.
        for (QObject* part : box->children()) {
            part->installEventFilter(this);
        }
    }
    connect(actionSave, &QAction::triggered, this, [this] { Save(); });
    connect(actionSaveAs, &QAction::triggered, this, [this] { SaveAs(); });
    connect(actionPlayInGame, &QAction::triggered, this, &LevelEditorWindow::PlayInGame);
    connect(actionQuit, &QAction::triggered, this, &QWidget::close);
    connect(actionUndo, &QAction::triggered, this, &LevelEditorWindow::Undo);
    connect(actionRedo, &QAction::triggered, this, &LevelEditorWindow::Redo);
    connect(actionAddEnemy, &QAction::triggered, this, &LevelEditorWindow::AddEnemy);
    connect(actionDeleteEnemy, &QAction::triggered, this, &LevelEditorWindow::DeleteEnemy);
    connect(addButton, &QPushButton::clicked, this, &LevelEditorWindow::AddEnemy);
    connect(deleteButton, &QPushButton::clicked, this, &LevelEditorWindow::DeleteEnemy);
    connect(playButton, &QPushButton::toggled, this, &LevelEditorWindow::Fly);
    // A failure during a flight tick stops the flight; unchecking Play rewinds the preview.
    connect(flight_, &QTimer::timeout, this, [this] {
        try {
            preview_->Tick();
        } catch (const std::exception& failure) {
            playButton->setChecked(false);
            ShowError(FailureText(failure));
        }
    });

    connect(field, &EditorField::Edited, this, [this] { Guarded([this] { Refresh(); }); });
    connect(field, &EditorField::SelectionChanged, this, &LevelEditorWindow::ShowSelection);
    connect(field, &EditorField::Refused, this, [this](const QString& Text) { ShowError(Text); });

    const std::pair<QComboBox*, PictureRole> boxes[] = {{backgroundBox, PictureRole::Background},
                                                        {foodBox, PictureRole::Food},
                                                        {playerBox, PictureRole::Player},
                                                        {enemyBox, PictureRole::Enemy}};
    for (const auto& [box, role] : boxes) {
        // activated fires only on the author's choice, not on setCurrentIndex, so ShowPictures can
        // set boxes without storing a picture.
        connect(box, &QComboBox::activated, this, [this, box, role](int Index) {
            Guarded([&] {
                editor_.SetPicture(role,
                                   box->itemData(Index, NameRole).toByteArray().toStdString());
                Refresh();
            });
        });
    }
    connect(foodCountBox, &QSpinBox::valueChanged, this, [this](int Count) {
        Guarded([&] {
            editor_.SetFoodCount(Count);
            Refresh();
        });
    });
    const std::pair<QSpinBox*, int> numbers[] = {
        {xBox, 0}, {yBox, 1}, {headingBox, 2}, {speedBox, 3}};
    for (const auto& [box, which] : numbers) {
        connect(box, &QSpinBox::valueChanged, this,
                [this, which](int Value) { SetEnemyValue(which, Value); });
    }
    connect(enemyList, &QListWidget::currentRowChanged, this, [this](int Row) {
        // The row must exist and differ from the current selection, so setting the row back from
        // ShowSelection does not select again.
        if (Row >= 0 && std::size_t(Row) < editor_.Document().Enemies.size() &&
            editor_.Selection() != std::size_t(Row)) {
            editor_.Select(std::size_t(Row));
            ShowSelection();
        }
    });
    connect(findingsList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* Item) {
        // Findings store 1-based enemy numbers; 0, or no item, selects nothing.
        const std::size_t enemy = Item != nullptr ? Item->data(EnemyRole).toULongLong() : 0;
        if (enemy > 0 && enemy <= editor_.Document().Enemies.size()) {
            editor_.Select(enemy - 1);
            ShowSelection();
        }
    });
}

void LevelEditorWindow::SetEnemyValue(int Which, int Value) {
    const auto selected = editor_.Selection();
    if (!selected) {
        return;
    }
    Guarded([&] {
        // A copy of the enemy keeps the other coordinate while only one changes: typing x keeps y.
        const LevelEnemy enemy = editor_.Document().Enemies[*selected];
        switch (Which) {
        case 0:
            editor_.MoveEnemy(*selected, Value, enemy.Y);
            break;
        case 1:
            editor_.MoveEnemy(*selected, enemy.X, Value);
            break;
        case 2:
            editor_.TurnEnemy(*selected, Value);
            break;
        default:
            editor_.SetSpeed(*selected, Value);
            break;
        }
        Refresh();
    });
}

// Brings everything shown up to date with the model: the scene rebuilt by the game's loader
// and drawn by the game's drawing, the paths flown by the game's tick, the check, the panel.
void LevelEditorWindow::Refresh() {
    // Any edit ends a flight; Fly rewinds the enemies to their start positions.
    if (playButton->isChecked()) {
        playButton->setChecked(false); // an edit puts the enemies back at their start
    }
    const LevelDocument& level = editor_.Document();
    if (editor_.Editable()) {
        // The scene is rebuilt and drawn, the paths are flown for PathTicks ticks, and the level
        // is checked, all against the same document.
        preview_->Build(level, editor_.Folder(), editor_.FileName(), &memory_.Pictures);
        preview_->Draw();
        field->ShowPaths(preview_->Paths(PathTicks));
        check_ = CheckLevel(level, editor_.Folder(), editor_.FileName(), &memory_);
    } else {
        check_ = {};
        check_.Failure = {0, editor_.OpenFailure()};
    }
    // The enemy picture's size, when known, becomes the field's size for new enemies.
    if (const auto size = sizes_.find(level.Enemy); size != sizes_.end()) {
        field->SetEnemySize(size->second);
    }
    ShowFindings();
    ShowPictures();
    ShowEnemies();
    ShowSelection();
    const QString name = QFileInfo(FileNameText(editor_.FileName())).fileName();
    setWindowTitle(tr("%1[*] - Kryolana level editor").arg(name));
    setWindowModified(editor_.Modified());
    actionUndo->setEnabled(editor_.CanUndo());
    actionRedo->setEnabled(editor_.CanRedo());
}

void LevelEditorWindow::ShowFindings() {
    std::set<std::size_t> marked;
    // Rebuilding the list must not fire currentItemChanged, which would select an enemy.
    const QSignalBlocker quiet(findingsList);
    findingsList->clear();
    const auto add = [&](const LevelFinding& Finding, bool Error) {
        QString text = Finding.Line > 0 ? tr("Line %1: ").arg(Finding.Line) : QString();
        if (editor_.Editable()) { // else the reason that the file could not be read, as it is
            text += Error ? tr("error: ") : tr("warning: ");
        }
        text += FlowText(Finding.Text);
        auto* item = new QListWidgetItem(text, findingsList);
        item->setData(EnemyRole, qulonglong(Finding.Enemy));
        if (Error) {
            item->setForeground(QColor(200, 0, 0));
        }
        if (Finding.Enemy > 0) {
            marked.insert(Finding.Enemy - 1);
        }
    };
    // A level that fails to load lists its failure first, in red; warnings follow.
    if (!check_.Loaded) {
        add(check_.Failure, true);
    }
    for (const LevelFinding& warning : check_.Warnings) {
        add(warning, false);
    }
    if (findingsList->count() == 0) {
        // An empty list gets one row without enemy data, which reads as 0 and selects nothing when
        // clicked.
        findingsList->addItem(editor_.Editable() ? tr("Nothing: the level loads and plays well.")
                                                 : QString());
    }
    field->ShowMarked(std::move(marked));
}

// Lists the folder's pictures and watches them and the folder, so that a picture copied in,
// drawn anew or removed while the editor is open shows at once.
void LevelEditorWindow::ListPictures() {
    // Clearing the picture cache makes pictures redrawn on disk load anew.
    memory_.Pictures.Clear();
    pictures_ = FolderPictures(editor_.Folder());
    icons_.clear();
    sizes_.clear();
    // All earlier watches are removed first, so a folder left by Open or Save As is no longer
    // watched.
    if (const QStringList watched = watcher_->files() + watcher_->directories();
        !watched.isEmpty()) {
        watcher_->removePaths(watched);
    }
    const QString folder = FileNameText(editor_.Folder().empty() ? "." : editor_.Folder());
    if (QFileInfo(folder).isDir()) {
        watcher_->addPath(folder);
    }
    for (const std::string& name : pictures_) {
        watcher_->addPath(folder + "/" + FileNameText(name));
        try {
            const TBitmap& picture = memory_.Pictures.Get(LevelSet(editor_.Folder()), name);
            sizes_[name] = QSize(picture.Width(), picture.Height());
            // A picture smaller than the field in either side is taken as a sprite and shown with
            // transparency; a full-size picture is a background.
            const bool sprite = picture.Width() < FieldSize || picture.Height() < FieldSize;
            icons_[name] = Thumbnail(picture, sprite);
        } catch (const Exception&) {
            // listed without a picture: choosing it shows the game's error beside the field
        }
    }
}

void LevelEditorWindow::FolderChanged() {
    Guarded([this] {
        ListPictures();
        Refresh();
    });
}

// PictureRole::Enemy and any other value give the enemy box.
QComboBox* LevelEditorWindow::BoxFor(PictureRole Role) {
    switch (Role) {
    case PictureRole::Background:
        return backgroundBox;
    case PictureRole::Food:
        return foodBox;
    case PictureRole::Player:
        return playerBox;
    case PictureRole::Enemy:
        break;
    }
    return enemyBox;
}

// Each box lists the folder's pictures, and the level's own name where it is not among them
// (a picture that is missing, or named in another letter case).
void LevelEditorWindow::ShowPictures() {
    const LevelDocument& level = editor_.Document();
    const std::pair<PictureRole, const std::string*> roles[] = {
        {PictureRole::Background, &level.Background},
        {PictureRole::Food, &level.Food},
        {PictureRole::Player, &level.Player},
        {PictureRole::Enemy, &level.Enemy}};
    for (const auto& [role, name] : roles) {
        QComboBox* box = BoxFor(role);
        const QSignalBlocker quiet(box);
        std::vector<std::string> names = pictures_;
        // A name missing from the folder goes first in the list, so the box can always show the
        // level's value.
        const bool listed = std::find(names.begin(), names.end(), *name) != names.end();
        if (!listed) {
            names.insert(names.begin(), *name);
        }
        // The box is refilled only when its names differ, so an open popup and its icons stay put
        // on every other refresh.
        bool same = box->count() == int(names.size());
        for (int i = 0; same && i < box->count(); ++i) {
            same = box->itemData(i, NameRole).toByteArray().toStdString() == names[std::size_t(i)];
        }
        if (!same) {
            box->clear();
            for (const std::string& each : names) {
                const auto icon = icons_.find(each);
                // An empty name shows as "(none)" and is never marked as missing from the folder.
                QString text = each.empty() ? tr("(none)") : FileNameText(each);
                if (each == *name && !listed && !each.empty()) {
                    text += tr(" (not in the folder)");
                }
                box->addItem(icon != icons_.end() ? icon->second : QIcon(), text,
                             QByteArray::fromStdString(each));
            }
        }
        // The level's name is always in names, so this index is valid.
        box->setCurrentIndex(int(std::find(names.begin(), names.end(), *name) - names.begin()));
    }
    const QSignalBlocker quiet(foodCountBox);
    foodCountBox->setValue(level.FoodCount);
}

void LevelEditorWindow::ShowEnemies() {
    const auto& enemies = editor_.Document().Enemies;
    std::set<std::size_t> marked;
    // Only warnings mark rows here; the field's rings also count a load failure's enemy.
    for (const LevelFinding& warning : check_.Warnings) {
        if (warning.Enemy > 0) {
            marked.insert(warning.Enemy - 1);
        }
    }
    const QSignalBlocker quiet(enemyList);
    // The list is brought to one row per enemy. With 5 rows and 3 enemies, 2 rows are deleted, and
    // listed_ is cut to 3 below.
    while (enemyList->count() > int(enemies.size())) {
        delete enemyList->takeItem(enemyList->count() - 1);
    }
    while (enemyList->count() < int(enemies.size())) {
        enemyList->addItem(QString());
    }
    listed_.resize(std::min(listed_.size(), enemies.size()));
    for (std::size_t j = 0; j < enemies.size(); ++j) {
        const std::pair<LevelEnemy, bool> row{enemies[j], marked.count(j) > 0};
        // listed_ holds each row's last enemy and mark, so only changed rows get new text.
        if (j < listed_.size() && listed_[j] == row) {
            continue;
        }
        enemyList->item(int(j))->setText(EnemyText(j, row.first, row.second));
        if (j < listed_.size()) {
            listed_[j] = row;
        } else {
            listed_.push_back(row);
        }
    }
}

void LevelEditorWindow::ShowSelection() {
    const auto selected = editor_.Selection();
    {
        const QSignalBlocker quiet(enemyList);
        // The blocker covers only setting the row, so this does not select through
        // currentRowChanged.
        enemyList->setCurrentRow(selected ? int(*selected) : -1);
    }
    const bool any = selected.has_value() && editor_.Editable();
    for (QWidget* part :
         std::initializer_list<QWidget*>{xBox, yBox, headingBox, speedBox, deleteButton}) {
        part->setEnabled(any);
    }
    actionDeleteEnemy->setEnabled(any);
    // With nothing selected the boxes show zeros from a default enemy and stay disabled.
    const LevelEnemy enemy = any ? editor_.Document().Enemies[*selected] : LevelEnemy{};
    const std::pair<QSpinBox*, int> values[] = {
        {xBox, enemy.X}, {yBox, enemy.Y}, {headingBox, enemy.Angle}, {speedBox, enemy.Speed}};
    for (const auto& [box, value] : values) {
        const QSignalBlocker quiet(box);
        box->setValue(value);
    }
    field->update();
}

// A file the author may not replace is left alone and a copy offered; one that another program
// changed is replaced only when the author says so.
bool LevelEditorWindow::Save() {
    bool saved = false;
    bool copy = false;
    Guarded([&] {
        try {
            editor_.Save();
        } catch (const SaveRefused& refusal) {
            // Any refusal but a change made by another program offers Save As; a changed file is
            // overwritten only after the author confirms.
            if (refusal.Why != SaveRefused::Reason::Changed) {
                copy = Confirm(FailureText(refusal), tr("Save &As..."));
                return;
            }
            if (!Confirm(FailureText(refusal), tr("&Replace"))) {
                return;
            }
            editor_.Save(LevelEditor::OnDiskChanges::Overwrite);
        }
        saved = true;
        statusbar->showMessage(tr("Saved %1").arg(FileNameText(editor_.FileName())), 5000);
    });
    // SaveAs runs after Guarded, outside its error handling, and its result becomes Save's.
    if (copy) {
        return SaveAs();
    }
    // After saving, the opening note stays shown only if the editor still has one.
    note->setVisible(!editor_.OpenNote().Template.empty());
    Refresh();
    return saved;
}

bool LevelEditorWindow::SaveAs() {
    const QString chosen = ChooseSaveName(FileNameText(editor_.FileName()));
    if (chosen.isEmpty()) {
        return false;
    }
    bool saved = false;
    Guarded([&] {
        editor_.SaveAs(QFile::encodeName(chosen).toStdString());
        saved = true;
    });
    // Relisting runs even when saving failed; Refresh then redraws with the resulting folder.
    ListPictures(); // another folder has other pictures
    note->setText(FlowText(editor_.OpenNote()));
    note->setVisible(!note->text().isEmpty());
    Refresh();
    return saved;
}

// Saves, then starts the game on this level in a window of its own.
void LevelEditorWindow::PlayInGame() {
    // A level with unsaved changes must be saved first, because the game reads the file on disk.
    if (editor_.Modified() && !Save()) {
        return;
    }
    const QFileInfo file(FileNameText(editor_.FileName()));
    if (const GameText why = WhyNotPlayable(editor_.FileName()); !why.Template.empty()) {
        ShowError(tr("Cannot play %1 in the game: %2.").arg(file.fileName(), FlowText(why)));
        return;
    }
    // The game is this program itself, started with --play and the level's absolute path.
    if (!StartGame(QCoreApplication::applicationFilePath(), {"--play", file.absoluteFilePath()})) {
        ShowError(tr("The game could not be started."));
    }
}

namespace {

// What keeps a set from packing, a line each, the first few of them.
QString Findings(const LevelSetCheck& Check, const std::vector<GameText>& Reasons) {
    QStringList lines;
    for (const LevelFinding& error : Check.Errors) {
        lines << FlowText(error.Text);
    }
    for (const LevelSetCheck::Level& level : Check.Levels) {
        if (!level.Result.Loaded) {
            lines << QStringLiteral("%1: %2").arg(FileNameText(level.Name),
                                                  FlowText(level.Result.Failure.Text));
        }
    }
    for (const GameText& reason : Reasons) {
        lines << FlowText(reason);
    }
    // At most 8 findings are listed: 11 give the first 8 and a line saying 3 more.
    constexpr qsizetype Shown = 8;
    if (lines.size() > Shown) {
        const auto more = int(lines.size() - Shown);
        lines.resize(Shown);
        lines << LevelEditorWindow::tr("and %n more: kryolana --check lists them all.", nullptr,
                                       more);
    }
    return lines.join('\n');
}

} // namespace

void LevelEditorWindow::PackSet() {
    if (editor_.Modified() && !Save()) {
        return;
    }
    const std::string folder = editor_.Folder().empty() ? "." : editor_.Folder();
    // Normalising "." may leave a trailing separator with no file name: "/a/b/." becomes "/a/b/",
    // so parent_path gives "/a/b", and the pack is suggested as /a/b plus the pack extension.
    const std::filesystem::path whole = std::filesystem::absolute(folder).lexically_normal();
    const std::filesystem::path named = whole.has_filename() ? whole : whole.parent_path();
    const QString chosen = ChoosePackName(FileNameText(named.string() + PackExtension));
    if (chosen.isEmpty()) {
        return;
    }
    std::string target = QFile::encodeName(chosen).toStdString();
    // The extension is added after the dialog, so replacing an existing file with the longer name
    // is asked here.
    if (!IsPackName(target)) {
        // The dialog saw no ".kryolana" and so asked nothing of a pack by this name.
        target += PackExtension;
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(target, error)) &&
            !Confirm(tr("%1 already exists. Replace it?").arg(FileNameText(target)),
                     tr("&Replace"))) {
            return;
        }
    }
    // The outcome says whether the pack was written, or which check stopped it.
    const PackOutcome outcome = PackLevelSet(folder, target);
    const QString where = FileNameText(target);
    switch (outcome.What) {
    case PackOutcome::Result::Packed:
        ShowDone(tr("%1 and %2 packed into %3.")
                     .arg(tr("%n level(s)", nullptr, outcome.Check.Chain),
                          tr("%n file(s)", nullptr, int(outcome.Files)), where));
        break;
    case PackOutcome::Result::SetWouldNotPlay:
        ShowError(tr("The level set would not play, so it is not packed:\n%1")
                      .arg(Findings(outcome.Check, {})));
        break;
    case PackOutcome::Result::Refused:
        ShowError(tr("The level set cannot be packed:\n%1").arg(Findings({}, outcome.Reasons)));
        break;
    case PackOutcome::Result::PackWouldNotPlay:
        ShowError(tr("The pack would not play as the folder does, so it is not kept:\n%1")
                      .arg(Findings(outcome.Check, {})));
        break;
    case PackOutcome::Result::NotWritten:
        // A pack not written carries its cause as the first reason.
        ShowError(tr("The pack cannot be written: %1").arg(FlowText(outcome.Reasons.front())));
        break;
    }
}

void LevelEditorWindow::Undo() {
    Guarded([this] {
        editor_.Undo();
        Refresh();
    });
}

void LevelEditorWindow::Redo() {
    Guarded([this] {
        editor_.Redo();
        Refresh();
    });
}

// From the keyboard: a new enemy in a free row near the top, its numbers ready to be typed.
void LevelEditorWindow::AddEnemy() {
    Guarded([&] {
        const auto count = static_cast<std::int32_t>(editor_.Document().Enemies.size());
        // New enemies fill rows of 14 from x 40 in steps of 24, and y steps 24 per row over 5
        // rows. Example: count 14 gives 336, so x is 40+16=56 and y is 40+24=64.
        editor_.AddEnemy(40 + count * 24 % 320, 40 + count * 24 / 320 * 24 % 120, field->HitsEarly);
        Refresh();
        // The x box takes focus with its text selected, ready for typing over.
        xBox->setFocus();
        xBox->selectAll();
    });
}

void LevelEditorWindow::DeleteEnemy() {
    if (const auto selected = editor_.Selection()) {
        Guarded([&] {
            editor_.DeleteEnemy(*selected);
            Refresh();
        });
    }
}

void LevelEditorWindow::Fly(bool On) {
    if (On) {
        playButton->setText(tr("S&top"));
        flight_->start();
    } else {
        flight_->stop();
        playButton->setText(tr("P&lay"));
        // Stopping rewinds the preview, so the field shows the enemies at their starting
        // positions.
        preview_->Rewind();
    }
}

QString LevelEditorWindow::HelpText() {
    return tr(
        "A level is a text file levelN.txt in a folder of levels, its pictures beside it. The "
        "field shows it as the game will: click to add an enemy, drag an enemy to move it, "
        "drag its knob to turn its heading (0 up, 90 right). The thick yellow line is the "
        "selected enemy's path over the next five seconds, the thin ones the others' over two "
        "seconds. A red ring marks an enemy the check warns of; the list beside the field "
        "says why, and a click there selects it.\n\n"
        "Keys: Ctrl+Z undo and Ctrl+Shift+Z redo (also while typing a number), Ctrl+S save, "
        "F5 save and play the level in the game, Delete remove the selected enemy, Ctrl+Q "
        "quit. Alt and the underlined letter goes to a box.\n\n"
        "Every level starts with a three-second countdown, and the player stands at 200,200 "
        "until the mouse moves: an enemy that reaches that spot in the first seconds of play "
        "costs a life at once, and is warned of.\n\n"
        "The game plays the levels of a folder that holds level0.txt (its intro, shown behind "
        "the title) and the countdown's pictures cas1.bmp to cas3.bmp. "
        "kryolana --check FILE checks a level without playing it, and File > Pack level set "
        "packs the whole set into one file to share.");
}

void LevelEditorWindow::ShowHelp() {
    const std::unique_ptr<QMessageBox> box(PlainBox(this, QMessageBox::Information, HelpText()));
    box->setWindowTitle(tr("Kryolana level editor help"));
    box->setStandardButtons(QMessageBox::Close);
    box->exec();
}

void LevelEditorWindow::closeEvent(QCloseEvent* Event) {
    if (!MayLeave()) {
        // The window stays open when the author cancels leaving with unsaved changes.
        Event->ignore();
        return;
    }
    // The timer stops before the window goes, so no tick runs during closing.
    flight_->stop();
    Event->accept();
}
