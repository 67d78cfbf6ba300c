// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BmpReader.h"

#include "platform/Errors.h"
#include "platform/TColor.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The reader turns the bytes of a Windows bitmap file into the game's pixel form: rows
// top-down, every pixel opaque 0xFFRRGGBB. It takes the header variants that image programs
// still write (OS/2 1.x and 2.x, Windows 3 and its 52/56-byte, V4 and V5 extensions), every
// bit depth from 1 to 32, plain and bit-field pixels and the two run-length encodings.
// Pictures are untrusted input: every size is checked in 64-bit arithmetic before anything is
// allocated, and every read and write is checked against its buffer, so a damaged file ends
// in an EInvalidGraphic that says what is wrong rather than in a crash.

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t FileHeaderSize = 14;
// Everything the reader uses before the pixel data lies in the file's first bytes: the file
// header, the largest info header, the bit-field masks after a short one, the largest palette.
constexpr std::size_t HeadBytes = FileHeaderSize + 124 + 16 + 256 * 4;
constexpr Pixel Black = 0xFF000000u;

// Words marked with GameWords("Errors", "Bitmap image is not valid: ...").
[[noreturn]] void Damaged(const char* Words, std::vector<std::string> Fillings = {}) {
    throw EInvalidGraphic(ErrorText(Words, std::move(Fillings)));
}

std::uint32_t ReadU16(Bytes Data, std::size_t At) {
    return std::uint32_t{Data[At]} | std::uint32_t{Data[At + 1]} << 8;
}

std::uint32_t ReadU32(Bytes Data, std::size_t At) {
    return ReadU16(Data, At) | ReadU16(Data, At + 2) << 16;
}

std::int64_t ReadI32(Bytes Data, std::size_t At) {
    return static_cast<std::int32_t>(ReadU32(Data, At));
}

enum class Compression { None, Rle8, Rle4, BitFields };

// The header sizes that writers use: OS/2 1.x (12), OS/2 2.x (16 and its full 64), Windows
// 3 (40), the 52 and 56-byte variants that carry their masks, V4 (108) and V5 (124).
enum class HeaderKind { Os2Core, Os2, Windows };

HeaderKind KindOfHeader(std::uint32_t Size) {
    switch (Size) {
    case 12:
        return HeaderKind::Os2Core;
    case 16:
    case 64:
        return HeaderKind::Os2;
    case 40:
    case 52:
    case 56:
    case 108:
    case 124:
        return HeaderKind::Windows;
    default:
        Damaged(GameWords("Errors", "Bitmap image is not valid: unknown header size %1"),
                {std::to_string(Size)});
    }
}

// OS/2 gives codes 3 and 4 to Huffman and 24-bit RLE, which we do not read; Windows gives 3
// to bit fields, 6 to bit fields with alpha (the alpha is ignored) and 4 and 5 to embedded
// JPEG and PNG, which we do not read either.
Compression CompressionOf(std::uint32_t Code, HeaderKind Kind) {
    switch (Code) {
    case 0:
        return Compression::None;
    case 1:
        return Compression::Rle8;
    case 2:
        return Compression::Rle4;
    case 3:
    case 6:
        if (Kind == HeaderKind::Windows) {
            return Compression::BitFields;
        }
        break;
    default:
        break;
    }
    Damaged(GameWords("Errors", "Bitmap image is not valid: unsupported compression %1"),
            {std::to_string(Code)});
}

// Where one colour channel sits in a 16 or 32-bit pixel, and how to widen it to 8 bits.
struct Channel {
    std::uint32_t Mask = 0;
    int Shift = 0;
    std::uint64_t Max = 1; // the channel's largest value

    static Channel FromMask(std::uint32_t Mask) {
        Channel channel;
        channel.Mask = Mask;
        channel.Shift = std::countr_zero(Mask);
        channel.Max = std::uint64_t{Mask} >> channel.Shift;
        return channel;
    }

