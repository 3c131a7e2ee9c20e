#pragma once
// The two music tracks of the pack, as tune data: the cheerful menu theme and the busier
// in-run theme. Both loop seamlessly. Class of static functions; the data is constant.
#include "tools/resgen/sound/Tune.h"

#include <vector>

namespace resgen {

class Tunes {
public:
    static const std::vector<Tune>& all();
};

} // namespace resgen
