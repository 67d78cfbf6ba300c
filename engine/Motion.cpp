#include "GameEngine.h"

bool THra::Collide(double, double, double, double, double, double, double, double) {
    return false;
}

void THra::MoveEnemies(bool&) {
    Draw();
}

void THra::MovePlayer(std::int32_t X, std::int32_t Y, bool&) {
    if (Player) {
        Player->X = X;
        Player->Y = Y;
    }
    Draw();
}
