// The module that carries Qt Multimedia, loaded by the program once its window shows.

#include "LateSoundCues.h"
#include "QtSoundCues.h"

extern "C" Q_DECL_EXPORT SoundCues*
KryolanaMakeSoundCues(const std::vector<std::string>& FileNames) {
    return new QtSoundCues(FileNames);
}
