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

int Random::IntRange(int from, int to)
{
    if (to <= from) {
        return from;
    }
    // mt19937 yields 32-bit words; rejecting the top partial block keeps every
    // value of the span equally likely.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(to) - from);
    const std::uint64_t words = std::uint64_t{1} << 32;
    const std::uint64_t limit = words - words % span;
    std::uint64_t word = 0;
    do {
        word = Generator()();
    } while (word >= limit);
    return static_cast<int>(static_cast<std::int64_t>(from) + static_cast<std::int64_t>(word % span));
}

namespace {

// [-1, 1) from the top 24 bits of a word: exact in a float.
float SignedUnit(std::uint32_t word) { return static_cast<float>(word >> 8) * (2.0f / 16777216.0f) - 1.0f; }

} // namespace

Vector2 Random::InsideUnitCircle()
{
    while (true) {
        const float x = SignedUnit(static_cast<std::uint32_t>(Generator()()));
        const float y = SignedUnit(static_cast<std::uint32_t>(Generator()()));
        if (x * x + y * y <= 1.0f) {
            return {x, y};
        }
    }
}

} // namespace engine
