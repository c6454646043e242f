/*
 * Shows what training the selected animal in the selected sport costs and brings, then starts that
 * training or hands the animal to whoever asked for one. The window holds the selection, and the
 * methods that need it read it afresh instead of keeping a copy. UpdateState redraws in a fixed
 * order: show all parts, fill them, then let UpdateVisable hide what does not apply. A training
 * click passes the checks in OnTrainingButton before SendTraining makes the request. DisableState
 * drops the clicks and subscriptions that UpdateState sets up.
 */
#include "UI/Screens/TrainingBase/TrainingBaseStateTrain.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Racing/AnimalData.h"
#include "Static/Racing/AnimalLevel.h"
#include "Static/Racing/RacingType.h"
#include "Static/Racing/SportType.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/TrainingBase/TrainingBaseBubble.h"
#include "UI/Screens/TrainingBase/TrainingBaseClothes.h"
#include "UI/Screens/TrainingBase/TrainingBaseItemPrice.h"
#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/GameChecks.h"
#include "User/RaceAnimals/UserRacingAnimal.h"
#include "User/RaceAnimals/UserRacingAnimals.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr float TRAIN_PROGRESS_TIME = 0.5f;
// The checks read area 0 as the current one; the counts are held on the home farm.
constexpr int TRAIN_CURRENT_AREA = 0;

// Gives a null node for an empty handle, so the part lists below can be built without a check for
// each entry.
engine::GameObject* TrainNodeOf(const engine::Component* component)
{
    return component != nullptr ? &component->GetGameObject() : nullptr;
}

bool TrainIsMoney(const ItemCount& price)
{
    const std::shared_ptr<Item> item = price.GetItem();
    return item != nullptr && (item->IsMoney1() || item->IsMoney2());
}

// Null until there is a user, so callers test the result. The pointer is borrowed from the user
// data and must not be kept.
UserRacingAnimals* TrainAnimals() { return Game::User != nullptr ? Game::User->Animals.get() : nullptr; }

// True for any animal of the user, not just the selected one, so UpdateVisable locks the train
// button for the others as well.
bool TrainAnyTraining()
{
    const UserRacingAnimals* animals = TrainAnimals();
    return animals != nullptr && animals->GetCurrentUpgradingAnimal() != nullptr;
}

} // namespace

// Without skins to show, the clothes handle is emptied, and that is the switch the other methods
// read: UpdateState skips the clothes panel and UpdateText takes the bubble line for an undressed
// animal.
void TrainingBaseStateTrain::Init(TrainingBaseWindow& window)
{
    if (Game::Checks == nullptr || !Game::Checks->IsNeedShowAnimalSkins()) {
        trainingBaseClothes = nullptr;
    }
    TrainingBaseAbstractState::Init(window);
}

// The choose button and the price cells are left out because they have conditions of their own;
// the callers handle them separately.
void TrainingBaseStateTrain::ShowParts(bool shown)
{
    for (engine::GameObject* node : {TrainNodeOf(trainButton.Get()), TrainNodeOf(trainingTimeField.Get()),
             TrainNodeOf(fromPercentField.Get()), TrainNodeOf(toPercentField.Get()), TrainNodeOf(trainingDescField.Get()),
             arrow.Get(), TrainNodeOf(maxProgressBar.Get()), TrainNodeOf(currentProgressBar.Get())}) {
        WindowLayout::SetActive(node, shown);
    }
}

