/*
 * Fills one family page of the incubator choice, with a slot for each of its two young ones.
 * Attach binds the nodes of a page copy; SetData then finds the boy and the girl in the static
 * data and hands each one found to DrawYoungOne, which derives its state from the player's
 * expedition. A start button does not begin the breeding itself: it calls the callback that came
 * with the page data, and the window behind it decides.
 */
#include "UI/Screens/Zoo/ZooIncubatorChoiceItemView.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Static/Zoo/ZooAnimalData.h"
#include "Static/Zoo/ZooAnimalType.h"
#include "Static/Zoo/ZooAnimalsData.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Zoo/ZooAviaryWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Expedition/UserExpedition.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace {

// The position here is the slot index in the view's arrays, so this order must match the Animal0
// and Animal1 nodes of the template.
constexpr std::string_view CHOICE_GENDERS[] = {ZooAnimalData::BOY, ZooAnimalData::GIRL};

void ChoicePicture(const engine::Handle<engine::Image>& image, const std::string& path)
{
    if (image.IsAlive()) {
        IconPlacer::LoadFromAssets(image.Get(), path).Done();
    }
}

// Goes from a component to its game object, which a null component does not have, so the check has
// to come before the call.
void ChoiceShow(const engine::Component* field, bool shown)
{
    WindowLayout::SetActive(field != nullptr ? &field->GetGameObject() : nullptr, shown);
}

} // namespace

// A missing young one's node leaves its handles empty and its Animal entry null, and the other
// slot is still bound.
void ZooIncubatorChoiceItemView::Attach(engine::GameObject& root)
{
    auto& view = root.AddComponent<ZooIncubatorChoiceItemView>();
    view.Title = WindowLayout::TextAt(root, "Title");
    for (std::size_t index = 0; index < view.Animal.size(); ++index) {
        engine::GameObject* young = WindowLayout::Node(root, "Animal" + std::to_string(index));
        view.Animal[index] = young;
        if (young == nullptr) {
            continue;
        }
        view.AnimalName[index] = WindowLayout::TextAt(*young, "AnimalName");
        view.AnimalBackImage[index] = WindowLayout::ImageAt(*young, "AnimalBackImage");
        view.AnimalImage[index] = WindowLayout::ImageAt(*young, "AnimalImage");
        view.AnimalStamp[index] = WindowLayout::ImageAt(*young, "AnimalStamp");
        view.Timer[index] = WindowLayout::Node(*young, "Timer");
        view.AnimalTimer[index] = WindowLayout::TextAt(*young, "AnimalTimer");
        view.AnimalTimerText[index] = WindowLayout::TextAt(*young, "AnimalTimerText");
        view.StartBtn[index] = WindowLayout::IconButtonAt(*young, "StartBtn");
        view.Desc[index] = WindowLayout::TextAt(*young, "Desc");
    }
}

void ZooIncubatorChoiceItemView::SetData(const std::shared_ptr<void>& data)
{
    Data = data;
    const auto page = std::static_pointer_cast<ChoicePage>(data);
    // Returning here leaves the page as the template drew it. The cast above checks no type, so
    // the data must be a ChoicePage.
    if (page == nullptr || page->zooType == nullptr) {
        return;
    }
    WindowLayout::SetText(Title, Game::Localize("island_animal_type_" + std::to_string(page->zooType->Id)));
    for (std::size_t index = 0; index < Animal.size(); ++index) {
        const auto animal = Game::Static != nullptr && Game::Static->ZooData != nullptr
            ? Game::Static->ZooData->getZooAnimalByTypeAndGender(*page->zooType, CHOICE_GENDERS[index])
            : nullptr;
        // A family without this young one shows only the other.
        WindowLayout::SetActive(Animal[index], animal != nullptr);
        if (animal != nullptr) {
            DrawYoungOne(index, animal, *page);
        }
    }
}

// Expects a non-null animal and a page with a family, both of which SetData has checked.
void ZooIncubatorChoiceItemView::DrawYoungOne(
    std::size_t index, const std::shared_ptr<ZooAnimalData>& young, const ChoicePage& page)
{
    const ZooAnimalData& animal = *young;
    const auto zoo = Game::User != nullptr ? Game::User->Expedition : nullptr;
    WindowLayout::SetText(AnimalName[index], Game::Localize("island_animal_" + std::to_string(animal.Id)));
    // An animal with no growth time set is shown with a time of zero.
    WindowLayout::SetText(AnimalTimer[index], TextFormatting::GetNumericTime(animal.ChildInitTime.value_or(0), true, true));
    WindowLayout::SetText(AnimalTimerText[index], Game::Localize("zoo_incubator_time_desc"));
    WindowLayout::SetText(Desc[index], Game::Localize("zoo_production_unavailable"));
    const bool owned = zoo != nullptr && zoo->Owns(animal.Id);
    // Owned, startable and unavailable exclude each other. An owned animal gets the stamp even if
    // canInitExpedition would allow it, one that can be bred gets the timer, and the rest get the
    // text. With no expedition state both flags are false, so the unavailable text shows.
    const bool startable = !owned && zoo != nullptr && zoo->canInitExpedition(animal.Id);
    ChoiceShow(AnimalStamp[index].Get(), owned);
    WindowLayout::SetActive(Timer[index], startable);
    ChoiceShow(Desc[index].Get(), !owned && !startable);
    if (owned) {
        ChoicePicture(AnimalStamp[index], STAMP_PATH);
    }
    // The animal in production now is recognised by id, and no price or click handler is set up
    // for it even if it counts as startable.
    const bool bredNow = zoo != nullptr && zoo->ProducibleZooAnimal != nullptr && zoo->ProducibleZooAnimal->Id == animal.Id;
    if (startable && !bredNow) {
        SetStartButton(index, young, page);
    }
    ChoicePicture(AnimalBackImage[index], std::string(ZooAnimalData::ANIMALS_BACK_PATH) + std::to_string(page.zooType->Id));
    // Passing false asks for the real picture whether or not the animal is owned, so the player
    // sees what can be bred; the book and its shadows work differently.
    ZooAviaryWindow::LoadAnimalPicture(AnimalImage[index].Get(), animal, false).Done();
}

void ZooIncubatorChoiceItemView::SetStartButton(
    std::size_t index, const std::shared_ptr<ZooAnimalData>& animal, const ChoicePage& page)
{
    ButtonTextIcon* button = StartBtn[index].Get();
    if (button == nullptr) {
        return;
    }
    const ItemCount& price = animal->ChildInitPrice;
    button->SetText(Game::Localize("get_start_for", {std::to_string(price.Count)}));
    // Game::Static is used without a check because the animal was found through it in SetData; a
    // new caller has to ensure the same.
    const auto item = Game::Static->Items != nullptr ? Game::Static->Items->Get(price.ItemId) : nullptr;
    if (item != nullptr && button->Icon() != nullptr) {
        IconPlacer::LoadItemImage(button->Icon(), *item).Done();
    }
    // Clearing first keeps a page that is filled again from starting the breeding twice on one
    // click.
    button->onClick().Clear();
    // The handler owns a copy of the callback and a share of the animal, so it does not depend on
    // the page reference after this method returns. The test matters because calling an empty
    // std::function throws.
    button->onClick().Subscribe([callback = page.onInitCallback, animal](engine::Unit) {
        if (callback) {
            callback(animal);
        }
    });
}
