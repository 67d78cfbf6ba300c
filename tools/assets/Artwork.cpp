// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assets/Artwork.h"

#include "tools/assets/DetMath.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace art {

namespace {

using namespace shape;

// The palette. Figures keep clear of magenta, the key colour.
constexpr Rgb Navy{16, 28, 58};     // outlines of every figure
constexpr Rgb WarmDark{70, 32, 24}; // outlines inside food
constexpr Rgb White{255, 255, 255};
constexpr Rgb Snow{238, 246, 255};
constexpr Rgb Orange{255, 150, 40};
constexpr Rgb DeepOrange{225, 105, 30};

constexpr double OutlineWidth = 1.4;
constexpr int SpriteSamples = 4;

// A figure's silhouette painted as a navy band, the parts painted over it afterwards.
void Outline(Raster& r, const Sdf& silhouette, double width = OutlineWidth) {
    // Every part filled afterwards covers the inside of this widened silhouette, so only a rim
    // about width wide stays navy.
    r.Fill(silhouette, Solid(Navy), width);
}

// Two eyes with a frown above them: every enemy wears one, so they read as enemies.
void AngryEyes(Raster& r, Point left, Point right, double size) {
    for (const auto& [eye, side] : {std::pair{left, -1.0}, std::pair{right, 1.0}}) {
        r.Fill(Circle(eye.X, eye.Y, size * 1.25), Solid(White));
        // With side -1 for the left eye and +1 for the right, each pupil is nudged a quarter size
        // towards the face's middle and a little down: the snowball's left pupil, size 1.45 at x
        // 9.3, lands at x 9.66.
        r.Fill(Circle(eye.X - side * size * 0.25, eye.Y + size * 0.2, size * 0.75), Solid(Navy));
        // The brow slants down towards the middle of the face.
        r.Fill(Capsule({eye.X + side * size * 1.6, eye.Y - size * 2.0},
                       {eye.X - side * size * 1.2, eye.Y - size * 1.0}, size * 0.45),
               Solid(Navy));
    }
}

// --- Sprites ----------------------------------------------------------------------------

void DrawPenguin(Raster& r) {
    const Sdf body = Ellipse(14, 16.5, 11.2, 13.4);
    const Sdf leftFoot = Ellipse(9.2, 29.3, 4.6, 2.3);
    const Sdf rightFoot = Ellipse(18.8, 29.3, 4.6, 2.3);
    // The two flippers mirror each other about x 14, each tilted 25 degrees about its own centre
    // in opposite directions.
    const Sdf leftFlipper = Rotate(Ellipse(4.0, 18.2, 2.4, 5.6), 4.0, 18.2, 25);
    const Sdf rightFlipper = Rotate(Ellipse(24.0, 18.2, 2.4, 5.6), 24.0, 18.2, -25);
    const Sdf silhouette =
        Union(Union(body, Union(leftFoot, rightFoot)), Union(leftFlipper, rightFlipper));
    Outline(r, silhouette);
    r.Fill(Union(leftFoot, rightFoot), Solid(Orange));
    r.Fill(Union(leftFlipper, rightFlipper),
           Linear({0, 12}, {56, 96, 175}, {0, 26}, {28, 50, 110}));
    // The body is filled after the flippers, so it hides their inner ends, and the belly and face
    // go on top of it.
    r.Fill(body, Linear({0, 3}, {64, 108, 190}, {0, 30}, {30, 54, 118}));
    r.Fill(Ellipse(14, 20.5, 7.8, 9.2), Linear({0, 12}, White, {0, 30}, {196, 220, 245}));
    // The white face, two round cheeks.
    r.Fill(Union(Circle(10.9, 10.2, 3.8), Circle(17.1, 10.2, 3.8)), Solid(White));
    for (const double x : {11.0, 17.0}) {
        r.Fill(Circle(x, 9.9, 1.55), Solid(Navy));
        // A small white glint sits up and right of each pupil.
        r.Fill(Circle(x + 0.5, 9.3, 0.55), Solid(White));
    }
    const Sdf beak = Polygon({{11.6, 12.0}, {16.4, 12.0}, {14.0, 15.4}});
    // The wider dark fill comes first and the orange fill over it, leaving a 0.5 rim of darker
    // orange.
    r.Fill(beak, Solid({150, 70, 20}), 0.5);
    r.Fill(beak, Solid(Orange));
    // A red scarf: the one warm band that marks the player on every background.
    const Sdf scarf = Intersect(RoundBox(14, 16.4, 10, 1.7, 1.5), Ellipse(14, 16.5, 11.0, 13.2));
    const Sdf scarfEnd = Polygon({{17.5, 17.0}, {21.5, 17.0}, {23.0, 23.2}, {19.4, 22.4}});
    // The scarf band is clipped to an ellipse a little smaller than the body, so its outline stays
    // inside the body's own outline, while the loose end may stick out past it.
    r.Fill(Union(scarf, scarfEnd), Solid({120, 14, 24}), 0.6);
    r.Fill(scarf, Solid({232, 38, 48}));
    r.Fill(scarfEnd, Linear({0, 17}, {232, 38, 48}, {0, 23}, {190, 24, 36}));
}

void DrawSnowball(Raster& r) {
    const Sdf ball = Circle(13, 13, 11.3);
    // The snowball's outline is wider than the default 1.4.
    Outline(r, ball, 1.9);
    // Slushy blue ice rather than white snow: it flies over pale floes and must stand out.
    r.Fill(ball, Radial({9.5, 8.5}, 16, {150, 186, 232}, {44, 82, 160}));
    // A few packed lumps give it texture.
    for (const auto& [x, y, rad] :
         {std::tuple{18.0, 19.0, 2.4}, std::tuple{6.5, 16.5, 1.8}, std::tuple{15.5, 6.0, 1.6}}) {
        r.Fill(Circle(x, y, rad), Solid({96, 136, 204}, 0.8));
    }
    AngryEyes(r, {9.3, 13.0}, {16.7, 13.0}, 1.45);
    // A short stroked arc below the eyes makes the mouth.
    r.Fill(Stroke(Arc(13, 21.8, 3.6, 2.4, -60, 60, 8), 0.7), Solid(Navy));
}

void DrawIcicle(Raster& r) {
    const std::vector<Point> outline{{12, 1.2},  {20.2, 10.5}, {17.4, 27.5},
                                     {12, 32.8}, {6.6, 27.5},  {3.8, 10.5}};
    // The six corners are mirrored about x 12, so the crystal is symmetric.
    const Sdf crystal = Polygon(outline);
    Outline(r, crystal);
    r.Fill(crystal, Solid({70, 176, 236}));
    // Facets: a bright left face and a pale ridge down the middle.
    r.Fill(Intersect(crystal, Polygon({{12, 1.2}, {12, 32.8}, {6.6, 27.5}, {3.8, 10.5}})),
           Linear({4, 0}, {214, 248, 255}, {12, 0}, {140, 222, 255}));
    // This sliver runs top to bottom just right of x 12, the pale ridge between the two faces.
    r.Fill(Intersect(crystal, Polygon({{12, 1.2}, {13.6, 8}, {13, 30}, {12, 32.8}})),
           Solid({182, 238, 255}));
    AngryEyes(r, {9.0, 16.5}, {15.0, 16.5}, 1.35);
}

void DrawSpikes(Raster& r) {
    std::vector<Point> star;
    constexpr int points = 9;
    // The 18 vertices alternate between tips at radius 14.8 and notches at 8.6, 20 degrees apart
    // from a 10-degree start; angle 0 points up because y subtracts the cosine, so i = 0 gives
    // about (18.57, 1.42).
    for (int i = 0; i < points * 2; ++i) {
        const double radius = i % 2 == 0 ? 14.8 : 8.6;
        const double angle = (i * 180.0 / points + 10.0) * detmath::Pi / 180.0;
        star.push_back({16 + radius * detmath::Sin(angle), 16 - radius * detmath::Cos(angle)});
    }
    const Sdf urchin = Polygon(star);
    Outline(r, urchin);
    r.Fill(urchin, Radial({13, 12}, 16, {206, 188, 255}, {124, 92, 226}));
    r.Fill(Circle(16, 16, 8.2), Radial({14, 13}, 9, {236, 228, 255}, {178, 156, 250}));
    AngryEyes(r, {12.8, 16.2}, {19.2, 16.2}, 1.4);
}

void DrawStormCloud(Raster& r) {
    const Sdf puff = Union(Union(Circle(10.5, 13, 7), Circle(19, 9.6, 8.4)),
                           Union(Circle(27, 13, 6.8), RoundBox(18.5, 16.5, 13.5, 4.8, 4.5)));
    std::vector<Sdf> hail{Circle(11, 23.6, 1.7), Circle(18.5, 24.2, 1.7), Circle(26, 23.6, 1.7)};
    // The hail is painted before the cloud, so the cloud's outline and fill cover any part of it
    // they overlap.
    for (const Sdf& stone : hail) {
        Outline(r, stone, 1.0);
        r.Fill(stone, Solid(Snow));
    }
    Outline(r, puff);
    r.Fill(puff, Linear({0, 2}, {196, 204, 232}, {0, 21}, {104, 112, 156}));
    r.Fill(Ellipse(16, 8.5, 5, 2.4), Solid({226, 232, 250}, 0.7));
    AngryEyes(r, {15.2, 14.4}, {22.0, 14.4}, 1.4);
}

void DrawFrostBat(Raster& r) {
    const Sdf leftWing =
        Polygon({{15, 9}, {2, 3.5}, {4.2, 10}, {1, 15}, {6.5, 13.8}, {8.8, 19.5}, {15, 15}});
    // The right wing mirrors the left about x 19: every x pairs with 38 minus it.
    const Sdf rightWing =
        Polygon({{23, 9}, {36, 3.5}, {33.8, 10}, {37, 15}, {31.5, 13.8}, {29.2, 19.5}, {23, 15}});
    const Sdf ears = Union(Polygon({{13.8, 8}, {14.6, 0.8}, {18.4, 5}}),
                           Polygon({{24.2, 8}, {23.4, 0.8}, {19.6, 5}}));
    const Sdf body = Ellipse(19, 12.8, 6.6, 8.2);
    const Sdf silhouette = Union(Union(leftWing, rightWing), Union(ears, body));
    Outline(r, silhouette);
    const Paint wing = Linear({0, 3}, {132, 238, 222}, {0, 19}, {36, 156, 170});
    r.Fill(Union(leftWing, rightWing), wing);
    // Wing bones, so the wings read as wings at a glance.
    for (const auto& [a, b] :
         {std::pair{Point{15, 10}, Point{4.2, 10}}, std::pair{Point{15, 11}, Point{6.5, 13.8}},
          std::pair{Point{23, 10}, Point{33.8, 10}}, std::pair{Point{23, 11}, Point{31.5, 13.8}}}) {
        r.Fill(Capsule(a, b, 0.45), Solid({26, 110, 130}));
    }
    // Ears and body go on after the wings and their bones, hiding the bones' inner ends at x 15
    // and 23, which lie inside the body ellipse.
    r.Fill(Union(ears, body), Linear({0, 2}, {70, 104, 176}, {0, 20}, {40, 62, 130}));
    AngryEyes(r, {16.5, 11.2}, {21.5, 11.2}, 1.4);
    // Two small white fangs below the eyes.
    r.Fill(Polygon({{16.9, 15.8}, {18.5, 15.8}, {17.7, 19.0}}), Solid(White));
    r.Fill(Polygon({{19.5, 15.8}, {21.1, 15.8}, {20.3, 19.0}}), Solid(White));
}

void DrawFish(Raster& r) {
    const Sdf body = Ellipse(13, 10, 11, 6.8);
    const Sdf tail = Polygon({{21, 10}, {29.2, 2.8}, {26.8, 10}, {29.2, 17.2}});
    const Sdf fin = Polygon({{9, 4.5}, {15.5, 1.6}, {17, 4.6}});
    const Sdf silhouette = Union(Union(body, tail), fin);
    // Food is outlined in WarmDark directly, since Outline always paints navy.
    r.Fill(silhouette, Solid(WarmDark), OutlineWidth);
    r.Fill(Union(tail, fin), Linear({20, 0}, Orange, {29, 0}, DeepOrange));
    r.Fill(body, Linear({0, 3.2}, {255, 178, 64}, {0, 16.8}, DeepOrange));
    // A lighter ellipse along the lower half makes the belly.
    r.Fill(Ellipse(12.5, 13.2, 7.5, 2.6), Solid({255, 222, 140}));
    r.Fill(Stroke(Arc(15, 10, 3.2, 5, 200, 340, 8), 0.5), Solid({170, 70, 20}));
    // The pupil sits slightly left of the eye's centre.
    r.Fill(Circle(6.4, 8.6, 2.1), Solid(White));
    r.Fill(Circle(6.0, 8.7, 1.1), Solid(Navy));
}

void DrawBerries(Raster& r) {
    const std::vector<Point> centres{{7.6, 16}, {16.4, 16}, {12, 9.4}};
    const Sdf leaf = Rotate(Ellipse(17.5, 4.4, 5, 2.2), 17.5, 4.4, -25);
    // The cluster is built by folding each further circle into a union with the first.
    Sdf cluster = Circle(centres[0].X, centres[0].Y, 5.6);
    for (std::size_t i = 1; i < centres.size(); ++i) {
        cluster = Union(cluster, Circle(centres[i].X, centres[i].Y, 5.6));
    }
    // One outline around the whole cluster and leaf; each berry gets its own thinner rim later.
    r.Fill(Union(cluster, leaf), Solid(WarmDark), OutlineWidth);
    r.Fill(leaf, Linear({13, 2}, {120, 220, 90}, {22, 7}, {40, 150, 60}));
    r.Fill(Capsule({17.5, 4.4}, {14, 6.4}, 0.4), Solid({30, 110, 40}));
    // The top berry first, so the two in front overlap it.
    for (const std::size_t i : {std::size_t{2}, std::size_t{0}, std::size_t{1}}) {
        const Point c = centres[i];
        // Each berry's 0.6 rim is painted just before its fill, so where berries overlap the later
        // berry shows its edge over the earlier one.
        r.Fill(Circle(c.X, c.Y, 5.6), Solid(WarmDark), 0.6);
        r.Fill(Circle(c.X, c.Y, 5.6),
               Radial({c.X - 1.8, c.Y - 2}, 7, {255, 96, 104}, {178, 16, 40}));
        // The highlight sits up and left, where the radial paint's centre is.
        r.Fill(Circle(c.X - 2, c.Y - 2.2, 1.2), Solid({255, 226, 230}));
    }
}

void DrawCocoa(Raster& r) {
    const Sdf mug = RoundBox(10.5, 14.2, 8, 8.4, 2.2);
    const Sdf handle = Circle(19.2, 14.5, 5);
    const Sdf cream = Union(Union(Circle(7, 6, 2.8), Circle(11, 4.6, 3.4)), Circle(14.6, 6, 2.8));
    r.Fill(Union(Union(mug, handle), cream), Solid(WarmDark), OutlineWidth);
    // The handle's hole is painted, not left open: a sprite keeps no key colour inside.
    r.Fill(handle, Solid({230, 160, 30}));
    // A smaller, darker circle shifted right makes the handle's hole; the mug painted next covers
    // the handle's left part.
    r.Fill(Circle(19.6, 14.5, 2.3), Solid({150, 90, 20}));
    r.Fill(mug, Linear({3, 0}, {255, 220, 90}, {18, 0}, {232, 160, 32}));
    // A dark ellipse near the mug's top stands for the cocoa, with the cream painted over it.
    r.Fill(Ellipse(10.5, 6.8, 7.2, 1.9), Solid({110, 60, 34}));
    r.Fill(cream, Solid(White));
    r.Fill(Circle(10.2, 4.0, 1.0), Solid({210, 226, 245}));
    // A snowflake on the mug.
    for (const double angle : {0.0, 60.0, 120.0}) {
        // Three bars through (10.5, 15), each 6.4 long and 60 degrees apart, make a six-armed
        // flake: angle 0 gives dx 0 and dy 3.2, a vertical bar from y 11.8 to 18.2.
        const double rad = angle * detmath::Pi / 180.0;
        const double dx = 3.2 * detmath::Sin(rad);
        const double dy = 3.2 * detmath::Cos(rad);
        r.Fill(Capsule({10.5 - dx, 15 + dy}, {10.5 + dx, 15 - dy}, 0.55), Solid(White));
    }
}

// Sprites are keyed, with true as the picture's last field; backgrounds made by Finish are opaque
// and carry false.
Picture Sprite(std::string name, int width, int height, void (*draw)(Raster&)) {
    Raster r(width, height, SpriteSamples);
    draw(r);
    return {std::move(name), width, height, r.Keyed(Key), true};
}

// --- Countdown digits and lettering -------------------------------------------------------

std::vector<std::vector<Point>> DigitStrokes(int digit) {
    // Each case returns polylines in the 124 by 160 digit box; any digit other than 1, 2 and 3
    // gets the 4.
    switch (digit) {
    case 1:
        return {{{64, 22}, {64, 136}}, {{64, 22}, {38, 44}}, {{40, 138}, {88, 138}}};
    case 2: {
        std::vector<Point> curve = Arc(60, 52, 30, 30, -78, 128, 24);
        // After the arc, the curve runs down to the lower left and then along the base, as one
        // polyline.
        curve.push_back({32, 136});
        curve.push_back({90, 136});
        return {curve};
    }
    case 3:
        return {Arc(58, 50, 27, 26, -62, 180, 24),
                Arc(58, 103, 31, 31, 0, 238, 28),
                {{46, 76}, {60, 76}}};
    default:
        // A 4 as one polyline: up the stem, diagonally down-left, then across.
        return {{{76, 136}, {76, 22}, {24, 102}, {98, 102}}};
    }
}

Picture CountdownDigit(int digit) {
    constexpr int width = 124;
    constexpr int height = 160;
    Raster r(width, height, SpriteSamples);
    const auto strokes = DigitStrokes(digit);
    // The strokes' union has a half width of 13.5, so each stroke is 27 wide.
    constexpr double half = 13.5;
    Sdf glyph = Stroke(strokes[0], half);
    for (std::size_t i = 1; i < strokes.size(); ++i) {
        glyph = Union(glyph, Stroke(strokes[i], half));
    }
    // Only a rim of ice is drawn: the inside of each stroke stays the transparent colour, so
    // the player waiting at the start shows through the digit.
    const auto band = [&glyph](double from, double to) -> Sdf {
        // The result is negative only where the glyph distance d lies between from and to: for
        // band(-3, 0), d = -1 gives max(-2, -1) = -1 (painted), while d = -4 gives max(1, -4) = 1
        // (not painted).
        return [glyph, from, to](double x, double y) {
            const double d = glyph(x, y);
            return std::max(from - d, d - to);
        };
    };
    // The three bands nest, each narrower than the last, so navy and blue show as rims around the
    // white gradient, and points deeper than 5 inside a stroke are never painted.
    r.Fill(band(-5.0, 4.5), Solid(Navy));
    r.Fill(band(-4.0, 1.8), Solid({60, 150, 230}));
    r.Fill(band(-3.0, 0.0), Linear({0, 10}, White, {0, 150}, {120, 205, 255}));
    // Digits are saved as cas1.bmp to cas4.bmp.
    return {"cas" + std::to_string(digit) + ".bmp", width, height, r.Keyed(Key), true};
}

// Strokes of the title's letters in a box 36 wide and 52 high.
std::vector<std::vector<Point>> LetterStrokes(char letter) {
    // Only the letters of KRYOLANA are drawn; any letter not listed gets the N.
    switch (letter) {
    case 'K':
        return {{{6, 5}, {6, 47}}, {{30, 5}, {8, 28}}, {{14, 22}, {30, 47}}};
    case 'R': {
        // The R's bowl runs from the stem's top right to x 19, round the arc, and back to the stem
        // at y 27, where its leg starts.
        std::vector<Point> bowl{{6, 5}, {19, 5}};
        for (const Point p : shape::Arc(19, 16, 11, 11, 0, 180, 14)) {
            bowl.push_back(p);
        }
        bowl.push_back({6, 27});
        return {{{6, 5}, {6, 47}}, bowl, {{17, 27}, {30, 47}}};
    }
    case 'Y':
        return {{{6, 5}, {18, 26}}, {{30, 5}, {18, 26}}, {{18, 26}, {18, 47}}};
    case 'O':
        // A full 360-degree arc, 12 wide and 21 tall in radius, closes the O.
        return {shape::Arc(18, 26, 12, 21, 0, 360, 40)};
    case 'L':
        return {{{6, 5}, {6, 47}, {30, 47}}};
    case 'A':
        return {{{4, 47}, {18, 5}, {32, 47}}, {{10, 33}, {26, 33}}};
    default: // 'N'
        return {{{6, 47}, {6, 5}, {30, 47}, {30, 5}}};
    }
}

// --- Backgrounds --------------------------------------------------------------------------

constexpr int Field = 400;
constexpr int BackgroundSamples = 3;

Paint Vertical(double top, Rgb c0, double bottom, Rgb c1) {
    return Linear({0, top}, c0, {0, bottom}, c1);
}

// A field that is negative at every point, so a fill with it covers the whole raster.
const Sdf Everywhere = [](double, double) { return -1.0; };

// The fixed seed gives the same stars on every run; each star's fill is limited to a box 2 pixels
// either side of its centre, enough for the largest radius of 1.3.
void Stars(Raster& r, std::uint32_t seed, int count, double maxY) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(4, Field - 4);
        const double y = rng.Range(4, maxY);
        const double size = rng.Range(0.5, 1.3);
        const double brightness = rng.Range(0.35, 0.9);
        r.Fill(Circle(x, y, size), Solid({235, 242, 255}, brightness), 0.0,
               {x - 2, y - 2, x + 2, y + 2});
    }
}

