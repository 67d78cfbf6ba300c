// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Kryolana: opens the game's window on the intro scene and runs until the window is closed.
// The game reads its levels, pictures and sounds from its working folder: the folder named
// on the command line; else, for the installed program, the game's own data folder, found
// from the program's place; else the folder it was started in.
// `--help`, `--version` and `--check` answer without a window, and need no display.

#include "engine/LevelCheck.h"
#include "platform/FileLookup.h"
#include "ui/Translation.h"
#include "ui/unit1.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

namespace {

// The exit status of a command line that cannot be followed; 1 is a level that fails.
constexpr int UsageError = 2;

const char* const VersionText =
    "kryolana " KRYOLANA_VERSION "\n"
    "Copyright 2026 The Kryolana developers\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// Makes FOLDER, a folder of levels, the working folder; false after saying what is wrong.
bool EnterLevelFolder(const QString& Argument) {
    const std::string folder = QFile::encodeName(Argument).toStdString();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::cerr << "kryolana: " << folder << ": no such folder\n";
        return false;
    }
    if (!FileExists(folder + "/level0.txt")) {
        std::cerr << "kryolana: " << folder << ": no level0.txt here, so no levels to play\n";
        return false;
    }
    std::filesystem::current_path(folder, error);
    if (error) {
        std::cerr << "kryolana: " << folder << ": " << error.message() << "\n";
        return false;
    }
    return true;
}

// The installed program finds the game's files where they were installed beside it, so that
// it starts from a menu, from any folder, through a link and after the installed tree moved.
// A program that has no such folder beside it, as in the build tree, stays where it started.
void EnterInstalledData() {
    const std::filesystem::path data =
        std::filesystem::path(
            QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()) /
        KRYOLANA_DATA_FROM_PROGRAM;
    if (FileExists((data / "level0.txt").string())) {
        std::error_code ignored;
        std::filesystem::current_path(data, ignored);
    }
}

// The options, and what each answers.
class CommandLine {
public:
    CommandLine()
        : help_(parser_.addHelpOption()), version_(parser_.addVersionOption()),
          check_("check", "Check the level files FILE... the way the game loads them, and play "
                          "nothing: one line for each, OK or the error, then the warnings.") {
        parser_.setApplicationDescription(
            "Kryolana, a small arcade game: eat the food, dodge the ice.\n"
            "kryolana plays the game's own levels; kryolana FOLDER plays the levels, pictures\n"
            "and sounds in FOLDER; kryolana --check FILE... checks level files.");
        parser_.addOption(check_);
        parser_.addPositionalArgument("FOLDER", "A folder of levels to play, with level0.txt.",
                                      "[FOLDER | --check FILE...]");
    }

    bool Parse(const QStringList& Arguments) { return parser_.parse(Arguments); }
    QString ErrorText() const { return parser_.errorText(); }

    // Answers the command line, or makes the folder of the levels to play the working folder:
    // the exit status when the game is not to be played, none when it is.
    std::optional<int> Follow() {
        if (parser_.isSet(help_) || parser_.isSet("help-all")) {
            // The usage line names the command as a player types it, not the program's path.
            QString text = parser_.helpText();
            const QString usage = "Usage: " + QCoreApplication::arguments().constFirst();
            if (text.startsWith(usage)) {
                text.replace(0, usage.size(), "Usage: kryolana");
            }
            std::cout << text.toStdString();
            return 0;
        }
        if (parser_.isSet(version_)) {
            std::cout << VersionText;
            return 0;
        }
        const QStringList positional = parser_.positionalArguments();
        if (parser_.isSet(check_)) {
            return Check(positional);
        }
        if (positional.size() > 1) {
            std::cerr << "kryolana: one folder of levels at most\n";
            return UsageError;
        }
        if (positional.isEmpty()) {
            EnterInstalledData();
        } else if (!EnterLevelFolder(positional.front())) {
            return UsageError;
        }
        return std::nullopt;
    }

private:
    static int Check(const QStringList& Files);

    QCommandLineParser parser_;
    QCommandLineOption help_, version_, check_;
};

// One line for each file: OK or the error, then its warnings; what the file holds is shown
// with the characters that cannot be seen made visible.
int CommandLine::Check(const QStringList& Files) {
    if (Files.isEmpty()) {
        std::cerr << "kryolana: --check needs the level files to check\n";
        return UsageError;
    }
    int status = 0;
    for (const QString& argument : Files) {
        const std::string file = QFile::encodeName(argument).toStdString(); // the bytes given
        const std::string shown = VisibleText(file);
        const LevelCheckResult result = CheckLevel(file);
        const auto where = [&](int Line) {
            return Line > 0 ? shown + ":" + std::to_string(Line) + ": " : shown + ": ";
        };
        if (result.Loaded) {
            std::cout << shown << ": OK\n";
        } else {
            std::cout << where(result.Failure.Line) << result.Failure.Text << "\n";
            status = 1;
        }
        for (const LevelFinding& warning : result.Warnings) {
            std::cout << where(warning.Line) << "warning: " << warning.Text << "\n";
        }
    }
    return status;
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
    // takes out: it is followed once that application exists.
    bool followed = false;
    {
        QCoreApplication core(argc, argv);
        NameTheApplication();
        CommandLine commandLine;
        if (commandLine.Parse(QCoreApplication::arguments())) {
            if (const std::optional<int> status = commandLine.Follow()) {
                return *status;
            }
            followed = true;
        }
    }

    // On a dense screen the field grows by whole pixels, never by a blurring fraction.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    NameTheApplication();
    if (!followed) {
        CommandLine commandLine;
        if (!commandLine.Parse(QApplication::arguments())) {
            std::cerr << "kryolana: " << commandLine.ErrorText().toStdString()
                      << "\nkryolana --help lists what it takes.\n";
            return UsageError;
        }
        if (const std::optional<int> status = commandLine.Follow()) {
            return *status;
        }
    }
    InstallTranslator(application);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kryolana.Kryolana"));
    TForm1 window;
    window.show();
    return QApplication::exec();
}