// Runs again on every redraw, also when an item drops, so clicks and subscriptions are removed
// before they are added. Otherwise one click would run OnTrainingButton several times.
void TrainingBaseStateTrain::UpdateState()
{
    TrainingBaseAbstractState::UpdateState();
    ShowParts(true);
    WindowLayout::SetActive(TrainNodeOf(chooseButton.Get()), false);
    if (ButtonText* train = trainButton.Get()) {
        train->onClick().Clear();
        train->onClick().Subscribe([this](const engine::Unit&) { OnTrainingButton(); });
    }
    // Old cells must be hidden before UpdatePrices, which touches only as many as there are
    // prices. UpdateVisable comes last because it hides parts and prices the earlier calls have
    // set up.
    HideAllPrices();
    UpdateText();
    UpdateProgress();
    UpdatePrices();
    UpdateVisable();
    dropItemSubscribe.Dispose();
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        dropItemSubscribe = Game::User->Items->DroppedItemsAdd.Subscribe([this](const std::shared_ptr<Item>&) { UpdateState(); });
    }
    if (TrainingBaseClothes* clothes = trainingBaseClothes.Get()) {
        clothes->GetGameObject().SetActive(true);
        clothes->UpdateClothesContainer();
    }
    _timer.Dispose();
    if (TrainingBaseWindow* window = trainingBaseWindow.Get()) {
        _timer = window->OnTimerUpdate.Subscribe([this] { TimeUpdate(); });
    }
}

// Without an animal or a sport the old texts stay. If either level is null, the time and both
// percents keep their text, and UpdateVisable decides whether they are seen.
void TrainingBaseStateTrain::UpdateText()
{
    TrainingBaseWindow* window = trainingBaseWindow.Get();
    const std::shared_ptr<UserRacingAnimal> animal = window != nullptr ? window->SelectedAnimal() : nullptr;
    const std::shared_ptr<const SportType> sport = window != nullptr ? window->CurrentSportType() : nullptr;
    if (animal == nullptr || sport == nullptr) {
        return;
    }
    const AnimalLevel* current = window->CurrentAnimalLevel();
    const AnimalLevel* next = window->NextAnimalLevel();
    if (ButtonText* train = trainButton.Get()) {
        train->SetText(Utils::Localize("tr_b_tr_btn"));
    }
    if (ButtonText* choose = chooseButton.Get()) {
        choose->SetText(Utils::Localize("choose"));
    }
    if (next != nullptr && current != nullptr) {
        WindowLayout::SetText(trainingTimeField, Utils::Localize("tr_b_tr_tm") + TextFormatting::GetNumericTime(next->Time));
        WindowLayout::SetText(fromPercentField, std::to_string(current->Value) + "%");
        WindowLayout::SetText(toPercentField, std::to_string(next->Value) + "%");
    }
    const UserRacingAnimals* animals = TrainAnimals();
    const std::shared_ptr<UserRacingAnimal> training = animals != nullptr ? animals->GetCurrentUpgradingAnimal() : nullptr;
    // The first match wins: an animal in use gets that reason even while a training runs. Next
    // comes this animal's own training, then another animal's, and only with none of these does
    // the default style appear.
    if (TrainingBaseBubble* bubble = trainingBaseBubble.Get()) {
        using Type = TrainingBaseBubble::BubbleTextType;
        if (animal->IsUsing()) {
            GameLogger::debug("isUsing");
            bubble->SetText(Type::TEXT_TYPE_UNAVAILABLE, Utils::Localize("tr_b_tr_bubble_5"), Utils::Localize("tr_b_tr_bubble_6"));
        } else if (training == animal) {
            GameLogger::debug("isCurrentTrainingAnimal");
            bubble->SetText(Type::TEXT_TYPE_UNAVAILABLE, Utils::Localize("tr_b_tr_bubble_7"), Utils::Localize("tr_b_tr_bubble_4"));
        } else if (training != nullptr) {
            GameLogger::debug("currentTrainingAnimal");
            bubble->SetText(Type::TEXT_TYPE_UNAVAILABLE, Utils::Localize("tr_b_tr_bubble_3"), Utils::Localize("tr_b_tr_bubble_4"));
        } else {
            // Clothes active for another sport do not count here.
            const bool dressed = trainingBaseClothes && animal->Data != nullptr
                && animal->Data->GetActiveClothesCount(sport->Id) > 0;
            bubble->SetText(Type::TEXT_TYPE_DEFAULT, Utils::Localize("tr_b_tr_bubble_1"),
                Utils::Localize(dressed ? "tr_b_tr_bubble_8" : "tr_b_tr_bubble_2"));
        }
    }
    // A missing level counts as 0. So 30 of 50 hides the note, 50 of 50 shows the maximum text,
    // and 0 of 0 shows the unavailable text.
    const AnimalLevel* max = animal->GetPropertyMaxLevel(sport->Id);
    const int maxValue = max != nullptr ? max->Value : 0;
    const int currentValue = current != nullptr ? current->Value : 0;
    if (currentValue < maxValue) {
        WindowLayout::SetActive(TrainNodeOf(trainingDescField.Get()), false);
        GameLogger::debug("isFirstMax is false");
    } else {
        WindowLayout::SetActive(TrainNodeOf(trainingDescField.Get()), true);
        WindowLayout::SetText(trainingDescField, Utils::Localize(currentValue > 0 ? "tr_b_tr_max" : "tr_b_tr_unavailable"));
        if (currentValue > 0) {
            GameLogger::debug("isFirstMax is false");
        }
        if (training != nullptr) {
            GameLogger::debug("max level ");
        }
    }
}