// Every background is a Field by Field square, saved opaque.
Picture Finish(std::string name, const Raster& r) {
    return {std::move(name), Field, Field, r.Opaque(), false};
}

// The two sites nearest to (x, y) among the cells around it, for pictures made of cells
// (ice plates, facets): their distances, and a number for the nearest one's cell.
struct NearestTwo {
    // Both distances start far beyond any real one, so the first site looked at becomes First.
    double First = 1e9;
    double Second = 1e9;
    int Cell = 0;
};

// Only the 3 by 3 cells around the containing cell are searched, which assumes each cell's site
// lies inside its own cell; the sites here are jittered between 0.1 and 0.9 of a cell. Cell is (j
// + 8) * stride + i + 8; for example, x 300 and y 50 with cell 135 search i from 1 to 3, and a
// nearest site in cell (3, 0) with stride 31 gives 259.
template <class Site>
NearestTwo NearestSites(double x, double y, double cell, const Site& site, int stride) {
    NearestTwo found;
    const int cx = int(std::floor(x / cell));
    const int cy = int(std::floor(y / cell));
    for (int j = cy - 1; j <= cy + 1; ++j) {
        for (int i = cx - 1; i <= cx + 1; ++i) {
            const Point s = site(i, j);
            const double d = std::sqrt((x - s.X) * (x - s.X) + (y - s.Y) * (y - s.Y));
            if (d < found.First) {
                found.Second = found.First;
                found.First = d;
                found.Cell = (j + 8) * stride + i + 8;
            } else if (d < found.Second) {
                found.Second = d;
            }
        }
    }
    return found;
}

