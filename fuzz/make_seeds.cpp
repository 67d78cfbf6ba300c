// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpora of the fuzz harnesses: small bitmaps of every kind the reader takes,
// level files and number texts, into <corpus>/bmp, <corpus>/level and <corpus>/number.
//   make_seeds <corpus>           writes the seeds, leaving every other file there alone: the
//                                 fuzzers keep their own finds in the same folders
//   make_seeds --check <corpus>   writes nothing and fails unless each seed is there, as made

#include "platform/TColor.h"
#include "tests/support/BmpFile.h"
#include "tests/support/LevelText.h"
#include "tests/support/TempDir.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

struct Seed {
    std::string Folder;
    std::string Name;
    std::string Bytes;
};

constexpr TColor Rgb(int Red, int Green, int Blue) {
    return TColor(Red) | TColor(Green) << 8 | TColor(Blue) << 16;
}

// Pixels of Bytes bytes each, least significant first, in rows padded to whole 32-bit words:
// bottom row first unless TopDown. Value(x, y) counts y from the top row.
template <class Fn>
ByteVector Rows(int Width, int Height, int Bytes, Fn Value, bool TopDown = false) {
    ByteVector data;
    for (int row = 0; row < Height; ++row) {
        const int y = TopDown ? row : Height - 1 - row;
        const std::size_t start = data.size();
        for (int x = 0; x < Width; ++x) {
            const std::uint32_t value = Value(x, y);
            for (int i = 0; i < Bytes; ++i) {
                data.push_back(std::uint8_t(value >> (8 * i)));
            }
        }
        data.resize(start + (data.size() - start + 3) / 4 * 4, 0);
    }
    return data;
}

// The palette indexes Index(x, y), top row first, as IndexedBmp takes them.
template <class Fn> std::vector<std::uint32_t> Indexes(int Width, int Height, Fn Index) {
    std::vector<std::uint32_t> indexes;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            indexes.push_back(std::uint32_t(Index(x, y)));
        }
    }
    return indexes;
}

std::uint32_t Rgb24(int x, int y) {
    return PaletteEntry(Rgb(40 * x % 256, 70 * y % 256, x * y * 30 % 256));
}

// Count colours, Colour(i) the i-th.
template <class Fn> std::vector<TColor> Colours(int Count, Fn Colour) {
    std::vector<TColor> colours;
    for (int i = 0; i < Count; ++i) {
        colours.push_back(Colour(i));
    }
    return colours;
}

std::vector<TColor> Greys16() {
    return Colours(16, [](int i) { return Rgb(i * 17, i * 17, i * 17); });
}

std::vector<std::uint32_t> Entries(const std::vector<TColor>& Colours) {
    std::vector<std::uint32_t> entries;
    for (TColor colour : Colours) {
        entries.push_back(PaletteEntry(colour));
    }
    return entries;
}

// A picture of 16 bits or more a pixel from its pixel data as stored. An uncompressed file's
// header may give 0 for the data's size: ImageSize 0.
BmpFile Direct(int Width, int Height, std::uint16_t Bits, ByteVector Data,
               std::int64_t ImageSize = -1) {
    BmpFile file;
    file.Width = Width;
    file.Height = Height;
    file.Bits = Bits;
    file.ImageSize = ImageSize;
    file.Data = std::move(Data);
    return file;
}

void AddBmp(std::vector<Seed>& Seeds, const std::string& Name, const BmpFile& File) {
    Seeds.push_back({"bmp", Name, File.Contents()});
}

