/*
 * Follows a running training until it ends, is paid off or is cancelled. UpdateState draws the
 * time and price and subscribes to the window's timer; each tick then goes through TimeUpdate,
 * which refreshes both and reports to the window when no time is left. Speeding up and cancelling
 * send their request through the user's animals and tell the window only on success. The timer
 * subscription lasts until the state is disabled or destroyed.
 */
#include "UI/Screens/TrainingBase/TrainingBaseStateSpeedUp.h"

#include "Core/ButtonPrefab.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/Racing/AnimalLevel.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/InfoScreen.h"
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
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace {

engine::GameObject* SpeedUpNodeOf(const engine::Component* component)
{
    return component != nullptr ? &component->GetGameObject() : nullptr;
}

// The price depends on the time still left, so it is worked out anew for each tick and each tap.
// It is 0 when there is no animal or no current level.
int SpeedUpPrice(const TrainingBaseWindow& window)
{
    const std::shared_ptr<UserRacingAnimal> animal = window.SelectedAnimal();
    const AnimalLevel* level = window.CurrentAnimalLevel();
    return animal != nullptr && level != nullptr ? level->GetMoney2ForSpeedUp(animal->UpgradeTimeLeft()) : 0;
}

} // namespace

void TrainingBaseStateSpeedUp::Init(TrainingBaseWindow& window)
{
    if (Game::Checks == nullptr || !Game::Checks->IsNeedShowAnimalSkins()) {
        trainingBaseClothes = nullptr;
    }
    TrainingBaseAbstractState::Init(window);
    if (ButtonText* cancel = buttonCancelUpgrade.Get()) {
        // Subscribed here and not in UpdateState, which runs repeatedly and would add another
        // handler each time.
        cancel->onClick().Subscribe([this](const engine::Unit&) { OnCancelButton(); });
    }
    if (ButtonTextIcon* price = buttonForceUpgradePrice.Get()) {
        price->SetOnDoubleClick([this] { OnSpeedUpButton(); });
    }
}

// Switches the parts that are visible throughout this state. The choose button is left out because
// it appears only when the window was opened for choosing; UpdateState and DisableState handle it
// themselves.
void TrainingBaseStateSpeedUp::ShowParts(bool shown)
{
    for (engine::GameObject* node : {SpeedUpNodeOf(trainingSpeedUpTitleField.Get()),
             SpeedUpNodeOf(trainingSpeedUpDescField.Get()), SpeedUpNodeOf(trainingSpeedUpTimeField.Get()),
             trainingSpeedUpTimeBG.Get(), SpeedUpNodeOf(buttonForceUpgradePrice.Get()),
             SpeedUpNodeOf(buttonCancelUpgrade.Get()), SpeedUpNodeOf(trainingSpeedUpTimeProgressBarMask.Get())}) {
        WindowLayout::SetActive(node, shown);
    }
}

void TrainingBaseStateSpeedUp::UpdateState()
{
    TrainingBaseAbstractState::UpdateState();
    ShowParts(true);
    WindowLayout::SetActive(SpeedUpNodeOf(chooseButton.Get()), false);
    WindowLayout::SetText(trainingSpeedUpTitleField, Utils::Localize("tr_b_tr_desc_1"));
    WindowLayout::SetText(trainingSpeedUpDescField, Utils::Localize("tr_b_tr_desc_2"));
    if (ButtonText* cancel = buttonCancelUpgrade.Get()) {
        cancel->SetText(Utils::Localize("hint_btn_cancel"));
    }
    DrawTime();
    TrainingBaseWindow* window = trainingBaseWindow.Get();
    // Remembers the price being drawn so that TimeUpdate redraws the button only when the figure
    // changes.
    prevForcePrice = window != nullptr ? SpeedUpPrice(*window) : 0;
    DrawPrice(prevForcePrice);
    if (window != nullptr && window->ForChoose) {
        if (ButtonText* choose = chooseButton.Get()) {
            choose->SetText(Utils::Localize("choose"));
            choose->GetGameObject().SetActive(true);
            // An animal in training cannot be chosen.
            choose->SetLock(true);
        }
    }
    if (TrainingBaseClothes* clothes = trainingBaseClothes.Get()) {
        clothes->GetGameObject().SetActive(true);
        clothes->UpdateClothesContainer();
    }
    // The old subscription goes before a new one is made, so repeated updates leave a single one
    // and none survives if the window is gone.
    _timer.Dispose();
    if (window != nullptr) {
        _timer = window->OnTimerUpdate.Subscribe([this] { TimeUpdate(); });
    }
    if (TrainingBaseBubble* bubble = trainingBaseBubble.Get()) {
        bubble->SetText(TrainingBaseBubble::BubbleTextType::TEXT_TYPE_UNAVAILABLE, Utils::Localize("tr_b_tr_desc_1"),
            Utils::Localize("tr_b_tr_desc_2"));
    }
}