// Ice floes seen from above: big pale plates, channels of water between them and here and
// there a patch of open water.
Picture FloeBackground() {
    Raster r(Field, Field, BackgroundSamples);
    constexpr double cell = 135.0;
    // The Rng is seeded from the cell's coordinates, so a cell gets the same site whichever pixel
    // asks for it.
    const auto site = [](int cx, int cy) {
        Rng rng(std::uint32_t(cx * 73 + cy * 977 + 5));
        return Point{(cx + rng.Range(0.15, 0.85)) * cell, (cy + rng.Range(0.15, 0.85)) * cell};
    };
    r.Fill(Everywhere, [&](double x, double y) {
        // The nearest and second-nearest sites: a channel runs where they are almost as near.
        const auto [d1, d2, nearest] = NearestSites(x, y, cell, site, 31);
        // Half the difference of the two distances is zero on the border between two plates and
        // grows away from it, so gap below width marks a channel.
        const double gap = (d2 - d1) / 2.0;
        const double width = 2.0 + 6.0 * Noise(x / 70, y / 70, 11);
        // Cells whose number leaves 3 when divided by 7 are open water.
        const bool openWater = nearest % 7 == 3;
        if (openWater || gap < width) {
            Rgb water = Mix({52, 128, 190}, {84, 160, 210}, Fractal(x / 40, y / 40, 3, 2));
            // Soft ripples.
            const double ripple = detmath::Sin(x * 0.09 + y * 0.05 + 6 * Noise(x / 50, y / 50, 5));
            water = Mix(water, {120, 186, 224}, 0.12 * (ripple + 1.0));
            return Rgba{water.R, water.G, water.B, 1.0};
        }
        // Each plate gets one of eleven tones from its cell number: cell 259 gives 9583 % 11 = 2,
        // a tone of 0.2.
        const double tone = double(nearest * 37 % 11) / 10.0;
        Rgb ice = Mix({222, 236, 248}, {238, 246, 252}, tone);
        ice = Mix(ice, White, (Fractal(x / 30, y / 30, 7, 3) - 0.5) * 0.6 + 0.1);
        // The plate's edge stands a little above the water: a bluish rim and a shadow band.
        ice = Mix(ice, {166, 204, 234}, 1.0 - detmath::SmoothStep(width, width + 5.0, gap));
        // Within 5 pixels of a channel the ice blends towards the rim blue: fully at gap equal to
        // width, and not at all from width + 5.
        return Rgba{ice.R, ice.G, ice.B, 1.0};
    });
    return Finish("floe.bmp", r);
}

