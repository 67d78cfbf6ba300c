// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GameEngine.h"
#include "platform/TBitmap.h"
#include "platform/TCanvas.h"
#include "platform/TColor.h"

#include <optional>
#include <string>

THrac::THrac(std::int32_t X, std::int32_t Y, const std::string& FileName)
    : X(X), Y(Y), Bitmap(std::make_unique<TBitmap>()) {
    Bitmap->LoadFromFile(FileName);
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

// The countdown picture in the file Name, read from the file at every drawing as far as anyone
// can tell: a file replaced, changed, removed or made unreadable shows at once, and a failure
// to read it passes on every time. Only a file that has stayed as it was since it settled is
// not unpacked again, fifty times a second, while its number shows.
const TBitmap& CountdownPicture(const std::string& Name) {
    struct Held {
        std::string Path;
        std::optional<FileStamp> Stamp;
        TBitmap Picture;
    };
    static std::optional<Held> last;
    const std::string path = ResolveFileName(Name);
    const std::optional<FileStamp> stamp = StampOf(path);
    if (last && last->Path == path && last->Stamp && last->Stamp->Settled && stamp &&
        last->Stamp->Same(*stamp)) {
        return last->Picture;
    }
    last.reset();
    TBitmap picture;
    picture.LoadFromFile(Name, MaxLevelPixels);
    picture.Transparent = true;
    last = Held{path, stamp, std::move(picture)};
    return last->Picture;
}

} // namespace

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
        // A failure leaves the scene below it drawn and passes on.
        const TBitmap& countdown = CountdownPicture("cas" + std::to_string(Phase) + ".bmp");
        Canvas->Draw(FieldCentre - countdown.Width() / 2, FieldCentre - countdown.Height() / 2,
                     countdown);
    }
}
