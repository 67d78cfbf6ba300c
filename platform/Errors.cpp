// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Errors.h"

std::string FormatMessage(const std::string& Pattern, const std::string& Argument) {
    for (const char* placeholder : {"%s", "%d"}) {
        if (auto at = Pattern.find(placeholder); at != std::string::npos) {
            return Pattern.substr(0, at) + Argument + Pattern.substr(at + 2);
        }
    }
    return Pattern;
}

std::string ErrorBoxText(const std::string& Message) {
    if (!Message.empty() && static_cast<unsigned char>(Message.back()) > '.') {
        return Message + ".";
    }
    return Message;
}