// A frozen lake under a night sky with a low moon.
Picture LakeBackground() {
    Raster r(Field, Field, BackgroundSamples);
    // Stars stay above y 170, clear of the hills and ice below the horizon at 214.
    constexpr double horizon = 214;
    r.Fill(Everywhere, Vertical(0, {8, 14, 42}, horizon, {34, 58, 108}));
    Stars(r, 21, 70, 170);
    r.Fill(Circle(318, 72, 70),
           [](double x, double y) {
               // The glow's alpha is 0.45 * (1 - d)², fading to zero at radius 70: at d 0.5 it is
               // about 0.11. Its box keeps the work to the top right.
               const double d = std::sqrt((x - 318) * (x - 318) + (y - 72) * (y - 72)) / 70.0;
               const double glow = (1.0 - detmath::Clamp01(d)) * (1.0 - detmath::Clamp01(d));
               return Rgba{150, 170, 220, 0.45 * glow};
           },
           0.0, {240, 0, 400, 150});
    r.Fill(Circle(318, 72, 22), Radial({312, 66}, 26, {250, 250, 255}, {214, 224, 246}));
    // Two faint craters on the moon's face.
    r.Fill(Circle(326, 66, 5), Solid({200, 210, 236}, 0.5));
    r.Fill(Circle(310, 80, 3.5), Solid({200, 210, 236}, 0.5));
    // Far hills, their ridge line from noise.
    r.Fill([](double x, double y) { return (horizon - 26 + 30 * Fractal(x / 60, 0.5, 41, 3)) - y; },
           Vertical(150, {26, 44, 86}, horizon, {18, 30, 64}));
    // The lake's ice, with the moon's path and a few cracks.
    r.Fill([](double, double y) { return horizon - y; },
           [](double x, double y) {
               // Below the horizon the ice darkens to lighter towards the bottom, and the fields
               // here and in the hills are negative, and so painted, below their lines.
               Rgb ice = Mix({44, 74, 126}, {82, 122, 174}, (y - horizon) / (Field - horizon));
               ice = Mix(ice, {110, 150, 200}, (Fractal(x / 50, y / 18, 51, 3) - 0.5) * 0.5 + 0.15);
               // The moon's path widens with distance from the horizon, from 14 pixels there to
               // 60.5 at y 400, and is strongest where path is under 0.3.
               const double path = std::abs(x - 318) / (14 + (y - horizon) * 0.25);
               ice = Mix(ice, {170, 190, 230}, 0.45 * (1.0 - detmath::SmoothStep(0.3, 1.0, path)));
               return Rgba{ice.R, ice.G, ice.B, 1.0};
           });
    // Six cracks, each a random walk of six points that drifts mostly sideways and a little
    // downward.
    Rng rng(61);
    for (int i = 0; i < 6; ++i) {
        std::vector<Point> crack;
        Point p{rng.Range(20, 380), rng.Range(horizon + 20, 390)};
        for (int k = 0; k < 6; ++k) {
            crack.push_back(p);
            p = {p.X + rng.Range(-22, 22), p.Y + rng.Range(-6, 10)};
        }
        r.Fill(Stroke(crack, 0.6), Solid({130, 166, 214}, 0.3));
    }
    r.Fill([](double, double y) { return std::abs(y - horizon) - 1.0; },
           Solid({120, 150, 200}, 0.5));
    return Finish("lake.bmp", r);
}