void TrainingBaseStateTrain::UpdateProgress()
{
    TrainingBaseWindow* window = trainingBaseWindow.Get();
    const AnimalLevel* current = window != nullptr ? window->CurrentAnimalLevel() : nullptr;
    const std::shared_ptr<UserRacingAnimal> animal = window != nullptr ? window->SelectedAnimal() : nullptr;
    const std::shared_ptr<const SportType> sport = window != nullptr ? window->CurrentSportType() : nullptr;
    if (current == nullptr || animal == nullptr || sport == nullptr) {
        return;
    }
    const AnimalLevel* max = animal->GetPropertyMaxLevel(sport->Id);
    // Integer division drops the remainder before the cast: 47 / 5 gives 9, and a maximum of 100
    // gives 20. The sliders must be scaled in these steps, not in percent.
    const float maxTarget = static_cast<float>((max != nullptr ? max->Value : 0) / PROGRESS_DIVIDER);
    const float currentTarget = static_cast<float>(current->Value / PROGRESS_DIVIDER);
    // Two tweens on the same sliders would work against each other, so the old one ends before the
    // new one starts from where the bars stand.
    anim.Kill();
    engine::Handle<engine::Slider> currentBar = currentProgressBar;
    engine::Handle<engine::Slider> maxBar = maxProgressBar;
    // One vector moves both bars in step, x for the current value and y for the maximum. The
    // lambdas hold handles, so a bar destroyed during the run is skipped, and the link ends the
    // tween with this object.
    anim = engine::Tween::To(
        [currentBar, maxBar] {
            return engine::Vector2{currentBar ? currentBar->Value() : 0.0f, maxBar ? maxBar->Value() : 0.0f};
        },
        [currentBar, maxBar](engine::Vector2 value) {
            // Whole steps only.
            if (currentBar) {
                currentBar->SetValue(std::round(value.x));
            }
            if (maxBar) {
                maxBar->SetValue(std::round(value.y));
            }
        },
        engine::Vector2{currentTarget, maxTarget}, TRAIN_PROGRESS_TIME)
               .SetLink(LifeToken());
}

// Hidden cells stay in the list, and UpdatePrices fills them again.
void TrainingBaseStateTrain::HideAllPrices()
{
    for (const auto& cell : trainingBaseItemPrices) {
        if (cell) {
            cell->Hide();
        }
    }
}

