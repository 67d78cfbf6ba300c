// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game on a web page: the desktop's engine, flow and score rules, with the page (page.js)
// as the window. The page hands its events to the functions bound at the end under the
// desktop's handler names; the game answers through the page's object kryolanaPage.
//
// A page must never block: a box of the flow opens and returns at once, and the page tells
// the game when the player has closed it (Answer). Each event handed in ends by running what
// the flow posted for after it and by painting what changed on the field.

#include "engine/GameFlow.h"
#include "engine/GameHelp.h"
#include "engine/LevelSet.h"
#include "platform/Errors.h"
#include "platform/PackFile.h"
#include "platform/TCanvas.h"
#include "scores/HighScoreTable.h"
#include "scores/ScoreFile.h"
#include "tools/Flight.h"

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using emscripten::val;

namespace {

// Where the shipped levels are unpacked in the page's files; a player's own folder of levels is
// put beside them.
const char* const ShippedLevels = "/data";
// The most a sound cue may take, as a level's files may.
constexpr std::uint64_t MaxCueBytes = std::uint64_t{16} << 20;

val Page() {
    return val::global("kryolanaPage");
}

double Now() {
    return emscripten_get_now();
}

// A timer on the page's clock. The page wakes it with the number of the period it was asked
// for; a wake-up for a period since cancelled or replaced is stale and ignored.
class PageTimer : public GameTimer {
public:
    PageTimer(int Interval, std::string Name) : interval_(Interval), name_(std::move(Name)) {}

    bool Enabled() const override { return on_; }
    void SetEnabled(bool On) override {
        if (On == on_) {
            return;
        }
        on_ = On;
        if (On) {
            Schedule(Now() + interval_);
        } else {
            ++period_;
        }
    }
    int Remaining() const override {
        return on_ ? int(std::clamp(std::ceil(due_ - Now()), 0.0, double(interval_))) : 0;
    }
    void Resume(int Left) override {
        if (!on_) {
            on_ = true;
            Schedule(Now() + std::clamp(Left, 0, interval_));
        }
    }

    // Whether the wake-up for Period is a tick of this timer; if so, the next period begins.
    // A page in the background is woken late: the ticks it missed are not made up.
    bool TakeTick(int Period) {
        if (!on_ || Period != period_) {
            return false;
        }
        const double now = Now();
        double next = due_ + interval_;
        if (next <= now) {
            next = now + interval_;
        }
        Schedule(next);
        return true;
    }

private:
    void Schedule(double Due) {
        due_ = Due;
        ++period_;
        Page().call<void>("schedule", name_, period_, std::max(0.0, Due - Now()));
    }

