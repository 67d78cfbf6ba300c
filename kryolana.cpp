// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Kryolana: opens the game's window on the intro scene and runs until the window is closed.
// The game plays the levels, pictures and sounds of one set: the folder named on the command
// line; else, for the installed program, the game's own data folder, found from the
// program's place; else the folder it was started in.
// `--help`, `--version` and `--check` answer without a window, and need no display; nor does
// a command line that cannot be followed.
// `--edit FILE` opens the level editor on FILE; `--play FILE` starts the game on FILE's folder
// straight into that level, as Chose Level would. `kryolana PACK` plays a pack, and
// `--pack FOLDER [PACK]` makes one of a folder.

#include "engine/LevelCheck.h"
#include "engine/LevelEditor.h"
#include "engine/LevelPack.h"
#include "engine/LevelSetCheck.h"
#include "platform/FileLookup.h"
#include "platform/PackFile.h"
#include "ui/LevelSets.h"
#include "ui/Translation.h"
#include "ui/editor/LevelEditorWindow.h"
#include "ui/unit1.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

// Which set the game plays, for whoever asks (QT_LOGGING_RULES="kryolana.levels.info=true").
Q_LOGGING_CATEGORY(LevelsLog, "kryolana.levels", QtWarningMsg)

namespace {

// The exit status of a command line that cannot be followed; 1 is a level that fails.
constexpr int UsageError = 2;

const char* const VersionText =
    "kryolana " KRYOLANA_VERSION "\n"
    "Copyright 2026 The Kryolana developers\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// Qt's parser writes these in its own words: the game's translations carry them, so that
// --help reads whole in the player's language, which Qt's own translations may not cover.
[[maybe_unused]] constexpr std::array ParserWords = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
};

// The command line's words in the player's language.
QString Said(const char* Words) {
    return QCoreApplication::translate("CommandLine", Words);
}

// Says on the error stream what is wrong with Where, a file or a folder named on the command
// line.
void SayWrong(const std::string& Where, const QString& What) {
    std::cerr << "kryolana: " << VisibleText(Where) << ": " << What.toStdString() << "\n";
}

// Whether Folder is a folder of levels the game can play; false after saying what is wrong.
bool IsLevelFolder(const std::string& Folder) {
    const auto wrong = [&](const QString& What) {
        SayWrong(Folder, What);
        return false;
    };
    std::error_code error;
    const bool folder = std::filesystem::is_directory(Folder, error);
    if (error && error != std::errc::no_such_file_or_directory &&
        error != std::errc::not_a_directory) {
        return wrong(Said(QT_TRANSLATE_NOOP("CommandLine", "cannot be reached: %1"))
                         .arg(QString::fromLocal8Bit(error.message())));
    }
    if (!folder) {
        return wrong(Said(QT_TRANSLATE_NOOP("CommandLine", "no such folder")));
    }
    // The superuser may read every folder; anyone else is told why the levels cannot be seen.
    if (access(Folder.c_str(), R_OK | X_OK) != 0) {
        return wrong(Said(QT_TRANSLATE_NOOP("CommandLine", "cannot be read: %1"))
                         .arg(QString::fromLocal8Bit(std::strerror(errno))));
    }
    if (!LevelSet(Folder).Has(LevelSet::Intro)) {
        return wrong(
            Said(QT_TRANSLATE_NOOP("CommandLine", "no level0.txt here, so no levels to play")));
    }
    return true;
}

// The folder as the game keeps it: whole, so that it stays the same folder whatever the
// working folder is.
std::string Whole(const std::string& Folder) {
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::absolute(Folder, error);
    return error ? Folder : whole.lexically_normal().string();
}

// The pack at Path, when it can be played; nothing after saying what is wrong.
std::optional<LevelSet> OpenPack(const std::string& Path) {
    try {
        LevelSet pack = LevelSet::At(Whole(Path));
        if (!pack.Has(LevelSet::Intro)) {
            SayWrong(Path, Said(QT_TRANSLATE_NOOP(
                               "CommandLine", "no level0.txt in this pack, so no levels to play")));
            return std::nullopt;
        }
        return pack;
    } catch (const EPackError& error) {
        SayWrong(
            Path,
            Said(QT_TRANSLATE_NOOP("CommandLine", "cannot be played: %1")).arg(FailureText(error)));
        return std::nullopt;
    }
}

// What the command line asks for once it is followed: the game, or the level editor.
struct Wanted {
    bool Edit = false;
    std::string EditFile;    // the level file to edit
    LevelSet Levels;         // the set to play
    std::string ChosenLevel; // the level to start straight into, as its number is typed
};