    // Scaled by the channel's width, rounding, so that a full 5-bit value gives 255 too.
    std::uint8_t Value(std::uint32_t Packed) const {
        const std::uint64_t raw = (Packed & Mask) >> Shift;
        return std::uint8_t((raw * 255 + Max / 2) / Max);
    }
};

struct Masks {
    std::array<std::uint32_t, 3> Rgb{}; // red, green, blue

    static Masks Default(int BitCount) {
        if (BitCount == 16) {
            return {{0x7C00, 0x03E0, 0x001F}};
        }
        return {{0xFF0000, 0x00FF00, 0x0000FF}};
    }
};

// What the headers say about the picture, checked for sense.
struct Layout {
    int Width = 0;
    int Height = 0; // positive even for top-down files
    bool TopDown = false;
    int BitCount = 0;
    Compression Kind = Compression::None;
    Masks FieldMasks;
    std::size_t PaletteOffset = 0;
    std::size_t PaletteEntrySize = 4;
    std::size_t PaletteEntries = 0; // as many as the file declares, at most 2^BitCount
    std::size_t DataOffset = 0;
};

void CheckSize(std::int64_t Width, std::int64_t Height, long long MaxPixels) {
    if (Width <= 0) {
        Damaged(GameWords("Errors", "Bitmap image is not valid: the width is %1"),
                {std::to_string(Width)});
    }
    if (Height <= 0) {
        Damaged(GameWords("Errors", "Bitmap image is not valid: the height is 0"));
    }
    if (Width > MaxBmpSide || Height > MaxBmpSide ||
        Width * Height > std::min(MaxPixels, MaxBmpPixels)) {
        Damaged(GameWords("Errors",
                          "Bitmap image is not valid: the picture is too large (%1 by %2 pixels)"),
                {std::to_string(Width), std::to_string(Height)});
    }
}

void CheckBitCount(int BitCount, Compression Kind) {
    switch (BitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        Damaged(GameWords("Errors", "Bitmap image is not valid: unsupported bit count %1"),
                {std::to_string(BitCount)});
    }
    const bool fits = (Kind == Compression::None) || (Kind == Compression::Rle8 && BitCount == 8) ||
                      (Kind == Compression::Rle4 && BitCount == 4) ||
                      (Kind == Compression::BitFields && (BitCount == 16 || BitCount == 32));
    if (!fits) {
        Damaged(
            GameWords("Errors",
                      "Bitmap image is not valid: the compression does not suit %1 bits per pixel"),
            {std::to_string(BitCount)});
    }
}

// Each mask must be one run of bits inside the pixel, and no two may share a bit.
void CheckMasks(const Masks& FieldMasks, int BitCount) {
    std::uint32_t seen = 0;
    for (std::uint32_t mask : FieldMasks.Rgb) {
        if (mask == 0) {
            Damaged(GameWords("Errors", "Bitmap image is not valid: a colour mask is empty"));
        }
        const std::uint32_t run = mask >> std::countr_zero(mask);
        if ((run & (run + 1)) != 0) {
            Damaged(
                GameWords("Errors", "Bitmap image is not valid: a colour mask is not contiguous"));
        }
        if (BitCount == 16 && mask > 0xFFFF) {
            Damaged(GameWords("Errors",
                              "Bitmap image is not valid: a colour mask lies outside the pixel"));
        }
        if ((seen & mask) != 0) {
            Damaged(GameWords("Errors", "Bitmap image is not valid: the colour masks overlap"));
        }
        seen |= mask;
    }
}

Masks ReadMasks(Bytes Data, std::size_t At) {
    if (Data.size() < At + 12) {
        Damaged(GameWords("Errors", "Bitmap image is not valid: the colour masks are truncated"));
    }
    return {{ReadU32(Data, At), ReadU32(Data, At + 4), ReadU32(Data, At + 8)}};
}

