#pragma once
// The sound effects of the pack, each synthesized from scratch: the two button clicks, the
// coin of a paid catch, the gem fanfare, the explosion, the miner's laugh, strain and
// grumble, and the shop's purchase chime. Every effect has its own seed, so each file comes
// out the same on every build. Class of static functions over a constant table.
#include "tools/resgen/sound/SampleBuffer.h"

#include <vector>

namespace resgen {

struct EffectRecipe {
    const char* fileName; // under "sounds/"
    SampleBuffer (*render)();
};

class SoundEffects {
public:
    static const std::vector<EffectRecipe>& all();
};

} // namespace resgen
