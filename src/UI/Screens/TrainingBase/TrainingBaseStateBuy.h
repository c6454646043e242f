#pragma once
// The buy state of the training base: the animal's portrait, its name and the
// buy button ("raceaniminit"): free at one tap, or for its price at a second
// tap within the confirmation time.

#include "UI/Screens/TrainingBase/TrainingBaseAbstractState.h"

#include <string>

namespace engine {
class GameObject;
} // namespace engine
class ButtonText;
class ButtonTextIcon;
class TrainingBaseBubble;
class TrainingBaseClothes;

class TrainingBaseStateBuy : public TrainingBaseAbstractState {
public:
    engine::Handle<engine::Image> animalToBuyImage;
    engine::Handle<engine::Text> buyDescField;
    engine::Handle<ButtonText> freeBuyButton;
    engine::Handle<TrainingBaseBubble> trainingBaseBubble;
    engine::Handle<ButtonTextIcon> buyButtonPrice;
    engine::Handle<TrainingBaseClothes> trainingBaseClothes;

    void Init(TrainingBaseWindow& window) override;
    void UpdateState() override;
    void DisableState() override;
    void OnBuyButton();

private:
    std::string _lastPriceIcon;
};
