// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The contact test, one tick of enemy flight and the player's move with its eating.
//
// The arithmetic here is deliberately exact about precision and rounding: enemy paths are
// computed in extended precision (the game's own, platform/Extended.h, so that every machine
// computes every bit alike) and rounded halves-to-even, so that the same level flies the same
// way every time and everywhere. Integer steps that extreme level data could push past 32 bits wrap
// the way 32-bit machine arithmetic does, never through signed overflow.

#include "engine/GameEngine.h"
#include "platform/Errors.h"
#include "platform/Extended.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Reduces a wide intermediate to 32 bits the way two's-complement hardware does.
constexpr std::int32_t Wrap32(std::int64_t Value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Value));
}

int PictureWidth(const THrac& Sprite) {
    return Sprite.Bitmap ? Sprite.Bitmap->Width() : 0;
}

int PictureHeight(const THrac& Sprite) {
    return Sprite.Bitmap ? Sprite.Bitmap->Height() : 0;
}

bool Touches(const THrac& Sprite, const THrac& Player) {
    return THra::Collide(Sprite.X, Sprite.Y, PictureWidth(Sprite), PictureHeight(Sprite), Player.X,
                         Player.Y, PictureWidth(Player), PictureHeight(Player));
}

// Rounds a new coordinate halves-to-even; one that no longer fits in 32 bits is an error,
// raised before anything is stored so the sprite keeps its old place.
std::int32_t RoundCoordinate(Extended Value) {
    const Extended rounded = Value.RoundToInteger();
    if (!(rounded >= Extended::FromInt(std::numeric_limits<std::int32_t>::min()) &&
          rounded <= Extended::FromInt(std::numeric_limits<std::int32_t>::max()))) {
        throw ERangeError(ErrorText(GameWords("Errors", "Range check error")));
    }
    return rounded.ToInt32();
}

// Mirrors a heading left to right. It is not brought into 0..359: the next top or bottom
// bounce does that.
std::int32_t MirrorAcross(std::int32_t Angle) {
    return Wrap32(std::int64_t{360} - Angle);
}

// Mirrors a heading top to bottom, landing in 0..359 whatever it was.
std::int32_t MirrorAlong(std::int32_t Angle) {
    const std::int32_t turned = Wrap32(std::int64_t{Angle} + 90);
    return (630 - turned % 360) % 360;
}

// Folds a coordinate that left its band 0..Last back towards it, at most once at each end and
// the low end first, so a long overshoot may stay outside until later ticks fold it again.
std::int32_t Fold(std::int32_t Position, std::int64_t Last) {
    if (Position < 0) {
        Position = Wrap32(-std::int64_t{Position});
    }
    if (Position > Last) {
        Position = Wrap32(2 * Last - Position);
    }
    return Position;
}

void Fly(TEnemi& Enemy) {
    // The sine and cosine of the heading times pi/180, that product rounded like every other.
    const Extended::SinCos heading = Extended::OfDegrees(Enemy.Angle);
    const Extended speed = Extended::FromInt(Enemy.Speed);
    Enemy.X = RoundCoordinate(Extended::FromInt(Enemy.X) + heading.Sin * speed);
    Enemy.Y = RoundCoordinate(Extended::FromInt(Enemy.Y) - heading.Cos * speed);

    // Each edge test looks at its coordinate as moved, before the fold.
    const std::int64_t lastX = std::int64_t{FieldSize} - PictureWidth(Enemy);
    const std::int64_t lastY = std::int64_t{FieldSize} - PictureHeight(Enemy);
    if (Enemy.X < 0 || Enemy.X > lastX) {
        Enemy.Angle = MirrorAcross(Enemy.Angle);
    }
    Enemy.X = Fold(Enemy.X, lastX);
    if (Enemy.Y < 0 || Enemy.Y > lastY) {
        Enemy.Angle = MirrorAlong(Enemy.Angle);
    }
    Enemy.Y = Fold(Enemy.Y, lastY);
}

} // namespace

bool THra::Collide(double X1, double Y1, double W1, double H1, double X2, double Y2, double W2,
                   double H2) {
    const double r1 = std::min(W1 / 2, H1 / 2);
    const double cx1 = X1 + W1 / 2;
    const double cy1 = Y1 + H1 / 2;
    const double r2 = std::min(W2 / 2, H2 / 2);
    const double cx2 = X2 + W2 / 2;
    const double cy2 = Y2 + H2 / 2;
    const Extended dx = Extended::FromDouble(cx1) - Extended::FromDouble(cx2);
    const Extended dy = Extended::FromDouble(cy1) - Extended::FromDouble(cy2);
    const Extended distance = (dx * dx + dy * dy).Sqrt();
    return Extended::FromDouble(r1) + Extended::FromDouble(r2) >= distance;
}

void THra::MoveEnemies(bool& Hit) {
    for (const std::unique_ptr<TEnemi>& enemy : Enemies) {
        if (!enemy) {
            continue;
        }
        Fly(*enemy);
        if (Phase == phase::Play && Player && Touches(*enemy, *Player)) {
            Hit = true;
        }
    }
    Draw();
}

void THra::MovePlayer(std::int32_t X, std::int32_t Y, bool& Cleared) {
    if (Player) {
        Player->X = X;
        Player->Y = Y;
    }
    if (Phase <= phase::Play && Player) {
        // An eaten food's slot takes the last food, which this call then passes over.
        for (std::size_t i = 0; i < Foods.size(); ++i) {
            if (!Foods[i] || !Touches(*Foods[i], *Player)) {
                continue;
            }
            Points = Wrap32(std::int64_t{Points} + Foods[i]->Value);
            if (i != Foods.size() - 1) {
                Foods[i] = std::move(Foods.back());
            }
            Foods.pop_back();
        }
        // A slot left empty by a level that failed to load holds no food to eat.
        if (std::none_of(Foods.begin(), Foods.end(),
                         [](const auto& food) { return food != nullptr; })) {
            Cleared = true;
        }
    }
    Draw();
}
