/*
 * Shows an animal's properties as bars, together with the buttons to buy it or choose it. Bind
 * collects the bars and wires the clicks once per opening, while Init runs for each animal shown
 * and sets the bars, the price and which button is visible. A finished purchase goes through the
 * window's ShowProperties, which can call Init again with the new state.
 */
#include "UI/Screens/Animals/AnimalPropertiesContentView.h"

#include "Game.h"
#include "Static/Racing/AnimalData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Animals/AnimalPropertyProgressView.h"
#include "UI/Screens/Animals/AnimalUpgraderWindow.h"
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

#include <string>

void AnimalPropertiesContentView::Bind(AnimalUpgraderWindow& owner)
{
    window = &owner;
    engine::GameObject& root = GetGameObject();
    progresses.clear();
    // The bars must be numbered without gaps: with progress0, progress1 and progress3 the search
    // stops at 2 and the last one is not used.
    for (int index = 0;; ++index) {
        engine::GameObject* node = WindowLayout::Node(root, "progress" + std::to_string(index));
        if (node == nullptr) {
            break;
        }
        auto* view = node->GetComponent<AnimalPropertyProgressView>();
        progresses.emplace_back(view != nullptr ? view : &node->AddComponent<AnimalPropertyProgressView>());
        progresses.back()->window = &owner;
    }
    btnChoose = WindowLayout::ButtonAt(root, "btnChoose");
    btnBuy = WindowLayout::IconButtonAt(root, "btnBuy");
    // Clearing keeps a repeated Bind from leaving two handlers on one button.
    _clicks.Clear();
    engine::Handle<AnimalPropertiesContentView> self(this);
    if (ButtonTextIcon* buy = btnBuy.Get()) {
        _clicks.Add(buy->onClick().Subscribe([self](const engine::Unit&) {
            if (AnimalPropertiesContentView* page = self.Get()) {
                page->OnBuyClick();
            }
        }));
    }
    if (ButtonText* choose = btnChoose.Get()) {
        if (owner.ForChoose()) {
            choose->SetText(Utils::Localize("choose"));
            engine::Handle<AnimalUpgraderWindow> handle(&owner);
            _clicks.Add(choose->onClick().Subscribe([handle](const engine::Unit&) {
                if (AnimalUpgraderWindow* upgrader = handle.Get()) {
                    upgrader->OnChoose();
                }
            }));
        } else {
            // Outside choose mode the button gets no handler, and Init keeps it hidden by asking
            // the window for the mode again.
            choose->GetGameObject().SetActive(false);
        }
    }
}

void AnimalPropertiesContentView::Init(const std::shared_ptr<UserRacingAnimal>& animal)
{
    _animal = animal;
    if (animal == nullptr || animal->Data == nullptr) {
        return;
    }
    for (std::size_t index = 0; index < progresses.size(); ++index) {
        if (progresses[index]) {
            // Bars count from 0 but properties from 1, so progress0 shows property 1.
            progresses[index]->Init(animal, animal->GetProperty(static_cast<int>(index) + 1));
        }
    }
    if (ButtonTextIcon* buy = btnBuy.Get()) {
        const ItemCount& price = animal->Data->Price;
        // Both an item and a positive count are needed for a price; an item with a count of 0 is
        // offered as free.
        const bool hasPrice = price.ItemId != 0 && price.Count > 0;
        if (buy->Icon() != nullptr) {
            buy->Icon()->GetGameObject().SetActive(hasPrice);
        }
        if (hasPrice) {
            TextFormatting::CheckAsianStringPrice(*buy, price, "buy_for", true);
        } else {
            buy->SetText(Utils::Localize("get_for_free"));
        }
        // Set on each Init, since the same button serves bought and unbought animals in turn while
        // browsing.
        buy->GetGameObject().SetActive(!animal->Bought);
    }
    if (ButtonText* choose = btnChoose.Get()) {
        const AnimalUpgraderWindow* owner = window.Get();
        choose->GetGameObject().SetActive(animal->Bought && owner != nullptr && owner->ForChoose());
    }
}

void AnimalPropertiesContentView::OnBuyClick()
{
    if (_animal == nullptr || _animal->Data == nullptr || Game::User == nullptr || Game::User->Animals == nullptr) {
        return;
    }
    const ItemCount& price = _animal->Data->Price;
    const bool hasPrice = price.ItemId != 0 && price.Count > 0;
    // A free animal skips the check and so does not need Game::Checks. With a price, missing
    // checks count as not enough and nothing is bought.
    if (hasPrice && (Game::Checks == nullptr || !Game::Checks->EnoughItems(&price, 1, 0, true, false))) {
        return;
    }
    engine::Handle<AnimalUpgraderWindow> owner = window;
    // The purchase may finish after the window is gone, so the callback holds a handle to it and
    // redraws only if it still exists.
    Game::User->Animals->AnimalInit(*_animal).Then([owner] {
        if (AnimalUpgraderWindow* upgrader = owner.Get()) {
            upgrader->ShowProperties();
        }
    });
}
