// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small painter for the game's artwork. Shapes are signed distance functions (negative
// inside) in "design units" of the picture being drawn; the raster takes several samples per
// pixel, paints them in order like layers of paint, and then turns the samples into pixels
// in one of three ways: opaque (backgrounds), keyed (sprites: every pixel is either wholly
// the key colour or wholly figure, so no edge ever blends towards the key) or with alpha
// (icons). All arithmetic is plain double maths, so every run gives the same pixels.

#include <cstdint>
#include <functional>
#include <vector>

namespace art {

struct Rgb {
    double R = 0.0;
    double G = 0.0;
    double B = 0.0;
};

struct Rgba {
    double R = 0.0;
    double G = 0.0;
    double B = 0.0;
    double A = 1.0;
};

struct Rgb8 {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    bool operator==(const Rgb8&) const = default;
};

struct Rgba8 {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;
};

struct Point {
    double X = 0.0;
    double Y = 0.0;
};

// A rectangle in design units, used to spare the painter samples a shape cannot reach.
struct Box {
    double Left = -1e9;
    double Top = -1e9;
    double Right = 1e9;
    double Bottom = 1e9;
};

constexpr Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

using Sdf = std::function<double(double X, double Y)>;
using Paint = std::function<Rgba(double X, double Y)>;

// The key colour of every sprite: magenta, far from any colour of the figures.
constexpr Rgb8 Key{255, 0, 255};

namespace shape {
Sdf Circle(double cx, double cy, double r);
// An ellipse; the distance is approximate but exact enough for outlines of a pixel or two.
Sdf Ellipse(double cx, double cy, double rx, double ry);
Sdf Capsule(Point a, Point b, double r);
// A filled polygon (even-odd rule), corners in order.
Sdf Polygon(std::vector<Point> corners);
// A stroke along a chain of points, r its half width.
Sdf Stroke(std::vector<Point> points, double r);
Sdf RoundBox(double cx, double cy, double halfWidth, double halfHeight, double r);
Sdf Union(Sdf a, Sdf b);
Sdf Intersect(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);
// The shape turned by Degrees clockwise about (cx, cy).
Sdf Rotate(Sdf s, double cx, double cy, double degrees);
// Points along a circular arc; angles are compass degrees (0 up, 90 right).
std::vector<Point> Arc(double cx, double cy, double rx, double ry, double fromDegrees,
                       double toDegrees, int steps);
} // namespace shape

Paint Solid(Rgb c, double alpha = 1.0);
// From c0 at (x0, y0) to c1 at (x1, y1), constant across.
Paint Linear(Point p0, Rgb c0, Point p1, Rgb c1);
// From c0 at the centre to c1 at radius r and beyond.
Paint Radial(Point centre, double r, Rgb c0, Rgb c1);

// Smooth value noise in 0..1 with features about one unit apart.
double Noise(double x, double y, std::uint32_t seed);
// Noise summed over Octaves halvings of the feature size, in 0..1.
double Fractal(double x, double y, std::uint32_t seed, int octaves);

// A small generator for placing things (stars, cracks) the same way on every run.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    std::uint32_t Next();
    double Unit(); // 0 <= value < 1
    double Range(double lo, double hi);

private:
    std::uint32_t state_;
};

class Raster {
public:
    Raster(int width, int height, int samplesPerAxis);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Design point (x, y) lies at pixel (x * Scale + OffsetX, y * Scale + OffsetY).
    void SetView(double scale, double offsetX, double offsetY);
    // Paints every sample where Shape < Grow; Grow > 0 paints a band around the shape, which
    // is how outlines are made. Translucent paint blends over what is painted already.
    void Fill(const Sdf& shape, const Paint& paint, double grow = 0.0, Box bounds = {});

    std::vector<Rgb8> Opaque() const;
    // A pixel at most half covered by paint becomes Key; any other takes the mean of its
    // painted samples only, so edges blend towards the figure's own colours.
    std::vector<Rgb8> Keyed(Rgb8 key) const;
    std::vector<Rgba8> WithAlpha() const;

private:
    struct Sample {
        float R = 255.0f;
        float G = 255.0f;
        float B = 255.0f;
        bool Painted = false;
    };
    // The sums of the painted samples that make up pixel (px, py), and how many they are.
    struct PaintedSum {
        double R = 0.0;
        double G = 0.0;
        double B = 0.0;
        int Count = 0;
    };
    PaintedSum SumPainted(int px, int py) const;

    int width_;
    int height_;
    int samples_;
    double scale_ = 1.0;
    double offsetX_ = 0.0;
    double offsetY_ = 0.0;
    std::vector<Sample> data_;
};

} // namespace art
