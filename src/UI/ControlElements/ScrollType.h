#pragma once
// The axis a scroll aid works on.

enum class ScrollType {
    Horizontal = 0,
    Vertical = 1,
};
