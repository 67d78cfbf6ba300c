#include "BmpReader.h"

#include "Errors.h"

DecodedBmp DecodeBmp(std::span<const std::uint8_t> Bytes) {
    if (Bytes.empty()) {
        return {};
    }
    throw EInvalidGraphic("Bitmap image is not valid");
}
