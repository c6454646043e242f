#pragma once
// The face of a HUD button copied over a window that hides the HUD: its
// rectangle, picture and label at the same place on the screen, with no
// button behind it, so a flight or a pointer aimed at the HUD button still
// lands on something the player sees.

namespace engine {
class GameObject;
}

class HudButtonCopy {
public:
    // The copy, named as the source, under `parent`.
    static engine::GameObject& Make(engine::GameObject& source, engine::GameObject& parent);

private:
    static void CopyLabel(engine::GameObject& source, engine::GameObject& copy);
};
