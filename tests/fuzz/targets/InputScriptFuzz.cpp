// Any bytes as an input script: the parser never crashes, a script it accepts keeps every
// time within a day and in order and every position on the canvas, and a refused one names a
// line and prints no raw control byte.
#include "FuzzSupport.h"

#include "host/InputScript.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using host::InputScript;
    const InputScript::Result read =
        InputScript::parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!read.error.empty()) {
        fuzz::require(read.events.empty(), "a refused script plays nothing");
        fuzz::require(read.error.rfind("line ", 0) == 0, "the error names its line");
        for (const char c : read.error) {
            fuzz::require(static_cast<unsigned char>(c) >= 0x20, "no raw control byte");
        }
        return 0;
    }
    double previous = 0.0;
    for (const host::ScriptEvent& event : read.events) {
        fuzz::require(event.seconds >= previous && event.seconds <= InputScript::MAX_SECONDS,
                      "times run forwards within a day");
        fuzz::require(event.x >= 0.0f && event.x <= InputScript::DESIGN_WIDTH && event.y >= 0.0f &&
                          event.y <= InputScript::DESIGN_HEIGHT,
                      "positions lie on the canvas");
        fuzz::require(event.touchId >= 0, "touch ids are not negative");
        previous = event.seconds;
    }
    return 0;
}