// The window system's own options, which only the window's application takes out of the
// command line: -platform, -display, -style and their kin (see qt6options(7)).
bool WindowSystemOption(const QString& Name) {
    static const QString names = " platform platformpluginpath platformtheme plugin "
                                 "qwindowgeometry qwindowicon qwindowtitle reverse session "
                                 "display geometry style stylesheet widgetcount qmljsdebugger "
                                 "name title icon visual ncols cmap nograb dograb sync dialogs "
                                 "fontengine darkmode ";
    return !Name.contains(' ') && names.contains(" " + Name + " ");
}

// The bytes of each argument that is not an option, as they were given: Qt turns bytes that
// are not UTF-8 into U+FFFD, so a folder named "caf\xe9" survives only here. The game's
// options take no values, so every argument not starting with '-', and every one after "--",
// is such an argument.
std::vector<std::string> PlainArguments(int Count, char** Values) {
    std::vector<std::string> plain;
    bool optionsEnded = false;
    for (int i = 1; i < Count; ++i) {
        const std::string argument = Values[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            plain.push_back(argument);
        }
    }
    return plain;
}

// The options, and what each answers.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // Count and Values are the program's arguments as the application holds them.
    CommandLine(int& Count, char** Values)
        : count_(Count), values_(Values), help_(parser_.addHelpOption()),
          version_(parser_.addVersionOption()),
          check_("check", tr("Check the level files FILE... the way the game loads them, and "
                             "play nothing: one line for each, OK or the error, then the "
                             "warnings. A FOLDER is checked as a whole set of levels, ending "
                             "with a summary.")),
          edit_("edit", tr("Edit the level FILE in the level editor; a new file starts from the "
                           "pictures in its folder.")),
          play_("play", tr("Play the level FILE at once: the game plays the levels of FILE's "
                           "folder, starting with this one.")),
          pack_("pack", tr("Pack the set of levels in FOLDER into one file to share, PACK, or "
                           "FOLDER.kryolana beside it: its levels and exactly the pictures and "
                           "sounds they use, once the set is checked.")) {
        parser_.setApplicationDescription(
            tr("Kryolana, a small arcade game: eat the food, dodge the ice.\n"
               "kryolana plays the game's own levels; kryolana FOLDER plays the levels, pictures\n"
               "and sounds in FOLDER, kryolana PACK those packed in PACK, a .kryolana file;\n"
               "kryolana --check FILE... checks level files or folders;\n"
               "kryolana --edit FILE edits one; kryolana --pack FOLDER [PACK] makes a pack."));
        parser_.addOption(check_);
        parser_.addOption(edit_);
        parser_.addOption(play_);
        parser_.addOption(pack_);
        parser_.addPositionalArgument(
            tr("FOLDER"), tr("A folder of levels to play, with level0.txt, or a pack of one."),
            tr("[FOLDER | PACK | --check FILE... | --edit FILE | --play FILE | --pack FOLDER "
               "[PACK]]"));
    }

    bool Parse(const QStringList& Arguments) {
        const bool parsed = parser_.parse(Arguments);
        error_ = parser_.errorText();
        return parsed;
    }
    QString ErrorText() const { return error_; }

    // After a Parse that failed: whether the options it did not know may all be the window
    // system's. Those are read as words ("-platform" is one option, not eight), as the window
    // system reads them; when some are not, ErrorText names them in the same words.
    bool LeftForTheWindowSystem(const QStringList& Arguments) {
        parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        if (parser_.parse(Arguments)) {
            return false; // only the single-dash words of our own options: still refused
        }
        QStringList ours = parser_.unknownOptionNames();
        ours.removeIf(WindowSystemOption);
        if (ours.isEmpty()) {
            return !parser_.unknownOptionNames().isEmpty();
        }
        error_ = ours.size() == 1
                     ? QCoreApplication::translate("QCommandLineParser", "Unknown option '%1'.")
                           .arg(ours.front())
                     : QCoreApplication::translate("QCommandLineParser", "Unknown options: %1.")
                           .arg(ours.join(QStringLiteral(", ")));
        return false;
    }

    // Answers the command line, or finds the set of levels to play: the exit status when no
    // window is to open, none when one is, and then what it is for.
    std::optional<int> Follow(Wanted& Window) {
        if (parser_.isSet(help_) || parser_.isSet("help-all")) {
            // The usage line names the command as a player types it, not the program's path.
            QString text = parser_.helpText();
            const auto usage = [](const QString& Command) {
                return QCoreApplication::translate("QCommandLineParser", "Usage: %1").arg(Command);
            };
            const QString given = usage(QCoreApplication::arguments().constFirst());
            if (text.startsWith(given)) {
                text.replace(0, given.size(), usage(QStringLiteral("kryolana")));
            }
            std::cout << text.toStdString();
            return 0;
        }
        if (parser_.isSet(version_)) {
            std::cout << VersionText;
            return 0;
        }
        const std::vector<std::string> positional = Positional();
        const bool window = parser_.isSet(edit_) || parser_.isSet(play_);
        if (parser_.isSet(check_) && window) {
            std::cerr << "kryolana: "
                      << tr("--check goes with neither --edit nor --play").toStdString() << "\n";
            return UsageError;
        }
        if (parser_.isSet(pack_)) {
            if (window || parser_.isSet(check_)) {
                std::cerr << "kryolana: --pack goes with none of --check, --edit and --play\n";
                return UsageError;
            }
            return Pack(positional);
        }
        if (parser_.isSet(check_)) {
            return Check(positional);
        }
        if (window) {
            if (positional.size() != 1 || (parser_.isSet(edit_) && parser_.isSet(play_))) {
                std::cerr
                    << "kryolana: "
                    << tr("--edit and --play take one level file and nothing else").toStdString()
                    << "\n";
                return UsageError;
            }
            const std::string& file = positional.front();
            if (file.empty()) {
                std::cerr << "kryolana: "
                          << tr("--edit and --play need the name of a level file").toStdString()
                          << "\n";
                return UsageError;
            }
            if (parser_.isSet(edit_)) {
                Window.Edit = true;
                Window.EditFile = file;
                return std::nullopt;
            }
            return Play(file, Window);
        }
        if (positional.size() > 1) {
            std::cerr << "kryolana: " << tr("one folder of levels at most").toStdString() << "\n";
            return UsageError;
        }
        if (positional.empty()) {
            Window.Levels = OwnLevelSet();
        } else if (std::error_code error;
                   IsPackName(positional.front()) &&
                   !std::filesystem::is_directory(positional.front(), error)) {
            const std::optional<LevelSet> pack = OpenPack(positional.front());
            if (!pack) {
                return UsageError;
            }
            Window.Levels = *pack;
        } else if (IsLevelFolder(positional.front())) {
            Window.Levels = LevelSet(Whole(positional.front()));
        } else {
            return UsageError;
        }
        return std::nullopt;
    }