// Head is the start of a file of FileSize bytes, HeadBytes of it or the whole file.
// MaxPixels is the caller's limit on the picture's size.
Layout ReadLayout(Bytes Head, std::uint64_t FileSize, long long MaxPixels) {
    if (Head.size() < FileHeaderSize + 4) {
        Damaged(GameWords("Errors", "Bitmap image is not valid: the header is truncated"));
    }
    const std::uint32_t headerSize = ReadU32(Head, FileHeaderSize);
    const HeaderKind kind = KindOfHeader(headerSize);
    if (Head.size() < FileHeaderSize + headerSize) {
        Damaged(GameWords("Errors", "Bitmap image is not valid: the header is truncated"));
    }
    const Bytes header = Head.subspan(FileHeaderSize, headerSize);

    Layout layout;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t colorsUsed = 0;
    if (kind == HeaderKind::Os2Core) {
        width = ReadU16(header, 4);
        height = ReadU16(header, 6);
        layout.BitCount = int(ReadU16(header, 10));
        layout.PaletteEntrySize = 3;
    } else {
        width = ReadI32(header, 4);
        height = ReadI32(header, 8);
        layout.BitCount = int(ReadU16(header, 14));
        if (headerSize >= 40) {
            layout.Kind = CompressionOf(ReadU32(header, 16), kind);
            colorsUsed = ReadU32(header, 32);
        }
    }
    // In 64 bits, so that a height of INT32_MIN turns positive without overflow.
    if (height < 0) {
        layout.TopDown = true;
        height = -height;
    }
    CheckSize(width, height, MaxPixels);
    layout.Width = int(width);
    layout.Height = int(height);
    CheckBitCount(layout.BitCount, layout.Kind);
    if (layout.TopDown && layout.Kind != Compression::None &&
        layout.Kind != Compression::BitFields) {
        Damaged(GameWords("Errors",
                          "Bitmap image is not valid: a compressed picture cannot be top-down"));
    }

    std::size_t headersEnd = FileHeaderSize + headerSize;
    layout.FieldMasks = Masks::Default(layout.BitCount);
    if (layout.Kind == Compression::BitFields) {
        if (headerSize >= 52) {
            layout.FieldMasks = ReadMasks(header, 40);
        } else {
            // A 40-byte header is followed by the masks: three, or four with alpha.
            layout.FieldMasks = ReadMasks(Head, headersEnd);
            headersEnd += ReadU32(header, 16) == 6 ? 16 : 12;
        }
        CheckMasks(layout.FieldMasks, layout.BitCount);
    }

    layout.PaletteOffset = headersEnd;
    layout.DataOffset = ReadU32(Head, 10);
    if (layout.DataOffset < headersEnd) {
        Damaged(GameWords(
            "Errors", "Bitmap image is not valid: the pixel data offset points into the header"));
    }
    if (layout.DataOffset > FileSize) {
        Damaged(GameWords(
            "Errors",
            "Bitmap image is not valid: the pixel data offset is past the end of the file"));
    }
    if (layout.BitCount <= 8) {
        const std::size_t full = std::size_t{1} << layout.BitCount;
        layout.PaletteEntries = colorsUsed == 0 ? full : std::min<std::size_t>(colorsUsed, full);
    }
    return layout;
}

// Indices that the file's palette does not cover stay black: a short palette is legal, and
// every index of a depth has a slot, so no index can reach outside the table.
using Palette = std::array<Pixel, 256>;

Palette ReadPalette(Bytes Head, const Layout& Picture) {
    Palette palette;
    palette.fill(Black);
    const std::size_t end = std::min(Picture.DataOffset, Head.size());
    const std::size_t room =
        end < Picture.PaletteOffset ? 0 : (end - Picture.PaletteOffset) / Picture.PaletteEntrySize;
    const std::size_t entries = std::min(Picture.PaletteEntries, room);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t at = Picture.PaletteOffset + i * Picture.PaletteEntrySize;
        palette[i] = RgbPixel(Head[at + 2], Head[at + 1], Head[at]);
    }
    return palette;
}

