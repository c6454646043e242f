#pragma once
// Gives a toggle its on look by showing a dot only while it is on.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Toggle;
} // namespace engine

class ToggleSpriteSwapHide : public engine::Component {
public:
    // Set on the template; the toggle of the same object otherwise.
    engine::Handle<engine::Toggle> toggle;
    engine::Handle<engine::Image> dot;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    void Apply(bool isOn);

    engine::Disposable _subscription;
};