    int interval_;
    std::string name_;
    bool on_ = false;
    double due_ = 0;
    int period_ = 0;
};

val Text(const GameText& Text) {
    val text = val::object();
    text.set("context", Text.Context);
    text.set("words", Text.Template);
    val fillings = val::array();
    for (const std::string& filling : Text.Arguments) {
        fillings.call<void>("push", filling);
    }
    text.set("fillings", fillings);
    return text;
}

// Every text the page shows, by the name page.js knows it by: the desktop's own words where
// the desktop says the same (in the context where the desktop translates them), and the page's
// own words where only a page has something to say. The page translates each from the desktop's
// translation files.
struct Words {
    const char* Context;
    const char* Source;
};
const char* const PageContext = "WebPage";
const std::map<std::string, Words> PageWords = {
    {"ok", {"QPlatformTheme", "OK"}},
    {"cancel", {"QPlatformTheme", "Cancel"}},
    {"close", {"QPlatformTheme", "Close"}},
    {"helpTitle", {HelpContext, HelpTitle}},
    {"helpGoalAndKeys", {HelpContext, HelpGoalAndKeys}},
    {"helpPause", {HelpContext, HelpPause}},
    {"helpScores", {HelpContext, HelpScores}},
    {"helpLevelFile", {HelpContext, HelpLevelFile}},
    {"askName", {"NameDialog", "A score of %1 makes the high scores! Your name:"}},
    {"scoresTitle", {"ScoreTableDialog", "High Scores"}},
    {"rank", {"ScoreTableDialog", "Rank"}},
    {"name", {"ScoreTableDialog", "Name"}},
    {"points", {"ScoreTableDialog", "Points"}},
    {"level", {"ScoreTableDialog", "Level"}},
    {"threshold", {"ScoreTableDialog", "Extra Life At"}},
    {"date", {"ScoreTableDialog", "Date"}},
    {"noScores", {"ScoreTableDialog", "No game has made the table yet."}},
    {"belongsElsewhere", {"ScoreStore", "it belongs to the levels in %1"}},
    {"keptAside",
     {"ScoreStore", "The high-score table could not be used (%1); it has been kept as %2, and a "
                    "new table begins."}},
    {"notKept", {"ScoreStore", "This score could not be kept: %1"}},
    {"levelsChanged",
     {"ScoreStore", "The levels in %1 have changed since they were last played: their high "
                    "scores begin anew."}},
    {"ownLevels", {"TForm1", "The game's own levels"}},
    {"aFolder", {"TForm1", "A folder of levels..."}},
    {"aPack", {"TForm1", "A pack of levels..."}},
    {"levelsGoOn", {"TForm1", "The levels played so far go on."}},
    {"noIntro",
     {"LevelSets", "%1 holds no level0.txt, the intro a set of levels starts with, so it cannot "
                   "be played."}},
    {"packRefused", {"LevelSets", "The pack %1 cannot be played: %2."}},
    {"helpChooseKey", {HelpContext, HelpChooseLevelsKey}},
    // The page's own.
    {"helpBrowserKeys",
     {PageContext, GameWords("WebPage", "<p>Some browsers keep Ctrl+N for a new window of their "
                                        "own: the New Game button does the same.</p>")}},
    {"helpSound",
     {PageContext,
      GameWords("WebPage", "<h3>Sound</h3><p>A browser lets a page play sound only once you have "
                           "clicked on it or pressed a key: the cues before that, such as the "
                           "intro's, are not heard.</p>")}},
    {"helpKept",
     {PageContext, GameWords("WebPage", "<p>This browser keeps the table, the sound switch and "
                                        "your name for your next visit.</p>")}},
    {"helpOwnLevels",
     {PageContext,
      GameWords("WebPage", "<h3>Levels</h3><p>Play a folder of levels of your own, or a pack "
                           "(a .kryolana file), with the Levels... button or the button below "
                           "the game, or drop the folder or the pack on the page. The browser "
                           "keeps it for your next visit, in the list below the game, with a "
                           "high-score table of its own.</p>")}},
    {"levels", {PageContext, GameWords("WebPage", "Levels:")}},
    {"levelsPlayed", {PageContext, GameWords("WebPage", "Levels played")}},
    {"shippedLevels", {PageContext, GameWords("WebPage", "the game's own")}},
    {"openFolder", {PageContext, GameWords("WebPage", "Play a folder of your own...")}},
    {"orDrop",
     {PageContext, GameWords("WebPage", "or drop a folder of levels or a pack on the page.")}},
    {"nextLevels", {PageContext, GameWords("WebPage", "Next levels")}},
    {"levelNumber", {PageContext, GameWords("WebPage", "Level number")}},
    {"field", {PageContext, GameWords("WebPage", "Playing field")}},
    {"ended",
     {PageContext, GameWords("WebPage", "Kryolana has ended: reload the page to play "
                                        "again.")}},
    {"tooManyFiles",
     {PageContext, GameWords("WebPage", "The folder %1 holds more than %2 files: it is not a "
                                        "folder of levels.")}},
    {"fileTooBig",
     {PageContext, GameWords("WebPage", "The file %1 is too big for a level or a picture (%2 "
                                        "bytes).")}},
    {"folderTooBig",
     {PageContext, GameWords("WebPage", "The folder %1 is too big for a folder of levels.")}},
    {"folderNotKept",
     {PageContext, GameWords("WebPage", "The browser keeps no more data for this page: the "
                                        "folder %1 is played now but not kept for your next "
                                        "visit.")}},
    {"dropFolder",
     {PageContext, GameWords("WebPage", "Drop a folder of levels or a pack (a .kryolana file) on "
                                        "the page to play it.")}},
    {"packTooBig",
     {PageContext, GameWords("WebPage", "The pack %1 is too big for a pack of levels.")}},
    {"storageFull",
     {PageContext, GameWords("WebPage", "the browser keeps no more data for this page.")}},
};

val WordsForPage() {
    val words = val::object();
    for (const auto& [name, text] : PageWords) {
        val entry = val::object();
        entry.set("context", std::string(text.Context));
        entry.set("words", std::string(text.Source));
        words.set(name, entry);
    }
    return words;
}

// One of the page's texts as the player reads it, Fillings in place of its "%1", "%2"...
std::string Said(const std::string& Name, std::vector<std::string> Fillings = {}) {
    val fillings = val::array();
    for (const std::string& filling : Fillings) {
        fillings.call<void>("push", filling);
    }
    return Page().call<std::string>("say", Name, fillings);
}

std::string Today() {
    return Page().call<std::string>("today");
}

// The high-score table of a set of levels, kept by the page in the browser's storage in the
// desktop's file format. As on the desktop, a set's table is named after what its level files
// hold, not where they lie, and a set whose levels changed since they were last played at the
// same place begins a new one, which the table's note says. A stored table that cannot be used
// is kept aside under another name and a new one begins; what happened waits for the table's
// dialog.
class PageScores {
public:
    // The table of the set whose LevelContent has the SHA-256 Digest, played from Place (the
    // name of the player's folder; empty for the shipped levels).
    // Without a digest (a browser that hashes nothing for this page) the table is the place's.
    void ForSet(const std::string& Digest, const std::string& Place) {
        const std::string identity =
            Digest.empty() ? "place:" + Place : LevelSet::TableName(Digest);
        Folder = identity;
        const std::string before = Page().call<std::string>("levelsPlayedAt", Place, identity);
        if (!before.empty() && before != identity) {
            note_ = Said("levelsChanged", {Place.empty() ? ApplicationTitle : Place});
        }
    }