// Curtains of aurora over snowy hills.
void AuroraSky(Raster& r, double curtainY) {
    r.Fill(Everywhere, Vertical(0, {6, 16, 40}, 330, {18, 46, 80}));
    Stars(r, 33, 60, 300);
    r.Fill(Everywhere, [curtainY](double x, double y) {
        const double edge =
            curtainY + 34 * detmath::Sin(x * 0.016 + 0.7) + 14 * detmath::Sin(x * 0.043 + 2.1);
        const double below = y - edge;
        // A sharp lower hem, a fade upwards, broken into rays.
        double strength = below > 0 ? detmath::Exp(-below / 6.0) : detmath::Exp(below / 45.0);
        // Below the wavy edge the light dies fast (scale 6), above it slowly (scale 45): 45 pixels
        // above, strength is exp(-1), about 0.37, before the rays thin it. The band from 10 above
        // to 4 below the edge gets an extra 0.3 as a bright hem, and the colour shifts from green
        // to violet over the 120 pixels above the edge.
        const double rays = Noise(x / 4.0, y / 300.0, 17);
        strength *= 0.3 + 0.7 * rays * rays + (below > -10 && below < 4 ? 0.3 : 0.0);
        strength *= 0.6 + 0.4 * detmath::Sin(x * 0.01 + 0.3);
        const Rgb colour = Mix({90, 255, 170}, {150, 110, 255}, detmath::Clamp01(-below / 120.0));
        return Rgba{colour.R, colour.G, colour.B, detmath::Clamp01(strength * 0.7)};
    });
    // The far, bluer hills come first, and the nearer snow is painted over them.
    r.Fill([](double x, double y) { return 338 + 22 * Fractal(x / 90, 1.5, 71, 2) - y; },
           Vertical(320, {150, 178, 214}, 400, {96, 128, 176}));
    r.Fill([](double x, double y) { return 360 + 18 * Fractal(x / 70, 3.5, 73, 2) - y; },
           [](double x, double y) {
               // The snow darkens from y 350 down to the bottom.
               const Rgb snow = Mix({222, 236, 250}, {186, 208, 236}, (y - 350) / 50.0);
               const Rgb c = Mix(snow, White, (Fractal(x / 20, y / 20, 75, 2) - 0.5) * 0.5);
               return Rgba{c.R, c.G, c.B, 1.0};
           });
}

