// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Zip archives written byte by byte, so that a test can make the ones no honest tool makes:
// names that climb out, links, sizes that lie.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ZipEntry {
    ZipEntry(std::string EntryName, std::string Stored, std::uint16_t PackedBy = 0)
        : Name(std::move(EntryName)), Data(std::move(Stored)), Method(PackedBy) {}

    std::string Name;
    std::string Data;         // as stored
    std::uint16_t Method = 0; // 0 stored, 8 deflated
    // What the directory says the entry unpacks to; the stored data's size when none.
    std::optional<std::uint32_t> Size;
    std::uint32_t ExternalAttributes = 0100644u << 16; // a plain file, made on Unix
};

// The archive holding Entries, each with its local header and its directory entry.
std::string ZipBytes(const std::vector<ZipEntry>& Entries);
