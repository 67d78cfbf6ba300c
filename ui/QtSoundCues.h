// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/SoundCues.h"

#include <QObject>
#include <QUrl>

#include <map>
#include <string>
#include <vector>

class QSoundEffect;

// The sound cues played through Qt Multimedia. Every cue the game knows is loaded once, when
// the player is made, so that it starts without delay; its file is found in the working
// folder whatever the letter case of its name on disk. A missing or unreadable file, one that
// is not a plain wave file the sound library surely loads, or too large for a cue
// (IsPlayableWaveFile), and no sound device at all leave that cue silent.
class QtSoundCues : public QObject, public SoundCues {
    Q_OBJECT
public:
    explicit QtSoundCues(const std::vector<std::string>& FileNames, QObject* Parent = nullptr);

    void Play(const std::string& FileName) override;
    // The file a cue was loaded from; empty for a cue that has none.
    QUrl Source(const std::string& FileName) const;
    // Whether some cue is still being loaded in the background.
    bool Loading() const;

private:
    std::map<std::string, QSoundEffect*> effects_; // children of this object
    QSoundEffect* playing_ = nullptr;
};
