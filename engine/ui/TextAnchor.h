#pragma once
// Where content sits inside a box: three rows (upper, middle, lower) of three
// columns (left, centre, right). Texts align by it and layout groups place
// their children by it.

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 for left, 0.5 for centre, 1 for right.
inline float HorizontalFactor(TextAnchor anchor)
{
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}

// 0 for upper, 0.5 for middle, 1 for lower.
inline float VerticalFactor(TextAnchor anchor)
{
    return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

} // namespace engine