// The slider shows the share of time passed: with a level time of 600 and 150 left, (600 - 150) /
// 600 gives 0.75. A level time of 0 leaves the slider alone, which also avoids dividing by zero.
void TrainingBaseStateSpeedUp::DrawTime()
{
    TrainingBaseWindow* window = trainingBaseWindow.Get();
    const std::shared_ptr<UserRacingAnimal> animal = window != nullptr ? window->SelectedAnimal() : nullptr;
    const AnimalLevel* level = window != nullptr ? window->CurrentAnimalLevel() : nullptr;
    const std::int64_t left = animal != nullptr ? animal->UpgradeTimeLeft() : 0;
    WindowLayout::SetText(trainingSpeedUpTimeField, TextFormatting::GetNumericTime(left));
    if (engine::Slider* passed = trainingSpeedUpTimeProgressBarMask.Get(); passed != nullptr && level != nullptr && level->Time > 0) {
        passed->SetValue(static_cast<float>(level->Time - left) / static_cast<float>(level->Time));
    }
}

void TrainingBaseStateSpeedUp::DrawPrice(int price)
{
    ButtonTextIcon* button = buttonForceUpgradePrice.Get();
    const std::shared_ptr<Item> crystals = Game::Static != nullptr && Game::Static->Items != nullptr
        ? Game::Static->Items->Money2()
        : nullptr;
    // Without the button or the crystal item the price is not drawn.
    if (button != nullptr && crystals != nullptr) {
        TextFormatting::CheckAsianStringPrice(*button, ItemCount(crystals, price));
    }
}

// Runs on each tick of the window's timer.
void TrainingBaseStateSpeedUp::TimeUpdate()
{
    TrainingBaseWindow* window = trainingBaseWindow.Get();
    if (window == nullptr) {
        return;
    }
    const int price = SpeedUpPrice(*window);
    if (price != prevForcePrice) {
        prevForcePrice = price;
        DrawPrice(price);
    }
    DrawTime();
    const std::shared_ptr<UserRacingAnimal> animal = window->SelectedAnimal();
    // The end of the training is handled last, after price and time have been drawn, because the
    // window may leave this state in response. It takes the same window method as a confirmed
    // cancellation.
    if (animal != nullptr && animal->UpgradeTimeLeft() == 0) {
        window->OnCancelUpgradeState();
    }
}

