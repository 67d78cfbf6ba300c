// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GameEngine.h"
#include "platform/TBitmap.h"
#include "platform/TCanvas.h"
#include "platform/TColor.h"

#include <string>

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
    if (Bitmap) {
        Canvas.Draw(X, Y, *Bitmap);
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

bool ShowsCountdown(std::int32_t Phase) {
    return Phase >= 1 && Phase <= phase::CountdownCeiling;
}

} // namespace

std::string CountdownPicture(std::int32_t Phase) {
    return "cas" + std::to_string(Phase) + ".bmp";
}

void THra::Draw() {
    if (Canvas == nullptr) {
        return;
    }
    Canvas->Brush.Color = clWhite;
    // An opaque background over the whole surface hides the ground: whitening under it would
    // double the cost of every scene for nothing.
    const bool coveredByBackground = Background && !Background->Transparent &&
                                     Background->Width() >= Canvas->Width() &&
                                     Background->Height() >= Canvas->Height();
    if (!coveredByBackground) {
        Canvas->FillRect(0, 0, GroundRight, GroundBottom);
    }
    if (Background) {
        Canvas->Draw(0, 0, *Background);
    }
    if (Player) {
        Player->Draw(*Canvas);
    }
    // A level that failed to load part-way can leave empty slots behind; they draw nothing.
    for (const auto& enemy : Enemies) {
        if (enemy) {
            enemy->Draw(*Canvas);
        }
    }
    for (const auto& food : Foods) {
        if (food) {
            food->Draw(*Canvas);
        }
    }
    if (ShowsCountdown(Phase)) {
        // Read anew at every drawing, so a replaced file shows at once; a failure leaves the
        // scene below it drawn and passes on. It is held to the level pictures' pixel limit.
        TBitmap countdown;
        countdown.LoadFromFile(CountdownPicture(Phase), MaxLevelPixels);
        countdown.Transparent = true;
        Canvas->Draw(FieldCentre - countdown.Width() / 2, FieldCentre - countdown.Height() / 2,
                     countdown);
    }
}
