#pragma once
// The postman's reward: a present that opens by itself, after which the
// window closes, which lets its opener hand out the reward. Without the
// present's art the window still closes, so the opener is never kept waiting.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class RectTransform;
} // namespace engine
class AbstractAnimationController;
class WindowsController;

class EstatePostmanRewardWindow : public AbstractWindow {
public:
    static constexpr const char* REWARD_PRESENT_PATH = "estate/postman/present_boxes2_SkeletonData";
    static constexpr const char* PRESENT_OPEN_ANIM = "st_0";

    // Null when there is no window controller or the window is refused.
    static EstatePostmanRewardWindow* Of();
    static EstatePostmanRewardWindow* Of(WindowsController* windows);

    void Init();

    std::string ClassName() const override { return "EstatePostmanRewardWindow"; }

    engine::Handle<engine::RectTransform> _rewardPresentContainer;
    engine::Handle<AbstractAnimationController> _presentAnimation;

protected:
    void OnAwake() override;

private:
    engine::Promise<void> LoadRewardPresent();
    engine::Promise<void> PlayOpenPresentAnim();
};
