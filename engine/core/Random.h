#pragma once
// The game's one source of chance. It starts from the device's entropy; a test
// that depends on what is drawn seeds it, so that its run is the same every time.
// Main thread only.

#include "engine/core/Vector.h"

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static std::mt19937& Generator();
    static void Seed(std::uint32_t seed);

    // Uniform in [0, 1).
    static float Unit();
    // Uniform in [from, to).
    static float Range(float from, float to);
    // Uniform in [0, count); 0 when count is not positive.
    static int Index(int count);

    // The draws below are computed here from the generator's raw words, never
    // through the standard library's distributions (whose results differ
    // between libraries): orders stored nowhere but rebuilt from a seed, such
    // as a puzzle's piece order, must come out the same on every device.
    // Uniform integer in [from, to); `from` when the range is empty.
    static int IntRange(int from, int to);
    // Uniform point inside the unit circle (its edge included).
    static Vector2 InsideUnitCircle();
};

} // namespace engine
