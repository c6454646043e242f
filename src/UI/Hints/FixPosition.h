#pragma once
// Which axes of a hint's pivot flip by the half of the screen its anchor is in.

enum class FixPosition {
    None = 0,
    Width = 1,
    Height = 2,
    WidthAndHeight = 3,
};

constexpr bool HasFlag(FixPosition value, FixPosition flag)
{
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}