    HighScoreTable Read() {
        const std::string text = Page().call<std::string>("loadScores", Folder);
        if (text.empty()) {
            return {};
        }
        const ScoreFileRead read = ParseScoreFile(text);
        std::string damage = read.Damage.Template.empty()
                                 ? std::string()
                                 : Page().call<std::string>("translated", Text(read.Damage));
        if (read.File && read.File->Folder != Folder) {
            damage = Said("belongsElsewhere", {read.File->Folder});
        }
        if (read.File && damage.empty()) {
            return read.File->Table;
        }
        const std::string aside = Page().call<std::string>("setScoresAside", Folder);
        note_ = Said("keptAside", {damage, aside});
        return {};
    }

    struct Added {
        HighScoreTable Table;
        std::optional<std::size_t> Place;
    };
    Added Add(const ScoreEntry& Entry) {
        Added added{Read(), std::nullopt};
        added.Place = added.Table.Add(Entry);
        if (added.Place &&
            !Page().call<bool>("storeScores", Folder, FormatScoreFile({Folder, added.Table}))) {
            note_ = Said("notKept", {Said("storageFull")});
        }
        return added;
    }

    std::string TakeNote() { return std::exchange(note_, {}); }

    std::string Folder; // the table's name inside its text, as the desktop writes it

private:
    std::string note_;
};

// Bytes as the page's own copy of them (a Uint8Array); null for none.
val BytesForPage(const std::optional<std::vector<std::uint8_t>>& Bytes) {
    if (!Bytes) {
        return val::null();
    }
    return val(emscripten::typed_memory_view(Bytes->size(), Bytes->data())).call<val>("slice");
}

val TableRows(const HighScoreTable& Table) {
    val rows = val::array();
    for (const ScoreEntry& entry : Table.Entries()) {
        val row = val::object();
        row.set("name", entry.Name);
        row.set("points", entry.Points);
        row.set("level", entry.Level);
        row.set("threshold", entry.Threshold);
        row.set("date", entry.Date);
        rows.call<void>("push", row);
    }
    return rows;
}

class WebGame : public GameWindow, public GamePointer, public MessageBoxes, public SoundCues {
public:
    WebGame(const std::string& Digest, const std::string& Place)
        : flow_(game_,
                GameFlow::Wiring{*this, *this, timer1_, start_, *this, *this, &field_, levels_}) {
        scores_.ForSet(Digest, Place);
        field_.OnChange = [this] {
            const TRect& changed = field_.ChangedRect();
            if (dirty_.Empty()) {
                dirty_ = changed;
            } else if (!changed.Empty()) {
                dirty_ = {std::min(dirty_.Left, changed.Left), std::min(dirty_.Top, changed.Top),
                          std::max(dirty_.Right, changed.Right),
                          std::max(dirty_.Bottom, changed.Bottom)};
            }
        };
        dirty_ = field_.ClientRect();
    }

