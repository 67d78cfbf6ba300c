// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GameEngine.h"
#include "platform/TBitmap.h"
#include "platform/TCanvas.h"
#include "platform/TColor.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

THrac::THrac(std::int32_t X, std::int32_t Y, const std::string& FileName)
    : X(X), Y(Y), Bitmap(std::make_unique<TBitmap>()) {
    Bitmap->LoadFromFile(FileName);
    Bitmap->Transparent = true;
}

THrac::THrac(std::int32_t X, std::int32_t Y, const TBitmap& Picture)
    : X(X), Y(Y), Bitmap(std::make_unique<TBitmap>(Picture)) {
    Bitmap->Transparent = true;
}

void THrac::Draw(TCanvas& Canvas) const {
    Draw(Canvas, Canvas.ClientRect());
}

void THrac::Draw(TCanvas& Canvas, const TRect& Within) const {
    if (Bitmap) {
        Canvas.Draw(X, Y, *Bitmap, Within);
    }
}

TEnemi::TEnemi(std::int32_t X, std::int32_t Y, std::int32_t Angle, std::int32_t Speed,
               const std::string& FileName)
    : THrac(X, Y, FileName), Angle(Angle), Speed(Speed) {}

TEnemi::TEnemi(std::int32_t X, std::int32_t Y, std::int32_t Angle, std::int32_t Speed,
               const TBitmap& Picture)
    : THrac(X, Y, Picture), Angle(Angle), Speed(Speed) {}

THra::THra(std::int32_t Lives, std::int32_t Points, TCanvas* Canvas)
    : LifeCount(Lives), Points(Points), Canvas(Canvas) {}

void THra::CountDown(bool& Done) {
    Done = false;
    if (Phase < phase::Play) {
        ++Phase;
    }
    if (Phase > phase::Play) {
        --Phase;
    }
    if (Phase == phase::Play) {
        Done = true;
    }
}

namespace {

// The ground is larger than the field on purpose: it whitens the whole surface whatever shows it.
constexpr std::int32_t GroundRight = 800;
constexpr std::int32_t GroundBottom = 600;
constexpr std::int32_t FieldCentre = FieldSize / 2;
// The most places a scene repaints one by one; a game tick of ten enemies has ten to twenty.
constexpr std::size_t MaxPlaces = 32;

bool ShowsCountdown(std::int32_t Phase) {
    return Phase >= 1 && Phase <= phase::CountdownCeiling;
}

// The sprites of a scene in the order they are drawn, each over those before it. A level that
// failed to load part-way can leave empty slots behind; they draw nothing.
std::vector<const THrac*> SpritesInOrder(const THra& Game) {
    std::vector<const THrac*> sprites;
    sprites.reserve(1 + Game.Enemies.size() + Game.Foods.size());
    if (Game.Player) {
        sprites.push_back(Game.Player.get());
    }
    for (const auto& enemy : Game.Enemies) {
        if (enemy) {
            sprites.push_back(enemy.get());
        }
    }
    for (const auto& food : Game.Foods) {
        if (food) {
            sprites.push_back(food.get());
        }
    }
    return sprites;
}

// A sprite as a scene put it on the canvas: all that decides its pixels there.
struct ShownSprite {
    std::uint64_t picture = 0; // the picture's serial
    bool transparent = false;
    std::int32_t x = 0, y = 0;
    int width = 0, height = 0;

    bool operator==(const ShownSprite&) const = default;
};

ShownSprite Shown(const THrac& Sprite) {
    if (!Sprite.Bitmap) {
        return {0, false, Sprite.X, Sprite.Y, 0, 0};
    }
    const TBitmap& picture = *Sprite.Bitmap;
    return {picture.Serial(), picture.Transparent, Sprite.X,
            Sprite.Y,         picture.Width(),     picture.Height()};
}

// The part of the canvas a sprite covers. Sprites may sit anywhere an int reaches, so the far
// edges are worked out in 64 bits.
TRect Cover(const TCanvas& Canvas, const ShownSprite& Sprite) {
    const auto clip = [](std::int64_t Value, int Limit) {
        return int(std::clamp<std::int64_t>(Value, 0, Limit));
    };
    const TRect box{clip(Sprite.x, Canvas.Width()), clip(Sprite.y, Canvas.Height()),
                    clip(std::int64_t{Sprite.x} + Sprite.width, Canvas.Width()),
                    clip(std::int64_t{Sprite.y} + Sprite.height, Canvas.Height())};
    return box.Empty() ? TRect{} : box;
}

std::int64_t Area(const TRect& Box) {
    return Box.Empty() ? 0 : std::int64_t{Box.Right - Box.Left} * (Box.Bottom - Box.Top);
}

// The smallest rectangle that holds both.
TRect Union(const TRect& A, const TRect& B) {
    if (A.Empty() || B.Empty()) {
        return A.Empty() ? B : A;
    }
    return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
            std::max(A.Bottom, B.Bottom)};
}

