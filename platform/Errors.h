// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's failures: each is an exception carrying the message that the error box shows.
// The message is kept exactly as raised; the box adds the closing full stop itself.

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::string Message) : message_(std::move(Message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

private:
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

// Formats a message with one %s (or %d) placeholder, the way every error text of the game does.
std::string FormatMessage(const std::string& Pattern, const std::string& Argument);

// The error box's text for a failure's message: a full stop is added unless the message
// already ends in a character whose code is not above the full stop's.
std::string ErrorBoxText(const std::string& Message);