private:
    static int Check(const std::vector<std::string>& Files);
    static int Pack(const std::vector<std::string>& Arguments);
    static std::optional<int> Play(const std::string& File, Wanted& Window);

    // The arguments that are not options, in the bytes given where they can be told apart,
    // else as Qt decoded them.
    std::vector<std::string> Positional() const {
        const QStringList decoded = parser_.positionalArguments();
        std::vector<std::string> given = PlainArguments(count_, values_);
        bool same = given.size() == std::size_t(decoded.size());
        for (std::size_t i = 0; same && i < given.size(); ++i) {
            same = QString::fromLocal8Bit(given[i].c_str()) == decoded[qsizetype(i)];
        }
        if (same) {
            return given;
        }
        std::vector<std::string> encoded;
        for (const QString& argument : decoded) {
            encoded.push_back(QFile::encodeName(argument).toStdString());
        }
        return encoded;
    }

    int& count_;
    char** values_;
    QCommandLineParser parser_;
    QString error_;
    QCommandLineOption help_, version_, check_, edit_, play_, pack_;
};

// The level's folder is the set played, and the level is chosen by its number.
std::optional<int> CommandLine::Play(const std::string& File, Wanted& Window) {
    if (const GameText why = WhyNotPlayable(File); !why.Template.empty()) {
        std::cerr << "kryolana: " << VisibleText(File) << ": " << FlowText(why).toStdString()
                  << "\n";
        return UsageError;
    }
    const std::filesystem::path level(File);
    const std::string folder = level.has_parent_path() ? level.parent_path().string() : ".";
    if (!IsLevelFolder(folder)) {
        return UsageError;
    }
    Window.Levels = LevelSet(Whole(folder));
    // The number as it stands, so that the game finds this very file by it.
    Window.ChosenLevel = LevelSet::TypedNumberOf(level.filename().string());
    return std::nullopt;
}

