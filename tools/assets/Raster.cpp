// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assets/Raster.h"

#include "tools/assets/DetMath.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace art {

namespace {

double Length(double x, double y) {
    return std::sqrt(x * x + y * y);
}

double SegmentDistance(Point p, Point a, Point b) {
    const double abx = b.X - a.X;
    const double aby = b.Y - a.Y;
    const double apx = p.X - a.X;
    const double apy = p.Y - a.Y;
    const double lengthSquared = abx * abx + aby * aby;
    double t = lengthSquared > 0.0 ? (apx * abx + apy * aby) / lengthSquared : 0.0;
    t = detmath::Clamp01(t);
    return Length(apx - abx * t, apy - aby * t);
}

// Rounds to the nearest value and clamps to 0..255, so out-of-range averages saturate instead of
// wrapping.
std::uint8_t ToByte(double v) {
    const long rounded = std::lround(v);
    return std::uint8_t(std::clamp(rounded, 0L, 255L));
}

// Mixes the cell coordinates and seed with multiplies, a rotate and xor-shifts; equal inputs give
// equal results, which the noise relies on.
std::uint32_t Hash(std::int64_t x, std::int64_t y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x27d4eb2du;
    h ^= std::uint32_t(x) * 0x85ebca6bu;
    h = (h << 13) | (h >> 19);
    h ^= std::uint32_t(y) * 0xc2b2ae35u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// Keeps the top 24 bits and divides by 2^24, giving a value in [0, 1).
double HashUnit(std::int64_t x, std::int64_t y, std::uint32_t seed) {
    return double(Hash(x, y, seed) >> 8) / double(1u << 24);
}

} // namespace

namespace shape {

// Negative inside, zero on the rim, positive outside, which is the sign Fill's grow test reads.
Sdf Circle(double cx, double cy, double r) {
    return [=](double x, double y) { return Length(x - cx, y - cy) - r; };
}

// Scales the normalised radius by the smaller radius: exact on the rim and for circles, only
// approximate elsewhere, so a grown band around a long ellipse is uneven in width.
Sdf Ellipse(double cx, double cy, double rx, double ry) {
    return [=](double x, double y) {
        const double k = Length((x - cx) / rx, (y - cy) / ry);
        return (k - 1.0) * std::min(rx, ry);
    };
}

Sdf Capsule(Point a, Point b, double r) {
    return [=](double x, double y) { return SegmentDistance({x, y}, a, b) - r; };
}

// The distance is the nearest edge's; the sign comes from an even-odd ray cast to the right. Each
// corner is paired with the one before it, starting with the last and the first, so the outline
// closes.
Sdf Polygon(std::vector<Point> corners) {
    return [corners = std::move(corners)](double x, double y) {
        double distance = 1e300;
        bool inside = false;
        const std::size_t n = corners.size();
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point a = corners[j];
            const Point b = corners[i];
            distance = std::min(distance, SegmentDistance({x, y}, a, b));
            // The half-open test counts a shared vertex once and skips horizontal edges, so the
            // division below never has a.Y equal to b.Y.
            if ((b.Y > y) != (a.Y > y)) {
                const double crossX = b.X + (y - b.Y) * (a.X - b.X) / (a.Y - b.Y);
                if (x < crossX) {
                    inside = !inside;
                }
            }
        }
        return inside ? -distance : distance;
    };
}

// An open polyline thickened by r, with no inside beyond that thickness; fewer than two points
// leave the distance at 1e300 and nothing is drawn.
Sdf Stroke(std::vector<Point> points, double r) {
    return [points = std::move(points), r](double x, double y) {
        double distance = 1e300;
        for (std::size_t i = 1; i < points.size(); ++i) {
            distance = std::min(distance, SegmentDistance({x, y}, points[i - 1], points[i]));
        }
        return distance - r;
    };
}

// q is how far the sample lies beyond the box shrunk by r on each axis: outside that box the
// length of q's positive part, inside it the larger component; subtracting r rounds the corners.
Sdf RoundBox(double cx, double cy, double halfWidth, double halfHeight, double r) {
    return [=](double x, double y) {
        const double qx = std::abs(x - cx) - halfWidth + r;
        const double qy = std::abs(y - cy) - halfHeight + r;
        return Length(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
    };
}

// Union, intersection and subtraction use min, max and max against the negated second shape; the
// sign stays right, but the value can differ from the true distance away from the outline.
Sdf Union(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](double x, double y) {
        return std::min(a(x, y), b(x, y));
    };
}

Sdf Intersect(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](double x, double y) {
        return std::max(a(x, y), b(x, y));
    };
}

Sdf Subtract(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](double x, double y) {
        return std::max(a(x, y), -b(x, y));
    };
}

