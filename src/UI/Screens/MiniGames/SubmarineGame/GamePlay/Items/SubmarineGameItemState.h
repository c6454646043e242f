#pragma once
// Where a run item is in its life, from the pool to collected.

#include <cstdint>

enum class SubmarineGameItemState : std::int32_t {
    STATE_POOL = 0,
    STATE_NORMAL = 1,
    STATE_AFFECTED = 2,
    STATE_COLLECT_ANIM = 3,
    STATE_COLLECTED = 4,
    STATE_DESTROYED = 5,
};
