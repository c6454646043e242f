#pragma once
// The reward screen of the fourth meta event: five reward cards side by side
// in a scroll, each drawn taken, target, ready to take or locked.

#include "User/Offers/Meta4State.h"

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class ScrollRect;
} // namespace engine
class BasicButton;
class Meta4Reward;

class Meta4RewardScroll : public engine::Component {
public:
    enum class Reward { Taken = 0, Target = 1, TakeIt = 2, Locked = 3 };

    static constexpr int REWARD_COUNT = 5;
    static constexpr float SCROLL_DURATION = 0.4f;
    static constexpr float SCROLL_STEP = 1.0f;
    static constexpr float SCROLL_LEFT_BUTTON_LIMIT = 0.15f;
    static constexpr float SCROLL_RIGHT_BUTTON_LIMIT = 0.85f;

    using Sprite = std::optional<engine::Sprite>;

    engine::Handle<engine::ScrollRect> scrollView;
    BasicButton* leftButton = nullptr;
    BasicButton* rightButton = nullptr;
    std::array<engine::Handle<Meta4Reward>, REWARD_COUNT> rewards;
    Sprite readyBack, readyMiddle, actualBack, actualMiddle, lockBack, lockMiddle;

    void Init(std::function<void()> onTakeRewardClick);
    // Throws std::out_of_range for a value outside the steps.
    void ShowState(Meta4State state);
    void Setup(const std::array<Reward, REWARD_COUNT>& states);
    void ScrollTo(int i);
    void LockButtons();
    void UnlockButtons();
    void SetButtonsEnable(float position);
    void OnLeftClick();
    void OnRightClick();

protected:
    void OnDestroy() override;

private:
    void TweenBy(float step);

    std::array<std::string, REWARD_COUNT> _rewardDesc;
    std::array<std::string, REWARD_COUNT> _rewardNames;
    std::string _takeText;
    std::function<void()> _onTakeRewardClick;
    engine::Tween _scrollTween;
    engine::CompositeDisposable _listeners;
};