// With y growing downward, a positive angle turns the shape clockwise on screen, matching Arc's
// compass degrees.
Sdf Rotate(Sdf s, double cx, double cy, double degrees) {
    const double radians = degrees * detmath::Pi / 180.0;
    const double c = detmath::Cos(radians);
    const double n = detmath::Sin(radians);
    return [s = std::move(s), cx, cy, c, n](double x, double y) {
        // Turn the sample back by the angle, then ask the unturned shape.
        const double dx = x - cx;
        const double dy = y - cy;
        return s(cx + dx * c + dy * n, cy - dx * n + dy * c);
    };
}

// Compass degrees, 0 up and 90 to the right, from fromDegrees to toDegrees inclusive, so steps
// segments give steps + 1 points; e.g. rx 10 at 90 degrees gives (cx + 10, cy).
std::vector<Point> Arc(double cx, double cy, double rx, double ry, double fromDegrees,
                       double toDegrees, int steps) {
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        const double degrees = fromDegrees + (toDegrees - fromDegrees) * i / steps;
        const double radians = degrees * detmath::Pi / 180.0;
        points.push_back({cx + rx * detmath::Sin(radians), cy - ry * detmath::Cos(radians)});
    }
    return points;
}

} // namespace shape

// Alpha only takes effect over samples that are already painted; see Fill.
Paint Solid(Rgb c, double alpha) {
    return [=](double, double) { return Rgba{c.R, c.G, c.B, alpha}; };
}

// t is the sample's projection onto p0 to p1 as a share of its length, clamped, so the colour is
// c0 before p0 and c1 past p1, constant across the axis, and always opaque.
Paint Linear(Point p0, Rgb c0, Point p1, Rgb c1) {
    const double dx = p1.X - p0.X;
    const double dy = p1.Y - p0.Y;
    const double lengthSquared = dx * dx + dy * dy;
    return [=](double x, double y) {
        const double t = detmath::Clamp01(((x - p0.X) * dx + (y - p0.Y) * dy) / lengthSquared);
        const Rgb c = Mix(c0, c1, t);
        return Rgba{c.R, c.G, c.B, 1.0};
    };
}

Paint Radial(Point centre, double r, Rgb c0, Rgb c1) {
    return [=](double x, double y) {
        const double t = detmath::Clamp01(Length(x - centre.X, y - centre.Y) / r);
        const Rgb c = Mix(c0, c1, t);
        return Rgba{c.R, c.G, c.B, 1.0};
    };
}

// Each integer grid corner gets a hash in [0, 1), and a sample blends its cell's four corners with
// smoothstep weights, so the result stays in [0, 1), is continuous and has zero slope at the
// corners.
double Noise(double x, double y, std::uint32_t seed) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = std::int64_t(fx);
    const auto iy = std::int64_t(fy);
    const double tx = detmath::SmoothStep(0.0, 1.0, x - fx);
    const double ty = detmath::SmoothStep(0.0, 1.0, y - fy);
    const double top = detmath::Mix(HashUnit(ix, iy, seed), HashUnit(ix + 1, iy, seed), tx);
    const double bottom =
        detmath::Mix(HashUnit(ix, iy + 1, seed), HashUnit(ix + 1, iy + 1, seed), tx);
    return detmath::Mix(top, bottom, ty);
}

// Octaves double in frequency and halve in weight, each with its own seed; dividing by the total
// weight keeps the result in [0, 1). E.g. three octaves weigh 1, 0.5 and 0.25 out of 1.75.
double Fractal(double x, double y, std::uint32_t seed, int octaves) {
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    double frequency = 1.0;
    for (int i = 0; i < octaves; ++i) {
        sum += Noise(x * frequency, y * frequency, seed + std::uint32_t(i) * 101u) * weight;
        total += weight;
        weight *= 0.5;
        frequency *= 2.0;
    }
    return sum / total;
}

