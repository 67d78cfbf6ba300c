// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ScoreFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// The file of a folder with a "%" and a tab in its name, holding two entries.
const std::string TwoEntries = "Kryolana high scores 1\n"
                               "folder\t/home/anna/my%25levels%09two\n"
                               "entry\t1250\t3\t300\t2026-05-01\tAnna Nov\u00E1kov\u00E1\n"
                               "entry\t40\t1\t-20\t2025-12-31\tBob\n"
                               "check\t2\t78aa9f905bc739f4\n";

// Builds the ScoreFile that TwoEntries holds. In the text, the folder's '%' and tab appear as %25
// and %09.
ScoreFile TwoEntryFile() {
    ScoreFile file;
    file.Folder = "/home/anna/my%levels\ttwo";
    file.Table.Add({"Anna Nov\u00E1kov\u00E1", 1250, 3, 300, "2026-05-01"});
    file.Table.Add({"Bob", 40, 1, -20, "2025-12-31"});
    return file;
}

// The check line as the format defines it: 64-bit FNV-1a of every byte before it.
std::string Checked(const std::string& Body, std::size_t Entries) {
    // The 64-bit FNV-1a offset basis.
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char byte : Body) {
        // Each byte is XORed in, then multiplied by the FNV prime, wrapping modulo 2^64. The cast
        // makes bytes of 0x80 and above count as 128 to 255, not as negative values.
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3u;
    }
    char hex[17];
    // Sixteen zero-padded lowercase hex digits; the buffer's seventeenth byte holds the
    // terminating NUL.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    // The check line carries the entry count and the hash of every earlier line: header, folder
    // and entries.
    return Body + "check\t" + std::to_string(Entries) + "\t" + hex + "\n";
}

TEST(ScoreFileFormat, WritesTheDocumentedText) {
    EXPECT_EQ(FormatScoreFile(TwoEntryFile()), TwoEntries);
    // Even an empty table writes its header, its folder and a check line with a count of 0.
    ScoreFile empty;
    empty.Folder = "/usr/share/kryolana";
    EXPECT_EQ(FormatScoreFile(empty), "Kryolana high scores 1\nfolder\t/usr/share/kryolana\n"
                                      "check\t0\t0ac22246e0577402\n");
}

TEST(ScoreFileFormat, ReadsBackWhatItWrites) {
    const ScoreFileRead read = ParseScoreFile(TwoEntries);
    ASSERT_TRUE(read.File) << read.Damage.Composed();
    EXPECT_EQ(read.File->Folder, TwoEntryFile().Folder);
    EXPECT_EQ(read.File->Table.Entries(), TwoEntryFile().Table.Entries());

    ScoreFile full;
    // The length is given explicitly. The folder holds a 0x01 byte, DEL and a '%', all of which
    // must survive the round trip, together with a full table of ten.
    full.Folder = std::string("/\x01\x7f%", 4);
    for (std::int32_t i = 10; i >= 1; --i) {
        full.Table.Add({"n" + std::to_string(i), i, i, i, "2026-02-03"});
    }
    const ScoreFileRead again = ParseScoreFile(FormatScoreFile(full));
    ASSERT_TRUE(again.File) << again.Damage.Composed();
    EXPECT_EQ(again.File->Folder, full.Folder);
    EXPECT_EQ(again.File->Table.Entries(), full.Table.Entries());
}

TEST(ScoreFileDamage, AFileCutShortAnywhereIsDamaged) {
    // Tries every proper prefix, from 0 bytes up to one byte short, including prefixes that end
    // cleanly after a line. Each must fail and leave a damage text.
    for (std::size_t length = 0; length < TwoEntries.size(); ++length) {
        const ScoreFileRead read = ParseScoreFile(TwoEntries.substr(0, length));
        EXPECT_FALSE(read.File) << "cut to " << length << " bytes";
        EXPECT_FALSE(read.Damage.Template.empty());
    }
}

TEST(ScoreFileDamage, AnyChangedByteIsDamaged) {
    for (std::size_t at = 0; at < TwoEntries.size(); ++at) {
        std::string changed = TwoEntries;
        // Flips the lowest bit of each byte in turn. Appending a blank line or repeating the whole
        // file must also fail.
        changed[at] = static_cast<char>(changed[at] ^ 0x01);
        EXPECT_FALSE(ParseScoreFile(changed).File) << "byte " << at << " changed";
    }
    EXPECT_FALSE(ParseScoreFile(TwoEntries + "\n").File);
    EXPECT_FALSE(ParseScoreFile(TwoEntries + TwoEntries).File);
}

