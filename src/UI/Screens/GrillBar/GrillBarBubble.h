#pragma once
// The grill bar's speech bubble: what to do with the selected slot. Asks to
// choose one, counts a resting slot down, or names the reward of a slot that
// can be cooked now or once its missing input is bought.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
class VerticalLayoutGroup;
} // namespace engine
class UserGrillBar;

class GrillBarBubble : public engine::Component {
public:
    engine::Handle<engine::VerticalLayoutGroup> bubbleLayout;
    engine::Handle<engine::Text> bubbleDesc;
    engine::Handle<engine::Text> bubbleEnergyCount;
    engine::Handle<engine::Text> bubbleTimer;
    engine::Disposable timer;
    int index = 0;

    engine::GameObject* Timer() const;
    engine::GameObject* Energy() const;
    static UserGrillBar* GrillBar();
    bool IsOnCD() const;

    void UpdateVisual(int selectedSlotIndex);
    void SetChooseMode();
    void SetTimerMode();
    void SetRewardMode();
    void SetBuyResMode();
    void RunTimer();
    void OnTimer();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetParts(bool alignUpper, bool timerShown, bool energyShown, const char* descKey);
    void WriteReward();

    // What the reward is, beside its count.
    engine::Handle<engine::Image> _rewardIcon;
};
