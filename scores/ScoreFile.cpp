// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ScoreFile.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace {

// The first line's text before its version number, so that a first line naming another version can
// be told apart from a file of some other kind.
constexpr std::string_view FormatName = "Kryolana high scores ";
constexpr int FormatVersion = 1;
// Exactly FormatName followed by FormatVersion; ParseScoreFile accepts no other first line.
constexpr std::string_view Header = "Kryolana high scores 1";
constexpr char Hex[] = "0123456789abcdef";
constexpr char UpperHex[] = "0123456789ABCDEF";

// Each byte is XORed into the hash, which is then multiplied by the 64-bit FNV prime, wrapping
// modulo 2^64; writer and reader must hash exactly the same bytes.
std::uint64_t Fnv1a(std::string_view Bytes) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char byte : Bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3u;
    }
    return hash;
}

// Always 16 lower-case digits, most significant first with leading zeros, filled from the right
// four bits at a time; zero gives sixteen zeros.
std::string HexOf(std::uint64_t Value) {
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, Value >>= 4) {
        text[static_cast<std::size_t>(i)] = Hex[Value & 0xF];
    }
    return text;
}

// Only bytes below 32, 127 and '%' are escaped, in upper-case hex, so a folder can never break a
// line or a field: "a%b" becomes "a%25b" and a tab becomes "%09". Bytes from 128 up pass
// unchanged.
std::string EscapeFolder(std::string_view Folder) {
    std::string text;
    for (const char c : Folder) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || byte == '%') {
            text += '%';
            text += UpperHex[byte >> 4];
            text += UpperHex[byte & 0xF];
        } else {
            text += c;
        }
    }
    return text;
}

// Only upper-case hex digits are accepted, as EscapeFolder writes them; anything else gives -1.
int HexDigit(char C) {
    if (C >= '0' && C <= '9') {
        return C - '0';
    }
    if (C >= 'A' && C <= 'F') {
        return C - 'A' + 10;
    }
    return -1;
}

// The folder back from its escaped text; none unless EscapeFolder wrote exactly that.
std::optional<std::string> UnescapeFolder(std::string_view Text) {
    // Refuses raw control bytes, a '%' without two upper-case hex digits after it, and any escape
    // of a byte that EscapeFolder writes plain, such as "%41", so that each folder has exactly one
    // written form.
    std::string folder;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(Text[i]);
        if (byte < 0x20 || byte == 0x7F) {
            return std::nullopt;
        }
        if (Text[i] != '%') {
            folder += Text[i];
            continue;
        }
        // With '%' at i, both digits at i + 1 and i + 2 must lie inside Text.
        if (i + 2 >= Text.size()) {
            return std::nullopt;
        }
        const int high = HexDigit(Text[i + 1]);
        const int low = HexDigit(Text[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        const auto decoded = static_cast<unsigned char>(high * 16 + low);
        if (decoded >= 0x20 && decoded != 0x7F && decoded != '%') {
            return std::nullopt; // written plain by the writer
        }
        folder += static_cast<char>(decoded);
        i += 2;
    }
    return folder;
}

// Every separator ends a part, so n separators give n + 1 parts and empty parts are kept: "a\t\tb"
// gives "a", "" and "b", and empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view Text, char Separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = Text.find(Separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(Text.substr(start));
            return parts;
        }
        parts.push_back(Text.substr(start, end - start));
        start = end + 1;
    }
}

// A decimal integer as std::to_chars writes it: no sign but "-", no blanks.
std::optional<std::int32_t> Integer(std::string_view Text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), value);
    // Converting back refuses what from_chars accepts but to_chars never writes, such as "007" or
    // "-0"; out-of-range values fail with an error, and trailing text leaves end short.
    if (Text.empty() || error != std::errc() || end != Text.data() + Text.size() ||
        std::to_string(value) != Text) {
        return std::nullopt;
    }
    return value;
}

// Words marked with GameWords("ScoreFile", "line %1: ..."), %1 being Line.
ScoreFileRead Damaged(std::size_t Line, const char* Words) {
    // Lines count from 1, and the number is the message's only argument.
    return {std::nullopt, GameText("ScoreFile", Words, {std::to_string(Line)})};
}

} // namespace

// The hash covers every byte from the header to the last entry's line end; the check line is
// appended only after the hash is taken, which ParseScoreFile mirrors when it hashes Text up to
// that line.
std::string FormatScoreFile(const ScoreFile& File) {
    std::string text(Header);
    text += "\nfolder\t" + EscapeFolder(File.Folder) + "\n";
    for (const ScoreEntry& entry : File.Table.Entries()) {
        text += "entry\t" + std::to_string(entry.Points) + "\t" + std::to_string(entry.Level) +
                "\t" + std::to_string(entry.Threshold) + "\t" + entry.Date + "\t" + entry.Name +
                "\n";
    }
    const std::string hash = HexOf(Fnv1a(text));
    text += "check\t" + std::to_string(File.Table.Entries().size()) + "\t" + hash + "\n";
    return text;
}

