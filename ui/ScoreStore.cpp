// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScoreStore.h"

#include "platform/Errors.h"
#include "platform/PackFile.h"
#include "platform/TextReader.h"
#include "scores/ScoreFile.h"
#include "ui/Translation.h"
#include "ui/UserFolders.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Another game holds the lock only while it reads and writes a few hundred bytes; a lock held
// longer (a game stopped in a debugger, a slow disk) must not freeze this one's window.
constexpr std::chrono::milliseconds LockWait{100};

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

ScoreStore::ScoreStore(Key, const QString& Identity, const QString& DataFolder)
    : folder_(Identity) {
    if (!DataFolder.isEmpty()) {
        path_ = QDir(DataFolder).filePath(TableFileName(folder_));
    }
}

namespace {

// The name of the set's table: the hash of what its levels hold, as LevelSet gives it.
QString ContentOf(const LevelSet& Levels) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    Levels.LevelContent([&hash](std::string_view Piece) {
        hash.addData(QByteArrayView(Piece.data(), qsizetype(Piece.size())));
    });
    return QString::fromStdString(LevelSet::TableName(hash.result().toHex().toStdString()));
}

} // namespace

ScoreStore ScoreStore::ForSet(const LevelSet& Levels, const QString& DataFolder) {
    ScoreStore store(Key{}, ContentOf(Levels), DataFolder);
    if (DataFolder.isEmpty()) {
        return store;
    }
    // Which levels were last played from this place: a change is told once.
    const QString place = CanonicalFolder(QFile::decodeName(Levels.Where().c_str()));
    const QString placeFile =
        QDir(DataFolder)
            .filePath(TableFileName(QStringLiteral("place:") + place)
                          .replace(QStringLiteral("scores-"), QStringLiteral("place-")));
    QFile last(placeFile);
    if (last.open(QIODevice::ReadOnly)) {
        const QString before = QString::fromLatin1(last.read(200)).trimmed();
        last.close();
        if (!before.isEmpty() && before != store.folder_) {
            store.notes_ << tr("The levels in %1 have changed since they were last played: "
                               "their high scores begin anew.")
                                .arg(place);
        }
    }
    if (QDir().mkpath(DataFolder)) {
        QSaveFile now(placeFile);
        if (now.open(QIODevice::WriteOnly)) {
            now.write(store.folder_.toLatin1() + '\n');
            now.commit();
        }
    }
    // The table a folder had when tables followed paths.
    if (!Levels.Pack()) {
        store.CarryOver(QDir(DataFolder).filePath(TableFileName(place)));
    }
    return store;
}

void ScoreStore::CarryOver(const QString& OldPath) {
    if (QFileInfo::exists(path_) || !QFileInfo(OldPath).isFile()) {
        return;
    }
    QFile old(OldPath);
    if (!old.open(QIODevice::ReadOnly)) {
        return;
    }
    const ScoreFileRead read = ParseScoreFile(old.read(qint64(MaxScoreFileSize) + 1).toStdString());
    old.close();
    if (!read.File) {
        return; // left where it is, for the player to see
    }
    const std::string text = FormatScoreFile({Bytes(folder_), read.File->Table});
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWait) || QFileInfo::exists(path_)) {
        return;
    }
    QSaveFile file(path_);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.commit()) {
        // Once: the old table goes out of the way, kept under another name.
        QDir().rename(OldPath, OldPath + QStringLiteral(".carried-over"));
    }
}