Picture AuroraBackground() {
    Raster r(Field, Field, BackgroundSamples);
    // The aurora background hangs its curtains at 150; the title hangs them at 250, leaving the
    // top clear for the lettering.
    AuroraSky(r, 150);
    return Finish("aurora.bmp", r);
}

// Inside a glacier: big facets of blue ice, lighter towards the middle.
Picture GlacierBackground() {
    Raster r(Field, Field, BackgroundSamples);
    constexpr double cell = 80.0;
    const auto site = [](int cx, int cy) {
        Rng rng(std::uint32_t(cx * 131 + cy * 1031 + 9));
        return Point{(cx + rng.Range(0.1, 0.9)) * cell, (cy + rng.Range(0.1, 0.9)) * cell};
    };
    r.Fill(Everywhere, [&](double x, double y) {
        const auto [d1, d2, nearest] = NearestSites(x, y, cell, site, 29);
        const double dx = x - 200;
        const double dy = y - 190;
        const double glow = 1.0 - detmath::Clamp01(std::sqrt(dx * dx + dy * dy) / 300.0);
        Rgb ice = Mix({40, 92, 160}, {150, 206, 240}, glow);
        const double tone = double(nearest * 53 % 13) / 12.0 - 0.5;
        ice = Mix(ice, tone > 0 ? White : Rgb{20, 50, 110}, std::abs(tone) * 0.16);
        ice = Mix(ice, White, (Fractal(x / 18, y / 60, 91, 2) - 0.5) * 0.12);
        const double seam = 1.0 - detmath::SmoothStep(0.0, 2.2, (d2 - d1) / 2.0);
        ice = Mix(ice, {200, 236, 255}, seam * 0.55);
        return Rgba{ice.R, ice.G, ice.B, 1.0};
    });
    return Finish("glacier.bmp", r);
}

