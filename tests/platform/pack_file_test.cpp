// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Packs: read where they lie, names found as in a folder and never outside, and a pack that
// is hostile or damaged refused as a whole before anything in it is unpacked.

#include "platform/PackFile.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string Text(const std::vector<std::uint8_t>& Bytes) {
    return {Bytes.begin(), Bytes.end()};
}

// Why the pack with Bytes is refused; empty when it opens.
std::string Refusal(const TempDir& Folder, const std::string& Bytes) {
    // Each call writes over the same test.kryolana in Folder, so every case is opened on its own.
    try {
        PackFile::Open(Folder.Put("test.kryolana", Bytes));
        return {};
    } catch (const EPackError& error) {
        return error.Message();
    }
}

} // namespace

TEST(PackFile, FindsNamesAsAFolderDoesAndNeverOutside) {
    const TempDir folder{TempDir::Aside{}};
    const std::string path = (folder.Path() / "set.kryolana").string();
    WritePack(path, {{"level0.txt", "intro"},
                     {"Fish.BMP", "fish"},
                     {"pics/Seal.bmp", "seal"},
                     {"fish.bmp", "other fish"}});
    const auto pack = PackFile::Open(path);
    // Names come sorted by byte: Fish.BMP precedes fish.bmp because capital F (0x46) sorts before
    // small f (0x66), though the two differ only in letter case.
    EXPECT_EQ(pack->Names(),
              (std::vector<std::string>{"Fish.BMP", "fish.bmp", "level0.txt", "pics/Seal.bmp"}));
    struct Case {
        const char* name;
        std::optional<std::string> found;
    };
    // A leading ./ and backslashes are taken as in a folder path, but any .. is refused even
    // where, as in pics/../level0.txt, it would land back inside; an absolute or empty name finds
    // nothing.
    const Case cases[] = {
        {"level0.txt", "level0.txt"},       {"LEVEL0.TXT", "level0.txt"},
        {"./level0.txt", "level0.txt"},     {"fish.bmp", "fish.bmp"}, // the exact match first
        {"FISH.bmp", "Fish.BMP"}, // else the first in byte order
        {"PICS/seal.BMP", "pics/Seal.bmp"}, {"pics\\seal.bmp", "pics/Seal.bmp"},
        {"../level0.txt", std::nullopt},    {"pics/../level0.txt", std::nullopt},
        {"/level0.txt", std::nullopt},      {"", std::nullopt},
        {"level1.txt", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pack->Find(c.name), c.found) << c.name;
    }
    EXPECT_EQ(Text(pack->Read("pics/Seal.bmp", 100)), "seal");
    // A limit of 3, below the entry's 4 bytes, makes Read throw rather than return part of it.
    EXPECT_THROW(pack->Read("pics/Seal.bmp", 3), EReadError);
}

