#pragma once
// Moved to tests/support/BmpFile.h; this name stays until every file includes that one.

#include "tests/support/BmpFile.h"
#include "tests/support/TempDir.h"

#include <cstdint>
#include <string>

inline void PutLE(std::string& Out, std::uint32_t Value, int Bytes) {
    for (int i = 0; i < Bytes; ++i) {
        Out.push_back(char((Value >> (8 * i)) & 0xFF));
    }
}
