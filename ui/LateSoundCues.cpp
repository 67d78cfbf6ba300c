/*
 * The sound module beside the program is loaded only on the first Load call, and it is given the
 * cue file names. Until then Play keeps just the latest cue asked for and plays it once the module
 * exists. After a failed load, every cue is dropped.
 */
#include "LateSoundCues.h"

#include <QCoreApplication>
#include <QtGlobal>

LateSoundCues::LateSoundCues(std::vector<std::string> FileNames, const QString& ModulePath)
    : fileNames_(std::move(FileNames)), module_(ModulePath) {}

QString LateSoundCues::ModuleBesideProgram() {
    return QCoreApplication::applicationDirPath() + "/kryolana-sound.so";
}

void LateSoundCues::Load() {
    if (asked_) {
        return;
    }
    asked_ = true;
    const auto make =
        module_.load() ? reinterpret_cast<MakeSoundCuesFunction>(module_.resolve(MakeSoundCuesName))
                       : nullptr;
    if (!make) {
        qWarning("Kryolana plays no sound: %s", qPrintable(module_.errorString()));
        waiting_.reset();
        return;
    }
    cues_.reset(make(fileNames_));
    if (cues_ && waiting_) {
        cues_->Play(*waiting_);
    }
    waiting_.reset();
}

// A cue asked for before Load replaces any earlier waiting cue.
void LateSoundCues::Play(const std::string& FileName) {
    if (cues_) {
        cues_->Play(FileName);
    } else if (!asked_) {
        waiting_ = FileName;
    }
}
