// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/unit1.h"

#include "ui/HelpDialog.h"
#include "ui/LevelSets.h"
#include "ui/NameDialog.h"
#include "ui/QtMessageBoxes.h"
#include "ui/QtSoundCues.h"
#include "ui/ScoreTableDialog.h"
#include "ui/Translation.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QShortcut>

#include <utility>

TForm1* Form1 = nullptr;
std::unique_ptr<THra> Game;

namespace {

QString Text(const std::string& Value) {
    return QString::fromLocal8Bit(Value);
}

std::string Text(const QString& Value) {
    return Value.toLocal8Bit().toStdString();
}

// The description gives character heights in pixels, which Designer's font cannot hold, as
// the dynamic property "pixelHeight" of the window and of each control that differs from it.
void ApplyPixelHeights(QWidget* Window) {
    QList<QWidget*> widgets = Window->findChildren<QWidget*>();
    widgets.prepend(Window);
    for (QWidget* widget : widgets) {
        const QVariant height = widget->property("pixelHeight");
        if (height.isValid()) {
            QFont font = widget->font();
            font.setPixelSize(height.toInt());
            widget->setFont(font);
        }
    }
}

// The game's icon, as the menu shows it, in each size drawn for it.
QIcon GameIcon() {
    QIcon icon;
    for (const int size : {48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/kryolana-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace

void UseWindowFonts() {
    QFont::insertSubstitutions("MS Sans Serif", {"Microsoft Sans Serif", "Arial", "Liberation Sans",
                                                 "Nimbus Sans", "Helvetica", "DejaVu Sans"});
}

void UseGameIcon() {
    // The icon's pictures are in the window's static library, which keeps them only when asked.
    Q_INIT_RESOURCE(GameIcons);
    QGuiApplication::setWindowIcon(GameIcon()); // the boxes, dialogs and editor show it too
}

TForm1::TForm1(std::unique_ptr<SoundCues> Sounds, std::unique_ptr<MessageBoxes> Boxes,
               QWidget* Parent)
    : TForm1(LevelSet(), std::move(Sounds), std::move(Boxes), Parent) {}

TForm1::TForm1(const LevelSet& Levels, std::unique_ptr<SoundCues> Sounds,
               std::unique_ptr<MessageBoxes> Boxes, QWidget* Parent)
    : QWidget(Parent), sounds_(std::move(Sounds)), boxes_(std::move(Boxes)),
      levels_(std::make_shared<const LevelSet>(Levels)), scores_(ScoreStore::ForSet(*levels_)) {
    Form1 = this;
    if (!sounds_) {
        sounds_ = std::make_unique<QtSoundCues>(LevelSet::Cues(), *levels_);
        realSounds_ = true;
    }
    UseWindowFonts();
    setupUi(this);
    if (!boxes_) {
        boxes_ = std::make_unique<QtMessageBoxes>(plocha);
    }
    // Nothing lies over the field: a neighbour reaching into it would be repainted each frame.
    plocha->raise();
    ApplyPixelHeights(this);
    // Labels fit their captions from the start, whatever the face that stands in for the
    // window's own; their left edges stay where the description puts them.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->adjustSize();
    }
    setBackgroundRole(QPalette::Button);
    UseGameIcon();
    Sound->setChecked(settings_.SoundOn());
    RememberLevels();
    move(241, 130);
    // Controls take the mouse moves that pass over them: only the window's bare background
    // brings the pointer back.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        control->setAttribute(Qt::WA_NoMousePropagation);
    }
    Timer1 = new TTimer(GameTickMs, this);
    Start = new TTimer(CountdownTickMs, this);
    flow_ =
        std::make_unique<GameFlow>(Game, GameFlow::Wiring{*this, *this, *Timer1, *Start, *boxes_,
                                                          *this, plocha->Canvas(), levels_});

    connect(Exit, &QPushButton::clicked, this, &TForm1::ExitClick);
    connect(NewGame, &QPushButton::clicked, this, &TForm1::NewGameClick);
    connect(ChoseLevel, &QPushButton::clicked, this, &TForm1::ChoseLevelClick);
    connect(plocha, &TImage::MouseMove, this, &TForm1::plochaMouseMove);
    connect(Timer1, &TTimer::OnTimer, this, &TForm1::Timer1Timer);
    connect(Start, &TTimer::OnTimer, this, &TForm1::StartTimer);
    connect(plocha, &TImage::Clicked, this, [this] { flow_->FieldClick(); });
    connect(HighScores, &QPushButton::clicked, this, &TForm1::ShowHighScores);
    connect(LevelSets, &QPushButton::clicked, this, &TForm1::ChooseLevels);
    connect(Sound, &QCheckBox::toggled, this, [this](bool On) { settings_.SetSoundOn(On); });
    AddKeys();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            &TForm1::ApplicationStateChanged);

    Exit->setFocus();
    ShowLevelsName();
    FormCreate();
}

TForm1::~TForm1() {
    disconnect(qGuiApp, nullptr, this, nullptr); // the window is going, whatever comes
    FormDestroy();
    if (flow_->PointerHidden()) {
        SetPointerHidden(false);
    }
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::ApplicationStateChanged(Qt::ApplicationState State) {
    // Our own boxes leave the application active: only another program's window, or the
    // window minimised, makes it inactive.
    if (State == Qt::ApplicationActive) {
        flow_->PlayerBack();
    } else if (State == Qt::ApplicationInactive) {
        flow_->Pause();
    }
}

void TForm1::mouseMoveEvent(QMouseEvent* Event) {
    FormMouseMove();
    Event->accept();
}

void TForm1::ExitClick() {
    close();
}

void TForm1::FormCreate() {
    // Qt paints every widget through an off-screen buffer already: nothing to switch on.
    flow_->FormCreate();
}

void TForm1::AddKeys() {
    const auto key = [this](QKeySequence Keys, auto Action) {
        connect(new QShortcut(Keys, this), &QShortcut::activated, this, Action);
    };
    // Letters typed into a box that takes text are the box's: they act only elsewhere. The
    // boxes claim their keys before a shortcut sees them; this is for a box that would not.
    // The game's read-only boxes take no text.
    const auto notTyping = [this](auto Action) {
        return [this, Action] {
            const QWidget* focus = QApplication::focusWidget();
            const auto* line = qobject_cast<const QLineEdit*>(focus);
            if (!(line && !line->isReadOnly()) && !qobject_cast<const QPlainTextEdit*>(focus)) {
                Action();
            }
        };
    };
    key(QKeySequence(Qt::CTRL | Qt::Key_N), [this] { NewGameClick(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { ExitClick(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { ChooseLevels(); });
    key(QKeySequence(Qt::Key_F1), [this] { ShowGameHelp(); });
    key(QKeySequence(Qt::Key_Pause), [this] { flow_->PauseOrGoOn(); });
    key(QKeySequence(Qt::Key_P), notTyping([this] { flow_->PauseOrGoOn(); }));
    key(QKeySequence(Qt::Key_M), notTyping([this] { Sound->toggle(); }));
    // The two number boxes have no use for letters: there P and M are the keys, not "300p",
    // which would fail on every move.
    Difficulty->installEventFilter(this);
    whatlevel->installEventFilter(this);
    // The game writes the lives and the points; typing there would change nothing.
    Lives->setReadOnly(true);
    Score->setReadOnly(true);
}

bool TForm1::eventFilter(QObject* Watched, QEvent* Event) {
    if ((Watched == Difficulty || Watched == whatlevel) && Event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(Event);
        const Qt::KeyboardModifiers modifiers =
            key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (modifiers == Qt::NoModifier && key->key() == Qt::Key_P) {
            flow_->PauseOrGoOn();
            return true;
        }
        if (modifiers == Qt::NoModifier && key->key() == Qt::Key_M) {
            Sound->toggle();
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

void TForm1::ShowHighScores() {
    flow_->OpenDialog([this] {
        // Reading may set a damaged table aside: its note is taken after.
        const HighScoreTable table = scores_.Read();
        ShowScoreTable(this, table, std::nullopt, scores_.TakeNote());
    });
}

void TForm1::ShowGameHelp() {
    flow_->OpenDialog([this] { ShowHelp(this, LevelSetPlace(*levels_)); });
}

void TForm1::ChooseLevels() {
    QString chosen;
    flow_->OpenDialog([this, &chosen] {
        QMenu menu(this);
        const LevelSet own = OwnLevelSet();
        const QString ownPlace = LevelSetPlace(own);
        const QString playing = LevelSetPlace(*levels_);
        const auto offer = [&](const QString& Text, const QString& Where) {
            QAction* action = menu.addAction(Text);
            action->setData(Where);
            action->setToolTip(Where);
            action->setCheckable(true);
            action->setChecked(Where == playing);
        };
        offer(tr("The game's own levels"), ownPlace);
        const QStringList recent = settings_.RecentSets();
        if (!recent.isEmpty()) {
            menu.addSeparator();
        }
        for (const QString& where : recent) {
            if (where != ownPlace) {
                offer(QFileInfo(where).fileName() + QStringLiteral("  (") + where +
                          QStringLiteral(")"),
                      where);
            }
        }
        menu.addSeparator();
        QAction* folder = menu.addAction(tr("A folder of levels..."));
        QAction* pack = menu.addAction(tr("A pack of levels..."));
        menu.setToolTipsVisible(true);
        QAction* picked = menu.exec(LevelSets->mapToGlobal(QPoint(0, LevelSets->height())));
        const QString from = QFileInfo(playing).absolutePath();
        if (picked == folder) {
            chosen = QFileDialog::getExistingDirectory(this, tr("Choose a folder of levels"), from);
        } else if (picked == pack) {
            chosen = QFileDialog::getOpenFileName(this, tr("Choose a pack of levels"), from,
                                                  tr("Packs of levels (*.kryolana)"));
        } else if (picked != nullptr) {
            chosen = picked->data().toString();
        }
    });
    if (!chosen.isEmpty()) {
        PlayLevels(chosen);
    }
}

bool TForm1::PlayLevels(const QString& Where) {
    const OpenedSet opened = OpenLevelSet(Where);
    if (!opened.Set) {
        const std::string why =
            (opened.Why + QLatin1Char(' ') + tr("The levels played so far go on.")).toStdString();
        flow_->OpenDialog(
            [this, &why](GameFlow::Closer Closed) { boxes_->Error(why, std::move(Closed)); });
        return false;
    }
    UseLevels(*opened.Set);
    RememberLevels();
    return true;
}

// A set other than the game's own, however it came to be played, is among the sets played
// before that the Levels... menu offers, and is marked there while it plays.
void TForm1::RememberLevels() {
    const QString place = LevelSetPlace(*levels_);
    if (place != LevelSetPlace(OwnLevelSet())) {
        settings_.AddRecentSet(place);
    }
}

void TForm1::UseLevels(const LevelSet& Levels) {
    levels_ = std::make_shared<const LevelSet>(Levels);
    scores_ = ScoreStore::ForSet(*levels_);
    if (realSounds_) {
        // The new cues are made before the old go, so that their loading never waits on
        // a loader winding down.
        std::unique_ptr<SoundCues> cues = std::make_unique<QtSoundCues>(LevelSet::Cues(), *levels_);
        std::swap(cues, sounds_);
    }
    ShowLevelsName();
    flow_->UseLevels(levels_);
}

// The title names a set other than the game's own, so the player knows what is played.
void TForm1::ShowLevelsName() {
    const QString place = LevelSetPlace(*levels_);
    if (levels_->Where().empty() || place == LevelSetPlace(OwnLevelSet())) {
        setWindowTitle(QString::fromLatin1(ApplicationTitle));
    } else {
        setWindowTitle(QString::fromLatin1(ApplicationTitle) + QStringLiteral(" - ") +
                       LevelSetName(*levels_));
    }
}

// The dialogs are modal: the asking is over when they have closed.
void TForm1::KeepScore(const GameEnd& End, std::function<void(bool)> Kept) {
    // The table ranks what a game earned: the points spent on lives were earned too.
    if (!EntersTable(End.Begun, End.Kept, End.Ended, End.Earned, scores_.Read())) {
        Kept(false);
        return;
    }
    const std::optional<QString> name =
        AskPlayerName(this, End.Earned, SuggestedName(settings_.LastName()));
    if (!name) {
        Kept(false);
        return;
    }
    settings_.SetLastName(*name);
    const ScoreStore::Added added =
        scores_.Add(NewScoreEntry(*name, End.Earned, End.Level, End.Threshold.value_or(0)));
    ShowScoreTable(this, added.Table, added.Place, scores_.TakeNote());
    Kept(true);
}

void TForm1::Play(const std::string& FileName) {
    if (Sound->isChecked()) {
        sounds_->Play(FileName);
    }
}

void TForm1::ShowLevelCaption(const GameText& Caption) {
    // The label keeps its left edge and fits itself to its caption.
    Level->setText(FlowText(Caption));
    Level->adjustSize();
}

void TForm1::ShowLives(std::int32_t Count) {
    Lives->setText(QString::number(Count));
}

void TForm1::ShowScore(std::int32_t Points) {
    // Most moves eat nothing: rewriting the same number would redo the box's text work.
    if (const QString points = QString::number(Points); Score->text() != points) {
        Score->setText(points);
    }
}

void TForm1::AddMemoLine(const std::string& Line) {
    memo->appendPlainText(Text(Line));
}

std::string TForm1::TypedLevel() const {
    return Text(whatlevel->text());
}

std::string TForm1::TypedThreshold() const {
    return Text(Difficulty->text());
}

void TForm1::ShowNote(const GameText& Note) {
    plocha->SetNote(Note.Template.empty() ? QString() : FlowText(Note));
}

// Qt does not tick a timer again while its own tick is still being handled: a step posted
// from a tick runs once the tick is over.
void TForm1::AfterThisEvent(std::function<void()> Step) {
    QMetaObject::invokeMethod(this, std::move(Step), Qt::QueuedConnection);
}

void TForm1::SetPointerHidden(bool Hidden) {
    if (Hidden) {
        QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

void PlayLevel(const std::string& FileName) {
    Form1->Flow().PlayLevel(FileName);
}

void ShowIntro() {
    Form1->Flow().ShowIntro();
}
