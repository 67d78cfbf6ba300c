#pragma once

#include "SoundCues.h"

#include <QLibrary>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Qt Multimedia and the twenty-odd sound and network libraries under it add several
// milliseconds to every start before the window could show, so the game's cues live in a
// module of their own beside the program, loaded only once the window is on the screen. Until then
// the cue asked for last waits and plays as soon as the cues are in: it would have cut any earlier
// one anyway. A module that is missing or will not load leaves the game silent, with one warning.
class LateSoundCues : public SoundCues {
public:
    LateSoundCues(std::vector<std::string> FileNames, const QString& ModulePath);

    // Loads the module and makes the player of the cues; only the first call does anything.
    void Load();
    void Play(const std::string& FileName) override;
    // Whether the module is in and its cues made.
    bool Ready() const { return cues_ != nullptr; }

    // Where the program keeps the module: in its own folder, never the working folder, whose
    // files the game reads but must not run.
    static QString ModuleBesideProgram();

private:
    std::vector<std::string> fileNames_;
    QLibrary module_;
    bool asked_ = false;
    std::unique_ptr<SoundCues> cues_; // made by the module, which is never unloaded
    std::optional<std::string> waiting_;
};

// What the module exports, by this name: a new player of the given cues, owned by the caller.
extern "C" {
using MakeSoundCuesFunction = SoundCues* (*)(const std::vector<std::string>& FileNames);
}
inline constexpr const char* MakeSoundCuesName = "KryolanaMakeSoundCues";
