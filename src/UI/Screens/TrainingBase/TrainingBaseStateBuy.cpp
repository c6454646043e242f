/*
 * Shows an animal that is for sale and sends the purchase. UpdateState first hides both buttons,
 * then shows the free one or the priced one depending on the animal's price. Both lead to
 * OnBuyButton, which looks up the selected animal again, checks the player's means if there is a
 * price, and tells the window once the purchase has gone through. DisableState hides the buttons
 * and portrait again.
 */
#include "UI/Screens/TrainingBase/TrainingBaseStateBuy.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Racing/AnimalData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/TrainingBase/TrainingBaseBubble.h"
#include "UI/Screens/TrainingBase/TrainingBaseClothes.h"
#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/GameChecks.h"
#include "User/RaceAnimals/UserRacingAnimal.h"
#include "User/RaceAnimals/UserRacingAnimals.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <memory>
#include <string>

namespace {

engine::GameObject* BuyNodeOf(const engine::Component* component)
{
    return component != nullptr ? &component->GetGameObject() : nullptr;
}

// A price needs both an item and an amount: item 5 with count 0 is free, and so is item 0 with
// count 10.
bool BuyHasPrice(const AnimalData& data) { return data.Price.ItemId > 0 && data.Price.Count > 0; }

} // namespace

// Drops the clothes handle where animal skins are not to be shown, before the base class is
// initialised. The priced button gets its handler once here, while the free button's is renewed at
// each UpdateState.
void TrainingBaseStateBuy::Init(TrainingBaseWindow& window)
{
    if (Game::Checks == nullptr || !Game::Checks->IsNeedShowAnimalSkins()) {
        trainingBaseClothes = nullptr;
    }
    TrainingBaseAbstractState::Init(window);
    if (ButtonTextIcon* price = buyButtonPrice.Get()) {
        price->SetOnDoubleClick([this] { OnBuyButton(); });
    }
}

void TrainingBaseStateBuy::UpdateState()
{
    TrainingBaseWindow* window = trainingBaseWindow.Get();
    const std::shared_ptr<UserRacingAnimal> animal = window != nullptr ? window->SelectedAnimal() : nullptr;
    WindowLayout::SetActive(BuyNodeOf(animalToBuyImage.Get()), true);
    WindowLayout::SetActive(BuyNodeOf(sportTitleField.Get()), true);
    WindowLayout::SetActive(BuyNodeOf(buyDescField.Get()), true);
    WindowLayout::SetActive(BuyNodeOf(freeBuyButton.Get()), false);
    WindowLayout::SetActive(BuyNodeOf(buyButtonPrice.Get()), false);
    // Without an animal or its data both buttons stay hidden, so nothing can be bought from a
    // half-filled screen.
    if (animal == nullptr || animal->Data == nullptr) {
        return;
    }
    const AnimalData& data = *animal->Data;
    WindowLayout::SetText(sportTitleField, data.Nickname());
    if (TrainingBaseBubble* bubble = trainingBaseBubble.Get()) {
        bubble->SetText(TrainingBaseBubble::BubbleTextType::TEXT_TYPE_DEFAULT, Utils::Localize("tr_b_buy_bubble_1"),
            Utils::Localize("tr_b_buy_bubble_2"));
    }
    WindowLayout::SetText(buyDescField, Utils::Localize("tr_b_buy_desc"));
    if (ButtonText* free = freeBuyButton.Get()) {
        // UpdateState can run many times on the same button. Clearing first keeps one handler;
        // otherwise one tap would call OnBuyButton once for each earlier update.
        free->onClick().Clear();
        free->onClick().Subscribe([this](const engine::Unit&) { OnBuyButton(); });
    }
    WindowLayout::SetActive(trainingBaseClothes ? &trainingBaseClothes->GetGameObject() : nullptr, false);
    if (animalToBuyImage) {
        TrainingBaseWindow::LoadAnimal(animalToBuyImage.Get(), data);
    }
    // The free button is unlocked and labelled here, and the return keeps the priced button
    // hidden.
    if (!BuyHasPrice(data)) {
        if (ButtonText* free = freeBuyButton.Get()) {
            free->GetGameObject().SetActive(true);
            free->SetLock(false);
            free->SetText(Utils::Localize("free_btn"));
        }
        return;
    }
    if (ButtonTextIcon* price = buyButtonPrice.Get()) {
        price->GetGameObject().SetActive(true);
        TextFormatting::CheckAsianStringPrice(*price, data.Price, "buy_for");
        const std::shared_ptr<Item> item = data.Price.GetItem();
        const std::string icon = item != nullptr ? item->Icon() : std::string();
        // The icon is loaded only when its name differs from the last one, so repeated updates for
        // the same currency start no new load.
        if (item != nullptr && icon != _lastPriceIcon && price->Icon() != nullptr) {
            _lastPriceIcon = icon;
            // A currency without art still shows what the price is paid in.
            IconPlacer::LoadItemImage(price->Icon(), *item).Done();
        }
    }
}

void TrainingBaseStateBuy::DisableState()
{
    TrainingBaseAbstractState::DisableState();
    WindowLayout::SetActive(BuyNodeOf(animalToBuyImage.Get()), false);
    WindowLayout::SetActive(BuyNodeOf(freeBuyButton.Get()), false);
    WindowLayout::SetActive(BuyNodeOf(buyButtonPrice.Get()), false);
    WindowLayout::SetActive(BuyNodeOf(buyDescField.Get()), false);
    if (ButtonText* free = freeBuyButton.Get()) {
        free->onClick().Clear();
    }
}

// Works on the animal selected at the moment of the tap, not the one last drawn. An animal already
// bought is ignored.
void TrainingBaseStateBuy::OnBuyButton()
{
    TrainingBaseWindow* window = trainingBaseWindow.Get();
    const std::shared_ptr<UserRacingAnimal> animal = window != nullptr ? window->SelectedAnimal() : nullptr;
    UserRacingAnimals* animals = Game::User != nullptr ? Game::User->Animals.get() : nullptr;
    if (animal == nullptr || animal->Bought || animal->Data == nullptr || animals == nullptr) {
        return;
    }
    // For a free animal the first half is false and the check is skipped. For a priced one the
    // purchase stops if the check fails or no checks object exists.
    if (BuyHasPrice(*animal->Data)
        && (Game::Checks == nullptr || !Game::Checks->EnoughItems(&animal->Data->Price, 1, 0, true, false))) {
        return;
    }
    // The window may be closed before the purchase completes, so the callback holds a handle and
    // does nothing if the window is gone.
    engine::Handle<TrainingBaseWindow> host(window);
    animals->AnimalInit(*animal).Done([host] {
        if (TrainingBaseWindow* alive = host.Get()) {
            alive->OnBuyAnimalUpdateState();
        }
    });
}