ScoreFileRead ParseScoreFile(std::string_view Text) {
    // Checked before anything else, so that no text longer than MaxScoreFileSize is split or
    // hashed.
    if (Text.size() > MaxScoreFileSize) {
        return {std::nullopt,
                GameText("ScoreFile", GameWords("ScoreFile", "the file is too long"), {})};
    }
    const std::vector<std::string_view> lines = Split(Text, '\n');
    // The text ends with a line end, so the last part is empty.
    const std::size_t count = lines.size() - 1;
    // Text that does not end in a line end: the last, unfinished line is the one reported.
    if (!lines.back().empty()) {
        return Damaged(lines.size(), GameWords("ScoreFile", "line %1: the file is cut short"));
    }
    if (count < 3) {
        return Damaged(count + 1, GameWords("ScoreFile", "line %1: the file is cut short"));
    }
    if (lines[0] != Header) {
        ScoreFileRead read =
            Damaged(1, GameWords("ScoreFile",
                                 "line %1: this is not a high-score file of a format known here"));
        // A first line such as "Kryolana high scores 2" marks a newer table; one ending "01" or
        // "1x" does not, since Integer refuses it.
        if (lines[0].starts_with(FormatName)) {
            const std::optional<std::int32_t> version = Integer(lines[0].substr(FormatName.size()));
            read.Newer = version && *version > FormatVersion;
        }
        return read;
    }
    ScoreFile file;
    const std::vector<std::string_view> folder = Split(lines[1], '\t');
    std::optional<std::string> folderName;
    if (folder.size() != 2 || folder[0] != "folder" || !(folderName = UnescapeFolder(folder[1]))) {
        return Damaged(2, GameWords("ScoreFile", "line %1: no folder of levels"));
    }
    file.Folder = *folderName;

    // Entry lines run from index 2 up to the one before the check line; with count 3 there are
    // none.
    const std::size_t last = count - 1; // the check line
    for (std::size_t i = 2; i < last; ++i) {
        const std::vector<std::string_view> fields = Split(lines[i], '\t');
        if (fields.size() != 6 || fields[0] != "entry") {
            return Damaged(i + 1, GameWords("ScoreFile", "line %1: not an entry"));
        }
        ScoreEntry entry;
        const std::optional<std::int32_t> points = Integer(fields[1]);
        const std::optional<std::int32_t> level = Integer(fields[2]);
        const std::optional<std::int32_t> threshold = Integer(fields[3]);
        if (!points || !level || !threshold) {
            return Damaged(i + 1, GameWords("ScoreFile", "line %1: a number is not valid"));
        }
        entry.Points = *points;
        entry.Level = *level;
        entry.Threshold = *threshold;
        entry.Date = std::string(fields[4]);
        entry.Name = std::string(fields[5]);
        if (!IsTableDate(entry.Date)) {
            return Damaged(i + 1, GameWords("ScoreFile", "line %1: the date is not valid"));
        }
        if (entry.Name.empty() || CleanName(entry.Name) != entry.Name) {
            return Damaged(i + 1, GameWords("ScoreFile", "line %1: the name is not valid"));
        }
        // Add returns the place the entry took, so the rows must land one after another. A row
        // with more points than the one above, with points of zero or below, or an eleventh row
        // makes that place differ or be none. Equal points keep file order, because a later equal
        // entry ranks below the earlier one.
        const std::size_t expected = i - 2;
        if (file.Table.Add(std::move(entry)) != expected) {
            return Damaged(
                i + 1, GameWords("ScoreFile", "line %1: the entries are out of order or too many"));
        }
    }

    const std::vector<std::string_view> check = Split(lines[last], '\t');
    if (check.size() != 3 || check[0] != "check") {
        return Damaged(last + 1, GameWords("ScoreFile", "line %1: the file is cut short"));
    }
    // The number of bytes before the check line, since Text ends with that line and its line end.
    const std::size_t checked = Text.size() - lines[last].size() - 1;
    // A count that is not a valid number gives none, which never equals the size.
    if (Integer(check[1]) != static_cast<std::int32_t>(file.Table.Entries().size())) {
        return Damaged(last + 1,
                       GameWords("ScoreFile", "line %1: the number of entries does not match"));
    }
    // The digits must match exactly, so upper-case hex is refused as well.
    if (check[2] != HexOf(Fnv1a(Text.substr(0, checked)))) {
        return Damaged(
            last + 1,
            GameWords("ScoreFile", "line %1: the check does not match: the file has been changed"));
    }
    return {std::move(file), {}};
}