// ---- Uncompressed rows -------------------------------------------------------------------

void DecodeIndexedRow(Bytes Row, int BitCount, const Palette& Colors, Pixel* Out, int Width) {
    const unsigned mask = (1u << BitCount) - 1;
    for (int x = 0; x < Width; ++x) {
        const std::size_t bit = std::size_t(x) * std::size_t(BitCount);
        const unsigned shift = 8 - unsigned(BitCount) - unsigned(bit % 8);
        Out[x] = Colors[(Row[bit / 8] >> shift) & mask];
    }
}

void DecodeRgbRow(Bytes Row, Pixel* Out, int Width) {
    for (int x = 0; x < Width; ++x) {
        const std::size_t at = std::size_t(x) * 3;
        Out[x] = RgbPixel(Row[at + 2], Row[at + 1], Row[at]);
    }
}

void DecodeFieldRow(Bytes Row, int BitCount, const std::array<Channel, 3>& Fields, Pixel* Out,
                    int Width) {
    for (int x = 0; x < Width; ++x) {
        const std::uint32_t packed =
            BitCount == 16 ? ReadU16(Row, std::size_t(x) * 2) : ReadU32(Row, std::size_t(x) * 4);
        Out[x] =
            RgbPixel(Fields[0].Value(packed), Fields[1].Value(packed), Fields[2].Value(packed));
    }
}

std::size_t RowBytes(const Layout& Picture) {
    return (std::size_t(Picture.Width) * std::size_t(Picture.BitCount) + 7) / 8;
}

std::size_t Stride(const Layout& Picture) {
    return (RowBytes(Picture) + 3) & ~std::size_t{3};
}

// The bytes of uncompressed pixel data: some writers leave out the last row's padding, so
// only the pixels themselves must be there.
std::size_t UncompressedBytes(const Layout& Picture) {
    return Stride(Picture) * std::size_t(Picture.Height - 1) + RowBytes(Picture);
}

// Data holds UncompressedBytes of pixel data.
void DecodeUncompressed(Bytes Data, const Layout& Picture, const Palette& Colors,
                        std::vector<Pixel>& Out) {
    const std::size_t rowBytes = RowBytes(Picture);
    const std::size_t stride = Stride(Picture);
    const std::array<Channel, 3> fields = {Channel::FromMask(Picture.FieldMasks.Rgb[0]),
                                           Channel::FromMask(Picture.FieldMasks.Rgb[1]),
                                           Channel::FromMask(Picture.FieldMasks.Rgb[2])};
    Out.resize(std::size_t(Picture.Width) * std::size_t(Picture.Height));
    for (int y = 0; y < Picture.Height; ++y) {
        const Bytes row = Data.subspan(std::size_t(y) * stride, rowBytes);
        const int shownRow = Picture.TopDown ? y : Picture.Height - 1 - y;
        Pixel* out = Out.data() + std::size_t(shownRow) * std::size_t(Picture.Width);
        switch (Picture.BitCount) {
        case 24:
            DecodeRgbRow(row, out, Picture.Width);
            break;
        case 16:
        case 32:
            DecodeFieldRow(row, Picture.BitCount, fields, out, Picture.Width);
            break;
        default:
            DecodeIndexedRow(row, Picture.BitCount, Colors, out, Picture.Width);
            break;
        }
    }
}

// ---- Run-length encoded pictures ---------------------------------------------------------

// Walks an RLE8 or RLE4 stream. Runs are checked against the picture before any pixel is
// written: a run or delta that leaves the picture is damage, not something to clip, since
// no writer produces one. Pixels the stream skips over stay black.
//
// Commands that draw or move take at most four bytes a pixel and two a row; commands that do
// neither (a delta of 0, 0, an end of line past the top row) are legal, and a writer may pad
// with them, so they are counted on their own, up to MaxIdleCommands. Stream holds what the
// drawing can take; Rest, asked only when a stream runs past it, gives what idle commands may
// add.
class RleDecoder {
public:
    static constexpr std::size_t MaxIdleCommands = 1 << 16;

