#pragma once
// The speed-up state of the training base: the running training's time left,
// finishing it at once for crystals ("raceanimforce", at most once in half a
// second) or cancelling it after a confirmation ("raceanimupgrcalcel").

#include "UI/Screens/TrainingBase/TrainingBaseAbstractState.h"

#include "engine/core/Disposable.h"

namespace engine {
class GameObject;
class Slider;
} // namespace engine
class ButtonText;
class ButtonTextIcon;
class TrainingBaseBubble;
class TrainingBaseClothes;

class TrainingBaseStateSpeedUp : public TrainingBaseAbstractState {
public:
    static constexpr float SPEED_UP_GUARD = 0.5f;

    engine::Handle<engine::Text> trainingSpeedUpTitleField;
    engine::Handle<engine::Text> trainingSpeedUpDescField;
    engine::Handle<engine::GameObject> trainingSpeedUpTimeBG;
    engine::Handle<engine::Text> trainingSpeedUpTimeField;
    // The share of the training time that has passed, 0 to 1.
    engine::Handle<engine::Slider> trainingSpeedUpTimeProgressBarMask;
    engine::Handle<TrainingBaseBubble> trainingBaseBubble;
    engine::Handle<ButtonTextIcon> buttonForceUpgradePrice;
    engine::Handle<ButtonText> buttonCancelUpgrade;
    engine::Handle<ButtonText> chooseButton;
    engine::Handle<TrainingBaseClothes> trainingBaseClothes;
    int prevForcePrice = 0;

    void Init(TrainingBaseWindow& window) override;
    void UpdateState() override;
    void DisableState() override;
    void TimeUpdate();
    void OnSpeedUpButton();
    void OnCancelButton();
    void CancelAction();
    bool SpeedUpWasClicked() const { return _speedUpWasClicked; }

protected:
    void OnDestroy() override;

private:
    void ShowParts(bool shown);
    void DrawTime();
    void DrawPrice(int price);

    bool _speedUpWasClicked = false;
    engine::Disposable _timer;
};
