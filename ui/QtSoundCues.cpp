// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtSoundCues.h"

#include "platform/FileLookup.h"
#include "platform/WaveCheck.h"

#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

QtSoundCues::QtSoundCues(const std::vector<std::string>& FileNames, QObject* Parent)
    : QObject(Parent) {
    // All effects are made here, together: Qt 6.4 can leave a load started later, while its
    // loader thread winds down, waiting for ever.
    for (const std::string& name : FileNames) {
        const std::string file = ResolveFileName(name);
        if (!IsPlayableWaveFile(file)) {
            continue; // silence, rather than a load that fails or never ends
        }
        auto* effect = new QSoundEffect(this);
        const QString path = QFileInfo(QFile::decodeName(file.c_str())).absoluteFilePath();
        effect->setSource(QUrl::fromLocalFile(path));
        effects_[name] = effect;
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
