#pragma once
// A hand that taps endlessly over the map object a quest task points at.

#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Sequence.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
} // namespace engine

class TaskHelpPanel : public UiPanelBase {
public:
    static constexpr float DISTANCE_Y = -100.0f;
    static constexpr float SPEED_Y = 0.25f;
    static constexpr float SPEED_DEFORM = 0.125f;
    static constexpr float SPEED_DEFORM_2 = 0.075f;

    // Set on the template.
    engine::Handle<engine::Image> TheHand;

    using UiPanelBase::Init;
    engine::GameObject& Init(::MapObject* obj) override;
    void PlayAnimation();

protected:
    void OnDestroy() override;

private:
    engine::Sequence animation;
};
