#pragma once
// The train state of the training base: the animal's value now and at the next
// level of the selected sport, the training time and the item prices, and the
// train button ("raceanimupgr"); in choose mode the button that sends the
// animal to the race.

#include "UI/Screens/TrainingBase/TrainingBaseAbstractState.h"

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Template.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Slider;
} // namespace engine
class ButtonText;
class TrainingBaseBubble;
class TrainingBaseClothes;
class TrainingBaseItemPrice;

class TrainingBaseStateTrain : public TrainingBaseAbstractState {
public:
    static constexpr int PROGRESS_DIVIDER = 5;

    engine::Handle<ButtonText> trainButton;
    engine::Handle<engine::Text> trainingTimeField;
    engine::Handle<engine::Text> fromPercentField;
    engine::Handle<engine::Text> toPercentField;
    engine::Handle<engine::Text> trainingDescField;
    engine::Handle<engine::GameObject> arrow;
    engine::Handle<TrainingBaseBubble> trainingBaseBubble;
    engine::Handle<engine::Slider> maxProgressBar;
    engine::Handle<engine::Slider> currentProgressBar;
    engine::Handle<engine::RectTransform> itemPriceContainer;
    engine::Handle<ButtonText> chooseButton;
    engine::Handle<TrainingBaseClothes> trainingBaseClothes;
    std::optional<engine::Template> priceCellTemplate;
    std::vector<engine::Handle<TrainingBaseItemPrice>> trainingBaseItemPrices;
    engine::Disposable dropItemSubscribe;
    engine::Tween anim;

    void Init(TrainingBaseWindow& window) override;
    void UpdateState() override;
    void DisableState() override;
    void TimeUpdate();
    void OnTrainingButton();
    void OnChooseButton();

protected:
    void OnDestroy() override;

private:
    void HideAllPrices();
    void UpdateText();
    void UpdateProgress();
    void UpdatePrices();
    void UpdateVisable();
    void SendTraining();
    void ShowParts(bool shown);

    engine::Disposable _timer;
};
