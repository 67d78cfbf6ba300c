#include "TCanvas.h"

TCanvas::TCanvas(int Width, int Height)
    : width_(Width), height_(Height), pixels_(std::size_t(Width) * Height, ToPixel(clWhite)) {}

void TCanvas::FillRect(int, int, int, int) {
    Changed();
}
void TCanvas::Draw(int, int, const TBitmap&) {
    Changed();
}
TColor TCanvas::Pixels(int X, int Y) const {
    return ToColor(pixels_[std::size_t(Y) * width_ + X]);
}
void TCanvas::Changed() const {
    if (OnChange) {
        OnChange();
    }
}