// One line for a level: OK or the error, then one for each warning. What the file holds is
// shown with the characters that cannot be seen made visible. False when the level fails.
bool Report(const std::string& Shown, const LevelCheckResult& Result) {
    const auto where = [&](int Line) {
        return Line > 0 ? Shown + ":" + std::to_string(Line) + ": " : Shown + ": ";
    };
    if (Result.Loaded) {
        std::cout << Shown << ": " << Said(QT_TRANSLATE_NOOP("CommandLine", "OK")).toStdString()
                  << "\n";
    } else {
        std::cout << where(Result.Failure.Line) << FlowText(Result.Failure.Text).toStdString()
                  << "\n";
    }
    for (const LevelFinding& warning : Result.Warnings) {
        std::cout << where(warning.Line)
                  << Said(QT_TRANSLATE_NOOP("CommandLine", "warning: ")).toStdString()
                  << FlowText(warning.Text).toStdString() << "\n";
    }
    return Result.Loaded;
}

// The whole set at Where: what it lacks, each of its levels, and a line to sum it up.
bool ReportSet(const std::string& Where, const LevelSetCheck& Check) {
    const std::string shown = VisibleText(Where);
    for (const LevelFinding& error : Check.Errors) {
        std::cout << shown << ": "
                  << Said(QT_TRANSLATE_NOOP("CommandLine", "error: ")).toStdString()
                  << FlowText(error.Text).toStdString() << "\n";
    }
    for (const LevelSetCheck::Level& level : Check.Levels) {
        Report(VisibleText((std::filesystem::path(Where) / level.Name).string()), level.Result);
    }
    for (const LevelFinding& warning : Check.Warnings) {
        std::cout << shown << ": "
                  << Said(QT_TRANSLATE_NOOP("CommandLine", "warning: ")).toStdString()
                  << FlowText(warning.Text).toStdString() << "\n";
    }
    std::cout << shown << ": "
              << QCoreApplication::translate("CommandLine", "%n level(s) playable of %1 in a game",
                                             nullptr, Check.Playable)
                     .arg(Check.Chain)
                     .toStdString()
              << ", "
              << QCoreApplication::translate("CommandLine", "%n error(s)", nullptr,
                                             Check.ErrorCount())
                     .toStdString()
              << ", "
              << QCoreApplication::translate("CommandLine", "%n warning(s)", nullptr,
                                             Check.WarningCount())
                     .toStdString()
              << "\n";
    return Check.ErrorCount() == 0;
}

// Each level file as the game loads it; each folder as a whole set.
int CommandLine::Check(const std::vector<std::string>& Files) {
    if (Files.empty()) {
        std::cerr << "kryolana: "
                  << tr("--check needs the level files or folders to check").toStdString() << "\n";
        return UsageError;
    }
    int status = 0;
    for (const std::string& file : Files) {
        std::error_code error;
        bool good = false;
        if (std::filesystem::is_directory(file, error)) {
            good = ReportSet(file, CheckLevelSet(LevelSet(file)));
        } else if (IsPackName(file)) {
            try {
                good = ReportSet(file, CheckLevelSet(LevelSet::At(file)));
            } catch (const EPackError& refused) {
                std::cout << VisibleText(file) << ": "
                          << Said(QT_TRANSLATE_NOOP("CommandLine", "cannot be played: %1"))
                                 .arg(FailureText(refused))
                                 .toStdString()
                          << "\n";
            }
        } else {
            good = Report(VisibleText(file), CheckLevel(file));
        }
        status = good ? status : 1;
    }
    return status;
}

