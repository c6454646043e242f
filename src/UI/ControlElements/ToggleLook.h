#pragma once
// The base of a toggle's looks: follows the toggle (the set one or the one on
// the same object) and applies the look on each change and when enabled, but
// only while the look itself is enabled.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Toggle;
}

class ToggleLook : public engine::Component {
public:
    // Set on the template; the toggle of the same object otherwise.
    engine::Handle<engine::Toggle> toggle;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { _subscription.Dispose(); }

    virtual void Apply(bool isOn) = 0;

private:
    engine::Disposable _subscription;
};