    // Each event from the page goes through here.
    template <typename Step> void Handle(Step&& Event) {
        if (ended_) {
            return;
        }
        Event();
        while (!posted_.empty()) {
            const std::function<void()> step = std::move(posted_.front());
            posted_.pop_front();
            step();
        }
        Paint();
    }

    GameFlow& Flow() { return flow_; }
    THra* Record() { return game_.get(); }

    void Tick(const std::string& Timer, int Period) {
        if (Timer == "Timer1" && timer1_.TakeTick(Period)) {
            Handle([this] { flow_.Timer1Timer(); });
        } else if (Timer == "Start" && start_.TakeTick(Period)) {
            Handle([this] { flow_.StartTimer(); });
        }
    }

    void Answer(int Id, const std::string& Reply) {
        const auto found = answers_.find(Id);
        if (found == answers_.end()) {
            return;
        }
        const std::function<void(const std::string&)> answer = std::move(found->second);
        answers_.erase(found);
        Handle([&] { answer(Reply); });
    }

    void ShowHighScores() {
        Handle([this] {
            flow_.OpenDialog([this](GameFlow::Closer Closed) {
                ShowTable(scores_.Read(), std::nullopt, std::move(Closed));
            });
        });
    }

    void ShowHelp() {
        Handle([this] {
            flow_.OpenDialog([this](GameFlow::Closer Closed) {
                Page().call<void>("showHelp", Hold(std::move(Closed)));
            });
        });
    }

    // Plays the set at Where (a folder, or a pack by its name) from now on, from its intro,
    // with the table of the levels whose content has Digest (see PageScores::ForSet); a game
    // being played ends, and the page takes the set's cues. A set that cannot be played (a
    // pack refused, no intro) gets the desktop's box, naming it Place, and the set played so
    // far goes on: the answer is whether the set is played now.
    bool UseLevels(const std::string& Where, const std::string& Digest, const std::string& Place) {
        if (ended_) {
            return false;
        }
        std::string why;
        try {
            auto set = std::make_shared<const LevelSet>(LevelSet::At(Where));
            if (set->Has(LevelSet::Intro)) {
                Handle([&] {
                    levels_ = std::move(set);
                    scores_.ForSet(Digest, Place);
                    Page().call<void>("takeCues");
                    flow_.UseLevels(levels_);
                });
                return true;
            }
            why = Said("noIntro", {Place});
        } catch (const EPackError& Refused) {
            why = Said("packRefused",
                       {Place, Page().call<std::string>("translated", Text(Refused.Text()))});
        }
        why += ' ' + Said("levelsGoOn");
        Handle([&] {
            flow_.OpenDialog([this, &why](GameFlow::Closer Closed) {
                Page().call<void>("box", true, Text(GameText(ErrorBoxText(why))),
                                  Hold(std::move(Closed)));
            });
        });
        return false;
    }

    // The bytes of the set's sound cue Name; null when it has none.
    val CueBytes(const std::string& Name) const {
        return BytesForPage(levels_->Bytes(Name, MaxCueBytes));
    }

    // The Exit button: a page cannot close its own tab, so the game ends and the page says so.
    void Exit() {
        Handle([this] {
            timer1_.SetEnabled(false);
            start_.SetEnabled(false);
            flow_.FormDestroy();
            answers_.clear();
            ended_ = true;
            Page().call<void>("ended");
        });
    }

