#include "GameEngine.h"

THrac::THrac(std::int32_t X, std::int32_t Y, const std::string& FileName)
    : X(X), Y(Y), Bitmap(std::make_unique<TBitmap>()) {
    Bitmap->LoadFromFile(FileName);
    Bitmap->Transparent = true;
}

void THrac::Draw(TCanvas& Canvas) const {
    Canvas.Draw(X, Y, *Bitmap);
}

TEnemi::TEnemi(std::int32_t X, std::int32_t Y, std::int32_t Angle, std::int32_t Speed,
               const std::string& FileName)
    : THrac(X, Y, FileName), Angle(Angle), Speed(Speed) {}

THra::THra(std::int32_t Lives, std::int32_t Points, TCanvas* Canvas)
    : LifeCount(Lives), Points(Points), Canvas(Canvas) {}

void THra::CountDown(bool& Done) {
    Done = false;
    if (Phase < 0) {
        ++Phase;
    }
    if (Phase > 0) {
        --Phase;
    }
    if (Phase == 0) {
        Done = true;
    }
}

void THra::Draw() {}