// A crafted case: entry lines plus the count written into the check line. The hash is computed to
// match, so only the content rules can reject the file.
struct CraftedCase {
    const char* what;
    std::string entries; // the entry lines, each with its line end
    std::size_t count;
};

class ScoreFileCrafted : public ::testing::TestWithParam<CraftedCase> {};

// A file whose check matches but that the game never writes is no table either.
TEST_P(ScoreFileCrafted, IsDamagedThoughItsCheckMatches) {
    const std::string body = "Kryolana high scores 1\nfolder\t/levels\n" + GetParam().entries;
    const ScoreFileRead read = ParseScoreFile(Checked(body, GetParam().count));
    EXPECT_FALSE(read.File) << GetParam().what;
}

// With its defaults the line is valid; each case changes the points, the name or the date.
std::string Line(const std::string& Points, const std::string& Name = "Ann",
                 const std::string& Date = "2026-01-01") {
    return "entry\t" + Points + "\t1\t300\t" + Date + "\t" + Name + "\n";
}

// Eleven lines in correct descending order, so only the count beyond the table's ten is wrong.
std::string ElevenEntries() {
    std::string lines;
    for (int points = 11; points >= 1; --points) {
        lines += Line(std::to_string(points));
    }
    return lines;
}

// Each case breaks one rule: descending order, at most ten entries, positive points, digits with
// no sign or leading zero, within 32 bits (2147483648 is one past the largest), a printable name
// with no trailing blank, a name of 1 to 40 characters, a valid date, exactly six fields, LF line
// ends, and a count equal to the lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreFileCrafted,
    ::testing::Values(
        CraftedCase{"out of order", Line("10") + Line("20"), 2},
        CraftedCase{"eleven entries", ElevenEntries(), 11}, CraftedCase{"no points", Line("0"), 1},
        CraftedCase{"a plus sign", Line("+5"), 1}, CraftedCase{"a leading zero", Line("05"), 1},
        CraftedCase{"past 32 bits", Line("2147483648"), 1},
        CraftedCase{"a control character in the name", Line("5", "A\x1b[2JB"), 1},
        CraftedCase{"a blank at the name's end", Line("5", "Ann "), 1},
        CraftedCase{"no name", Line("5", ""), 1},
        CraftedCase{"a name too long", Line("5", std::string(41, 'n')), 1},
        CraftedCase{"a bad date", Line("5", "Ann", "2026-13-01"), 1},
        CraftedCase{"a field too many", "entry\t5\t1\t300\t2026-01-01\tAnn\textra\n", 1},
        CraftedCase{"a line end of CR LF", "entry\t5\t1\t300\t2026-01-01\tAnn\r\n", 1},
        CraftedCase{"a count that does not match", Line("5"), 2}));

TEST(ScoreFileDamage, AnotherVersionOrAnEndlessFileIsNotRead) {
    std::string newer = TwoEntries;
    // The first " 1\n" is the header's version, so the file turns into version 2.
    newer.replace(newer.find(" 1\n"), 3, " 2\n");
    EXPECT_FALSE(ParseScoreFile(newer).File);
    EXPECT_TRUE(ParseScoreFile(newer).Newer);
    // Version 0, a non-digit, a leading zero or a missing number is damage, not a newer file.
    for (const char* const notNewer : {"Kryolana high scores 0\n", "Kryolana high scores x\n",
                                       "Kryolana high scores 02\n", "Kryolana high\n"}) {
        std::string text = TwoEntries;
        text.replace(0, text.find('\n') + 1, notNewer);
        EXPECT_FALSE(ParseScoreFile(text).Newer) << notNewer;
    }
    // One byte over MaxScoreFileSize is refused, and so is empty text.
    EXPECT_FALSE(ParseScoreFile(std::string(MaxScoreFileSize + 1, 'x')).File);
    EXPECT_FALSE(ParseScoreFile("").File);
}

TEST(ScoreFileDamage, TheDamageNamesItsLine) {
    const ScoreFileRead read = ParseScoreFile(
        Checked("Kryolana high scores 1\nfolder\t/levels\n" + Line("10") + Line("20"), 2));
    EXPECT_EQ(read.Damage.Composed(), "line 4: the entries are out of order or too many");
}

} // namespace
