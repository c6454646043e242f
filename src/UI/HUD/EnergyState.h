#pragma once
// What the story energy counter shows besides the slider: the refill offer
// only when empty, the restore timer unless full.

enum class EnergyState { Full = 0, Partial = 1, Empty = 2, None = 3 };
