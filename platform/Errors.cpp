// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Errors.h"

std::string ErrorBoxText(const std::string& Message) {
    // Compared as unsigned, so UTF-8 bytes also count as above '.': "Stream read error" gains a
    // stop, while "Done!" or an empty message stays as it is.
    if (!Message.empty() && static_cast<unsigned char>(Message.back()) > '.') {
        return Message + ".";
    }
    return Message;
}

GameText ErrorBoxWords(GameText Words) {
    const std::string written = Words.Composed();
    // Decided on the words as written; otherwise they are wrapped in "%1." so that the stop stays
    // whatever language fills them in.
    if (ErrorBoxText(written) == written) {
        return Words;
    }
    return GameText::AsIs("%1.").With(std::move(Words));
}