void TrainingBaseStateSpeedUp::OnSpeedUpButton()
{
    TrainingBaseWindow* window = trainingBaseWindow.Get();
    const std::shared_ptr<UserRacingAnimal> animal = window != nullptr ? window->SelectedAnimal() : nullptr;
    UserRacingAnimals* animals = Game::User != nullptr ? Game::User->Animals.get() : nullptr;
    // Ignores a tap during the guard time and one that comes when less than 1 of the training time
    // is left, as there is nothing left to pay for.
    if (_speedUpWasClicked || animal == nullptr || animals == nullptr || animal->UpgradeTimeLeft() < 1) {
        return;
    }
    // The price is computed again here, so the check uses the time left at the tap and not the
    // figure last drawn. Without the checks object nothing is sent. The window is not null at this
    // point, since an animal was found through it.
    if (Game::Checks == nullptr || !Game::Checks->EnoughMoney2(SpeedUpPrice(*window), true)) {
        return;
    }
    engine::Handle<TrainingBaseWindow> host(window);
    // A speed-up that cannot be sent changes nothing and is reported as unhandled.
    animals->AnimalForceUpgrade(*animal).Done([host, animal] {
        // The callback shares ownership of the animal, so it is marked as upgraded even if the
        // window has closed by then; only the window's own update is skipped.
        animal->SetUpgraded();
        if (TrainingBaseWindow* alive = host.Get()) {
            alive->OnSpeedUpUpgradeState();
        }
    });
    // Blocks further taps for SPEED_UP_GUARD seconds, counted from the sending and not from the
    // reply. A second tap after 0.3 s is dropped, while one after 0.6 s goes through the checks
    // above again.
    _speedUpWasClicked = true;
    engine::Handle<TrainingBaseStateSpeedUp> self(this);
    engine::Waits::Seconds(SPEED_UP_GUARD).Done([self] {
        if (TrainingBaseStateSpeedUp* alive = self.Get()) {
            alive->_speedUpWasClicked = false;
        }
    });
}

// Sends nothing itself: it only opens the question, and only while training time is left. If the
// dialog cannot be had, the training goes on.
void TrainingBaseStateSpeedUp::OnCancelButton()
{
    TrainingBaseWindow* window = trainingBaseWindow.Get();
    const std::shared_ptr<UserRacingAnimal> animal = window != nullptr ? window->SelectedAnimal() : nullptr;
    if (animal == nullptr || animal->UpgradeTimeLeft() <= 0) {
        return;
    }
    InfoScreen* confirm = InfoScreen::Of("attention", "animal_upgrade_abort_attention", true, false, true);
    if (confirm == nullptr) {
        return;
    }
    engine::Handle<TrainingBaseStateSpeedUp> self(this);
    // The dialog may outlive this state, so the button holds a handle instead of a bare pointer.
    confirm->AddButton(ButtonPrefab::GreenSquareButtonWithText, Utils::Localize("yes"), [self] {
        if (TrainingBaseStateSpeedUp* alive = self.Get()) {
            alive->CancelAction();
        }
    });
    // This button has no action attached, so only the other one leads to CancelAction.
    confirm->AddButton(ButtonPrefab::RedSquareButtonWithText, Utils::Localize("no"));
    confirm->FinishAddingButtons();
}

// The animal is looked up again because time has passed while the question was open. The window
// moves on only when the cancellation succeeds.
void TrainingBaseStateSpeedUp::CancelAction()
{
    TrainingBaseWindow* window = trainingBaseWindow.Get();
    const std::shared_ptr<UserRacingAnimal> animal = window != nullptr ? window->SelectedAnimal() : nullptr;
    UserRacingAnimals* animals = Game::User != nullptr ? Game::User->Animals.get() : nullptr;
    if (animal == nullptr || animals == nullptr) {
        return;
    }
    engine::Handle<TrainingBaseWindow> host(window);
    animals->AnimalCancelUpgrade(*animal).Done([host] {
        if (TrainingBaseWindow* alive = host.Get()) {
            alive->OnCancelUpgradeState();
        }
    });
}

void TrainingBaseStateSpeedUp::DisableState()
{
    TrainingBaseAbstractState::DisableState();
    ShowParts(false);
    WindowLayout::SetActive(SpeedUpNodeOf(chooseButton.Get()), false);
    // A hidden state must not go on reacting to ticks, or it could still report the end of a
    // training to the window. UpdateState subscribes again when the state returns.
    _timer.Dispose();
}

// The timer callback captures a bare this, so the subscription has to end before the component is
// gone, even if DisableState was never called.
void TrainingBaseStateSpeedUp::OnDestroy() { _timer.Dispose(); }
