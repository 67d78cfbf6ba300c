// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/HighScoreTable.h"

#include <algorithm>
#include <string_view>

std::optional<std::size_t> HighScoreTable::PlaceFor(std::int32_t Points) const {
    if (Points <= 0) {
        return std::nullopt;
    }
    // Below every entry with as many points or more: ties go to the older entry.
    const auto below = std::find_if(entries_.begin(), entries_.end(),
                                    [Points](const ScoreEntry& E) { return E.Points < Points; });
    const auto place = static_cast<std::size_t>(below - entries_.begin());
    if (place >= TableSize) {
        return std::nullopt;
    }
    return place;
}

std::optional<std::size_t> HighScoreTable::Add(ScoreEntry Entry) {
    const std::optional<std::size_t> place = PlaceFor(Entry.Points);
    if (!place) {
        return std::nullopt;
    }
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(*place), std::move(Entry));
    if (entries_.size() > TableSize) {
        entries_.resize(TableSize);
    }
    return place;
}

bool EntersTable(GameBegun Begun, ThresholdKept Threshold, GameEnded Ended, std::int32_t Points,
                 const HighScoreTable& Table) {
    return Begun == GameBegun::WithNewGame && Threshold == ThresholdKept::Held &&
           Ended != GameEnded::Abandoned && Table.PlaceFor(Points).has_value();
}

namespace {

struct Character {
    char32_t Code;
    std::string_view Bytes;
};

// The next character of Text from At, moving At past it; none for a broken sequence, of
// which one byte is passed.
std::optional<Character> NextCharacter(std::string_view Text, std::size_t& At) {
    const auto byte = [&](std::size_t I) { return static_cast<unsigned char>(Text[I]); };
    const unsigned char lead = byte(At);
    std::size_t length = 1;
    char32_t code = lead;
    unsigned char low = 0x80; // the range the first continuation byte must lie in
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return Character{code, Text.substr(At++, 1)};
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing past U+10FFFF
    } else {
        ++At;
        return std::nullopt;
    }
    if (At + length > Text.size()) {
        ++At;
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(At + i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) {
            ++At;
            return std::nullopt;
        }
        code = (code << 6) | (next & 0x3F);
    }
    const Character character{code, Text.substr(At, length)};
    At += length;
    return character;
}

// Characters that control the terminal or the layout rather than show: C0 and C1 controls,
// line and paragraph separators, and the marks, embeddings and isolates of bidirectional text,
// which could turn a name around or spill its direction into the columns beside it.
bool IsControl(char32_t Code) {
    return Code < 0x20 || (Code >= 0x7F && Code <= 0x9F) || Code == 0x061C || Code == 0x200E ||
           Code == 0x200F || (Code >= 0x2028 && Code <= 0x202E) ||
           (Code >= 0x2066 && Code <= 0x2069);
}

bool IsBlank(char32_t Code) {
    return Code == 0x20 || Code == 0xA0 || (Code >= 0x2000 && Code <= 0x200B) || Code == 0x3000 ||
           Code == 0xFEFF;
}

} // namespace

std::string CleanName(const std::string& Name) {
    std::vector<Character> kept;
    for (std::size_t at = 0; at < Name.size();) {
        const std::optional<Character> character = NextCharacter(Name, at);
        if (character && !IsControl(character->Code)) {
            kept.push_back(*character);
        }
    }
    const auto blank = [](const Character& C) { return IsBlank(C.Code); };
    const auto first = std::find_if_not(kept.begin(), kept.end(), blank);
    kept.erase(kept.begin(), first);
    if (kept.size() > MaxNameLength) {
        kept.resize(MaxNameLength);
    }
    while (!kept.empty() && blank(kept.back())) {
        kept.pop_back();
    }
    std::string clean;
    for (const Character& character : kept) {
        clean += character.Bytes;
    }
    return clean;
}

bool IsTableDate(const std::string& Date) {
    if (Date.size() != 10 || Date[4] != '-' || Date[7] != '-') {
        return false;
    }
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (Date[i] < '0' || Date[i] > '9') {
            return false;
        }
    }
    const int month = (Date[5] - '0') * 10 + (Date[6] - '0');
    const int day = (Date[8] - '0') * 10 + (Date[9] - '0');
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}
