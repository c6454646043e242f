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
    // A map object as the shown map draws it.
    struct MapObjectSight {
        // Where a tap picks it: the middle of its largest touch shape.
        Vector2 TapPoint;
        // Where it stands: it has stopped moving while this stays put.
        Vector2 Position;
    };

    virtual ~IInputScriptView() = default;

    // The game has finished loading and shows a map.
    virtual bool IsMapShown() const = 0;
    // The centre of the cell through the shown map's camera; none without a map.
    virtual std::optional<Vector2> CellScreenPoint(Vector2 cell) const = 0;
    // The first object of the shown map with that name that takes taps and
    // whose tap point lies on the screen; none when no such object is in sight.
    virtual std::optional<MapObjectSight> MapObjectOnScreen(std::string_view name) const = 0;
    // The rectangle of the active UI element at the name path (its first name a
    // root object's); none when no such element is shown.
    virtual std::optional<Rect> UiElementScreenRect(std::string_view path) const = 0;
    // Where a tap reaches that element: a point of its shown part that nothing
    // in front of it covers, nearest its middle; none when it is not shown.
    virtual std::optional<Vector2> UiElementTapPoint(std::string_view path) const = 0;
    // The text shown by the element at the path, or by the first text below it;
    // none when no such element is shown or it shows no text.
    virtual std::optional<std::string> UiElementText(std::string_view path) const = 0;
    // What a player would find wrong with the top window, each fault in
    // words; none when it is a window of that class and reads whole.
    virtual std::vector<std::string> WindowFaults(std::string_view className) const = 0;
};

} // namespace engine
