// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LevelSets.h"

#include "platform/PackFile.h"
#include "ui/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The path in the file system's own encoding, as the engine's LevelSet takes it, so that a folder
// whose name is not plain ASCII still opens.
std::string Bytes(const QString& Path) {
    return QFile::encodeName(Path).toStdString();
}

} // namespace

std::string InstalledLevelFolder() {
    // The data folder is found from the program's own folder, not from the working folder, so the
    // result is the same wherever the game was started from; cleanPath then drops any ".." steps.
    const QString data = QDir(QCoreApplication::applicationDirPath())
                             .absoluteFilePath(QStringLiteral(KRYOLANA_DATA_FROM_PROGRAM));
    const std::string folder = Bytes(QDir::cleanPath(data));
    // A folder counts only when it holds the intro level, so a data folder that is left empty or
    // was never installed yields the empty string.
    return LevelSet(folder).Has(LevelSet::Intro) ? folder : std::string();
}

LevelSet OwnLevelSet() {
    const std::string installed = InstalledLevelFolder();
    return LevelSet(installed.empty() ? Bytes(QDir::currentPath()) : installed);
}

OpenedSet OpenLevelSet(const QString& Where) {
    // Made absolute first so that every reason names the whole path: "levels" started in /home/ann
    // reads /home/ann/levels.
    const QString whole = QFileInfo(Where).absoluteFilePath();
    const QFileInfo place(whole);
    if (!place.exists()) {
        return {std::nullopt,
                QCoreApplication::translate("LevelSets", "There is no %1.").arg(whole)};
    }
    try {
        // At throws EPackError for a pack it cannot read; the catch below turns that into the
        // reason instead of letting it out.
        LevelSet set = LevelSet::At(Bytes(whole));
        if (!set.Has(LevelSet::Intro)) {
            return {std::nullopt, QCoreApplication::translate(
                                      "LevelSets", "%1 holds no level0.txt, the intro a set of "
                                                   "levels starts with, so it cannot be played.")
                                      .arg(whole)};
        }
        // An empty Why goes with a set that can start.
        return {std::move(set), {}};
    } catch (const EPackError& error) {
        return {std::nullopt,
                QCoreApplication::translate("LevelSets", "The pack %1 cannot be played: %2.")
                    .arg(whole, FailureText(error))};
    }
}

QString LevelSetName(const LevelSet& Levels) {
    const QFileInfo place(LevelSetPlace(Levels));
    // completeBaseName drops only the last suffix: the pack "ice.v2.kryolana" is called "ice.v2",
    // while a folder keeps its whole last name.
    return Levels.Pack() ? place.completeBaseName() : place.fileName();
}

QString LevelSetPlace(const LevelSet& Levels) {
    const std::string& where = Levels.Where();
    // An empty Where stands for the folder the program runs in.
    return QFileInfo(where.empty() ? QDir::currentPath() : QFile::decodeName(where.c_str()))
        .absoluteFilePath();
}