    RleDecoder(std::vector<std::uint8_t> Stream, std::function<std::vector<std::uint8_t>()> Rest,
               const Layout& Picture, const Palette& Colors, std::vector<Pixel>& Out)
        : stream_(std::move(Stream)), rest_(std::move(Rest)), width_(Picture.Width),
          height_(Picture.Height), nibbles_(Picture.Kind == Compression::Rle4), colors_(Colors),
          out_(Out) {}

    void Run() {
        while (true) {
            const unsigned count = Next();
            const unsigned value = Next();
            if (count > 0) {
                Fill(count, value);
                continue;
            }
            switch (value) {
            case 0: // end of line; extra ones past the top row change nothing
                Idle(y_ >= height_);
                x_ = 0;
                y_ = std::min(y_ + 1, height_);
                break;
            case 1: // end of bitmap
                return;
            case 2: { // delta
                const unsigned right = Next();
                const unsigned up = Next();
                Idle(right == 0 && up == 0);
                Move(right, up);
                break;
            }
            default:
                Absolute(value);
                break;
            }
            if (y_ >= height_ && !Have(1)) {
                return; // every row ended, but the end mark is missing: tolerated
            }
        }
    }

private:
    // Whether Count more bytes are there; the rest of the stream is taken in once, when what
    // drawing can take has run out.
    bool Have(std::size_t Count) {
        if (stream_.size() - at_ < Count && rest_) {
            const std::vector<std::uint8_t> rest = std::exchange(rest_, nullptr)();
            stream_.insert(stream_.end(), rest.begin(), rest.end());
        }
        return stream_.size() - at_ >= Count;
    }

    unsigned Next() {
        if (!Have(1)) {
            Damaged(GameWords("Errors", "Bitmap image is not valid: the pixel data is truncated"));
        }
        return stream_[at_++];
    }

    void Idle(bool DoesNothing) {
        if (DoesNothing && ++idle_ > MaxIdleCommands) {
            Damaged(GameWords("Errors",
                              "Bitmap image is not valid: the pixel data runs on without drawing"));
        }
    }

    void MakeRoom(unsigned Count) const {
        if (y_ >= height_ || std::size_t(x_) + Count > std::size_t(width_)) {
            Damaged(
                GameWords("Errors", "Bitmap image is not valid: a run goes outside the picture"));
        }
    }

    void Put(unsigned Index) {
        const std::size_t row = std::size_t(height_ - 1 - y_);
        out_[row * std::size_t(width_) + std::size_t(x_)] = colors_[Index];
        ++x_;
    }

    // An encoded run: one index for RLE8, two alternating nibbles for RLE4.
    void Fill(unsigned Count, unsigned Value) {
        MakeRoom(Count);
        for (unsigned i = 0; i < Count; ++i) {
            Put(nibbles_ ? ((i % 2 == 0) ? Value >> 4 : Value & 0x0F) : Value);
        }
    }

    // Literal indices, padded to an even number of bytes.
    void Absolute(unsigned Count) {
        MakeRoom(Count);
        const unsigned bytes = nibbles_ ? (Count + 1) / 2 : Count;
        Have(bytes + bytes % 2); // the padding too, so that the next command is where it was
        if (!Have(bytes)) {
            Damaged(GameWords("Errors", "Bitmap image is not valid: the pixel data is truncated"));
        }
        for (unsigned i = 0; i < Count; ++i) {
            const unsigned byte = stream_[at_ + (nibbles_ ? i / 2 : i)];
            Put(nibbles_ ? ((i % 2 == 0) ? byte >> 4 : byte & 0x0F) : byte);
        }
        at_ += bytes + bytes % 2;
        at_ = std::min(at_, stream_.size());
    }