void TrainingBaseStateTrain::UpdatePrices()
{
    TrainingBaseWindow* window = trainingBaseWindow.Get();
    const AnimalLevel* next = window != nullptr ? window->NextAnimalLevel() : nullptr;
    if (next == nullptr || !itemPriceContainer) {
        return;
    }
    const std::vector<ItemCount>& prices = next->Prices();
    for (std::size_t i = 0; i < prices.size(); ++i) {
        // With two cells and three prices, one cell is added at index 2. Without a template no
        // later price could get a cell either, so the loop stops.
        if (i >= trainingBaseItemPrices.size()) {
            if (!priceCellTemplate) {
                break;
            }
            engine::GameObject& made = priceCellTemplate->Instantiate(&itemPriceContainer->GetGameObject());
            trainingBaseItemPrices.emplace_back(made.GetComponent<TrainingBaseItemPrice>());
        }
        if (TrainingBaseItemPrice* cell = trainingBaseItemPrices[i].Get()) {
            cell->SetItemPrice(prices[i], !TrainIsMoney(prices[i]));
            cell->CalculateAndSetScale(0, 0, static_cast<int>(prices.size()));
        }
    }
    // Comes after the last cell is set, so that the row is laid out for its final contents.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*itemPriceContainer);
}

void TrainingBaseStateTrain::UpdateVisable()
{
    TrainingBaseWindow* window = trainingBaseWindow.Get();
    const std::shared_ptr<UserRacingAnimal> animal = window != nullptr ? window->SelectedAnimal() : nullptr;
    const std::shared_ptr<const SportType> sport = window != nullptr ? window->CurrentSportType() : nullptr;
    if (animal == nullptr || sport == nullptr) {
        return;
    }
    const AnimalLevel* current = window->CurrentAnimalLevel();
    const AnimalLevel* max = animal->GetPropertyMaxLevel(sport->Id);
    // Missing levels count as 0 here too, so a sport without a maximum cannot be trained.
    const bool canTrain = (current != nullptr ? current->Value : 0) < (max != nullptr ? max->Value : 0);
    for (engine::GameObject* node : {TrainNodeOf(fromPercentField.Get()), TrainNodeOf(toPercentField.Get()), arrow.Get(),
             TrainNodeOf(trainButton.Get()), TrainNodeOf(trainingTimeField.Get())}) {
        WindowLayout::SetActive(node, canTrain);
    }
    if (!canTrain) {
        HideAllPrices();
    }
    if (ButtonText* train = trainButton.Get()) {
        const bool locked = TrainAnyTraining() || animal->IsUsing();
        if (train->Locked != locked) {
            train->SetLock(locked);
        }
    }
    // An animal that is not bought leaves the button hidden, as UpdateState set it. A bought one
    // that is in use or still training shows it locked.
    if (window->ForChoose && animal->Bought) {
        if (ButtonText* choose = chooseButton.Get()) {
            choose->GetGameObject().SetActive(true);
            choose->onClick().Clear();
            choose->onClick().Subscribe([this](const engine::Unit&) { OnChooseButton(); });
            choose->SetLock(animal->IsUsing() || animal->UpgradeTimeLeft() > 0);
        }
    }
}

void TrainingBaseStateTrain::OnTrainingButton()
{
    TrainingBaseWindow* window = trainingBaseWindow.Get();
    const std::shared_ptr<UserRacingAnimal> animal = window != nullptr ? window->SelectedAnimal() : nullptr;
    const AnimalLevel* next = window != nullptr ? window->NextAnimalLevel() : nullptr;
    // A null window also gives a null animal, so the first test protects the window access after
    // it.
    if (animal == nullptr || window->CurrentSportType() == nullptr || animal->UpgradeTimeLeft() >= 1 || next == nullptr
        || Game::Checks == nullptr) {
        return;
    }
    std::vector<ItemCount> items;
    // Money is checked price by price, and the first one that falls short ends the click. Other
    // prices are collected, including one whose item is not found, to be checked together below.
    for (const ItemCount& price : next->Prices()) {
        const std::shared_ptr<Item> item = price.GetItem();
        if (item != nullptr && item->IsMoney1()) {
            if (!Game::Checks->EnoughMoney1(price.Count)) {
                return;
            }
        } else if (item != nullptr && item->IsMoney2()) {
            if (!Game::Checks->EnoughMoney2(price.Count, true)) {
                return;
            }
        } else {
            items.push_back(price);
        }
    }
    if (Game::Checks->EnoughItems(items, 1, TRAIN_CURRENT_AREA, true, false)) {
        SendTraining();
        return;
    }
    // Only the shortfall is listed: a price of 5 with 3 held on the farm asks for 2, and covered
    // prices are left out.
    std::vector<ItemCount> missing;
    const UserItems* held = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    for (const ItemCount& price : items) {
        const int have = held != nullptr ? held->GetCount(price.ItemId, false, Areas::FARM) : 0;
        if (have < price.Count) {
            missing.emplace_back(price.ItemId, price.Count - have);
        }
    }
    if (WindowsController* windows = Game::Windows()) {
        // The callback can come after this state is gone, so it holds a handle and then sends
        // nothing.
        engine::Handle<TrainingBaseStateTrain> self(this);
        WindowsControllerExtension::OpenResourcesAlertWindow(
            *windows, missing,
            [self] {
                if (TrainingBaseStateTrain* alive = self.Get()) {
                    alive->SendTraining();
                }
            },
            nullptr, false, true);
    }
}

