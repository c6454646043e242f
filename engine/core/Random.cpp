#include "engine/core/Random.h"

namespace engine {

std::mt19937& Random::Generator()
{
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

float Random::Unit() { return Range(0.0f, 1.0f); }

float Random::Range(float from, float to) { return std::uniform_real_distribution<float>(from, to)(Generator()); }

int Random::Index(int count)
{
    if (count <= 0) {
        return 0;
    }
    return std::uniform_int_distribution<int>(0, count - 1)(Generator());
}

} // namespace engine
