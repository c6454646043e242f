/*
 * Fills the page that offers the next level of one property and starts the upgrade on a tap. Bind
 * finds the controls and wires the clicks, and must come before Init, which fills them for an
 * animal and its present level. Init also keeps both for OnUpgradeClick, which asks the user's
 * animals for the upgrade and then sends the window back to ShowProperties.
 */
#include "UI/Screens/Animals/AnimalPrepareContentView.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Racing/AnimalData.h"
#include "Static/Racing/AnimalLevel.h"
#include "Static/Racing/RacingType.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Animals/AnimalPropertyProgressView.h"
#include "UI/Screens/Animals/AnimalUpgraderWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/RaceAnimals/UserRacingAnimal.h"
#include "User/RaceAnimals/UserRacingAnimals.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

void AnimalPrepareContentView::Bind(AnimalUpgraderWindow& owner)
{
    window = &owner;
    engine::GameObject& root = GetGameObject();
    desc = WindowLayout::TextAt(root, "desc");
    nextValue = WindowLayout::TextAt(root, "nextValue");
    time = WindowLayout::TextAt(root, "time");
    if (engine::GameObject* bar = WindowLayout::Node(root, "progressView")) {
        auto* view = bar->GetComponent<AnimalPropertyProgressView>();
        // An existing component is reused, so binding again does not add a second one to the node.
        progressView = view != nullptr ? view : &bar->AddComponent<AnimalPropertyProgressView>();
        progressView->window = &owner;
    }
    btnBack = WindowLayout::ButtonAt(root, "btnBack");
    btnUpgrade = WindowLayout::IconButtonAt(root, "btnUpgrade");
    // Earlier subscriptions go first; otherwise a second Bind would make one tap act twice.
    _clicks.Clear();
    engine::Handle<AnimalUpgraderWindow> handle(&owner);
    if (ButtonText* back = btnBack.Get()) {
        back->SetText(Utils::Localize("back"));
        _clicks.Add(back->onClick().Subscribe([handle](const engine::Unit&) {
            if (AnimalUpgraderWindow* upgrader = handle.Get()) {
                upgrader->ShowProperties();
            }
        }));
    }
    if (ButtonTextIcon* upgrade = btnUpgrade.Get()) {
        engine::Handle<AnimalPrepareContentView> self(this);
        _clicks.Add(upgrade->onClick().Subscribe([self](const engine::Unit&) {
            if (AnimalPrepareContentView* page = self.Get()) {
                page->OnUpgradeClick();
            }
        }));
    }
}

void AnimalPrepareContentView::Init(const std::shared_ptr<UserRacingAnimal>& animal, const AnimalLevel& level)
{
    _animal = animal;
    // Kept as a plain pointer, not a copy: the level must outlive its use by this page.
    _level = &level;
    // From level 3 this looks up level 4. At the top there is none, and Init returns with the
    // texts and the bar left as they were.
    const AnimalLevel* next = level.Data != nullptr ? level.Data->GetLevelById(level.Level + 1) : nullptr;
    if (animal == nullptr || animal->Data == nullptr || next == nullptr) {
        return;
    }
    WindowLayout::SetText(desc, Utils::Localize("animal_upgrade_prepare_desc", {animal->Data->Nickname()}));
    WindowLayout::SetText(time, Utils::Localize("animal_upgrade_prepare_time", {TextFormatting::GetNumericTime(next->Time, true, true)}));
    WindowLayout::SetText(nextValue, "+" + std::to_string(next->Value) + "%");
    if (ButtonTextIcon* upgrade = btnUpgrade.Get()) {
        const ItemCount* price = next->Price();
        const std::shared_ptr<Item> item = price != nullptr ? price->GetItem() : nullptr;
        if (upgrade->Icon() != nullptr && item != nullptr) {
            IconPlacer::LoadItemImage(upgrade->Icon(), *item).Done();
        }
        upgrade->SetText(Utils::Localize("animal_get_start", {std::to_string(price != nullptr ? price->Count : 0)}));
    }
    if (AnimalPropertyProgressView* bar = progressView.Get()) {
        // The order matters. Init draws the bar up to the top level, so it is cleared and drawn
        // again up to the next one. With 10 segments, a next value of 40 and a present one of 30,
        // segments 0 to 3 become half lit, then 0 to 2 fully lit, which leaves segment 3 showing
        // the gain.
        bar->Init(animal, &level);
        bar->ResetValues();
        bar->SetMaxValue(next->Value);
        bar->SetCurrentValue(level.Value);
    }
}

void AnimalPrepareContentView::OnUpgradeClick()
{
    if (_animal == nullptr || _level == nullptr || _level->Data == nullptr || Game::User == nullptr || Game::User->Animals == nullptr) {
        return;
    }
    engine::Handle<AnimalUpgraderWindow> owner = window;
    // ShowProperties picks the page by the animal's state, so a started upgrade leads to the
    // countdown. On failure the prepare page stays.
    Game::User->Animals->AnimalUpgrade(*_animal, _level->Data->PropertyId)
        .Then([owner] {
            if (AnimalUpgraderWindow* upgrader = owner.Get()) {
                upgrader->ShowProperties();
            }
        })
        .Catch([](const std::exception_ptr&) {});
}
