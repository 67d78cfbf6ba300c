// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/HighScoreTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// Builds an entry from a name and points; the remaining three fields always take the same values,
// so in these tests entries differ only in name and points.
ScoreEntry Entry(std::string Name, std::int32_t Points) {
    return {std::move(Name), Points, 2, 300, "2026-01-02"};
}

// Reduces the table to its names in table order, so that a single comparison checks a whole
// ordering.
std::vector<std::string> Names(const HighScoreTable& Table) {
    std::vector<std::string> names;
    for (const ScoreEntry& entry : Table.Entries()) {
        names.push_back(entry.Name);
    }
    return names;
}

// A full table: "p1000" down to "p100".
HighScoreTable FullTable() {
    HighScoreTable table;
    // Ten games from 1000 down to 100 in steps of 100, added best first. The tests rely on the
    // tenth entry holding exactly 100 points and on p200 being ninth.
    for (std::int32_t points = 1000; points >= 100; points -= 100) {
        table.Add(Entry("p" + std::to_string(points), points));
    }
    return table;
}

// One ordering case: the games in the order they ended, and the names expected from top to bottom;
// what also names the generated test.
struct OrderCase {
    const char* what;
    std::vector<std::pair<std::string, std::int32_t>> added; // in the order the games ended
    std::vector<std::string> expected;
};

class TableOrder : public ::testing::TestWithParam<OrderCase> {};

// Entries sort by points, best first, and equal points keep the order they arrived in. In the
// third case, a100, b200, c100, d200 become b, d (the 200s as they came), then a, c.
TEST_P(TableOrder, BestFirstAndTiesKeepTheOlderEntryAbove) {
    HighScoreTable table;
    for (const auto& [name, points] : GetParam().added) {
        table.Add(Entry(name, points));
    }
    EXPECT_EQ(Names(table), GetParam().expected);
}

// The last argument turns each case's description into its test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableOrder,
    ::testing::Values(OrderCase{"by points", {{"a", 100}, {"b", 300}, {"c", 200}}, {"b", "c", "a"}},
                      OrderCase{"all tied", {{"a", 200}, {"b", 200}, {"c", 200}}, {"a", "b", "c"}},
                      OrderCase{"tie below a better one",
                                {{"a", 100}, {"b", 200}, {"c", 100}, {"d", 200}},
                                {"b", "d", "a", "c"}}),
    [](const auto& Info) {
        std::string name = Info.param.what;
        // Test names may hold only letters, digits and underscores, so each space becomes an
        // underscore: "all tied" becomes all_tied.
        for (char& c : name) {
            c = c == ' ' ? '_' : c;
        }
        return name;
    });

// The table is full and its tenth entry has 100 points. A game of 100 only ties it, so it gets no
// place, and Add leaves the table as it was.
TEST(TableTenthPlace, EqualPointsMissAFullTableAndOneMoreTakesTheTenthPlace) {
    HighScoreTable table = FullTable();
    EXPECT_EQ(table.PlaceFor(100), std::nullopt);
    EXPECT_EQ(table.Add(Entry("late", 100)), std::nullopt);
    EXPECT_EQ(table.Entries().back().Name, "p100");

    // Places count from 0, so 9 is the tenth row. The 101-point game takes it, p100 drops out, and
    // p200 stays at index 8.
    EXPECT_EQ(table.Add(Entry("new", 101)), 9u);
    ASSERT_EQ(table.Entries().size(), TableSize);
    EXPECT_EQ(table.Entries().back().Name, "new");
    EXPECT_EQ(table.Entries()[8].Name, "p200");
}

TEST(TableTenthPlace, ABestGameGoesFirstAndPushesTheTenthOut) {
    HighScoreTable table = FullTable();
    // A 5000-point game takes place 0. The size stays at TableSize, so p100 leaves and p200
    // becomes the last entry.
    EXPECT_EQ(table.Add(Entry("best", 5000)), 0u);
    ASSERT_EQ(table.Entries().size(), TableSize);
    EXPECT_EQ(table.Entries().front().Name, "best");
    EXPECT_EQ(table.Entries().back().Name, "p200");
}

// Zero or negative points never earn a place, even when every row is free, while a single point
// earns place 0 in an empty table.
TEST(TableTenthPlace, NoPointsNeverEnterEvenAnEmptyTable) {
    HighScoreTable table;
    EXPECT_EQ(table.PlaceFor(0), std::nullopt);
    EXPECT_EQ(table.Add(Entry("nobody", -5)), std::nullopt);
    EXPECT_TRUE(table.Entries().empty());
    EXPECT_EQ(table.PlaceFor(1), 0u);
}

// One rule case: how the game began and ended, what happened to the threshold, the points, and
// whether the table is FullTable (tenth entry at 100) or empty. enters is the expected answer.
struct RuleCase {
    const char* what;
    GameBegun begun;
    GameEnded ended;
    ThresholdKept threshold;
    std::int32_t points;
    bool fullTable; // the tenth entry has 100 points
    bool enters;
};