// May be called later from the resources window, so it trains whatever is selected at that moment.
void TrainingBaseStateTrain::SendTraining()
{
    TrainingBaseWindow* window = trainingBaseWindow.Get();
    const std::shared_ptr<UserRacingAnimal> animal = window != nullptr ? window->SelectedAnimal() : nullptr;
    const std::shared_ptr<const SportType> sport = window != nullptr ? window->CurrentSportType() : nullptr;
    UserRacingAnimals* animals = TrainAnimals();
    if (animal == nullptr || sport == nullptr || animals == nullptr) {
        return;
    }
    // The answer concerns the window, so the handle is to the window and not to this state; if the
    // window is gone, the answer is dropped.
    engine::Handle<TrainingBaseWindow> host(window);
    animals->AnimalUpgrade(*animal, sport->Id).Done([host] {
        if (TrainingBaseWindow* alive = host.Get()) {
            alive->OnTrainUpdateState();
        }
    });
}

void TrainingBaseStateTrain::OnChooseButton()
{
    TrainingBaseWindow* window = trainingBaseWindow.Get();
    const std::shared_ptr<UserRacingAnimal> animal = window != nullptr ? window->SelectedAnimal() : nullptr;
    if (animal == nullptr || animal->IsUsing() || animal->UpgradeTimeLeft() >= 1) {
        return;
    }
    // Cleared before the promise resolves, so a second click cannot choose again. The pending test
    // keeps a settled promise from being resolved twice.
    if (ButtonText* choose = chooseButton.Get()) {
        choose->onClick().Clear();
    }
    if (window->ChoosePromise.IsPending()) {
        window->ChoosePromise.Resolve(animal);
    }
    window->CloseWithChoose();
}

// Called by the window's timer. It does nothing while the animal has upgrade time left; at 0 or
// below it has the window update its sport tabs.
void TrainingBaseStateTrain::TimeUpdate()
{
    TrainingBaseWindow* window = trainingBaseWindow.Get();
    const std::shared_ptr<UserRacingAnimal> animal = window != nullptr ? window->SelectedAnimal() : nullptr;
    if (animal != nullptr && animal->UpgradeTimeLeft() <= 0) {
        window->OnTrainStateUpdateSportTabs();
    }
}

void TrainingBaseStateTrain::DisableState()
{
    TrainingBaseAbstractState::DisableState();
    ShowParts(false);
    WindowLayout::SetActive(TrainNodeOf(chooseButton.Get()), false);
    for (const auto* button : {&chooseButton, &trainButton}) {
        if (ButtonText* shown = button->Get()) {
            shown->onClick().Clear();
        }
    }
    // The item subscription has to go together with the parts: left alive, it would call
    // UpdateState on the next dropped item and bring them back.
    HideAllPrices();
    dropItemSubscribe.Dispose();
    _timer.Dispose();
}

// Both subscriptions call into this object, so they must end with it even if DisableState did not
// run first.
void TrainingBaseStateTrain::OnDestroy()
{
    dropItemSubscribe.Dispose();
    _timer.Dispose();
    anim.Kill();
}