QString ScoreStore::UserFolder() {
    const QString data = UserBaseFolder("XDG_DATA_HOME", ".local/share");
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
        return {{}, FailureText(error)};
    }
    ScoreFileRead read = ParseScoreFile(text);
    if (read.Newer) {
        return {{}, {}, true};
    }
    if (!read.File) {
        return {{}, FlowText(read.Damage)};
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

QStringList ScoreStore::Waiting() const {
    const QFileInfo table(path_);
    QStringList files;
    for (const QString& name :
         table.dir().entryList({table.fileName() + QStringLiteral(".waiting-*")}, QDir::Files)) {
        files << table.dir().filePath(name);
    }
    return files;
}

void ScoreStore::AddWaiting(HighScoreTable& Table, const QStringList& Files) const {
    for (const QString& file : Files) {
        QFile waiting(file);
        if (waiting.size() > qint64{MaxScoreFileSize} || !waiting.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray bytes = waiting.readAll();
        const ScoreFileRead read = ParseScoreFile(std::string_view(bytes.data(), bytes.size()));
        if (read.File && read.File->Folder == Bytes(folder_)) {
            for (const ScoreEntry& entry : read.File->Table.Entries()) {
                Table.Add(entry);
            }
        }
    }
}

// Keeps Entry in a file of its own beside the table, for the next game that gets the lock.
bool ScoreStore::SetWaiting(const ScoreEntry& Entry) const {
    HighScoreTable table;
    table.Add(Entry);
    const std::string text = FormatScoreFile({Bytes(folder_), table});
    // A name of its own, made only if no file has it: two games may keep entries at once. It
    // is written whole under another name first: a game that gets the lock takes in and
    // removes every waiting file it sees, and must never see one half written.
    const QString name =
        QStringLiteral("%1-%2")
            .arg(QCoreApplication::applicationPid())
            .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    QFile file(path_ + QStringLiteral(".writing-") + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        return false;
    }
    if (file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.flush() || !file.rename(path_ + QStringLiteral(".waiting-") + name)) {
        file.remove();
        return false;
    }
    return true;
}

HighScoreTable ScoreStore::Read() {
    if (path_.isEmpty()) {
        return {};
    }
    Loaded loaded = Load();
    if (loaded.Newer) {
        notes_ << NewerNote();
        return {};
    }
    if (loaded.Damage.isEmpty()) {
        AddWaiting(loaded.Table, Waiting());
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
    if (Load().Newer) {
        added.Place = added.Table.Add(Entry);
        notes_ << NewerNote();
        return added;
    }
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWait)) {
        added.Table = Load().Table;
        AddWaiting(added.Table, Waiting());
        added.Place = added.Table.Add(Entry);
        if (lock.error() != QLockFile::LockFailedError) {
            return unsaved(tr("%1 cannot be written.").arg(lock.fileName()));
        }
        if (added.Place && !SetWaiting(Entry)) {
            return unsaved(tr("another game kept the table locked."));
        }
        if (added.Place) {
            notes_ << tr("Another game was using the high-score table: this score waits beside "
                         "it and joins it when the next score is kept.");
        }
        return added;
    }
    // Read again under the lock, so that what another game stored a moment ago is kept.
    Loaded loaded = Load();
    if (loaded.Newer) {
        added.Place = added.Table.Add(Entry);
        notes_ << NewerNote();
        return added;
    }
    if (!loaded.Damage.isEmpty() && !SetAside(loaded.Damage)) {
        added.Place = added.Table.Add(Entry);
        return added;
    }
    added.Table = std::move(loaded.Table);
    const QStringList waiting = Waiting();
    AddWaiting(added.Table, waiting);
    added.Place = added.Table.Add(Entry);
    if (!added.Place && waiting.isEmpty()) {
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
    for (const QString& stored : waiting) {
        QFile::remove(stored);
    }
    added.Stored = added.Place.has_value();
    return added;
}

QString ScoreStore::NewerNote() const {
    return tr("The high-score table %1 was written by a newer version of Kryolana: it is left "
              "as it is, and scores are not kept in it.")
        .arg(path_);
}

QString ScoreStore::TakeNote() {
    notes_.removeDuplicates(); // reading and then adding may meet the same problem
    const QString note = notes_.join(QLatin1Char(' '));
    notes_.clear();
    return note;
}

ScoreEntry NewScoreEntry(const QString& Name, std::int32_t Points, std::int32_t Level,
                         std::int32_t Threshold) {
    return {CleanName(Name.toStdString()), Points, Level, Threshold,
            QDate::currentDate().toString(Qt::ISODate).toStdString()};
}
