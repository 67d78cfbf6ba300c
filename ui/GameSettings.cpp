// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GameSettings.h"

#include "scores/HighScoreTable.h"

#include <QDir>
#include <QStandardPaths>

namespace {

const QString SoundKey = QStringLiteral("sound");
const QString NameKey = QStringLiteral("name");
const QString RecentKey = QStringLiteral("recent");
// A short list: the menu shows each.
constexpr qsizetype MaxRecentSets = 5;

QString Cleaned(const QString& Name) {
    return QString::fromStdString(CleanName(Name.toStdString()));
}

} // namespace

GameSettings::GameSettings(const QString& File) : settings_(File, QSettings::IniFormat) {}

QString GameSettings::UserFile() {
    // The path is named here rather than left to QSettings' own choice, which is made once per
    // run and needs an organisation name the program does not set.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("kryolana/kryolana.conf"));
}

bool GameSettings::SoundOn() const {
    // Anything but a plain "false" keeps the sound on: a hand-edited file cannot silence the
    // game by a slip.
    return settings_.value(SoundKey).toString() != QStringLiteral("false");
}

void GameSettings::SetSoundOn(bool On) {
    settings_.setValue(SoundKey, On);
    settings_.sync();
}

QString GameSettings::LastName() const {
    return Cleaned(settings_.value(NameKey).toString());
}

void GameSettings::SetLastName(const QString& Name) {
    settings_.setValue(NameKey, Cleaned(Name));
    settings_.sync();
}

QStringList GameSettings::RecentSets() const {
    QStringList sets = settings_.value(RecentKey).toStringList();
    sets.removeAll(QString());
    sets.removeDuplicates();
    return sets.mid(0, MaxRecentSets);
}

void GameSettings::AddRecentSet(const QString& Where) {
    QStringList sets = RecentSets();
    sets.removeAll(Where);
    sets.prepend(Where);
    settings_.setValue(RecentKey, sets.mid(0, MaxRecentSets));
    settings_.sync();
}
