#include "GameEngine.h"

void THra::StartLevel(const std::string& FileName) {
    Phase = phase::CountdownStart;
    LevelFile = FileName;
    LoadLevel();
    Draw();
}

void THra::LoadLevel() {
    Phase = phase::CountdownStart;
}
