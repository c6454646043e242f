#pragma once
// The sizes an element asks for, read from the layout components on it.

namespace engine {

class GameObject;
class RectTransform;

class LayoutUtility {
public:
    // Axis 0 is the width, 1 the height.
    static float GetMinSize(const RectTransform& rect, int axis);
    // Never below the minimum.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);

    // Whether a child is left out of its parent's layout.
    static bool IgnoresLayout(const GameObject& object);
};

} // namespace engine
