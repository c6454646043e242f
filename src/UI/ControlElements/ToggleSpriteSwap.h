#pragma once
// Gives a toggle its on and off looks by swapping the sprite of a picture.

#include "UI/ControlElements/ToggleLook.h"

#include "engine/scene/Sprite.h"

#include <optional>

namespace engine {
class Image;
}

class ToggleSpriteSwap : public ToggleLook {
public:
    // Set on the template; the picture of the same object otherwise.
    engine::Handle<engine::Image> img;
    std::optional<engine::Sprite> spriteOn;
    std::optional<engine::Sprite> spriteOff;

protected:
    void Awake() override;
    void Apply(bool isOn) override;
};