void AddBmpSeeds(std::vector<Seed>& Seeds) {
    Seeds.push_back({"bmp", "empty.bmp", ""});

    // Palettes of 1, 4 and 8 bits.
    AddBmp(Seeds, "pal1.bmp",
           IndexedBmp(9, 5, 1, {clBlack, clWhite},
                      Indexes(9, 5, [](int x, int y) { return (x + y) % 2; })));
    AddBmp(Seeds, "pal4.bmp", IndexedBmp(7, 4, 4, Greys16(), Indexes(7, 4, [](int x, int y) {
                                             return (x * 3 + y) % 16;
                                         })));
    const auto colours20 =
        Colours(20, [](int i) { return Rgb(i * 12, 255 - i * 12, i * 50 % 256); });
    AddBmp(Seeds, "pal8.bmp", IndexedBmp(5, 5, 8, colours20, Indexes(5, 5, [](int x, int y) {
                                             return (x * 5 + y) % 20;
                                         })));

    // 16 bits: 5-5-5 without masks, and 5-6-5 through masks after the header.
    AddBmp(Seeds, "rgb555.bmp", Direct(5, 3, 16, Rows(5, 3, 2, [](int x, int y) {
                                           return (x * 6) << 10 | (y * 9) << 5 | (x + y);
                                       })));
    BmpFile bitfields = Direct(5, 3, 16, Rows(5, 3, 2, [](int x, int y) {
                                   return (x * 6) << 11 | (y * 20) << 5 | (x + 3 * y);
                               }));
    bitfields.Compression = 3;
    bitfields.Masks = {0xF800, 0x07E0, 0x001F};
    AddBmp(Seeds, "bitfields565.bmp", bitfields);

    AddBmp(Seeds, "rgb24.bmp", Direct(5, 3, 24, Rows(5, 3, 3, Rgb24), 0));
    AddBmp(Seeds, "rgb24_topdown.bmp", Direct(4, -3, 24, Rows(4, 3, 3, Rgb24, true), 0));
    AddBmp(Seeds, "rgb32.bmp", Direct(4, 3, 32, Rows(4, 3, 4, Rgb24), 0));

    // Version 4 header (108 bytes) with its masks inside, alpha included, and the sRGB space.
    BmpFile v4 =
        Direct(3, 2, 32, Rows(3, 2, 4, [](int x, int y) { return 0x80000000u | Rgb24(x, y); }));
    v4.HeaderSize = 108;
    v4.Compression = 3;
    v4.Masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    v4.ColorSpace = 0x73524742; // 'sRGB'
    AddBmp(Seeds, "v4_bitfields32.bmp", v4);
    // Version 5 header (124 bytes), plain 24 bits.
    BmpFile v5 = Direct(3, 3, 24, Rows(3, 3, 3, Rgb24), 0);
    v5.HeaderSize = 124;
    AddBmp(Seeds, "v5_rgb24.bmp", v5);
    // Version 3 header (56 bytes): masks inside the header, 16 bits of 4-4-4-4.
    BmpFile v3 = Direct(4, 2, 16, Rows(4, 2, 2, [](int x, int y) {
                            return 0xF000 | (x * 4) << 8 | (y * 7) << 4 | x;
                        }));
    v3.HeaderSize = 56;
    v3.Compression = 3;
    v3.Masks = {0x0F00, 0x00F0, 0x000F, 0xF000};
    AddBmp(Seeds, "v3_bitfields16.bmp", v3);

    // Run-length compressed, 8 bits: runs, an absolute run, a delta, line ends, the end mark.
    const auto colours8 = Colours(8, [](int i) { return Rgb(i * 30, 200 - i * 20, 40 + i * 25); });
    AddBmp(Seeds, "rle8.bmp",
           Rle8Bmp(6, 4, Entries(colours8),
                   {3, 1, 2, 2, 0, 0, // row 0: 1 1 1 2 2, end of line
                    0, 2, 2, 1,       // delta: two right, one up, to row 2
                    2, 7, 0, 0,       // 7 7, end of line
                    0, 3, 4, 5, 6, 0, // row 3: absolute 4 5 6, padded to a word
                    2, 3, 0, 1}));    // 3 3, end of bitmap
    // Run-length compressed, 4 bits: two-colour runs and an absolute run of odd length.
    BmpFile rle4;
    rle4.Width = 7;
    rle4.Height = 4;
    rle4.Bits = 4;
    rle4.Compression = 2;
    rle4.ColorsUsed = 16;
    rle4.Palette = Entries(Greys16());
    rle4.Data = {5, 0x12, 0,    0,    // row 0: 1 2 1 2 1, end of line
                 0, 2,    1,    1,    // delta: one right, one up, to row 2
                 3, 0x77, 0,    0,    // 7 7 7, end of line
                 0, 3,    0x34, 0x50, // row 3: absolute 3 4 5
                 4, 0x89, 0,    1};   // 8 9 8 9, end of bitmap
    AddBmp(Seeds, "rle4.bmp", rle4);

    // OS/2 core header (12 bytes) with three-byte palette entries, and one with 24 bits.
    const auto colours6 = Colours(6, [](int i) { return Rgb(i * 20, 255 - i * 40, i * 40); });
    BmpFile core8 =
        IndexedBmp(5, 3, 8, colours6, Indexes(5, 3, [](int x, int y) { return (x + y) % 6; }));
    core8.HeaderSize = 12;
    AddBmp(Seeds, "os2_core8.bmp", core8);
    BmpFile core24 = Direct(3, 2, 24, Rows(3, 2, 3, Rgb24));
    core24.HeaderSize = 12;
    AddBmp(Seeds, "os2_core24.bmp", core24);
    // OS/2 2.x header cut to 16 bytes, 24 bits.
    BmpFile info16 = Direct(2, 2, 24, Rows(2, 2, 3, Rgb24));
    info16.HeaderSize = 16;
    AddBmp(Seeds, "os2_info16.bmp", info16);
}

