// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's failures: each is an exception carrying the message that the error box shows.
// The message is kept exactly as raised; the box adds the closing full stop itself.

#include "platform/GameText.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

// The context in which the failures' words are translated.
inline constexpr const char* ErrorContext = "Errors";

// A failure's words, marked where they are written with GameWords("Errors", ...), with the
// fillings of their "%1", "%2" and so on.
inline GameText ErrorText(const char* Words, std::vector<std::string> Fillings = {}) {
    return GameText(ErrorContext, Words, std::move(Fillings));
}

// A file or an entry that ends, or fails, before the bytes it must hold.
inline GameText StreamReadErrorText() {
    return ErrorText(GameWords("Errors", "Stream read error"));
}

class Exception : public std::exception {
public:
    // A message of no words of the game's own (a system's text, say): shown as it is.
    explicit Exception(std::string Message) : text_(GameText::AsIs(std::move(Message))) {
        Compose();
    }
    explicit Exception(const char* Message) : Exception(std::string(Message)) {}
    // The game's words, which the error box shows in the player's language; Message() and
    // what() give them as written, filled in.
    explicit Exception(GameText Text) : text_(std::move(Text)) { Compose(); }
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }
    const GameText& Text() const noexcept { return text_; }

private:
    void Compose() { message_ = text_.Composed(); }

    GameText text_;
    std::string message_;
};

// A file that cannot be opened for reading.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// A stream that ends before the data that must be there.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

// A picture file that is not a bitmap we can read.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// A level file that cannot be opened or read, or that holds a malformed number.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// A value outside the range its target can hold.
class ERangeError : public Exception {
public:
    using Exception::Exception;
};

// A text that is not an integer.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The error box's text for a failure's message: a full stop is added unless the message
// already ends in a character whose code is not above the full stop's.
std::string ErrorBoxText(const std::string& Message);

// A failure's words as its box would end them, for quoting inside other words: with the full
// stop that ErrorBoxText adds to them as written, whatever language they are read in.
GameText ErrorBoxWords(GameText Words);
