// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assets/FileFormats.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

namespace art {

namespace {

// Writes the low 16 bits of v, least significant byte first, the order BMP and WAVE headers use;
// any higher bits are dropped.
void Put16(Bytes& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v & 0xFF));
    out.push_back(std::uint8_t((v >> 8) & 0xFF));
}

// Little-endian 32-bit write as two halves, low half first; e.g. 0x00010203 becomes the bytes 03
// 02 01 00.
void Put32(Bytes& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Most significant byte first, the order PNG uses for chunk lengths, image sizes and checksums.
void Put32BigEndian(Bytes& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v >> 24));
    out.push_back(std::uint8_t((v >> 16) & 0xFF));
    out.push_back(std::uint8_t((v >> 8) & 0xFF));
    out.push_back(std::uint8_t(v & 0xFF));
}

// Appends byte by byte: GCC 12 warns falsely about vector::insert of a range at -O3.
void Append(Bytes& out, const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        out.push_back(data[i]);
    }
}

// Copies the characters up to the terminating zero but not the zero itself, so a tag such as
// "IHDR" takes exactly four bytes.
void PutText(Bytes& out, const char* text) {
    for (; *text != '\0'; ++text) {
        out.push_back(std::uint8_t(*text));
    }
}

// A PNG chunk is length, four-byte type, body, then a CRC. The length counts only the body, but
// the CRC covers type and body, which is why typeStart is taken before the type is written.
void PutPngChunk(Bytes& out, const char* type, const Bytes& body) {
    Put32BigEndian(out, std::uint32_t(body.size()));
    const std::size_t typeStart = out.size();
    PutText(out, type);
    Append(out, body.data(), body.size());
    Put32BigEndian(out, Crc32(out.data() + typeStart, out.size() - typeStart));
}

} // namespace

// Builds the byte table on every call from the reflected CRC-32 polynomial, then runs the
// table-driven loop with an all-ones start and a final inversion, the variant PNG chunks carry; an
// empty range gives 0.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

// a is one plus the byte sum and b the sum of the successive a values, both modulo 65521, packed b
// high and a low; an empty input gives 1. Reducing after every byte keeps both sums from
// overflowing.
std::uint32_t Adler32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::size_t i = 0; i < size; ++i) {
        a = (a + data[i]) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

Bytes EncodeBmp(int width, int height, const std::vector<Rgb8>& pixels) {
    // Three bytes per pixel, rounded up to a multiple of four: width 5 gives 15 + 3 = 18, masked
    // down to 16.
    const std::uint32_t rowSize = (std::uint32_t(width) * 3u + 3u) & ~3u;
    const std::uint32_t imageSize = rowSize * std::uint32_t(height);
    // The 14-byte file header plus the 40-byte info header; pixel data starts right after them.
    constexpr std::uint32_t headersSize = 14 + 40;
    Bytes out;
    out.reserve(headersSize + imageSize);
    PutText(out, "BM");
    Put32(out, headersSize + imageSize);
    Put32(out, 0); // reserved
    Put32(out, headersSize);
    Put32(out, 40);
    Put32(out, std::uint32_t(width));
    Put32(out, std::uint32_t(height)); // positive: rows stored bottom-up
    Put16(out, 1);                     // planes
    Put16(out, 24);
    Put32(out, 0); // no compression
    Put32(out, imageSize);
    Put32(out, 2835); // 72 dots per inch, in dots per metre
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    // The pixels arrive top-down, but a positive height makes readers expect the bottom row first,
    // so y runs from height - 1 down to 0.
    for (int y = height - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (int x = 0; x < width; ++x) {
            const Rgb8 p = pixels[std::size_t(y) * width + x];
            // BMP stores each pixel as blue, green, red.
            out.push_back(p.B);
            out.push_back(p.G);
            out.push_back(p.R);
        }
        // Pads the row with zero bytes up to rowSize.
        out.resize(rowStart + rowSize, 0);
    }
    return out;
}

// Each raw row is a filter byte 0 followed by four bytes per pixel, so raw holds height * (1 + 4 *
// width) bytes before it is wrapped.
Bytes EncodePng(int width, int height, const std::vector<Rgba8>& pixels) {
    Bytes out;
    constexpr std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Append(out, signature.data(), signature.size());

    Bytes header;
    Put32BigEndian(header, std::uint32_t(width));
    Put32BigEndian(header, std::uint32_t(height));
    header.push_back(8); // bits per channel
    header.push_back(6); // RGBA
    header.push_back(0); // deflate
    header.push_back(0); // adaptive filtering (we use filter 0 on every row)
    header.push_back(0); // not interlaced
    PutPngChunk(out, "IHDR", header);

    Bytes raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const Rgba8 p = pixels[std::size_t(y) * width + x];
            const std::array<std::uint8_t, 4> rgba{p.R, p.G, p.B, p.A};
            Append(raw, rgba.data(), rgba.size());
        }
    }
    // A zlib stream of stored blocks: no compression, nothing that could vary.
    Bytes zlib{0x78, 0x01};
    // A stored block holds at most 65535 bytes because its length field is 16 bits; e.g. a 128 by
    // 128 image's 65664 raw bytes take two blocks, of 65535 and 129.
    constexpr std::size_t maxBlock = 65535;
    std::size_t offset = 0;
    // A do-while, so an empty image still gets one final block of length zero.
    do {
        const std::size_t length = std::min(maxBlock, raw.size() - offset);
        const bool last = offset + length == raw.size();
        // Bit 0 of the block header marks the final block, and type bits 00 mean stored; the
        // length and its ones' complement follow, little-endian.
        zlib.push_back(last ? 1 : 0);
        Put16(zlib, std::uint32_t(length));
        Put16(zlib, std::uint32_t(~length & 0xFFFF));
        Append(zlib, raw.data() + offset, length);
        offset += length;
    } while (offset < raw.size());
    // The zlib trailer is the Adler-32 of the uncompressed bytes, written big-endian, unlike the
    // block lengths.
    Put32BigEndian(zlib, Adler32(raw.data(), raw.size()));
    PutPngChunk(out, "IDAT", zlib);
    PutPngChunk(out, "IEND", {});
    return out;
}

// A 44-byte header: the RIFF size counts everything after its first eight bytes (36 plus the
// data), then the 16-byte fmt chunk and the data chunk of two bytes per sample.
Bytes EncodeWav(int sampleRate, const std::vector<std::int16_t>& samples) {
    const std::uint32_t dataSize = std::uint32_t(samples.size() * 2);
    Bytes out;
    out.reserve(44 + dataSize);
    PutText(out, "RIFF");
    Put32(out, 36 + dataSize);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1); // plain PCM
    Put16(out, 1); // mono
    Put32(out, std::uint32_t(sampleRate));
    // Byte rate for one channel of two-byte samples; e.g. 22050 Hz gives 44100.
    Put32(out, std::uint32_t(sampleRate) * 2);
    Put16(out, 2);  // bytes per frame
    Put16(out, 16); // bits per sample
    PutText(out, "data");
    Put32(out, dataSize);
    for (const std::int16_t s : samples) {
        // The cast keeps the two's-complement bits, so a negative sample is written as its 16-bit
        // pattern.
        Put16(out, std::uint16_t(s));
    }
    return out;
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    file.close();
    // Checking after close catches a failure to open, write or flush, since any of them leaves the
    // stream failed.
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace art