    // The position may come to rest just past the right edge or the last row (an end of line
    // or end of bitmap follows), never further.
    void Move(unsigned Right, unsigned Up) {
        if (std::size_t(x_) + Right > std::size_t(width_) ||
            std::size_t(y_) + Up > std::size_t(height_)) {
            Damaged(
                GameWords("Errors", "Bitmap image is not valid: a delta goes outside the picture"));
        }
        x_ += int(Right);
        y_ += int(Up);
    }

    std::vector<std::uint8_t> stream_;
    std::function<std::vector<std::uint8_t>()> rest_;
    std::size_t at_ = 0;
    std::size_t idle_ = 0;
    int x_ = 0;
    int y_ = 0; // counted from the bottom row, as the file stores them
    int width_ = 0;
    int height_ = 0;
    bool nibbles_ = false;
    const Palette& colors_;
    std::vector<Pixel>& out_;
};

} // namespace

DecodedBmp DecodeBmp(std::uint64_t FileSize, const BmpSource& Read, long long MaxPixels) {
    if (FileSize == 0) {
        return {};
    }
    const std::size_t headWanted = std::size_t(std::min<std::uint64_t>(FileSize, HeadBytes));
    const std::vector<std::uint8_t> head = Read(0, headWanted);
    if (head.size() < FileHeaderSize) {
        throw EReadError(StreamReadErrorText());
    }
    if (head[0] != 'B' || head[1] != 'M') {
        throw EInvalidGraphic(ErrorText(GameWords("Errors", "Bitmap image is not valid")));
    }
    // A file that shrank since its size was taken ends where the reading did.
    const std::uint64_t fileSize = head.size() < headWanted ? head.size() : FileSize;
    const Layout picture = ReadLayout(head, fileSize, MaxPixels);
    const Palette colors = ReadPalette(head, picture);
    const std::uint64_t available = fileSize - picture.DataOffset;

    DecodedBmp result;
    result.Width = picture.Width;
    result.Height = picture.Height;
    result.BitsPerPixel = picture.BitCount;
    if (picture.Kind == Compression::Rle8 || picture.Kind == Compression::Rle4) {
        // Runs of one pixel take two bytes a pixel and deltas of one pixel four, with an end
        // of line for every row and the end mark: what drawing can take. Idle commands may
        // add four bytes each.
        const std::uint64_t drawing =
            4 * (std::uint64_t(picture.Width) + 1) * std::uint64_t(picture.Height) + 2;
        const std::uint64_t first = std::min(available, drawing);
        const std::uint64_t rest =
            std::min(available, drawing + 4 * RleDecoder::MaxIdleCommands) - first;
        std::function<std::vector<std::uint8_t>()> more;
        if (rest > 0) {
            more = [&] { return Read(picture.DataOffset + first, std::size_t(rest)); };
        }
        result.Pixels.assign(std::size_t(picture.Width) * std::size_t(picture.Height), Black);
        RleDecoder(Read(picture.DataOffset, std::size_t(first)), std::move(more), picture, colors,
                   result.Pixels)
            .Run();
    } else {
        const std::size_t needed = UncompressedBytes(picture);
        if (available < needed) {
            Damaged(GameWords("Errors", "Bitmap image is not valid: the pixel data is truncated"));
        }
        const std::vector<std::uint8_t> data = Read(picture.DataOffset, needed);
        if (data.size() < needed) {
            Damaged(GameWords("Errors", "Bitmap image is not valid: the pixel data is truncated"));
        }
        DecodeUncompressed(data, picture, colors, result.Pixels);
    }
    return result;
}

DecodedBmp DecodeBmp(std::span<const std::uint8_t> Bytes) {
    return DecodeBmp(Bytes.size(), [Bytes](std::uint64_t Offset, std::size_t Count) {
        if (Offset >= Bytes.size()) {
            return std::vector<std::uint8_t>();
        }
        const auto part =
            Bytes.subspan(std::size_t(Offset), std::min<std::size_t>(Count, Bytes.size() - Offset));
        return std::vector<std::uint8_t>(part.begin(), part.end());
    });
}
