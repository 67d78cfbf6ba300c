#include "StrToInt.h"

#include "Errors.h"

std::optional<std::int32_t> ParseNumber(std::string_view) {
    return std::nullopt;
}

std::int32_t StrToInt(const std::string& Text) {
    throw EConvertError(FormatMessage("'%s' is not a valid integer value", Text));
}
