#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kryolana developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpora of the fuzz targets: small bitmaps of every kind the reader takes,
level files, and number texts. All of it is made here, by us; run it again after changing it.
The fuzzers add their own finds to the same folders, so this never deletes anything."""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def write(folder, name, data):
    path = os.path.join(HERE, "corpus", folder)
    os.makedirs(path, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("latin-1")
    with open(os.path.join(path, name), "wb") as out:
        out.write(data)


def file_header(total, offset):
    return b"BM" + struct.pack("<IHHI", total, 0, 0, offset)


def info_header(width, height, bits, compression=0, image_size=0, colours=0, size=40):
    header = struct.pack("<IiiHHIIiiII", size, width, height, 1, bits, compression,
                         image_size, 2835, 2835, colours, 0)
    return header + bytes(size - 40)


def bitmap(info, palette, pixels):
    offset = 14 + len(info) + len(palette)
    return file_header(offset + len(pixels), offset) + info + palette


def quads(colours):
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in colours)


def pad(row):
    return row + bytes(-len(row) % 4)


def packed_rows(width, height, bits, index):
    """Rows bottom-up of palette indexes index(x, y), packed to the bit depth."""
    data = b""
    for y in reversed(range(height)):
        bits_out = 0
        count = 0
        row = bytearray()
        for x in range(width):
            bits_out = bits_out << bits | index(x, y)
            count += bits
            if count == 8:
                row.append(bits_out)
                bits_out = count = 0
        if count:
            row.append(bits_out << (8 - count))
        data += pad(bytes(row))
    return data


def palette_bmp(width, height, bits, colours, index):
    pixels = packed_rows(width, height, bits, index)
    info = info_header(width, height, bits, image_size=len(pixels), colours=len(colours))
    return bitmap(info, quads(colours), pixels) + pixels


def rgb_rows(width, height, bytes_per_pixel, colour, top_down=False):
    data = b""
    rows = range(height) if top_down else reversed(range(height))
    for y in rows:
        row = b""
        for x in range(width):
            value = colour(x, y)
            row += value.to_bytes(bytes_per_pixel, "little")
        data += pad(row)
    return data


def rgb24(x, y):
    r, g, b = (40 * x) % 256, (70 * y) % 256, (x * y * 30) % 256
    return b | g << 8 | r << 16


def bmp_seeds():
    write("bmp", "empty.bmp", b"")
    grey16 = [(i * 17, i * 17, i * 17) for i in range(16)]
    write("bmp", "pal1.bmp", palette_bmp(9, 5, 1, [(0, 0, 0), (255, 255, 255)],
                                         lambda x, y: (x + y) % 2))
    write("bmp", "pal4.bmp", palette_bmp(7, 4, 4, grey16, lambda x, y: (x * 3 + y) % 16))
    colours20 = [(i * 12, 255 - i * 12, (i * 50) % 256) for i in range(20)]
    write("bmp", "pal8.bmp", palette_bmp(5, 5, 8, colours20, lambda x, y: (x * 5 + y) % 20))

    pixels = rgb_rows(5, 3, 2, lambda x, y: (x * 6) << 10 | (y * 9) << 5 | (x + y))
    write("bmp", "rgb555.bmp",
          bitmap(info_header(5, 3, 16, image_size=len(pixels)), b"", pixels) + pixels)
    masks565 = struct.pack("<III", 0xF800, 0x07E0, 0x001F)
    pixels = rgb_rows(5, 3, 2, lambda x, y: (x * 6) << 11 | (y * 20) << 5 | (x + 3 * y))
    write("bmp", "bitfields565.bmp",
          bitmap(info_header(5, 3, 16, compression=3, image_size=len(pixels)), masks565,
                 pixels) + pixels)

    pixels = rgb_rows(5, 3, 3, rgb24)
    write("bmp", "rgb24.bmp", bitmap(info_header(5, 3, 24), b"", pixels) + pixels)
    pixels = rgb_rows(4, 3, 3, rgb24, top_down=True)
    write("bmp", "rgb24_topdown.bmp", bitmap(info_header(4, -3, 24), b"", pixels) + pixels)
    pixels = rgb_rows(4, 3, 4, rgb24)
    write("bmp", "rgb32.bmp", bitmap(info_header(4, 3, 32), b"", pixels) + pixels)

    # Version 4 header (108 bytes) with its masks inside, alpha included.
    v4 = struct.pack("<IiiHHIIiiII", 108, 3, 2, 1, 32, 3, 24, 2835, 2835, 0, 0)
    v4 += struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    v4 += b"BGRs" + bytes(36) + bytes(12)
    pixels = rgb_rows(3, 2, 4, lambda x, y: 0x80000000 | rgb24(x, y))
    write("bmp", "v4_bitfields32.bmp", bitmap(v4, b"", pixels) + pixels)
    # Version 5 header (124 bytes), plain 24 bits.
    pixels = rgb_rows(3, 3, 3, rgb24)
    write("bmp", "v5_rgb24.bmp", bitmap(info_header(3, 3, 24, size=124), b"", pixels) + pixels)
    # Version 3 header (56 bytes): masks inside the header, 16 bits of 4-4-4-4.
    v3 = struct.pack("<IiiHHIIiiII", 56, 4, 2, 1, 16, 3, 16, 2835, 2835, 0, 0)
    v3 += struct.pack("<IIII", 0x0F00, 0x00F0, 0x000F, 0xF000)
    pixels = rgb_rows(4, 2, 2, lambda x, y: 0xF000 | (x * 4) << 8 | (y * 7) << 4 | x)
    write("bmp", "v3_bitfields16.bmp", bitmap(v3, b"", pixels) + pixels)

    # Run-length compressed, 8 bits: runs, an absolute run, a delta, line ends, the end mark.
    rle8 = bytes([3, 1, 2, 2, 0, 0,            # row 0: 1 1 1 2 2, end of line
                  0, 2, 2, 1,                  # delta: two right, one up, to row 2
                  2, 7, 0, 0,                  # 7 7, end of line
                  0, 3, 4, 5, 6, 0,            # row 3: absolute 4 5 6, padded to a word
                  2, 3, 0, 1])                 # 3 3, end of bitmap
    info = info_header(6, 4, 8, compression=1, image_size=len(rle8), colours=8)
    palette = quads([(i * 30, 200 - i * 20, 40 + i * 25) for i in range(8)])
    write("bmp", "rle8.bmp", bitmap(info, palette, rle8) + rle8)
    # Run-length compressed, 4 bits: two-colour runs and an absolute run of odd length.
    rle4 = bytes([5, 0x12, 0, 0,               # row 0: 1 2 1 2 1, end of line
                  0, 2, 1, 1,                  # delta: one right, one up, to row 2
                  3, 0x77, 0, 0,               # 7 7 7, end of line
                  0, 3, 0x34, 0x50,            # row 3: absolute 3 4 5
                  4, 0x89, 0, 1])              # 8 9 8 9, end of bitmap
    info = info_header(7, 4, 4, compression=2, image_size=len(rle4), colours=16)
    write("bmp", "rle4.bmp", bitmap(info, quads(grey16), rle4) + rle4)

    # OS/2 core header (12 bytes) with three-byte palette entries, and one with 24 bits.
    core = struct.pack("<IHHHH", 12, 5, 3, 1, 8)
    palette = b"".join(struct.pack("<BBB", i * 40, 255 - i * 40, i * 20) for i in range(6))
    pixels = packed_rows(5, 3, 8, lambda x, y: (x + y) % 6)
    write("bmp", "os2_core8.bmp", bitmap(core, palette, pixels) + pixels)
    core = struct.pack("<IHHHH", 12, 3, 2, 1, 24)
    pixels = rgb_rows(3, 2, 3, rgb24)
    write("bmp", "os2_core24.bmp", bitmap(core, b"", pixels) + pixels)
    # OS/2 2.x header cut to 16 bytes, 24 bits.
    short_info = struct.pack("<IiiHH", 16, 2, 2, 1, 24)
    pixels = rgb_rows(2, 2, 3, rgb24)
    write("bmp", "os2_info16.bmp", bitmap(short_info, b"", pixels) + pixels)


LEVELS = {
    "worked.txt": "back.bmp\n3\nfood.bmp\nplayer.bmp\nenemy.bmp\n2\n10 20 45 3\n300 50 200 5\n",
    "loose.txt": "back.bmp\r\n\r\n3 food items\r\nfood.bmp\r\nplayer.bmp\r\nenemy.bmp\r\n"
                 "\r\n2 enemies\r\n10\t20\t45\t3\r\n300 50\n200\n5 and the rest\r\nnever read\r\n",
    "hex_counts.txt": "Back.BMP\n$10\nIce.bmp\nplayer.bmp\nice.bmp\n0x3\n"
                      "x10 X20 $2D 0X3\n-5 -7 -100 -1 99\n380 380 1000 $FFFFFFFF\n",
    "extremes.txt": "back.bmp\n1\nfood.bmp\nplayer.bmp\nenemy.bmp\n4\n"
                    "2147483647 2147483647 2147483647 2147483647\n"
                    "-2147483648 -2147483648 -2147483648 -2147483648\n"
                    "0 0 90 2147483647\n200 200 -90 -2147483648\n",
    "big_picture_names.txt": "dir/food.bmp\n2\ndir/FOOD.bmp\nDIR/food.bmp\nenemy.bmp\n1\n"
                             "1 2 3 4\n",
    "nothing.txt": "back.bmp\n0\nfood.bmp\nplayer.bmp\nenemy.bmp\n0\n",
    "ends_after_background.txt": "back.bmp\n",
    "no_line_end.txt": "back.bmp\n1\nfood.bmp\nplayer.bmp\nenemy.bmp\n1\n5 6 7 8",
    "negative_count.txt": "back.bmp\n-1\nfood.bmp\n",
    "negative_enemies.txt": "back.bmp\n1\nfood.bmp\nplayer.bmp\nenemy.bmp\n-2\n",
    "word_count.txt": "back.bmp\nthree\nfood.bmp\n",
    "long_number.txt": "back.bmp\n" + "0" * 40 + "2\nfood.bmp\nplayer.bmp\nenemy.bmp\n0\n",
    "missing_picture.txt": "back.bmp\n1\nnot there.bmp\nplayer.bmp\nenemy.bmp\n0\n",
    "trailing_blank.txt": "back.bmp \n0\nfood.bmp\nplayer.bmp\nenemy.bmp\n0\n",
    "empty_names.txt": "\n1\n\n\n\n1\n1 1 1 1\n",
    "broken_pictures.txt": "bad.bmp\n1\nshort.bmp\nempty.bmp\ndir\n1\n1 1 1 1\n",
    "empty_background.txt": "empty.bmp\n2\nempty.bmp\nempty.bmp\nempty.bmp\n2\n0 0 0 0\n1 1 1 1\n",
    "ctrl_z.txt": "back.bmp\n2\x1a\nfood.bmp\nplayer.bmp\n",
    "lone_cr.txt": "back.bmp\r2\rfood.bmp\nplayer.bmp\renemy.bmp\n1\n\r1 2 3 4\r\n",
    "short_enemy_line.txt": "back.bmp\n0\nfood.bmp\nplayer.bmp\nenemy.bmp\n2\n10 20 45\n3 x\n"
                            "1 2 3 4 5\n",
    "self_named.txt": "level2.txt\n1\nlevel1.txt\nplayer.bmp\nenemy.bmp\n0\n",
    "big_pictures.txt": "big.bmp\n2\nbig.bmp\nbig.bmp\nbig.bmp\n1\n-500 -500 45 3\n",
    "empty.txt": "",
}


NUMBERS = ["0", "7", "-0", "+42", "2147483647", "-2147483648", "2147483648", "-2147483649",
           "00000000000000000000000000000012", "$FFFFFFFF", "$7fffffff", "0x80000000",
           "0X1f", "x10", "XaBc", "$100000000", "   12", "\t12", "12 ", "-$10", "+", "-",
           "$", "0x", "", "1e3", "12a", "--1", "0x-1", "\x1a", "99999999999999999999"]


def main():
    bmp_seeds()
    for name, text in LEVELS.items():
        write("level", name, text)
    for i, text in enumerate(NUMBERS):
        write("number", "seed%02d.txt" % i, text)


if __name__ == "__main__":
    main()
