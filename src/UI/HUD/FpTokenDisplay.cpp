/*
 * Shows the count of one farmer-pass item, chosen by the component's type, in a counter that pops
 * in for a while. Start resolves the item and subscribes to its count, and OnValue writes the
 * text. Drops of that item hold the counter open through HoldWhileFlying, and the last landing
 * starts the countdown that ends the showing.
 */
#include "UI/HUD/FpTokenDisplay.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/HUD/Money1Display.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/ui/Text.h"

#include <algorithm>

namespace {

std::shared_ptr<Item> TokenItem(FpTokenDisplayType type)
{
    const Items* items = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    if (items == nullptr) {
        return nullptr;
    }
    switch (type) {
    case FpTokenDisplayType::FPToken:
        return items->FPToken();
    case FpTokenDisplayType::FPDoubleToken:
        return items->FPDoubleToken();
    case FpTokenDisplayType::FPCar:
        return items->FPCar();
    case FpTokenDisplayType::FPTrainItem:
        return items->FPTrainItem();
    }
    return nullptr;
}

} // namespace

void FpTokenDisplay::Start()
{
    // Picked here rather than on waking: the kind is set after the component is added.
    displayedItem = TokenItem(type);
    // Without static data there is no item and no count to follow, and Init then leaves the
    // counter unsubscribed.
    intReactive = displayedItem != nullptr ? displayedItem->UserReactive() : nullptr;
    Init();
    ClearShowing();
}

void FpTokenDisplay::Init()
{
    _countDisposable.Dispose();
    if (intReactive != nullptr) {
        _countDisposable = intReactive->Subscribe([this](int value) { OnValue(value); });
    }
}

// The car counter counts the pass's free car orders too: each sends a car as a token does.
void FpTokenDisplay::OnValue(int value)
{
    const bool car = type == FpTokenDisplayType::FPCar && Game::User != nullptr && Game::User->Items != nullptr;
    // For example, 3 cars and 2 free orders show as 5. The free orders are read when the item's
    // own count reports a value.
    const int shown = car ? value + Game::User->Items->FPFreeCarCount() : value;
    if (Enabled() && shown != lastValue && textField) {
        textField->SetText(std::to_string(shown));
    }
    // Stored even when the text was not written, so a count that arrives while disabled is printed
    // by OnEnable.
    lastValue = shown;
}

void FpTokenDisplay::OnEnable()
{
    if (needOnDropSubscribe && Game::User != nullptr && Game::User->Items != nullptr) {
        UserItems& items = *Game::User->Items;
        // Old subscriptions go first, so enabling again does not handle each drop twice.
        _dropStart.Dispose();
        _dropFinish.Dispose();
        _dropStart = items.OnDropStartEvent.Subscribe([this](const ItemCount& itemCount) { OnDropStart(itemCount); });
        _dropFinish = items.OnDropFinishEvent.Subscribe([this](const ItemCount& itemCount) { OnDropFinish(itemCount); });
    }
    if (textField && lastValue != -1) {
        textField->SetText(std::to_string(lastValue));
    }
    HudPopInCounter::OnEnable();
}

void FpTokenDisplay::OnDropStart(const ItemCount&)
{
    if (Money1Display::IsFlying(displayedItem.get())) {
        HoldWhileFlying();
    }
}

void FpTokenDisplay::OnDropFinish(const ItemCount&)
{
    // While another drop of the item is still in the air the counter stays held.
    if (!Money1Display::IsFlying(displayedItem.get())) {
        StartCountdown();
    }
}

void FpTokenDisplay::Show(float time)
{
    StartShowing();
    // A request shorter than MIN_SHOW_TIME is raised to it.
    StartCountdown(std::max(time, MIN_SHOW_TIME));
}

void FpTokenDisplay::OnDestroy()
{
    _countDisposable.Dispose();
    _dropStart.Dispose();
    _dropFinish.Dispose();
}
