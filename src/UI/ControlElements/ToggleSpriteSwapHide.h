#pragma once
// Gives a toggle its on look by showing a dot only while it is on.

#include "UI/ControlElements/ToggleLook.h"

#include "engine/core/Color.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

class ToggleSpriteSwapHide : public ToggleLook {
public:
    // Set on the template.
    engine::Handle<engine::Image> dot;

    // The look of a page dot made in code: a centred mark of `size` pixels
    // in `color` on the toggle's own node, shown while the toggle is on.
    static ToggleSpriteSwapHide& MakeOn(engine::GameObject& node, float size, engine::Color color);

protected:
    void Apply(bool isOn) override;
};
