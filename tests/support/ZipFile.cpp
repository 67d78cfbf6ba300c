// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ZipFile.h"

#include <array>

namespace {

// The zip CRC-32 over reflected polynomial 0xEDB88320, starting from all ones and inverted at the
// end; the table is built once, on the first call.
std::uint32_t Crc32(const std::string& Bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char b : Bytes) {
        crc = table[(crc ^ static_cast<unsigned char>(b)) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

// Zip fields are little-endian; Put32 and Put64 build on Put16 low half first.
void Put16(std::string& Out, std::uint32_t Value) {
    Out += char(Value & 0xFF);
    Out += char((Value >> 8) & 0xFF);
}

void Put32(std::string& Out, std::uint32_t Value) {
    Put16(Out, Value & 0xFFFF);
    Put16(Out, Value >> 16);
}

void Put64(std::string& Out, std::uint64_t Value) {
    Put32(Out, std::uint32_t(Value & 0xFFFFFFFFu));
    Put32(Out, std::uint32_t(Value >> 32));
}

} // namespace

std::string ZipBytes(const std::vector<ZipEntry>& Entries) {
    std::string archive;
    std::string directory;
    for (const ZipEntry& entry : Entries) {
        // Where this entry's local header starts, recorded in its directory entry so readers can
        // find it.
        const auto offset = std::uint32_t(archive.size());
        const std::uint32_t crc = Crc32(entry.Data);
        // Size overrides only the unpacked size in both headers; the packed size and the CRC
        // always come from Data as given.
        const std::uint32_t size = entry.Size.value_or(std::uint32_t(entry.Data.size()));
        const auto packed = std::uint32_t(entry.Data.size());
        // The fields both headers share, from the version needed on.
        std::string common;
        // Both headers carry these fields in the same order from here to the extra-field length,
        // so one string serves both.
        Put16(common, 20);
        Put16(common, 0); // no flags
        Put16(common, entry.Method);
        Put16(common, 0);
        Put16(common, 0x21); // 1980-01-01
        Put32(common, crc);
        Put32(common, packed);
        Put32(common, size);
        Put16(common, std::uint32_t(entry.Name.size()));
        Put16(common, 0); // no extra field

        Put32(archive, 0x04034b50);
        // With no flags set, the data follows the name directly, with no data descriptor after it.
        archive += common + entry.Name + entry.Data;

        Put32(directory, 0x02014b50);
        // A high byte of 3 marks the maker as Unix, so readers take the top 16 bits of
        // ExternalAttributes as a file mode.
        Put16(directory, 0x0300 | 20); // made by Unix
        directory += common;
        Put16(directory, 0); // no comment
        Put16(directory, 0); // disk
        Put16(directory, 0); // internal attributes
        Put32(directory, entry.ExternalAttributes);
        Put32(directory, offset);
        directory += entry.Name;
    }
    // The central directory starts right after the last entry's data; both end records point here.
    const auto start = std::uint32_t(archive.size());
    archive += directory;
    // More entries than the end record counts: the Zip64 end record counts them.
    const bool many = Entries.size() > 0xFFFF;
    if (many) {
        const auto end64 = std::uint64_t(archive.size());
        Put32(archive, 0x06064b50);
        // 44 is the Zip64 record's size not counting its signature and this size field.
        Put64(archive, 44);
        Put16(archive, 0x0300 | 45);
        Put16(archive, 45);
        Put32(archive, 0);
        Put32(archive, 0);
        Put64(archive, Entries.size());
        Put64(archive, Entries.size());
        Put64(archive, directory.size());
        Put64(archive, start);
        // The locator points back at the Zip64 record and counts one disk.
        Put32(archive, 0x07064b50);
        Put32(archive, 0);
        Put64(archive, end64);
        Put32(archive, 1);
    }
    // 0xFFFF in the classic counts tells readers to take them from the Zip64 record.
    const std::uint32_t counted = many ? 0xFFFF : std::uint32_t(Entries.size());
    Put32(archive, 0x06054b50);
    // Disk numbers are 0 and the archive comment is empty.
    Put16(archive, 0);
    Put16(archive, 0);
    Put16(archive, counted);
    Put16(archive, counted);
    Put32(archive, std::uint32_t(directory.size()));
    Put32(archive, start);
    Put16(archive, 0);
    return archive;
}
