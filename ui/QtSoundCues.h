// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/LevelSet.h"
#include "engine/SoundCues.h"

#include <QObject>
#include <QUrl>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QSoundEffect;
class QTemporaryDir;

// The sound cues played through Qt Multimedia. Every cue the game knows is loaded once, when
// the player is made, so that it starts without delay; its file is found in the set of levels
// played whatever the letter case of its name on disk. A missing or unreadable file, one that
// is not a plain wave file the sound library surely loads, or too large for a cue
// (IsPlayableWaveFile), and no sound device at all leave that cue silent. The sound library
// plays only files: a pack's cues are copied, once checked, into a folder of the player's
// own that goes with it.
class QtSoundCues : public QObject, public SoundCues {
    Q_OBJECT
public:
    explicit QtSoundCues(const std::vector<std::string>& FileNames,
                         const LevelSet& Files = LevelSet(), QObject* Parent = nullptr);
    ~QtSoundCues() override;

    void Play(const std::string& FileName) override;
    // The file a cue was loaded from; empty for a cue that has none.
    QUrl Source(const std::string& FileName) const;
    // Whether some cue is still being loaded in the background.
    bool Loading() const;

private:
    std::unique_ptr<QTemporaryDir> copies_; // of a pack's cues
    std::map<std::string, QSoundEffect*> effects_; // children of this object
    QSoundEffect* playing_ = nullptr;
};
