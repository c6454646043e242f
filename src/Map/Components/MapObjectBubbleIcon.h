#pragma once
// The jumping icon bubble that story objects hang over themselves: a tap on it
// counts as a tap on the object.

class BubbleIcon;
class MapObject;

class MapObjectBubbleIcon {
public:
    MapObjectBubbleIcon() = delete;

    static constexpr float HEIGHT = 0.9f;
    static constexpr float SCALE = 0.00236f;
    static constexpr float JUMP_HALF_TIME = 0.75f;
    static constexpr float JUMP_HEIGHT = 50.0f;

    // None when the bubble's template is missing.
    static BubbleIcon* Spawn(::MapObject& owner);
};
