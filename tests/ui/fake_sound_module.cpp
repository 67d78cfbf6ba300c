// A stand-in for the game's sound module: the cues it makes write what they play to a list
// that the test reads through the module.

#include "ui/LateSoundCues.h"

#include <QtGlobal>

namespace {

struct Heard {
    std::vector<std::string> madeWith;
    std::vector<std::string> played;
};

Heard& Log() {
    static Heard heard;
    return heard;
}

class ListedCues : public SoundCues {
public:
    void Play(const std::string& FileName) override { Log().played.push_back(FileName); }
};

} // namespace

extern "C" Q_DECL_EXPORT SoundCues*
KryolanaMakeSoundCues(const std::vector<std::string>& FileNames) {
    Log().madeWith = FileNames;
    return new ListedCues;
}

extern "C" Q_DECL_EXPORT std::vector<std::string>* FakeSoundsMadeWith() {
    return &Log().madeWith;
}

extern "C" Q_DECL_EXPORT std::vector<std::string>* FakeSoundsPlayed() {
    return &Log().played;
}