    // GameWindow
    void ShowLevelCaption(const GameText& Caption) override {
        Page().call<void>("caption", Text(Caption));
    }
    void ShowLives(std::int32_t Lives) override { Page().call<void>("lives", Lives); }
    void ShowScore(std::int32_t Points) override { Page().call<void>("score", Points); }
    void AddMemoLine(const std::string& Line) override { Page().call<void>("memoLine", Line); }
    std::string TypedLevel() const override { return Page().call<std::string>("typedLevel"); }
    std::string TypedThreshold() const override {
        return Page().call<std::string>("typedThreshold");
    }
    void ShowNote(const GameText& Note) override { Page().call<void>("note", Text(Note)); }
    void KeepScore(const GameEnd& End, std::function<void(bool)> Kept) override {
        // The table ranks what a game earned: the points spent on lives were earned too.
        if (!EntersTable(End.Begun, End.Kept, End.Ended, End.Earned, scores_.Read())) {
            Kept(false);
            return;
        }
        const int id = answerer_++;
        answers_[id] = [this, End, Kept](const std::string& Name) {
            const std::string name = CleanName(Name);
            if (name.empty()) {
                Kept(false);
                return;
            }
            Page().call<void>("rememberName", name);
            const PageScores::Added added =
                scores_.Add({name, End.Earned, End.Level, End.Threshold.value_or(0), Today()});
            ShowTable(added.Table, added.Place, [Kept] { Kept(true); });
        };
        Page().call<void>("askName", End.Earned, id);
    }
    void AfterThisEvent(std::function<void()> Step) override { posted_.push_back(std::move(Step)); }

    // GamePointer
    void SetPointerHidden(bool Hidden) override { Page().call<void>("pointerHidden", Hidden); }

    // MessageBoxes
    void Message(const GameText& Words, std::function<void()> Closed) override {
        Page().call<void>("box", false, Text(Words), Hold(std::move(Closed)));
    }
    void Error(const GameText& Words, std::function<void()> Closed) override {
        // Translated by the page as the desktop translates a failure, then ended as its box ends
        // it.
        const std::string said = Page().call<std::string>("translated", Text(Words));
        Page().call<void>("box", true, Text(GameText(ErrorBoxText(said))), Hold(std::move(Closed)));
    }

    // SoundCues
    void Play(const std::string& FileName) override { Page().call<void>("play", FileName); }

private:
    int Hold(std::function<void()> Closed) {
        const int id = answerer_++;
        answers_[id] = [Closed = std::move(Closed)](const std::string&) { Closed(); };
        return id;
    }

    void ShowTable(const HighScoreTable& Table, std::optional<std::size_t> Marked,
                   std::function<void()> Closed) {
        Page().call<void>("showTable", TableRows(Table), Marked ? int(*Marked) : -1,
                          scores_.TakeNote(), Hold(std::move(Closed)));
    }