// The intro's scene: the aurora sky with the game's name across it.
Picture TitleBackground() {
    Raster r(Field, Field, BackgroundSamples);
    AuroraSky(r, 250);
    const std::string title = "KRYOLANA";
    constexpr double pitch = 44;
    // Eight letters at a pitch of 44 span 344 pixels, the last box being 36 wide, so left is (400
    // - 344) / 2 = 28, with equal margins either side.
    const double left = (Field - (pitch * double(title.size()) - 8)) / 2;
    constexpr double top = 40;
    // Starts as a field positive everywhere, so the union begins empty.
    Sdf lettering = [](double, double) { return 1e9; };
    for (std::size_t i = 0; i < title.size(); ++i) {
        for (const auto& stroke : LetterStrokes(title[i])) {
            std::vector<Point> placed;
            for (const Point p : stroke) {
                placed.push_back({p.X + left + pitch * double(i), p.Y + top});
            }
            lettering = Union(lettering, Stroke(placed, 4.6));
        }
    }
    // All three fills are limited to y 20 to 115, around letters that span y 40 to 92: a faint
    // wide glow, a navy rim, then the letters' gradient.
    const Box band{0, top - 20, Field, top + 75};
    r.Fill(lettering, Solid({120, 220, 255}, 0.25), 7.0, band);
    r.Fill(lettering, Solid(Navy), 2.4, band);
    r.Fill(lettering, Vertical(top, White, top + 52, {150, 214, 255}), 0.0, band);
    return Finish("title.bmp", r);
}

} // namespace

