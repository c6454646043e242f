#pragma once
// A community the player belongs to, as far as the HUD reads it.

#include <cstdint>

struct Community {
    std::int64_t Id = 0;
    // The lowest player level the community takes.
    std::int32_t MinLevel = 0;
};
