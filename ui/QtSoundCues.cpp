// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtSoundCues.h"

#include "platform/FileLookup.h"
#include "platform/WaveCheck.h"

#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QUrl>

QtSoundCues::QtSoundCues(const std::vector<std::string>& FileNames, const LevelSet& Files,
                         QObject* Parent)
    : QObject(Parent) {
    // All effects are made here, together: Qt 6.4 can leave a load started later, while its
    // loader thread winds down, waiting for ever.
    for (const std::string& name : FileNames) {
        QString path;
        if (Files.Pack()) {
            const auto bytes = Files.Bytes(name, MaxCueBytes);
            if (!bytes || !IsPlayableWave(*bytes)) {
                continue;
            }
            if (!copies_) {
                copies_ = std::make_unique<QTemporaryDir>();
            }
            QFile copy(copies_->filePath(QFile::decodeName(name.c_str())));
            if (!copies_->isValid() || !copy.open(QIODevice::WriteOnly) ||
                copy.write(reinterpret_cast<const char*>(bytes->data()), qint64(bytes->size())) !=
                    qint64(bytes->size())) {
                continue;
            }
            path = copy.fileName();
        } else {
            const std::string file = ResolveFileName(Files.PathOf(name));
            if (!IsPlayableWaveFile(file)) {
                continue; // silence, rather than a load that fails or never ends
            }
            path = QFileInfo(QFile::decodeName(file.c_str())).absoluteFilePath();
        }
        auto* effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(path));
        effects_[name] = effect;
    }
}

// The effects go before their copies.
QtSoundCues::~QtSoundCues() {
    for (auto& [name, effect] : effects_) {
        delete effect;
    }
}

void QtSoundCues::Play(const std::string& FileName) {
    const auto found = effects_.find(FileName);
    QSoundEffect* effect = found == effects_.end() ? nullptr : found->second;
    // One cue at a time: a new cue cuts the one still sounding, even a cue we cannot play.
    if (playing_ && playing_ != effect) {
        playing_->stop();
    }
    playing_ = effect;
    if (effect) {
        effect->play(); // restarts it when it is still playing
    }
}

QUrl QtSoundCues::Source(const std::string& FileName) const {
    const auto found = effects_.find(FileName);
    return found == effects_.end() ? QUrl() : found->second->source();
}

bool QtSoundCues::Loading() const {
    for (const auto& [name, effect] : effects_) {
        if (effect->status() == QSoundEffect::Loading) {
            return true;
        }
    }
    return false;
}
