// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Packs are read and written with libzip: it reads an archive's directory without reading its
// entries, finds an entry by name, reads one entry where it lies and checks it against its
// checksum, and writes archives too, all from one small, maintained Debian library.

#include "platform/PackFile.h"
#include "platform/FileLookup.h"
#include "platform/RegularFile.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// The message is copied into the string before zip_error_fini releases the error's storage.
std::string ZipErrorText(int Code) {
    zip_error_t error;
    zip_error_init_with_code(&error, Code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Reads Size bytes starting at At as a little-endian unsigned number, taking the last byte first
// and shifting each earlier one in below it: the bytes 0x34 0x12 with Size 2 give 0x1234. The
// caller must keep At + Size within Bytes.
std::uint64_t Little(const std::string& Bytes, std::size_t At, int Size) {
    std::uint64_t value = 0;
    for (int i = Size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(Bytes[At + std::size_t(i)]);
    }
    return value;
}

// The entries the archive's end record declares, read before the archive is opened: opening
// one reads its whole directory into memory, which a pack of millions of entries would fill.
// None when the end record is not where it should be; the opening then says why.
std::optional<std::uint64_t> DeclaredEntries(RegularFile& File) {
    // A file shorter than the largest possible tail is read whole. An empty file reads zero bytes,
    // finds no signature and gives nothing.
    const std::uint64_t size = File.Size();
    // The end record is 22 bytes and a comment of at most 65535 follows it.
    const std::uint64_t tail = std::min<std::uint64_t>(size, 22 + 65535);
    std::string bytes(tail, '\0');
    if (File.ReadAt(size - tail, bytes) != tail) {
        return std::nullopt;
    }
    // The last signature in the tail is taken, the one nearest the end. The record must also fit
    // whole before the end of what was read.
    const std::size_t end = bytes.rfind(std::string("PK\5\6", 4));
    if (end == std::string::npos || end + 22 > bytes.size()) {
        return std::nullopt;
    }
    // Offset 10 of the end record holds the total count of directory entries in 16 bits.
    const std::uint64_t counted = Little(bytes, end + 10, 2);
    // 0xFFFF means the real count is kept in the Zip64 record. Without the 20-byte Zip64 locator
    // just before the end record, 65535 is taken as the count.
    if (counted != 0xFFFF || end < 20 || bytes.compare(end - 20, 4, "PK\6\7") != 0) {
        return counted;
    }
    // The Zip64 end record, where its locator says, counts in 64 bits.
    const std::uint64_t at = Little(bytes, end - 20 + 8, 8);
    std::string record(56, '\0');
    // Offset 32 of the Zip64 end record is its 64-bit total entry count.
    if (at > size || File.ReadAt(at, record) != 56 || record.compare(0, 4, "PK\6\6") != 0) {
        return std::nullopt;
    }
    return Little(record, 32, 8);
}

// Rounds down to whole mebibytes: 1.5 MiB shows as "1 MB".
std::string Megabytes(std::uint64_t Bytes) {
    return std::to_string(Bytes >> 20) + " MB";
}

} // namespace

// Owns the open archive. zip_discard closes it without writing anything back, which a read-only
// archive never needs.
struct PackFile::Archive {
    zip_t* zip = nullptr;
    ~Archive() {
        if (zip != nullptr) {
            zip_discard(zip);
        }
    }
};

PackFile::PackFile(std::string Path, std::unique_ptr<Archive> Zip)
    : path_(std::move(Path)), zip_(std::move(Zip)) {}

PackFile::~PackFile() = default;

std::shared_ptr<const PackFile> PackFile::Open(const std::string& Path) {
    // Read from the one file opened, by descriptor, so that nothing put in its place meanwhile
    // (a named pipe) is read.
    RegularFile file(Path);
    // A name that is missing and one that is not a regular file are both reported as no such file.
    if (file.Error() == ENOENT || file.Error() == RegularFile::NotRegular) {
        throw EPackError(ErrorText(GameWords("Errors", "there is no such file")));
    }
    if (!file.IsOpen()) {
        throw EPackError(ErrorText(GameWords("Errors", "it cannot be read (%1)"),
                                   {std::generic_category().message(file.Error())}));
    }
    // The count is checked before libzip reads the directory. When the end record cannot be found,
    // opening goes on and libzip reports why it fails.
    if (const auto declared = DeclaredEntries(file); declared && *declared > MaxPackEntries) {
        throw EPackError(
            ErrorText(GameWords("Errors", "it holds %1 entries, more than the %2 a pack may hold"),
                      {std::to_string(*declared), std::to_string(MaxPackEntries)}));
    }
    int code = 0;
    auto archive = std::make_unique<Archive>();
    // The descriptor leaves RegularFile here, so from now on this code must close it if libzip
    // does not take it.
    const int descriptor = file.Release();
    // ZIP_CHECKCONS asks libzip to check the archive's consistency as it opens it.
    archive->zip = zip_fdopen(descriptor, ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (archive->zip == nullptr) {
        ::close(descriptor); // libzip takes it only when it opens the archive
        throw EPackError(ErrorText(GameWords("Errors", "it is not a pack that can be read (%1)"),
                                   {ZipErrorText(code)}));
    }
    // From here the shared_ptr holds the archive, so every throw below discards it.
    std::shared_ptr<PackFile> pack(new PackFile(Path, std::move(archive)));
    zip_t* zip = pack->zip_->zip;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    if (count == 0) {
        throw EPackError(ErrorText(GameWords("Errors", "it holds no files")));
    }
    // The count is checked again from the directory libzip read, since the declared count may
    // differ or may have been unreadable.
    if (count < 0 || std::uint64_t(count) > MaxPackEntries) {
        throw EPackError(
            ErrorText(GameWords("Errors", "it holds %1 entries, more than the %2 a pack may hold"),
                      {std::to_string(count), std::to_string(MaxPackEntries)}));
    }
    std::uint64_t total = 0;
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // Every entry needs its name, its size and its packed size known before it is checked.
        if (zip_stat_index(zip, i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE)) {
            throw EPackError(ErrorText(GameWords("Errors", "its entry %1 cannot be read"),
                                       {std::to_string(i + 1)}));
        }
        const std::string name = stat.name;
        // Folders are neither kept nor counted towards the totals.
        if (!name.empty() && (name.back() == '/')) {
            continue; // a folder: nothing to read
        }
        // An entry whose name PackEntryName would refuse or change is refused.
        const std::optional<std::string> inside = PackEntryName(name);
        if (!inside || *inside != name) {
            throw EPackError(
                ErrorText(GameWords("Errors", "its entry %1 is named outside the pack"), {name}));
        }
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // For entries made on Unix, the upper 16 bits of the external attributes hold the file
        // mode.
        if (zip_file_get_external_attributes(zip, i, 0, &system, &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK) {
            throw EPackError(ErrorText(
                GameWords("Errors", "its entry %1 is a link, which a pack may not hold"), {name}));
        }
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
            throw EPackError(ErrorText(GameWords("Errors", "its entry %1 is encrypted"), {name}));
        }
        if (stat.size > MaxPackEntryBytes) {
            throw EPackError(ErrorText(GameWords("Errors", "its entry %1 unpacks to more than %2"),
                                       {name, Megabytes(MaxPackEntryBytes)}));
        }
        // Only entries of at least RatioCheckedFrom bytes are checked. The ratio is an integer
        // quotient, so 1000 bytes packed into 9 gives 111. A nonzero size packed into zero bytes
        // is refused outright.
        if (stat.size >= RatioCheckedFrom &&
            (stat.comp_size == 0 || stat.size / stat.comp_size > MaxPackRatio)) {
            throw EPackError(ErrorText(GameWords("Errors", "its entry %1 unpacks to more than %2 "
                                                           "times its packed size, as a zip bomb "
                                                           "does"),
                                       {name, std::to_string(MaxPackRatio)}));
        }
        // The running total is checked after each entry, so Open stops at the first entry that
        // crosses the limit.
        total += stat.size;
        if (total > MaxPackBytes) {
            throw EPackError(ErrorText(GameWords("Errors", "its entries unpack to more than %1"),
                                       {Megabytes(MaxPackBytes)}));
        }
        pack->entries_[name] = Entry{i, stat.size};
    }
    for (const auto& [name, entry] : pack->entries_) {
        pack->folded_.try_emplace(Folded(name), name); // in byte order: the first stays
    }
    return pack;
}

std::vector<std::string> PackFile::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) {
        names.push_back(name);
    }
    return names;
}