    // Shows the part of the field drawn since the last event, as the page's canvas takes it:
    // bytes red, green, blue, alpha.
    void Paint() {
        if (dirty_.Empty()) {
            return;
        }
        const Pixel* pixels = field_.Bits();
        for (int y = dirty_.Top; y < dirty_.Bottom; ++y) {
            for (int x = dirty_.Left; x < dirty_.Right; ++x) {
                const std::uint32_t pixel = pixels[y * FieldSize + x];
                rgba_[std::size_t(y * FieldSize + x)] = 0xFF000000u | ((pixel & 0xFFu) << 16) |
                                                        (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
            }
        }
        Page().call<void>("paint", reinterpret_cast<std::uintptr_t>(rgba_.data()), dirty_.Left,
                          dirty_.Top, dirty_.Right - dirty_.Left, dirty_.Bottom - dirty_.Top);
        dirty_ = {};
    }

    TCanvas field_{FieldSize, FieldSize};
    std::shared_ptr<const LevelSet> levels_ = std::make_shared<const LevelSet>(ShippedLevels);
    std::vector<std::uint32_t> rgba_ = std::vector<std::uint32_t>(FieldSize * FieldSize);
    TRect dirty_;
    std::unique_ptr<THra> game_;
    PageTimer timer1_{GameTickMs, "Timer1"};
    PageTimer start_{CountdownTickMs, "Start"};
    GameFlow flow_;
    PageScores scores_;
    std::deque<std::function<void()>> posted_;
    std::map<int, std::function<void(const std::string&)>> answers_;
    int answerer_ = 1;
    bool ended_ = false;
};

std::unique_ptr<WebGame> Game;

template <typename Step> void OnGame(Step&& Event) {
    if (Game) {
        Game->Handle([&] { Event(Game->Flow()); });
    }
}

// The game, playing the shipped levels, whose content has Digest.
void FormCreate(const std::string& Digest, const std::string& Place) {
    if (Game) {
        return;
    }
    Game = std::make_unique<WebGame>(Digest, Place);
    OnGame([](GameFlow& Flow) { Flow.FormCreate(); });
}

// What the levels of the set at Where (a folder or a pack) hold, for the page to name the
// set's table after its hash as the desktop does; null for a pack that cannot be played.
val LevelContent(const std::string& Where) {
    std::vector<std::uint8_t> content;
    try {
        LevelSet::At(Where).LevelContent([&content](std::string_view Piece) {
            content.insert(content.end(), Piece.begin(), Piece.end());
        });
    } catch (const EPackError&) {
        return val::null();
    }
    return BytesForPage(content);
}

val Cues() {
    val cues = val::array();
    for (const std::string& cue : LevelSet::Cues()) {
        cues.call<void>("push", cue);
    }
    return cues;
}

// What the page's tests look at: the record as the game holds it now.
val State() {
    val state = val::object();
    if (!Game || !Game->Record()) {
        return state;
    }
    const THra& record = *Game->Record();
    state.set("phase", record.Phase);
    state.set("lives", record.LifeCount);
    state.set("points", record.Points);
    state.set("levelFile", record.LevelFile);
    state.set("paused", Game->Flow().Paused());
    if (record.Player) {
        state.set("playerX", record.Player->X);
        state.set("playerY", record.Player->Y);
    }
    val enemies = val::array();
    for (const auto& enemy : record.Enemies) {
        val place = val::array();
        place.call<void>("push", enemy->X);
        place.call<void>("push", enemy->Y);
        enemies.call<void>("push", place);
    }
    state.set("enemies", enemies);
    val foods = val::array();
    for (const auto& food : record.Foods) {
        val place = val::array();
        place.call<void>("push", food->X);
        place.call<void>("push", food->Y);
        foods.call<void>("push", place);
    }
    state.set("foods", foods);
    return state;
}

} // namespace

EMSCRIPTEN_BINDINGS(kryolana) {
    emscripten::function("FormCreate", &FormCreate);
    emscripten::function(
        "NewGameClick", +[] { OnGame([](GameFlow& F) { F.NewGameClick(); }); });
    emscripten::function(
        "ChoseLevelClick", +[] { OnGame([](GameFlow& F) { F.ChoseLevelClick(); }); });
    emscripten::function(
        "plochaMouseMove",
        +[](int X, int Y) { OnGame([X, Y](GameFlow& F) { F.plochaMouseMove(X, Y); }); });
    emscripten::function(
        "FormMouseMove", +[] { OnGame([](GameFlow& F) { F.FormMouseMove(); }); });
    emscripten::function(
        "FieldClick", +[] { OnGame([](GameFlow& F) { F.FieldClick(); }); });
    emscripten::function(
        "PauseOrGoOn", +[] { OnGame([](GameFlow& F) { F.PauseOrGoOn(); }); });
    emscripten::function(
        "Pause", +[] { OnGame([](GameFlow& F) { F.Pause(); }); });
    emscripten::function(
        "PlayerBack", +[] { OnGame([](GameFlow& F) { F.PlayerBack(); }); });
    emscripten::function(
        "Tick", +[](std::string Timer, int Period) {
            if (Game) {
                Game->Tick(Timer, Period);
            }
        });
    emscripten::function(
        "Answer", +[](int Id, std::string Reply) {
            if (Game) {
                Game->Answer(Id, Reply);
            }
        });
    emscripten::function(
        "ShowHighScores", +[] {
            if (Game) {
                Game->ShowHighScores();
            }
        });
    emscripten::function(
        "ShowGameHelp", +[] {
            if (Game) {
                Game->ShowHelp();
            }
        });
    emscripten::function(
        "UseLevels", +[](std::string Where, std::string Digest, std::string Place) {
            return Game && Game->UseLevels(Where, Digest, Place);
        });
    emscripten::function(
        "CueBytes", +[](std::string Name) { return Game ? Game->CueBytes(Name) : val::null(); });
    emscripten::function("LevelContent", &LevelContent);
    emscripten::function("Cues", &Cues);
    emscripten::function(
        "ExitClick", +[] {
            if (Game) {
                Game->Exit();
            }
        });
    emscripten::function("State", &State);
    emscripten::function("Words", &WordsForPage);
    emscripten::function(
        "Flight", +[](int Ticks) {
            return IntroFlight(Ticks, std::make_shared<const LevelSet>(ShippedLevels));
        });
}
