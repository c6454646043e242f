#pragma once
// One recognised swipe: its direction and its straight-line length in screen pixels.

class GestureEventArgs {
public:
    enum class SwipeDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

    SwipeDirection Direction = SwipeDirection::Up;
    float Distance = 0.0f;
};
