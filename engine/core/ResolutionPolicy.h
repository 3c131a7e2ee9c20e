// ResolutionPolicy: how the design canvas is fitted to the real window. EXACT_FIT stretches
// it to fill the window, with separate x and y scales.
#pragma once

namespace engine {

enum class ResolutionPolicy { EXACT_FIT };

} // namespace engine
