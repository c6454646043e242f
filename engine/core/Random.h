#pragma once
// The game's one source of chance. It starts from the device's entropy; a test
// that depends on what is drawn seeds it, so that its run is the same every time.
// Main thread only.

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
};

} // namespace engine
