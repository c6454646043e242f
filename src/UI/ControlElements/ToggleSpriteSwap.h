#pragma once
// Gives a toggle its on and off looks by swapping the sprite of a picture.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <optional>

namespace engine {
class Image;
class Toggle;
} // namespace engine

class ToggleSpriteSwap : public engine::Component {
public:
    // Set on the template; the toggle and picture of the same object otherwise.
    engine::Handle<engine::Toggle> toggle;
    engine::Handle<engine::Image> img;
    std::optional<engine::Sprite> spriteOn;
    std::optional<engine::Sprite> spriteOff;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    void Apply(bool isOn);

    engine::Disposable _subscription;
};
