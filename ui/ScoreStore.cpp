// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScoreStore.h"

#include "platform/Errors.h"
#include "platform/TextReader.h"
#include "scores/ScoreFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <array>
#include <chrono>
#include <string>
#include <utility>

namespace {

// Another game holds the lock only while it reads and writes a few hundred bytes.
constexpr std::chrono::milliseconds LockWait{5000};

QString CanonicalFolder(const QString& Folder) {
    const QFileInfo info(Folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QString TableFileName(const QString& Folder) {
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(Folder), QCryptographicHash::Sha256);
    return QStringLiteral("scores-%1.txt").arg(QString::fromLatin1(hash.toHex().left(16)));
}

std::string Bytes(const QString& Path) {
    return QFile::encodeName(Path).toStdString();
}

} // namespace

ScoreStore::ScoreStore(const QString& LevelFolder, const QString& DataFolder)
    : folder_(CanonicalFolder(LevelFolder)) {
    // Without a data folder the table would land in the working folder, among the levels.
    if (!DataFolder.isEmpty()) {
        path_ = QDir(DataFolder).filePath(TableFileName(folder_));
    }
}

QString ScoreStore::UserFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("kryolana"));
}

ScoreStore::Loaded ScoreStore::Load() const {
    const QFileInfo info(path_);
    if (!info.exists() && !info.isSymLink()) {
        return {};
    }
    std::string text;
    try {
        TextFile file(Bytes(path_));
        std::array<char, 4096> buffer{};
        // A file past the limit is damaged whatever it holds: no need to read it all.
        while (text.size() <= MaxScoreFileSize) {
            const std::size_t count = file.Read(buffer);
            if (count == 0) {
                break;
            }
            text.append(buffer.data(), count);
        }
        file.Close();
    } catch (const Exception& error) {
        return {{}, QString::fromStdString(error.Message())};
    }
    ScoreFileRead read = ParseScoreFile(text);
    if (!read.File) {
        return {{}, QString::fromStdString(read.Damage)};
    }
    if (read.File->Folder != Bytes(folder_)) {
        return {{},
                tr("it belongs to the levels in %1")
                    .arg(QFile::decodeName(QByteArray::fromStdString(read.File->Folder)))};
    }
    return {std::move(read.File->Table), {}};
}

// Renames the unusable table out of the way, under a name no other file has. False, after a
// note, when it stays where it is: then nothing may be written over it.
bool ScoreStore::SetAside(const QString& Damage) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path_ + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo(aside).exists() || QFileInfo(aside).isSymLink(); ++n) {
        aside = path_ + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    }
    if (!QDir().rename(path_, aside)) {
        notes_ << tr("The high-score table %1 cannot be used (%2), nor moved aside; new scores "
                     "are not kept.")
                      .arg(path_, Damage);
        return false;
    }
    notes_ << tr("The high-score table could not be used (%1); it has been kept as %2, and a "
                 "new table begins.")
                  .arg(Damage, aside);
    return true;
}

HighScoreTable ScoreStore::Read() {
    if (path_.isEmpty()) {
        return {};
    }
    Loaded loaded = Load();
    if (loaded.Damage.isEmpty()) {
        return std::move(loaded.Table);
    }
    // Only under the lock, and only if still damaged: another game may have just replaced it.
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWait)) {
        notes_ << tr("The high-score table cannot be used now (%1).").arg(loaded.Damage);
        return {};
    }
    loaded = Load();
    if (!loaded.Damage.isEmpty()) {
        SetAside(loaded.Damage);
    }
    return std::move(loaded.Table);
}

ScoreStore::Added ScoreStore::Add(const ScoreEntry& Entry) {
    Added added;
    const auto unsaved = [&](const QString& Why) {
        notes_ << tr("This score could not be kept: %1").arg(Why);
        return added;
    };
    if (path_.isEmpty()) {
        added.Place = added.Table.Add(Entry);
        return unsaved(tr("there is no data folder."));
    }
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        added.Place = added.Table.Add(Entry);
        return unsaved(tr("the folder %1 cannot be made.").arg(folder));
    }
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWait)) {
        added.Table = Load().Table;
        added.Place = added.Table.Add(Entry);
        return unsaved(lock.error() == QLockFile::LockFailedError
                           ? tr("another game kept the table locked.")
                           : tr("%1 cannot be written.").arg(lock.fileName()));
    }
    // Read again under the lock, so that what another game stored a moment ago is kept.
    Loaded loaded = Load();
    if (!loaded.Damage.isEmpty() && !SetAside(loaded.Damage)) {
        added.Place = added.Table.Add(Entry);
        return added;
    }
    added.Table = std::move(loaded.Table);
    added.Place = added.Table.Add(Entry);
    if (!added.Place) {
        return added;
    }
    const std::string text = FormatScoreFile({Bytes(folder_), added.Table});
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
        return unsaved(QStringLiteral("%1: %2").arg(path_, file.errorString()));
    }
    added.Stored = true;
    return added;
}

QString ScoreStore::TakeNote() {
    const QString note = notes_.join(QLatin1Char(' '));
    notes_.clear();
    return note;
}

ScoreEntry NewScoreEntry(const QString& Name, std::int32_t Points, std::int32_t Level,
                         std::int32_t Threshold) {
    return {CleanName(Name.toStdString()), Points, Level, Threshold,
            QDate::currentDate().toString(Qt::ISODate).toStdString()};
}
