// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A build without libzip (the web page, the tests on other machines) plays folders of levels
// only: every pack is refused as one that cannot be played, and no pack is ever opened.

#include "platform/PackFile.h"

struct PackFile::Archive {};

PackFile::PackFile(std::string Path, std::unique_ptr<Archive> Zip)
    : path_(std::move(Path)), zip_(std::move(Zip)) {}

PackFile::~PackFile() = default;

std::shared_ptr<const PackFile> PackFile::Open(const std::string& /*Path*/) {
    throw EPackError("this game plays folders of levels, not packs");
}

std::vector<std::string> PackFile::Names() const {
    return {};
}

std::optional<std::string> PackFile::Find(const std::string& /*Name*/) const {
    return std::nullopt;
}

std::vector<std::uint8_t> PackFile::Read(const std::string& /*Entry*/,
                                         std::uint64_t /*Max*/) const {
    throw EReadError(StreamReadErrorText());
}

void WritePack(const std::string& /*Path*/,
               const std::vector<std::pair<std::string, std::string>>& /*Files*/) {
    throw EPackError("this game writes no packs");
}
