#pragma once
// One line of an input script, as the parser reads it and the player runs it.
// Points are screen pixels with the origin at the top left; cells are map
// cells; times are seconds of game time.

#include "engine/core/Vector.h"

#include <cstdint>
#include <string>

namespace engine {

enum class InputScriptCommandKind {
    WaitLoaded,
    Wait,
    WaitUi,
    WaitText,
    Tap,
    Press,
    Release,
    TapCell,
    // Taps a map object where the map draws it, however it has moved.
    TapObject,
    // Until a map object is in sight and has stopped moving.
    WaitObject,
    TapUi,
    // Taps a UI element, a while apart, until another comes in sight.
    TapUiUntil,
    Drag,
    DragCells,
    Pinch,
    // The mouse wheel turned at a point.
    Wheel,
    Key,
    // The application loses focus and pauses, as when the player switches to
    // another one, and comes back after the command's seconds.
    Background,
    Screenshot,
    CheckWindow,
    Quit,
};

struct InputScriptCommand {
    InputScriptCommandKind Kind = InputScriptCommandKind::Quit;
    // The script's line, counted from 1, and the command's word, for the player's errors.
    int Line = 0;
    std::string Name;
    // Where a pointer command starts: a screen point, or a cell for the cell commands.
    Vector2 From;
    // Where a drag ends, in the same space as From; for a pinch, the distance
    // between its two fingers at the start and at the end, in pixels; for a
    // wheel, its turn in y.
    Vector2 To;
    // How long a wait, a drag, a pinch or a stay in the background takes.
    double Seconds = 0;
    // A key command's key code and whether it is the platform's back key.
    std::int32_t KeyCode = 0;
    bool IsBack = false;
    // The UI name path, the map object's name, the key's name, the screenshot's file or the window's class.
    std::string Text;
    // The text a wait-text waits to see at the path; the path a tap-ui-until waits to see.
    std::string Shown;
};

} // namespace engine