// Packs the set in the folder Arguments[0] into the pack Arguments[1], or one named after the
// folder beside it; the set is checked first, and the pack after it is written.
int CommandLine::Pack(const std::vector<std::string>& Arguments) {
    if (Arguments.empty() || Arguments.size() > 2) {
        std::cerr
            << "kryolana: "
            << tr("--pack takes a folder of levels and, if wanted, the pack to write").toStdString()
            << "\n";
        return UsageError;
    }
    const std::string& folder = Arguments[0];
    if (!IsLevelFolder(folder)) {
        return UsageError;
    }
    std::string target = Arguments.size() == 2 ? Arguments[1] : Whole(folder) + PackExtension;
    if (!IsPackName(target)) {
        SayWrong(target, tr("a pack's name ends in %1").arg(QString::fromStdString(PackExtension)));
        return UsageError;
    }
    const PackOutcome outcome = PackLevelSet(folder, target);
    switch (outcome.What) {
    case PackOutcome::Result::Packed:
        break;
    case PackOutcome::Result::SetWouldNotPlay:
        ReportSet(folder, outcome.Check);
        SayWrong(folder, tr("not packed: the set would not play"));
        return 1;
    case PackOutcome::Result::Refused:
        for (const GameText& refusal : outcome.Reasons) {
            SayWrong(folder, FlowText(refusal));
        }
        SayWrong(folder, tr("not packed"));
        return 1;
    case PackOutcome::Result::PackWouldNotPlay:
        ReportSet(target, outcome.Check);
        SayWrong(target, tr("the pack would not play as its folder does, so it is not kept"));
        return 1;
    case PackOutcome::Result::NotWritten:
        SayWrong(target, FlowText(outcome.Reasons.front()));
        return 1;
    }
    std::cout << VisibleText(target) << ": "
              << tr("%1 and %2 packed")
                     .arg(tr("%n level(s)", nullptr, outcome.Check.Chain),
                          tr("%n file(s)", nullptr, int(outcome.Files)))
                     .toStdString()
              << "\n";
    return 0;
}

int Refuse(const CommandLine& Line) {
    std::cerr << "kryolana: " << Line.ErrorText().toStdString() << "\n"
              << Said(QT_TRANSLATE_NOOP("CommandLine", "kryolana --help lists what it takes."))
                     .toStdString()
              << "\n";
    return UsageError;
}

// Whether a window can open. Qt ends the program with an abort when the window system it
// looks for is not there: that is told here first, in plain words. A platform named on the
// command line or in QT_QPA_PLATFORM other than X11 or Wayland (offscreen, say) is trusted.
bool DisplayAvailable(int Count, char** Values) {
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < Count; ++i) {
        const std::string argument = Values[i];
        if (argument == "-platform" || argument == "--platform") {
            platform = Values[i + 1];
        } else if (argument == "-display" || argument == "--display") {
            return true;
        }
    }
    platform = platform.split(';').front().split(':').front().trimmed();
    if (!platform.isEmpty() && platform != "xcb" && !platform.startsWith("wayland")) {
        return true;
    }
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

void NameTheApplication() {
    QCoreApplication::setApplicationName("kryolana");
    QCoreApplication::setApplicationVersion(KRYOLANA_VERSION);
}

} // namespace

int main(int argc, char* argv[]) {
    // The command line is followed before anything connects to a display, so that what needs
    // no window is answered without one. A command line that does not parse here may hold the
    // window system's own options, such as -platform, which only the window's application
    // takes out: it is followed once that application exists. Any other that does not parse
    // is refused at once, display or none.
    bool followed = false;
    Wanted wanted;
    {
        QCoreApplication core(argc, argv);
        NameTheApplication();
        InstallTranslator(core);
        CommandLine commandLine(argc, argv);
        if (commandLine.Parse(QCoreApplication::arguments())) {
            if (const std::optional<int> status = commandLine.Follow(wanted)) {
                return *status;
            }
            followed = true;
        } else if (!commandLine.LeftForTheWindowSystem(QCoreApplication::arguments())) {
            return Refuse(commandLine);
        }
        if (!DisplayAvailable(argc, argv)) {
            std::cerr << "kryolana: "
                      << Said(QT_TRANSLATE_NOOP("CommandLine",
                                                "there is no display to open the window on "
                                                "(neither DISPLAY nor WAYLAND_DISPLAY is set); "
                                                "--check, --help and --version need none"))
                             .toStdString()
                      << "\n";
            return UsageError;
        }
    }

    // On a dense screen the field grows by whole pixels, never by a blurring fraction.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    NameTheApplication();
    InstallTranslator(application);
    if (!followed) {
        CommandLine commandLine(argc, argv);
        if (!commandLine.Parse(QApplication::arguments())) {
            return Refuse(commandLine);
        }
        if (const std::optional<int> status = commandLine.Follow(wanted)) {
            return *status;
        }
    }
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kryolana.Kryolana"));
    UseGameIcon(); // the editor's window too
    if (wanted.Edit) {
        LevelEditorWindow editor(wanted.EditFile, nullptr, InstalledLevelFolder());
        editor.show();
        return QApplication::exec();
    }
    qCInfo(LevelsLog).noquote() << "plays" << QFile::decodeName(wanted.Levels.Where().c_str());
    TForm1 window(wanted.Levels);
    window.show();
    if (!wanted.ChosenLevel.empty()) {
        window.Flow().ChooseLevel(wanted.ChosenLevel);
    }
    return QApplication::exec();
}