std::vector<Picture> MakePictures() {
    // Five backgrounds, then the nine sprites, then the four digits appended below.
    std::vector<Picture> pictures{
        FloeBackground(),
        LakeBackground(),
        AuroraBackground(),
        GlacierBackground(),
        TitleBackground(),
        Sprite("penguin.bmp", 28, 32, DrawPenguin),
        Sprite("snowball.bmp", 26, 26, DrawSnowball),
        Sprite("icicle.bmp", 24, 34, DrawIcicle),
        Sprite("spikes.bmp", 32, 32, DrawSpikes),
        Sprite("stormcloud.bmp", 38, 28, DrawStormCloud),
        Sprite("frostbat.bmp", 38, 24, DrawFrostBat),
        Sprite("fish.bmp", 30, 20, DrawFish),
        Sprite("berries.bmp", 24, 24, DrawBerries),
        Sprite("cocoa.bmp", 26, 24, DrawCocoa),
    };
    for (int digit = 1; digit <= 4; ++digit) {
        pictures.push_back(CountdownDigit(digit));
    }
    return pictures;
}

std::vector<Icon> MakeIcons() {
    std::vector<Icon> icons;
    for (const int size : {48, 64, 128, 256}) {
        Raster r(size, size, 4);
        // Each icon is designed on a 64-unit grid, scaled to its size.
        const double unit = size / 64.0;
        r.SetView(unit, 0, 0);
        const Sdf tile = RoundBox(32, 32, 30, 30, 11);
        r.Fill(tile, Solid(Navy), 1.2);
        r.Fill(tile, Linear({0, 2}, {160, 226, 255}, {0, 62}, {40, 104, 196}));
        // The snow ellipse's top lies at y 48, so clipped to the tile it forms a bank along the
        // bottom.
        r.Fill(Intersect(tile, Ellipse(32, 70, 44, 22)), Solid(Snow));
        // The penguin, 28 by 32 design units, scaled to fill most of the tile.
        constexpr double penguinScale = 1.55;
        // The offsets put the penguin's centre (14, 16) at the tile's (32, 31) at 1.55 times its
        // size: 14 × 1.55 + 32 - 14 × 1.55 = 32.
        r.SetView(unit * penguinScale, unit * (32 - 14 * penguinScale),
                  unit * (31 - 16 * penguinScale));
        DrawPenguin(r);
        // Icons keep an alpha channel, unlike the keyed sprites and opaque backgrounds.
        icons.push_back({size, r.WithAlpha()});
    }
    return icons;
}

} // namespace art