void AddLevelSeeds(std::vector<Seed>& Seeds) {
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    std::string noLineEnd = LevelText{"back.bmp", 1, {{5, 6, 7, 8}}}.Contents();
    noLineEnd.pop_back();
    const std::vector<std::pair<std::string, std::string>> levels = {
        // Well-formed files, some with odd names and numbers.
        {"worked.txt", LevelText{"back.bmp", 3, {{10, 20, 45, 3}, {300, 50, 200, 5}}}.Contents()},
        {"extremes.txt",
         LevelText{
             "back.bmp",
             1,
             {{Max, Max, Max, Max}, {Min, Min, Min, Min}, {0, 0, 90, Max}, {200, 200, -90, Min}}}
             .Contents()},
        {"big_picture_names.txt",
         LevelText{"dir/food.bmp", 2, {{1, 2, 3, 4}}, "dir/FOOD.bmp", "DIR/food.bmp"}.Contents()},
        {"nothing.txt", LevelText{}.Contents()},
        {"missing_picture.txt", LevelText{"back.bmp", 1, {}, "not there.bmp"}.Contents()},
        {"trailing_blank.txt", LevelText{"back.bmp "}.Contents()},
        {"empty_names.txt", LevelText{"", 1, {{1, 1, 1, 1}}, "", "", ""}.Contents()},
        {"broken_pictures.txt",
         LevelText{"bad.bmp", 1, {{1, 1, 1, 1}}, "short.bmp", "empty.bmp", "dir"}.Contents()},
        {"empty_background.txt",
         LevelText{
             "empty.bmp", 2, {{0, 0, 0, 0}, {1, 1, 1, 1}}, "empty.bmp", "empty.bmp", "empty.bmp"}
             .Contents()},
        {"self_named.txt", LevelText{"level2.txt", 1, {}, "level1.txt"}.Contents()},
        {"big_pictures.txt",
         LevelText{"big.bmp", 2, {{-500, -500, 45, 3}}, "big.bmp", "big.bmp", "big.bmp"}
             .Contents()},
        {"no_line_end.txt", noLineEnd},
        // Texts that no level writer makes: line ends of every kind, words after the numbers,
        // hexadecimal, counts that are wrong, files that stop early.
        {"loose.txt", "back.bmp\r\n\r\n3 food items\r\nfood.bmp\r\nplayer.bmp\r\nenemy.bmp\r\n"
                      "\r\n2 enemies\r\n10\t20\t45\t3\r\n300 50\n200\n5 and the rest\r\n"
                      "never read\r\n"},
        {"hex_counts.txt", "Back.BMP\n$10\nIce.bmp\nplayer.bmp\nice.bmp\n0x3\n"
                           "x10 X20 $2D 0X3\n-5 -7 -100 -1 99\n380 380 1000 $FFFFFFFF\n"},
        {"ends_after_background.txt", "back.bmp\n"},
        {"negative_count.txt", "back.bmp\n-1\nfood.bmp\n"},
        {"negative_enemies.txt", "back.bmp\n1\nfood.bmp\nplayer.bmp\nenemy.bmp\n-2\n"},
        {"word_count.txt", "back.bmp\nthree\nfood.bmp\n"},
        {"long_number.txt",
         "back.bmp\n" + std::string(40, '0') + "2\nfood.bmp\nplayer.bmp\nenemy.bmp\n0\n"},
        {"ctrl_z.txt", "back.bmp\n2\x1a\nfood.bmp\nplayer.bmp\n"},
        {"lone_cr.txt", "back.bmp\r2\rfood.bmp\nplayer.bmp\renemy.bmp\n1\n\r1 2 3 4\r\n"},
        {"short_enemy_line.txt",
         "back.bmp\n0\nfood.bmp\nplayer.bmp\nenemy.bmp\n2\n10 20 45\n3 x\n1 2 3 4 5\n"},
        {"empty.txt", ""},
    };
    for (const auto& [name, text] : levels) {
        Seeds.push_back({"level", name, text});
    }
}

