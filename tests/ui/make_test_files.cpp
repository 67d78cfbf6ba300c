// Writes a small set of levels and pictures of our own into the working folder, for the
// end-to-end tests that drive the real program:
//   window  an intro whose background fills the field, with one slow enemy
//   play    the same intro, level1.txt and level2.txt (in lower case, no level 3) with food
//           and no enemies, and level9.txt whose enemy waits on the player's start
//   lockout level1.txt (or with intro-lockout, level0.txt) holds an enemy whose speed fails
//           every game tick; the other of the two is an ordinary level

#include "BmpFile.h"

#include <cstdio>
#include <string>

namespace {

constexpr TColor Key = 0x00FF00FF;

void WriteSprite(const std::string& Name, int Size, TColor Colour) {
    std::vector<TColor> pixels(std::size_t(Size) * Size, Colour);
    pixels[std::size_t(Size - 1) * Size] = Key;
    TempDir::Write(Name, Bmp24(Size, Size, pixels));
}

void WriteCommon() {
    WriteBmp24("intro.bmp", 400, 400, 0x00804020);
    WriteSprite("player.bmp", 20, 0x000000FF);
    WriteSprite("enemy.bmp", 20, 0x00FF0000);
    WriteSprite("food.bmp", 20, 0x0000FF00);
    for (const char* name : {"cas1.bmp", "cas2.bmp", "cas3.bmp"}) {
        WriteSprite(name, 40, 0x0000FFFF);
    }
    TempDir::Write("level0.txt", "intro.bmp\n0\nfood.bmp\nplayer.bmp\nenemy.bmp\n1\n"
                                 "20 300 90 1\n");
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string set = argc > 1 ? argv[1] : "";
    if (set != "window" && set != "play" && set != "lockout" && set != "intro-lockout") {
        std::fprintf(stderr, "usage: ui_test_files window|play|lockout|intro-lockout\n");
        return 2;
    }
    WriteCommon();
    if (set == "lockout" || set == "intro-lockout") {
        const bool intro = set == "intro-lockout";
        WriteBmp24("one.bmp", 400, 400, 0x00208040);
        TempDir::Write("level1.txt", "one.bmp\n1\nfood.bmp\nplayer.bmp\nenemy.bmp\n0\n");
        TempDir::Write(intro ? "level0.txt" : "level1.txt",
                       std::string(intro ? "intro.bmp" : "one.bmp") +
                           "\n0\nfood.bmp\nplayer.bmp\nenemy.bmp\n1\n24 40 90 2147483647\n");
    }
    if (set == "play") {
        WriteBmp24("one.bmp", 400, 400, 0x00208040);
        WriteBmp24("two.bmp", 400, 400, 0x00404080);
        WriteBmp24("nine.bmp", 400, 400, 0x00202080);
        TempDir::Write("level1.txt", "one.bmp\n3\nfood.bmp\nplayer.bmp\nenemy.bmp\n0\n");
        TempDir::Write("level2.txt", "two.bmp\n2\nfood.bmp\nplayer.bmp\nenemy.bmp\n0\n");
        TempDir::Write("level9.txt", "nine.bmp\n1\nfood.bmp\nplayer.bmp\nenemy.bmp\n1\n"
                                     "200 200 0 0\n");
    }
    return 0;
}
