/*
 * Fills the bubble with one of two title and description pairs and loads the selected animal's
 * portrait into it. Init comes first, since the portrait is found through the window it stores,
 * and it leaves the texts hidden until SetText picks a pair. The text and the portrait are updated
 * independently of each other.
 */
#include "UI/Screens/TrainingBase/TrainingBaseBubble.h"

#include "Static/Racing/AnimalData.h"
#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/RaceAnimals/UserRacingAnimal.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

namespace {

void BubbleShow(const engine::Handle<engine::Text>& text, bool shown)
{
    WindowLayout::SetActive(text ? &text->GetGameObject() : nullptr, shown);
}

} // namespace

void TrainingBaseBubble::Init(TrainingBaseWindow& window)
{
    trainingBaseWindow = &window;
    HideAllTexts();
}

void TrainingBaseBubble::HideAllTexts()
{
    for (const auto* text : {&titleBubbleField, &descBubbleField, &titleBubbleFieldVariant2, &descBubbleFieldVariant2}) {
        BubbleShow(*text, false);
    }
}

void TrainingBaseBubble::UpdateBubbleAnimal()
{
    const TrainingBaseWindow* window = trainingBaseWindow.Get();
    const std::shared_ptr<UserRacingAnimal> animal = window != nullptr ? window->SelectedAnimal() : nullptr;
    // With no window, animal, data or image, the portrait already shown stays as it is.
    if (animal != nullptr && animal->Data != nullptr && animalBubbleImage) {
        TrainingBaseWindow::LoadAnimal(animalBubbleImage.Get(), *animal->Data);
    }
}

void TrainingBaseBubble::SetText(BubbleTextType type, const std::string& text1, const std::string& text2)
{
    const bool unavailable = type == BubbleTextType::TEXT_TYPE_UNAVAILABLE;
    // Checked before anything is hidden, so an unknown type leaves the current texts on screen.
    if (!unavailable && type != BubbleTextType::TEXT_TYPE_DEFAULT) {
        return;
    }
    // Hiding all four keeps the pairs exclusive; otherwise a switch of type would show both at
    // once.
    HideAllTexts();
    const engine::Handle<engine::Text>& title = unavailable ? titleBubbleFieldVariant2 : titleBubbleField;
    const engine::Handle<engine::Text>& desc = unavailable ? descBubbleFieldVariant2 : descBubbleField;
    WindowLayout::SetText(title, text1);
    WindowLayout::SetText(desc, text2);
    BubbleShow(title, true);
    BubbleShow(desc, true);
}
