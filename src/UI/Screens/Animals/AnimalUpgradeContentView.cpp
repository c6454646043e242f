/*
 * Follows a running upgrade once a second until its time is up or the player ends it. Init stores
 * the animal and starts the timer, and Tick redraws the bar, the countdown and the price from the
 * time left. Both buttons and the end of the countdown lead back to the window's ShowProperties,
 * which decides the next page. The timer stops when the page is disabled, so Init has to run again
 * after the page is shown.
 */
#include "UI/Screens/Animals/AnimalUpgradeContentView.h"

#include "Game.h"
#include "Static/Racing/AnimalLevel.h"
#include "Static/Racing/RacingType.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Animals/AnimalUpgraderWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/RaceAnimals/UserRacingAnimal.h"
#include "User/RaceAnimals/UserRacingAnimals.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

AnimalUpgradeContentView::~AnimalUpgradeContentView()
{
    timerObserver.Dispose();
    _clicks.Dispose();
}

void AnimalUpgradeContentView::Bind(AnimalUpgraderWindow& owner)
{
    window = &owner;
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    desc = WindowLayout::TextAt(root, "desc");
    progressText = WindowLayout::TextAt(root, "progressText");
    if (engine::GameObject* bar = WindowLayout::Node(root, "progressBar")) {
        auto* slider = bar->GetComponent<engine::Slider>();
        progressBar = slider != nullptr ? slider : &bar->AddComponent<engine::Slider>();
        // Tick sets the bar as a fraction from 0 to 1.
        progressBar->SetMaxValue(1);
    }
    btnBack = WindowLayout::ButtonAt(root, "btnBack");
    btnSpeedUp = WindowLayout::ButtonAt(root, "btnSpeedUp");
    _clicks.Clear();
    engine::Handle<AnimalUpgradeContentView> self(this);
    // Builds the click handler for both buttons: true finishes the upgrade now, false cancels it.
    // The animal is read at the tap and not here, since Bind runs before Init and the page is
    // reused for other animals.
    const auto act = [self](bool force) {
        return [self, force](const engine::Unit&) {
            AnimalUpgradeContentView* page = self.Get();
            if (page == nullptr || page->_animal == nullptr || Game::User == nullptr || Game::User->Animals == nullptr) {
                return;
            }
            UserRacingAnimals& animals = *Game::User->Animals;
            // Copied out of the page so that the callback depends on the window alone, not on this
            // page still being there.
            engine::Handle<AnimalUpgraderWindow> owner = page->window;
            (force ? animals.AnimalForceUpgrade(*page->_animal) : animals.AnimalCancelUpgrade(*page->_animal))
                .Then([owner] {
                    if (AnimalUpgraderWindow* upgrader = owner.Get()) {
                        upgrader->ShowProperties();
                    }
                })
                .Catch([](const std::exception_ptr&) {});
        };
    };
    if (ButtonText* back = btnBack.Get()) {
        back->SetText(Utils::Localize("hint_btn_cancel"));
        _clicks.Add(back->onClick().Subscribe(act(false)));
    }
    if (ButtonText* speedUp = btnSpeedUp.Get()) {
        _clicks.Add(speedUp->onClick().Subscribe(act(true)));
    }
}

void AnimalUpgradeContentView::Init(const std::shared_ptr<UserRacingAnimal>& animal)
{
    _animal = animal;
    UpgradingLevel = animal != nullptr ? animal->GetProperty(animal->UpgradingPropertyId) : nullptr;
    WindowLayout::SetText(title, UpgradingLevel != nullptr && UpgradingLevel->Data != nullptr ? UpgradingLevel->Data->Name() : std::string());
    WindowLayout::SetText(desc, Utils::Localize("level_is_under_upgrade"));
    // Init can run again for another animal; the old timer is stopped before the new one takes its
    // place.
    timerObserver.Dispose();
    engine::Handle<AnimalUpgradeContentView> self(this);
    timerObserver = Utils::ForEachSecond([self] {
        if (AnimalUpgradeContentView* page = self.Get()) {
            page->Tick();
        }
    });
    // Draws at once instead of leaving old values up for the first second. It comes after the
    // timer is stored, so that Tick can stop it if no time is left.
    Tick();
}

void AnimalUpgradeContentView::Tick()
{
    // With no animal the time left is 0, which takes the same way out as a finished upgrade.
    const std::int64_t left = _animal != nullptr ? _animal->UpgradeTimeLeft() : 0;
    if (left <= 0) {
        timerObserver.Dispose();
        if (AnimalUpgraderWindow* owner = window.Get()) {
            owner->ShowProperties();
        }
        return;
    }
    const int total = UpgradingLevel != nullptr ? UpgradingLevel->Time : 0;
    if (engine::Slider* bar = progressBar.Get()) {
        // With 50 of 200 seconds left the bar stands at 1 - 0.25 = 0.75. A total of 0 cannot be
        // divided by, so the bar is drawn full.
        bar->SetValue(total > 0 ? 1.0f - static_cast<float>(left) / static_cast<float>(total) : 1.0f);
    }
    WindowLayout::SetText(progressText, TextFormatting::GetNumericTime(left, true, true));
    if (ButtonText* speedUp = btnSpeedUp.Get()) {
        // Asked again on each tick because the price is worked out from the time left.
        speedUp->SetText(std::to_string(UpgradingLevel != nullptr ? UpgradingLevel->GetMoney2ForSpeedUp(left) : 0));
    }
}
