#pragma once
// Gives a toggle its on look by showing a dot only while it is on.

#include "UI/ControlElements/ToggleLook.h"

namespace engine {
class Image;
}

class ToggleSpriteSwapHide : public ToggleLook {
public:
    // Set on the template.
    engine::Handle<engine::Image> dot;

protected:
    void Apply(bool isOn) override;
};
