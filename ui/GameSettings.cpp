// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GameSettings.h"

#include "scores/HighScoreTable.h"
#include "ui/UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <iostream>
#include <string>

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

GameSettings::GameSettings(const QString& File) {
    if (File.isEmpty()) {
        return;
    }
    const QFileInfo info(File); // isFile and size follow a link to what it names
    const bool missing = !info.exists() && !info.isSymLink();
    const bool readable = info.isFile() && info.size() <= MaxSettingsFileSize;
    if (readable) {
        const QSettings read(File, QSettings::IniFormat);
        // Anything but a plain "false" keeps the sound on: a hand-edited file cannot silence
        // the game by a slip.
        soundOn_ = read.value(SoundKey).toString() != QStringLiteral("false");
        lastName_ = Cleaned(read.value(NameKey).toString());
        recentSets_ = read.value(RecentKey).toStringList();
        recentSets_.removeAll(QString());
        recentSets_.removeDuplicates();
        recentSets_ = recentSets_.mid(0, MaxRecentSets);
    }
    // Writing replaces the file with a new one: a link would become a file of settings in
    // place of the text it led to.
    if (missing || (readable && !info.isSymLink())) {
        file_ = std::make_unique<QSettings>(File, QSettings::IniFormat);
        return;
    }
    const QString note =
        info.isSymLink() && readable
            ? QCoreApplication::translate("GameSettings",
                                          "%1 is a link, so the game reads it but writes nothing "
                                          "over it; the settings last for this run only")
            : QCoreApplication::translate("GameSettings",
                                          "%1 is not a file of settings, so the game leaves it as "
                                          "it is; the settings last for this run only");
    std::cerr << "kryolana: " << note.arg(File).toLocal8Bit().toStdString() << "\n";
}

QString GameSettings::UserFile() {
    // The path is named here rather than left to QSettings' own choice, which is made once per
    // run and needs an organisation name the program does not set.
    const QString config = UserBaseFolder("XDG_CONFIG_HOME", ".config");
    return config.isEmpty() ? QString()
                            : QDir(config).filePath(QStringLiteral("kryolana/kryolana.conf"));
}

void GameSettings::Store(const QString& Key, const QVariant& Value) {
    if (file_) {
        file_->setValue(Key, Value);
        file_->sync();
    }
}

bool GameSettings::SoundOn() const {
    return soundOn_;
}

void GameSettings::SetSoundOn(bool On) {
    soundOn_ = On;
    Store(SoundKey, On);
}

QString GameSettings::LastName() const {
    return lastName_;
}

void GameSettings::SetLastName(const QString& Name) {
    lastName_ = Cleaned(Name);
    Store(NameKey, lastName_);
}

QStringList GameSettings::RecentSets() const {
    return recentSets_;
}

void GameSettings::AddRecentSet(const QString& Where) {
    recentSets_.removeAll(Where);
    recentSets_.prepend(Where);
    recentSets_ = recentSets_.mid(0, MaxRecentSets);
    Store(RecentKey, recentSets_);
}
