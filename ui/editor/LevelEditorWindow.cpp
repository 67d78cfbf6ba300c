// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/LevelEditorWindow.h"

#include "engine/GameEngine.h"
#include "engine/LevelLoader.h"
#include "platform/Errors.h"
#include "platform/TBitmap.h"
#include "ui/Translation.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QSignalBlocker>

#include <exception>
#include <initializer_list>
#include <set>

namespace {

constexpr int GameTick = 20; // ms, as the game's own timer
constexpr int ThumbnailSide = 32;
constexpr int EnemyRole = Qt::UserRole; // a finding's enemy, from 1
constexpr int NameRole = Qt::UserRole;  // a picture's file name, its bytes

QString Shown(const std::string& Text) {
    return QString::fromUtf8(Text.data(), qsizetype(Text.size()));
}

QString FileNameText(const std::string& Name) {
    return QFile::decodeName(QByteArray::fromStdString(Name));
}

// A small picture for the boxes; a sprite's transparent colour shows the box behind it.
QIcon Thumbnail(const TBitmap& Picture, bool Sprite) {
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
    return QIcon(QPixmap::fromImage(
        image.scaled(ThumbnailSide, ThumbnailSide, Qt::KeepAspectRatio, Qt::FastTransformation)));
}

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

LevelEditorWindow::LevelEditorWindow(const std::string& FileName, QWidget* Parent)
    : QMainWindow(Parent), editor_(FileName) {
    setupUi(this);
    preview_ = std::make_unique<LevelPreview>(field->Canvas());
    field->SetEditor(&editor_, preview_.get());
    actionRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QComboBox* box : {backgroundBox, foodBox, playerBox, enemyBox}) {
        box->setIconSize(QSize(ThumbnailSide, ThumbnailSide));
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    flight_ = new QTimer(this);
    flight_->setInterval(GameTick);
    flight_->setTimerType(Qt::PreciseTimer);

    AskToSave = [this](const QString& Name) {
        const auto answer = QMessageBox::question(
            this, tr("Kryolana level editor"), tr("Save the changes to %1?").arg(Name),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        return answer == QMessageBox::Save      ? Answer::Save
               : answer == QMessageBox::Discard ? Answer::Discard
                                                : Answer::Cancel;
    };
    ShowError = [this](const QString& Text) {
        QMessageBox::warning(this, tr("Kryolana level editor"), Text);
    };
    StartGame = [](const QString& Program, const QStringList& Arguments) {
        return QProcess::startDetached(Program, Arguments);
    };

    Connect();
    ListPictures();
    if (!editor_.Editable()) {
        for (QWidget* part :
             std::initializer_list<QWidget*>{picturesGroup, enemiesGroup, playButton}) {
            part->setEnabled(false);
        }
        for (QAction* action :
             {actionSave, actionSaveAs, actionPlayInGame, actionAddEnemy, actionDeleteEnemy}) {
            action->setEnabled(false);
        }
        field->SetNote(tr("This file cannot be read. It is left as it is."));
    }
    note->setText(FlowText(editor_.Editable() ? editor_.OpenNote() : editor_.OpenFailure()));
    note->setVisible(!note->text().isEmpty());
    Refresh();
}

LevelEditorWindow::~LevelEditorWindow() = default;

// Qt must not see an exception leave a handler: each ends here, said in plain words.
template <typename Step> void LevelEditorWindow::Guarded(Step&& Handler) {
    try {
        Handler();
    } catch (const std::exception& failure) {
        ShowError(Shown(failure.what()));
    }
}

void LevelEditorWindow::Connect() {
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
    connect(flight_, &QTimer::timeout, this, [this] {
        try {
            preview_->Tick();
        } catch (const std::exception& failure) {
            playButton->setChecked(false);
            ShowError(Shown(failure.what()));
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
        if (Row >= 0 && std::size_t(Row) < editor_.Document().Enemies.size() &&
            editor_.Selection() != std::size_t(Row)) {
            editor_.Select(std::size_t(Row));
            ShowSelection();
        }
    });
    connect(findingsList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* Item) {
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
    if (playButton->isChecked()) {
        playButton->setChecked(false); // an edit puts the enemies back at their start
    }
    const LevelDocument& level = editor_.Document();
    if (editor_.Editable()) {
        preview_->Build(level, editor_.Folder(), editor_.FileName());
        preview_->Draw();
        field->ShowPaths(preview_->Paths(PathTicks));
        check_ = CheckLevel(level, editor_.Folder(), editor_.FileName());
    } else {
        check_ = {};
        check_.Failure = {0, editor_.OpenFailure()};
    }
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
    if (!check_.Loaded) {
        add(check_.Failure, true);
    }
    for (const LevelFinding& warning : check_.Warnings) {
        add(warning, false);
    }
    if (findingsList->count() == 0) {
        findingsList->addItem(editor_.Editable() ? tr("Nothing: the level loads and plays well.")
                                                 : QString());
    }
    field->ShowMarked(std::move(marked));
}

void LevelEditorWindow::ListPictures() {
    pictures_ = FolderPictures(editor_.Folder());
    icons_.clear();
    sizes_.clear();
    for (const std::string& name : pictures_) {
        try {
            const TBitmap picture = LoadPicture(editor_.Folder(), name);
            sizes_[name] = QSize(picture.Width(), picture.Height());
            const bool sprite = picture.Width() < FieldSize || picture.Height() < FieldSize;
            icons_[name] = Thumbnail(picture, sprite);
        } catch (const Exception&) {
            // listed without a picture: choosing it shows the game's error beside the field
        }
    }
}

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
        const bool listed = std::find(names.begin(), names.end(), *name) != names.end();
        if (!listed) {
            names.insert(names.begin(), *name);
        }
        bool same = box->count() == int(names.size());
        for (int i = 0; same && i < box->count(); ++i) {
            same = box->itemData(i, NameRole).toByteArray().toStdString() == names[std::size_t(i)];
        }
        if (!same) {
            box->clear();
            for (const std::string& each : names) {
                const auto icon = icons_.find(each);
                QString text = each.empty() ? tr("(none)") : FileNameText(each);
                if (each == *name && !listed && !each.empty()) {
                    text += tr(" (not in the folder)");
                }
                box->addItem(icon != icons_.end() ? icon->second : QIcon(), text,
                             QByteArray::fromStdString(each));
            }
        }
        box->setCurrentIndex(int(std::find(names.begin(), names.end(), *name) - names.begin()));
    }
    const QSignalBlocker quiet(foodCountBox);
    foodCountBox->setValue(level.FoodCount);
}

void LevelEditorWindow::ShowEnemies() {
    const auto& enemies = editor_.Document().Enemies;
    std::set<std::size_t> marked;
    for (const LevelFinding& warning : check_.Warnings) {
        if (warning.Enemy > 0) {
            marked.insert(warning.Enemy - 1);
        }
    }
    const QSignalBlocker quiet(enemyList);
    while (enemyList->count() > int(enemies.size())) {
        delete enemyList->takeItem(enemyList->count() - 1);
    }
    while (enemyList->count() < int(enemies.size())) {
        enemyList->addItem(QString());
    }
    for (std::size_t j = 0; j < enemies.size(); ++j) {
        const QString text = EnemyText(j, enemies[j], marked.count(j) > 0);
        if (QListWidgetItem* item = enemyList->item(int(j)); item->text() != text) {
            item->setText(text);
        }
    }
}

void LevelEditorWindow::ShowSelection() {
    const auto selected = editor_.Selection();
    {
        const QSignalBlocker quiet(enemyList);
        enemyList->setCurrentRow(selected ? int(*selected) : -1);
    }
    const bool any = selected.has_value() && editor_.Editable();
    for (QWidget* part :
         std::initializer_list<QWidget*>{xBox, yBox, headingBox, speedBox, deleteButton}) {
        part->setEnabled(any);
    }
    actionDeleteEnemy->setEnabled(any);
    const LevelEnemy enemy = any ? editor_.Document().Enemies[*selected] : LevelEnemy{};
    const std::pair<QSpinBox*, int> values[] = {
        {xBox, enemy.X}, {yBox, enemy.Y}, {headingBox, enemy.Angle}, {speedBox, enemy.Speed}};
    for (const auto& [box, value] : values) {
        const QSignalBlocker quiet(box);
        box->setValue(value);
    }
    field->update();
}

bool LevelEditorWindow::Save() {
    bool saved = false;
    Guarded([&] {
        editor_.Save();
        saved = true;
        statusbar->showMessage(tr("Saved %1").arg(FileNameText(editor_.FileName())), 5000);
    });
    note->setVisible(!editor_.OpenNote().Template.empty());
    Refresh();
    return saved;
}

bool LevelEditorWindow::SaveAs() {
    const QString chosen = QFileDialog::getSaveFileName(
        this, tr("Save the level as"), FileNameText(editor_.FileName()), tr("Levels (*.txt)"));
    if (chosen.isEmpty()) {
        return false;
    }
    bool saved = false;
    Guarded([&] {
        editor_.SaveAs(QFile::encodeName(chosen).toStdString());
        saved = true;
    });
    ListPictures(); // another folder has other pictures
    note->setText(FlowText(editor_.OpenNote()));
    note->setVisible(!note->text().isEmpty());
    Refresh();
    return saved;
}

// Saves, then starts the game on this level in a window of its own.
void LevelEditorWindow::PlayInGame() {
    if (editor_.Modified() && !Save()) {
        return;
    }
    const QFileInfo file(FileNameText(editor_.FileName()));
    if (const GameText why = WhyNotPlayable(editor_.FileName()); !why.Template.empty()) {
        ShowError(tr("Cannot play %1 in the game: %2.").arg(file.fileName(), FlowText(why)));
        return;
    }
    if (!StartGame(QCoreApplication::applicationFilePath(), {"--play", file.absoluteFilePath()})) {
        ShowError(tr("The game could not be started."));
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
        editor_.AddEnemy(40 + count * 24 % 320, 40 + count * 24 / 320 * 24 % 120);
        Refresh();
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
        preview_->Rewind();
    }
}

void LevelEditorWindow::closeEvent(QCloseEvent* Event) {
    if (editor_.Modified()) {
        switch (AskToSave(QFileInfo(FileNameText(editor_.FileName())).fileName())) {
        case Answer::Save:
            if (!Save()) {
                Event->ignore();
                return;
            }
            break;
        case Answer::Discard:
            break;
        case Answer::Cancel:
            Event->ignore();
            return;
        }
    }
    flight_->stop();
    Event->accept();
}