class PracticeRule : public ::testing::TestWithParam<RuleCase> {};

// The case's description is streamed on failure, so the failing rule is named.
TEST_P(PracticeRule, OnlyANewGamePlayedOutWithPointsThatMakeTheTenCounts) {
    const RuleCase& rule = GetParam();
    const HighScoreTable table = rule.fullTable ? FullTable() : HighScoreTable{};
    EXPECT_EQ(EntersTable(rule.begun, rule.threshold, rule.ended, rule.points, table), rule.enters)
        << rule.what;
}

using B = GameBegun;
using E = GameEnded;
using T = ThresholdKept;
// In these cases only WithNewGame games that were not Abandoned, with the threshold Held and
// positive points, enter. A full table also needs more than the tenth's 100: 100 fails and 101
// enters.
INSTANTIATE_TEST_SUITE_P(
    Cases, PracticeRule,
    ::testing::Values(
        RuleCase{"last life lost", B::WithNewGame, E::LastLifeLost, T::Held, 50, false, true},
        RuleCase{"last level cleared", B::WithNewGame, E::LastLevelCleared, T::Held, 50, false,
                 true},
        RuleCase{"a chosen level is practice", B::WithChosenLevel, E::LastLevelCleared, T::Held,
                 5000, false, false},
        RuleCase{"chosen, lost", B::WithChosenLevel, E::LastLifeLost, T::Held, 5000, false, false},
        RuleCase{"left unfinished", B::WithNewGame, E::Abandoned, T::Held, 5000, false, false},
        RuleCase{"no points", B::WithNewGame, E::LastLifeLost, T::Held, 0, false, false},
        RuleCase{"points below zero", B::WithNewGame, E::LastLifeLost, T::Held, -7, false, false},
        RuleCase{"ties the tenth", B::WithNewGame, E::LastLifeLost, T::Held, 100, true, false},
        RuleCase{"the threshold changed", B::WithNewGame, E::LastLevelCleared, T::Changed, 5000,
                 false, false},
        RuleCase{"a threshold of 0 or below", B::WithNewGame, E::LastLifeLost, T::NotPositive, 5000,
                 false, false},
        RuleCase{"beats the tenth", B::WithNewGame, E::LastLevelCleared, T::Held, 101, true,
                 true}));

struct NameCase {
    std::string given;
    std::string kept;
};

class NameCleaning : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameCleaning, KeepsPrintableTextOfBoundedLength) {
    EXPECT_EQ(CleanName(GetParam().given), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameCleaning,
    ::testing::Values(
        NameCase{"Anna", "Anna"},
        NameCase{"  Anna Nov\u00E1kov\u00E1 \u00A0", "Anna Nov\u00E1kov\u00E1"},
        NameCase{"<b>Bold</b> & <img src=x>", "<b>Bold</b> & <img src=x>"}, // shown as text
        NameCase{"A\tB\nC\rD\x1b[31mE\x7f", "ABCD[31mE"},
        NameCase{"next\xC2\x85line", "nextline"},             // C1 control NEL
        NameCase{"\u202Eevil\u202C \u2066x\u2069", "evil x"}, // bidirectional overrides
        NameCase{"one\u2028two", "onetwo"},                   // line separator
        NameCase{"A\xFF"
                 "B\xC0\xAF"
                 "C\xED\xA0\x80"
                 "D",
                 "ABCD"},                                         // broken, overlong, surrogate
        NameCase{"Ann\xC3", "Ann"},                               // cut in a character
        NameCase{"\xF0\x9F\x90\xA7 Tux", "\xF0\x9F\x90\xA7 Tux"}, // four bytes kept whole
        NameCase{"   ", ""},
        NameCase{std::string(39, 'x') + "  y", std::string(39, 'x')}, // cut, then trimmed
        NameCase{[] {
                     // Fifty copies of a two-byte character make 100 bytes.
                     std::string name;
                     for (int i = 0; i < 50; ++i) {
                         name += "\u00E9";
                     }
                     return name;
                 }(),
                 [] {
                     // The expected forty copies are 80 bytes, which shows the limit of 40 counts
                     // characters, not bytes.
                     std::string name;
                     for (int i = 0; i < 40; ++i) {
                         name += "\u00E9";
                     }
                     return name;
                 }()}));

// Only four-digit year, two-digit month 01 to 12 and two-digit day up to 31, joined by hyphens
// with nothing after them, are accepted.
TEST(TableDate, OnlyAPlainCalendarDateReads) {
    EXPECT_TRUE(IsTableDate("2026-05-01"));
    EXPECT_TRUE(IsTableDate("1999-12-31"));
    for (const char* bad : {"", "2026-5-01", "2026-13-01", "2026-00-10", "2026-01-32", "2026/05/01",
                            "2026-05-01 ", "20260501xx", "abcd-ef-gh"}) {
        // The rejected text is streamed, so a failure shows which one slipped through.
        EXPECT_FALSE(IsTableDate(bad)) << bad;
    }
}

} // namespace