void AddNumberSeeds(std::vector<Seed>& Seeds) {
    // Named seed00.txt onwards, in this order.
    // clang-format off
    const std::vector<std::string> numbers = {
        "0", "7", "-0", "+42",                                          // plain decimals
        "2147483647", "-2147483648", "2147483648", "-2147483649",       // at and past the range
        "00000000000000000000000000000012",                             // many leading zeros
        "$FFFFFFFF", "$7fffffff", "0x80000000", "0X1f", "x10", "XaBc",  // each hexadecimal prefix
        "$100000000",                                                   // too long for 32 bits
        "   12", "\t12", "12 ", "-$10",                                 // blanks, a sign before $
        "+", "-", "$", "0x", "",                                        // no digits at all
        "1e3", "12a", "--1", "0x-1", "\x1a", "99999999999999999999"};   // junk and overflow
    // clang-format on
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "seed%02zu.txt", i);
        Seeds.push_back({"number", name, numbers[i]});
    }
}

std::vector<Seed> AllSeeds() {
    std::vector<Seed> seeds;
    AddBmpSeeds(seeds);
    AddLevelSeeds(seeds);
    AddNumberSeeds(seeds);
    return seeds;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: make_seeds [--check] <corpus folder>\n");
        return 2;
    }
    const std::filesystem::path corpus = argv[argc - 1];
    int failures = 0;
    for (const Seed& seed : AllSeeds()) {
        const std::filesystem::path path = corpus / seed.Folder / seed.Name;
        if (check) {
            const std::optional<std::string> kept = TempDir::Read(path);
            if (!kept) {
                std::fprintf(stderr, "%s is missing\n", path.c_str());
                ++failures;
            } else if (*kept != seed.Bytes) {
                std::fprintf(stderr, "%s differs from what make_seeds makes\n", path.c_str());
                ++failures;
            }
            continue;
        }
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        std::ofstream out(path, std::ios::binary);
        out << seed.Bytes;
        out.close();
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    if (check && failures > 0) {
        std::fprintf(stderr, "Seeds out of date: run make_seeds %s\n", corpus.c_str());
    }
    return failures == 0 ? 0 : 1;
}
