#include "FontWarmUp.h"

#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp() : reader_([] { FcInit(); }) {}

void FontWarmUp::Wait() {
    if (reader_.joinable()) {
        reader_.join();
    }
}
