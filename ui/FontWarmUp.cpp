#include "FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

FontWarmUp::FontWarmUp() {
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration itself, a little later.
    }
}

void FontWarmUp::Wait() {
    if (reader_.joinable()) {
        reader_.join();
    }
}
