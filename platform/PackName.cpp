// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What names a pack and its entries, apart from reading packs: a build without libzip (the web
// page) still knows a pack when it sees one.

#include "platform/PackFile.h"

std::optional<std::string> PackEntryName(const std::string& Name) {
    if (Name.empty() || Name.front() == '/' || Name.front() == '\\' ||
        (Name.size() > 1 && Name[1] == ':')) {
        return std::nullopt;
    }
    std::string inside;
    std::size_t start = 0;
    while (start <= Name.size()) {
        std::size_t end = Name.find_first_of("/\\", start);
        if (end == std::string::npos) {
            end = Name.size();
        }
        const std::string part = Name.substr(start, end - start);
        if (part == "..") {
            return std::nullopt;
        }
        if (!part.empty() && part != ".") {
            inside += (inside.empty() ? "" : "/") + part;
        }
        start = end + 1;
    }
    if (inside.empty()) {
        return std::nullopt;
    }
    return inside;
}

bool IsPackName(const std::string& Path) {
    if (Path.size() <= PackExtension.size()) {
        return false;
    }
    std::string ending = Path.substr(Path.size() - PackExtension.size());
    for (char& c : ending) {
        c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
    return ending == PackExtension;
}
