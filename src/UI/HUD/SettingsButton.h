#pragma once
// The settings button; its gear spins while the connection is bad.

#include "UI/ControlElements/BasicButton.h"

#include "engine/core/Sequence.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
} // namespace engine

class SettingsButton : public BasicButton {
public:
    static constexpr float SPIN_TIME = 1.5f;

    engine::Handle<engine::Image> gear;

    // Nothing while a spin runs.
    void StartGearAnimation();
    void StopGearAnimation();
    bool IsSpinning() const { return spinSequence.IsActive(); }

protected:
    void OnDestroy() override;

private:
    void SetGearRotation(float degrees);

    engine::Sequence spinSequence;
};
