#pragma once
// What an input script asks of the game it drives. Screen points and
// rectangles are in output pixels from the top left, as the script writes them.

#include "engine/core/Vector.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class IInputScriptView {
public:
    virtual ~IInputScriptView() = default;

    // The game has finished loading and shows a map.
    virtual bool IsMapShown() const = 0;
    // The centre of the cell through the shown map's camera; none without a map.
    virtual std::optional<Vector2> CellScreenPoint(Vector2 cell) const = 0;
    // The rectangle of the active UI element at the name path (its first name a
    // root object's); none when no such element is shown.
    virtual std::optional<Rect> UiElementScreenRect(std::string_view path) const = 0;
    // The text shown by the element at the path, or by the first text below it;
    // none when no such element is shown or it shows no text.
    virtual std::optional<std::string> UiElementText(std::string_view path) const = 0;
    // What a player would find wrong with the top window, each fault in
    // words; none when it is a window of that class and reads whole.
    virtual std::vector<std::string> WindowFaults(std::string_view className) const = 0;
};

} // namespace engine