TEST(PackFile, RefusesAHostileOrDamagedPackWhole) {
    const TempDir folder{TempDir::Aside{}};
    const ZipEntry intro{"level0.txt", "intro"};
    const std::string good = ZipBytes({intro});
    // ASSERT, not EXPECT: if the plain pack were refused, every later refusal would prove nothing.
    ASSERT_EQ(Refusal(folder, good), "");
    ZipEntry link{"fish.bmp", "/etc/passwd"};
    // A zip entry's high 16 attribute bits carry its Unix mode; 0120777 marks a symbolic link, and
    // the entry's text is its target.
    link.ExternalAttributes = 0120777u << 16;
    ZipEntry huge{"back.bmp", "x"};
    // 200 << 20 declares 200 MiB unpacked for one byte of content, past the 64 MB limit.
    huge.Size = 200u << 20;
    // A megabyte and more from a few hundred bytes: what a zip bomb declares.
    ZipEntry bomb{"back.bmp", std::string(500, 'x'), 8};
    // 4 << 20 is 4,194,304 bytes, under 64 MB, so only the ratio can refuse it: even against 500
    // packed bytes it is about 8,389.
    bomb.Size = 4u << 20;
    struct Case {
        const char* what;
        std::string bytes;
        std::string refusal;
    };
    const Case cases[] = {
        {"a name that climbs out", ZipBytes({intro, {"../evil.txt", "x"}}),
         "its entry ../evil.txt is named outside the pack"},
        {"a name deeper that climbs out", ZipBytes({intro, {"a/../../evil.txt", "x"}}),
         "its entry a/../../evil.txt is named outside the pack"},
        {"an absolute name", ZipBytes({intro, {"/tmp/evil.txt", "x"}}),
         "its entry /tmp/evil.txt is named outside the pack"},
        {"a link", ZipBytes({intro, link}),
         "its entry fish.bmp is a link, which a pack may not hold"},
        {"an entry too large", ZipBytes({intro, huge}),
         "its entry back.bmp unpacks to more than 64 MB"},
        {"a zip bomb", ZipBytes({intro, bomb}),
         "its entry back.bmp unpacks to more than 1000 times its packed size, as a zip bomb "
         "does"},
        {"a file cut short", good.substr(0, good.size() / 2), ""},
        {"no zip at all", "level0.txt\n", ""},
        {"an empty file", "", ""},
    };
    for (const Case& c : cases) {
        const std::string refusal = Refusal(folder, c.bytes);
        // An empty expected refusal marks damage that may show either as an unreadable pack or as
        // one with no files, so either message passes.
        if (c.refusal.empty()) {
            EXPECT_TRUE(refusal.starts_with("it is not a pack that can be read") ||
                        refusal == "it holds no files")
                << c.what << ": " << refusal;
        } else {
            EXPECT_EQ(refusal, c.refusal) << c.what;
        }
    }
    // The hostile bytes written over test.kryolana leave nothing behind: the plain pack opens
    // again from the same path.
    EXPECT_EQ(Refusal(folder, ZipBytes({intro})), "");
    try {
        PackFile::Open((folder.Path() / "none.kryolana").string());
        ADD_FAILURE() << "opened a pack that is not there";
    } catch (const EPackError& error) {
        EXPECT_EQ(error.Message(), "there is no such file");
    }
}

TEST(PackFile, RefusesAPackOfAHundredThousandEntries) {
    const TempDir folder{TempDir::Aside{}};
    std::vector<ZipEntry> entries;
    for (int i = 0; i < 100000; ++i) {
        // Empty entries keep the pack small; the message gives the full count, not the 4096 limit.
        entries.emplace_back("f" + std::to_string(i), "");
    }
    const std::string path = folder.Put("many.kryolana", ZipBytes(entries));
    try {
        PackFile::Open(path);
        ADD_FAILURE() << "opened a pack of 100000 entries";
    } catch (const EPackError& error) {
        EXPECT_EQ(error.Message(), "it holds 100000 entries, more than the 4096 a pack may hold");
    }
}

TEST(PackFile, AnEntryDamagedInsideFailsItsReadOnly) {
    const TempDir folder{TempDir::Aside{}};
    const std::string path = (folder.Path() / "set.kryolana").string();
    WritePack(path, {{"level0.txt", "intro"}, {"fish.bmp", std::string(5000, 'f')}});
    // Spoil the middle of the packed picture: its checksum no longer matches.
    std::string bytes = *TempDir::Read(path);
    // The first fish.bmp in the bytes is in the local header, ahead of the central directory; the
    // two bytes before a local name give the extra-field length, little-endian.
    const std::size_t name = bytes.find("fish.bmp");
    const std::size_t extra = std::size_t(std::uint8_t(bytes[name - 2])) |
                              std::size_t(std::uint8_t(bytes[name - 1])) << 8;
    // Data begins past the 8-byte name and the extra field; 2 more lands inside the packed
    // picture, so no header is spoiled.
    const std::size_t at = name + 8 + extra + 2;
    bytes[at] = char(bytes[at] ^ 0x55);
    bytes[at + 1] = char(bytes[at + 1] ^ 0x55);
    folder.Put("set.kryolana", bytes);
    // Open still succeeds; only the spoiled entry's read fails.
    const auto pack = PackFile::Open(path);
    EXPECT_EQ(Text(pack->Read("level0.txt", 100)), "intro");
    EXPECT_THROW(pack->Read("fish.bmp", 10000), EReadError);
}

TEST(PackFile, IsNamedByItsExtension) {
    EXPECT_TRUE(IsPackName("set.kryolana"));
    // Letter case and leading folders do not matter, while a bare extension with no stem, as
    // below, is refused.
    EXPECT_TRUE(IsPackName("/a/b/Set.KRYOLANA"));
    EXPECT_FALSE(IsPackName(".kryolana"));
    EXPECT_FALSE(IsPackName("set.zip"));
    EXPECT_FALSE(IsPackName("levels"));
}