// The places where the scene of sprites Now differs from that of Before.
std::vector<TRect> ChangedPlaces(const TCanvas& Canvas, const std::vector<ShownSprite>& Before,
                                 const std::vector<ShownSprite>& Now) {
    std::vector<TRect> places;
    // The sprite drawn at each turn either is the same as last time, and its pixels with it,
    // or the place it left and the place it took both change.
    for (std::size_t i = 0; i < std::max(Before.size(), Now.size()); ++i) {
        if (i < Before.size() && i < Now.size() && Before[i] == Now[i]) {
            continue;
        }
        const TRect left = i < Before.size() ? Cover(Canvas, Before[i]) : TRect{};
        const TRect taken = i < Now.size() ? Cover(Canvas, Now[i]) : TRect{};
        // A step shorter than the sprite: one rectangle over both paints less than two.
        if (!(left & taken).Empty()) {
            places.push_back(Union(left, taken));
            continue;
        }
        for (const TRect& place : {left, taken}) {
            if (!place.Empty()) {
                places.push_back(place);
            }
        }
    }
    return places;
}

// The scene as Draw paints it, limited to Area: the ground, the background, the sprites.
void PaintWithin(const THra& Game, const TRect& Area, const std::vector<const THrac*>& Sprites) {
    TCanvas& canvas = *Game.Canvas;
    canvas.Brush.Color = clWhite;
    // An opaque background over the whole surface hides the ground: whitening under it would
    // double the cost of every scene for nothing.
    const TBitmap* background = Game.Background.get();
    const bool coveredByBackground = background && !background->Transparent &&
                                     background->Width() >= canvas.Width() &&
                                     background->Height() >= canvas.Height();
    if (!coveredByBackground) {
        const TRect ground = TRect{0, 0, GroundRight, GroundBottom} & Area;
        canvas.FillRect(ground.Left, ground.Top, ground.Right, ground.Bottom);
    }
    if (background) {
        canvas.Draw(0, 0, *background, Area);
    }
    for (const THrac* sprite : Sprites) {
        // Most sprites lie away from a small place: they need not even be asked.
        if (!(Cover(canvas, Shown(*sprite)) & Area).Empty()) {
            sprite->Draw(canvas, Area);
        }
    }
}

} // namespace

const LevelSet& THra::Files() const {
    static const LevelSet workingFolder;
    return Levels ? *Levels : workingFolder;
}

struct THra::ShownScene {
    const TCanvas* canvas = nullptr;
    std::uint64_t canvasSerial = 0; // the canvas's serial when the scene was done
    std::uint64_t background = 0;   // the background's serial, 0 for none
    bool backgroundTransparent = false;
    std::vector<ShownSprite> sprites; // in the order they were drawn
};

void THra::Draw() {
    if (Canvas == nullptr) {
        return;
    }
    const std::vector<const THrac*> sprites = SpritesInOrder(*this);
    auto scene = std::make_shared<ShownScene>();
    scene->canvas = Canvas;
    scene->background = Background ? Background->Serial() : 0;
    scene->backgroundTransparent = Background && Background->Transparent;
    scene->sprites.reserve(sprites.size());
    for (const THrac* sprite : sprites) {
        scene->sprites.push_back(Shown(*sprite));
    }
    // Until this scene is done, the canvas holds no scene known to be whole.
    const std::shared_ptr<const ShownScene> last = std::exchange(shown_, nullptr);
    // The countdown picture lies over everything and is read anew each time: it, and the
    // scene after it, are painted whole.
    const bool countdown = ShowsCountdown(Phase);
    const bool stillShown = last && last->canvas == Canvas &&
                            last->canvasSerial == Canvas->Serial() &&
                            last->background == scene->background &&
                            last->backgroundTransparent == scene->backgroundTransparent;
    std::vector<TRect> places = {Canvas->ClientRect()};
    if (stillShown && !countdown) {
        places = ChangedPlaces(*Canvas, last->sprites, scene->sprites);
        std::int64_t area = 0;
        for (const TRect& place : places) {
            area += Area(place);
        }
        // Places that cover the canvas between them are painted faster as one scene, and so
        // are many places, since each asks every sprite whether it lies there.
        if (area >= Area(Canvas->ClientRect()) || places.size() > MaxPlaces) {
            places = {Canvas->ClientRect()};
        }
    }
    for (const TRect& place : places) {
        PaintWithin(*this, place, sprites);
    }
    if (countdown) {
        // Read anew at every drawing, so a replaced file shows at once; a failure leaves the
        // scene below it drawn and passes on. It is held to the level pictures' pixel limit.
        TBitmap picture = Files().Picture(LevelSet::CountdownPicture(Phase), MaxLevelPixels);
        picture.Transparent = true;
        Canvas->Draw(FieldCentre - picture.Width() / 2, FieldCentre - picture.Height() / 2,
                     picture);
        return;
    }
    scene->canvasSerial = Canvas->Serial();
    shown_ = std::move(scene);
}
