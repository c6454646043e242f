#pragma once
// The training base's first-visit tutorial: three steps inside the window,
// each confirmed by one continue button, that hide parts of the window and
// show explanatory overlays. Its end is stored ("tutor2_animal_upgrader") so
// it runs once per player; a window closed in the middle leaves it unstored.

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class ButtonText;
class TrainingBaseBookmarks;
class TrainingBaseBubble;
class TrainingBaseClothes;
class TrainingBaseWindow;

class TrainingBaseTutor : public engine::Component {
public:
    engine::Handle<TrainingBaseWindow> trainingBaseWindow;
    engine::Handle<TrainingBaseBookmarks> trainingBaseBookmarks;
    engine::Handle<TrainingBaseBubble> trainingBaseBubble;
    engine::Handle<TrainingBaseClothes> trainingBaseClothes;

    // The window's parts the steps hide and show.
    engine::Handle<engine::GameObject> sportTabs;
    engine::Handle<engine::GameObject> bgImage1;
    engine::Handle<engine::GameObject> bgImage2;
    engine::Handle<engine::GameObject> bgImage3;
    engine::Handle<engine::GameObject> bubbleAnimalImage;
    engine::Handle<engine::GameObject> sportTitle;
    engine::Handle<engine::GameObject> trainButton;
    engine::Handle<engine::GameObject> sportBackground;
    engine::Handle<engine::GameObject> animalBox;
    engine::Handle<engine::GameObject> arrow;
    engine::Handle<engine::GameObject> fromValue;
    engine::Handle<engine::GameObject> toValue;
    engine::Handle<engine::GameObject> progressBarHolder;
    engine::Handle<engine::GameObject> priceContainer;
    engine::Handle<engine::GameObject> trainingTime;
    engine::Handle<engine::GameObject> animalPictureMask;

    // The tutorial's own parts.
    engine::Handle<ButtonText> continueButton;
    engine::Handle<engine::Image> tutorStepAnimalImage;
    engine::Handle<engine::Text> tutorStepTextField;
    engine::Handle<engine::GameObject> tutorStep1;
    engine::Handle<engine::GameObject> tutorStep2;
    engine::Handle<engine::Text> tutorStep2TextField;
    engine::Handle<engine::Text> tutorStep2CurrentBonusTextField;
    engine::Handle<engine::Text> tutorStep2MaxBonusTextField;
    engine::Handle<engine::Text> tutorStep2StartTrainingTextField;
    engine::Handle<engine::Text> tutorStep2SportTypeTextField;
    engine::Handle<engine::Text> tutorStep2SportTypeTextField2;
    engine::Handle<engine::GameObject> tutorStep3;

    // Resolved once, when the three steps have ended.
    engine::Promise<void> Init();
    engine::Promise<void> DrawTutorStep1();
    engine::Promise<void> DrawTutorStep2();
    engine::Promise<void> DrawTutorStep3();
    // The next click on the continue button resolves `step`.
    void ContinueButton(engine::Promise<void> step);
    // Stores the tutorial as seen and removes it.
    void EndOfTutor();

protected:
    void OnDestroy() override;

private:
    // The sport view's parts, without the bubble and the picture mask.
    std::vector<engine::GameObject*> SportParts() const;
    void ShowSportParts(bool shown) const;
    void ShowOtherBookmarks(bool shown) const;
    void ShowClothes(bool shown) const;
};