// A zero state would stay zero for good, since every step only xors in shifts of itself.
std::uint32_t Rng::Next() {
    // xorshift32: small, fast and the same everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

double Rng::Unit() {
    return double(Next() >> 8) / double(1u << 24);
}

double Rng::Range(double lo, double hi) {
    return lo + (hi - lo) * Unit();
}

Raster::Raster(int width, int height, int samplesPerAxis)
    : width_(width), height_(height), samples_(samplesPerAxis),
      data_(std::size_t(width) * height * samplesPerAxis * samplesPerAxis) {}

// Design coordinates map to sample space as design * scale + offset, then times samples per axis;
// Fill inverts this at each sample centre.
void Raster::SetView(double scale, double offsetX, double offsetY) {
    scale_ = scale;
    offsetX_ = offsetX;
    offsetY_ = offsetY;
}

// Paints every sample whose centre has a distance below grow, so grow widens the shape into a
// band. Only samples inside bounds, widened by grow plus one unit and clamped to the raster, are
// tested, so anything outside bounds is cut off.
void Raster::Fill(const Sdf& shape, const Paint& paint, double grow, Box bounds) {
    const int sampleWidth = width_ * samples_;
    const int sampleHeight = height_ * samples_;
    // The bounds, grown with the band, turned into sample rows and columns.
    const auto toSample = [&](double design, double offset, int limit) {
        const double s = (design * scale_ + offset) * samples_;
        return int(std::clamp(s, 0.0, double(limit)));
    };
    const int left = toSample(bounds.Left - grow - 1.0, offsetX_, sampleWidth);
    const int right = toSample(bounds.Right + grow + 1.0, offsetX_, sampleWidth);
    const int top = toSample(bounds.Top - grow - 1.0, offsetY_, sampleHeight);
    const int bottom = toSample(bounds.Bottom + grow + 1.0, offsetY_, sampleHeight);
    for (int sy = top; sy < bottom; ++sy) {
        const double y = ((sy + 0.5) / samples_ - offsetY_) / scale_;
        for (int sx = left; sx < right; ++sx) {
            const double x = ((sx + 0.5) / samples_ - offsetX_) / scale_;
            // The negated less-than treats a NaN distance as outside.
            if (!(shape(x, y) < grow)) {
                continue;
            }
            const Rgba c = paint(x, y);
            Sample& s = data_[std::size_t(sy) * sampleWidth + sx];
            // The first paint on a sample replaces it outright, whatever its alpha; later paints
            // blend by alpha clamped to [0, 1].
            const double a = s.Painted ? detmath::Clamp01(c.A) : 1.0;
            s.R = float(s.R + (c.R - s.R) * a);
            s.G = float(s.G + (c.G - s.G) * a);
            s.B = float(s.B + (c.B - s.B) * a);
            s.Painted = true;
        }
    }
}

// Averages every sample of each pixel, painted or not.
std::vector<Rgb8> Raster::Opaque() const {
    std::vector<Rgb8> pixels;
    pixels.reserve(std::size_t(width_) * height_);
    const int sampleWidth = width_ * samples_;
    const double count = double(samples_ * samples_);
    for (int py = 0; py < height_; ++py) {
        for (int px = 0; px < width_; ++px) {
            double r = 0.0;
            double g = 0.0;
            double b = 0.0;
            for (int j = 0; j < samples_; ++j) {
                for (int i = 0; i < samples_; ++i) {
                    const Sample& s =
                        data_[std::size_t(py * samples_ + j) * sampleWidth + px * samples_ + i];
                    r += s.R;
                    g += s.G;
                    b += s.B;
                }
            }
            pixels.push_back({ToByte(r / count), ToByte(g / count), ToByte(b / count)});
        }
    }
    return pixels;
}

// Totals colour over only the painted samples of pixel (px, py) and counts them.
Raster::PaintedSum Raster::SumPainted(int px, int py) const {
    PaintedSum sum;
    const int sampleWidth = width_ * samples_;
    for (int j = 0; j < samples_; ++j) {
        for (int i = 0; i < samples_; ++i) {
            const Sample& s =
                data_[std::size_t(py * samples_ + j) * sampleWidth + px * samples_ + i];
            if (s.Painted) {
                sum.R += s.R;
                sum.G += s.G;
                sum.B += s.B;
                ++sum.Count;
            }
        }
    }
    return sum;
}

std::vector<Rgb8> Raster::Keyed(Rgb8 key) const {
    std::vector<Rgb8> pixels;
    pixels.reserve(std::size_t(width_) * height_);
    for (int py = 0; py < height_; ++py) {
        for (int px = 0; px < width_; ++px) {
            const auto [r, g, b, painted] = SumPainted(px, py);
            // The key colour wins unless more than half the samples are painted, which also guards
            // the division; e.g. with 16 samples, 8 painted gives the key and 9 gives the average
            // of those 9.
            if (painted * 2 <= samples_ * samples_) {
                pixels.push_back(key);
            } else {
                pixels.push_back({ToByte(r / painted), ToByte(g / painted), ToByte(b / painted)});
            }
        }
    }
    return pixels;
}

// Colour averages only the painted samples, so edges keep the figure's colour instead of fading,
// and alpha is the painted share; e.g. 4 of 16 gives 63.75, rounded to 64. An empty pixel is
// transparent black.
std::vector<Rgba8> Raster::WithAlpha() const {
    std::vector<Rgba8> pixels;
    pixels.reserve(std::size_t(width_) * height_);
    const int count = samples_ * samples_;
    for (int py = 0; py < height_; ++py) {
        for (int px = 0; px < width_; ++px) {
            const auto [r, g, b, painted] = SumPainted(px, py);
            if (painted == 0) {
                pixels.push_back({0, 0, 0, 0});
            } else {
                pixels.push_back({ToByte(r / painted), ToByte(g / painted), ToByte(b / painted),
                                  ToByte(255.0 * painted / count)});
            }
        }
    }
    return pixels;
}

} // namespace art
