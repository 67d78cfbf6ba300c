// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileLookup.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool SameIgnoringCase(const std::string& A, const std::string& B) {
    return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](unsigned char a, unsigned char b) {
        return (a >= 'A' && a <= 'Z' ? a + 32 : a) == (b >= 'A' && b <= 'Z' ? b + 32 : b);
    });
}

// The entry of Folder named like Part, exact match first, then the first case-blind match.
std::optional<std::string> FindEntry(const fs::path& Folder, const std::string& Part) {
    std::error_code error;
    if (fs::exists(Folder / Part, error)) {
        return Part;
    }
    std::vector<std::string> matches;
    for (fs::directory_iterator it(Folder.empty() ? fs::path(".") : Folder, error), end;
         !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (SameIgnoringCase(name, Part)) {
            matches.push_back(std::move(name));
        }
    }
    if (matches.empty()) {
        return std::nullopt;
    }
    return *std::min_element(matches.begin(), matches.end());
}

} // namespace

std::string ResolveFileName(const std::string& Name) {
    std::error_code error;
    if (Name.empty() || fs::exists(Name, error)) {
        return Name;
    }
    const fs::path path(Name);
    fs::path resolved = path.root_path();
    for (const fs::path& part : path.relative_path()) {
        const std::string text = part.string();
        if (text.empty() || text == "." || text == "..") {
            resolved /= part;
            continue;
        }
        auto found = FindEntry(resolved, text);
        if (!found) {
            return Name;
        }
        resolved /= *found;
    }
    return resolved.string();
}

bool FileExists(const std::string& Name) {
    std::error_code error;
    return !Name.empty() && fs::is_regular_file(ResolveFileName(Name), error);
}
