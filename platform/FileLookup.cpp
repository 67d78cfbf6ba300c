// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileLookup.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <unordered_map>
#include <utility>

#include <sys/stat.h>

namespace fs = std::filesystem;

std::string Folded(std::string Name) {
    for (char& c : Name) {
        if (c >= 'A' && c <= 'Z') {
            c = char(c + ('a' - 'A'));
        }
    }
    return Name;
}

namespace {

// The names of one folder by their case-folded form, each the first in byte order.
struct Listing {
    FileStamp Stamp;
    std::unordered_map<std::string, std::string> Names;
};

std::optional<Listing> ReadListing(const fs::path& Folder, const FileStamp& Stamp) {
    Listing listing{Stamp, {}};
    std::error_code error;
    for (fs::directory_iterator it(Folder, error), end; it != end; it.increment(error)) {
        if (error) {
            return std::nullopt;
        }
        std::string name = it->path().filename().string();
        auto [place, added] = listing.Names.try_emplace(Folded(name), name);
        if (!added && name < place->second) {
            place->second = std::move(name);
        }
    }
    if (error) {
        return std::nullopt;
    }
    return listing;
}

// The listings read so far, by folder. A handful of folders is all a game reads from; a
// program that wanders through many starts afresh now and then.
class Listings {
public:
    // The entry of Folder whose name folds like Part's; nothing when there is none.
    std::optional<std::string> Find(const fs::path& Folder, const std::string& Part) {
        const std::optional<FileStamp> stamp = StampOf(Folder.string());
        if (!stamp) {
            return std::nullopt;
        }
        const std::lock_guard<std::mutex> lock(mutex_);
        const Key key{stamp->Device, stamp->Inode};
        auto held = listings_.find(key);
        if (held != listings_.end() && held->second.Stamp.Same(*stamp)) {
            const std::optional<std::string> found = Lookup(held->second, Part);
            // A listing read before the folder settled may lack what was added in the same
            // tick of the clock, or hold what went: it answers only for a name still there.
            if (held->second.Stamp.Settled || (found && Present(Folder / *found))) {
                return found;
            }
        }
        std::optional<Listing> listing = ReadListing(Folder, *stamp);
        if (!listing) {
            return std::nullopt;
        }
        if (listings_.size() >= MaxFolders) {
            listings_.clear();
        }
        listings_[key] = std::move(*listing);
        return Lookup(listings_[key], Part);
    }

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>; // device, inode
    static constexpr std::size_t MaxFolders = 16;

    static std::optional<std::string> Lookup(const Listing& Names, const std::string& Part) {
        const auto found = Names.Names.find(Folded(Part));
        if (found == Names.Names.end()) {
            return std::nullopt;
        }
        return found->second;
    }

    static bool Present(const fs::path& Path) {
        std::error_code error;
        return fs::exists(fs::symlink_status(Path, error));
    }

    std::mutex mutex_;
    std::map<Key, Listing> listings_;
};

Listings& FolderListings() {
    static Listings listings;
    return listings;
}

// The entry of Folder named like Part, exact match first, then the first case-blind match.
std::optional<std::string> FindEntry(const fs::path& Folder, const std::string& Part) {
    std::error_code error;
    if (fs::exists(Folder / Part, error)) {
        return Part;
    }
    return FolderListings().Find(Folder.empty() ? fs::path(".") : Folder, Part);
}

std::int64_t Nanoseconds(const timespec& Time) {
    return std::int64_t(Time.tv_sec) * 1'000'000'000 + Time.tv_nsec;
}

// Longer than the coarsest tick of the file systems the game meets (two seconds on FAT).
constexpr std::int64_t SettleTime = 3'000'000'000;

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

bool FileStamp::Same(const FileStamp& Other) const {
    return Device == Other.Device && Inode == Other.Inode && Size == Other.Size &&
           Modified == Other.Modified && Changed == Other.Changed;
}

std::optional<FileStamp> StampOf(const std::string& Path) {
    struct stat status {};
    if (Path.empty() || stat(Path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    FileStamp stamp;
    stamp.Device = status.st_dev;
    stamp.Inode = status.st_ino;
    stamp.Size = status.st_size;
    stamp.Modified = Nanoseconds(status.st_mtim);
    stamp.Changed = Nanoseconds(status.st_ctim);
    const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    stamp.Settled = now - std::max(stamp.Modified, stamp.Changed) >= SettleTime;
    return stamp;
}
