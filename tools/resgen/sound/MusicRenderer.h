#pragma once
// Turns a Tune into one period of its loop: every note and drum hit is rendered by the
// instruments and mixed in at its beat, notes that ring past the end wrap round to the start,
// and a room ambience and a final level are applied. Repeating the result plays the tune
// without a seam. Class of static functions; the tune's seed makes the result repeatable.
#include "tools/resgen/sound/SampleBuffer.h"
#include "tools/resgen/sound/Tune.h"

#include <string>

namespace resgen {

class MusicRenderer {
public:
    // Fills loop with the tune. A notation error (an unknown note or chord, a pattern of the
    // wrong length, a melody that does not fill the bars) returns false with a message.
    static bool render(const Tune& tune, SampleBuffer& loop, std::string& error);
};

} // namespace resgen
