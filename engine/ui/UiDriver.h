#pragma once
// Presses widgets found by name path from a window's root ("Panel/btnOk"),
// without a screen: the pointer goes down and up through the current event
// system at the widget's centre, so whatever covers the widget takes the press
// and canvas groups apply as they would to a player.

#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class RectTransform;

class UiDriver {
public:
    // Throws std::invalid_argument when the path names nothing and
    // std::logic_error when there is no current event system. Returns whether
    // the press landed on the widget (or one of its children).
    static bool Click(GameObject& root, std::string_view path);
    // Presses at the widget's centre, moves by `offset` in `steps` even moves
    // and releases there.
    static bool Drag(GameObject& root, std::string_view path, Vector2 offset, int steps = 4);

    // The widget at the path.
    static GameObject& Find(GameObject& root, std::string_view path);
    template <typename T>
    static T& Find(GameObject& root, std::string_view path)
    {
        T* found = Find(root, path).GetComponent<T>();
        if (found == nullptr) {
            throw std::invalid_argument("UI widget '" + std::string(path) + "' lacks the component asked for");
        }
        return *found;
    }

    // The centre of the element's rectangle on screen.
    static Vector2 ScreenCentre(RectTransform& rect);
};

} // namespace engine