// An exact entry name wins; otherwise the folded map gives the first case-blind match in byte
// order. A name that PackEntryName refuses finds nothing.
std::optional<std::string> PackFile::Find(const std::string& Name) const {
    const std::optional<std::string> inside = PackEntryName(Name);
    if (!inside) {
        return std::nullopt;
    }
    if (entries_.contains(*inside)) {
        return *inside;
    }
    const auto found = folded_.find(Folded(*inside));
    if (found == folded_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::vector<std::uint8_t> PackFile::Read(const std::string& Name, std::uint64_t Max) const {
    const auto entry = entries_.find(Name);
    if (entry == entries_.end()) {
        throw EReadError(StreamReadErrorText());
    }
    // Max is checked against the directory's size before anything is unpacked.
    if (entry->second.Size > Max) {
        throw EReadError(ErrorText(GameWords("Errors", "The pack's entry %1 is larger than %2"),
                                   {Name, Megabytes(Max)}));
    }
    zip_file_t* file = zip_fopen_index(zip_->zip, entry->second.Index, 0);
    if (file == nullptr) {
        throw EReadError(StreamReadErrorText());
    }
    // One byte more than the directory says: an entry that holds more is not the one packed.
    std::vector<std::uint8_t> bytes(entry->second.Size + 1);
    std::uint64_t got = 0;
    bool failed = false;
    // Reads until the buffer is full, libzip reports an error or the entry ends.
    while (got < bytes.size()) {
        const zip_int64_t read = zip_fread(file, bytes.data() + got, bytes.size() - got);
        if (read < 0) {
            failed = true;
            break;
        }
        if (read == 0) {
            break;
        }
        got += std::uint64_t(read);
    }
    zip_fclose(file);
    // An entry shorter than its directory size fails as well as a longer one.
    if (failed || got != entry->second.Size) {
        throw EReadError(StreamReadErrorText());
    }
    bytes.resize(got);
    return bytes;
}

void WritePack(const std::string& Path,
               const std::vector<std::pair<std::string, std::string>>& Files) {
    // The pack is written under a temporary name and renamed only once complete, so a failure
    // never leaves a half-written pack at Path.
    const std::string temporary = Path + ".part";
    std::error_code ignored;
    // A leftover from an earlier attempt is removed, because ZIP_EXCL refuses a file that already
    // exists.
    std::filesystem::remove(temporary, ignored);
    int code = 0;
    zip_t* zip = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_EXCL, &code);
    if (zip == nullptr) {
        throw EPackError(
            ErrorText(GameWords("Errors", "cannot write %1: %2"), {temporary, ZipErrorText(code)}));
    }
    // The text is built before zip_discard, because zip_strerror reads from the archive that
    // zip_discard frees.
    const auto fail = [&](const char* Words, const std::string& Name) {
        GameText text = ErrorText(Words, {Name, zip_strerror(zip)});
        zip_discard(zip);
        std::filesystem::remove(temporary, ignored);
        throw EPackError(std::move(text));
    };
    for (const auto& [name, bytes] : Files) {
        // The bytes stay in Files until the archive is closed.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        if (source == nullptr) {
            fail(GameWords("Errors", "cannot pack %1: %2"), name);
        }
        // Names are stored flagged as UTF-8. On failure the source still belongs to this code and
        // is freed here.
        const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            fail(GameWords("Errors", "cannot pack %1: %2"), name);
        }
        // Any failure to set deflate at level 9 is not checked.
        zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 9);
    }
    // zip_close is where the entries are actually compressed and written, reading the bytes from
    // Files.
    if (zip_close(zip) != 0) {
        fail(GameWords("Errors", "cannot write %1: %2"), temporary);
    }
    std::error_code moved;
    // The rename puts the pack at Path, replacing any file already there.
    std::filesystem::rename(temporary, Path, moved);
    if (moved) {
        std::filesystem::remove(temporary, ignored);
        throw EPackError(ErrorText(GameWords("Errors", "cannot put the pack in place at %1: %2"),
                                   {Path, moved.message()}));
    }
}
