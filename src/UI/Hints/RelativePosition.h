/*
 * Describes a side as a pair of enums, one per axis, with four constexpr factories that set one
 * axis and leave the other centred.
 */
#pragma once
// The side of its element on which a hint's anchor lies.

enum class RelativePositionX {
    Center = 0,
    Left = 1,
    Right = 2,
};

enum class RelativePositionY {
    Center = 0,
    Top = 1,
    Bottom = 2,
};

// The default is the centre on both axes. A corner has no factory but can be built directly from
// the two enums, such as Left with Top.
struct RelativePosition {
    RelativePositionX X = RelativePositionX::Center;
    RelativePositionY Y = RelativePositionY::Center;

    static constexpr RelativePosition Left() { return {RelativePositionX::Left, RelativePositionY::Center}; }
    static constexpr RelativePosition Right() { return {RelativePositionX::Right, RelativePositionY::Center}; }
    static constexpr RelativePosition Top() { return {RelativePositionX::Center, RelativePositionY::Top}; }
    static constexpr RelativePosition Bottom() { return {RelativePositionX::Center, RelativePositionY::Bottom}; }
};
