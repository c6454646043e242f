/*
 * Shows one item's icon and live count, and changes that item when a drop of another panda cookie
 * starts. SetItem binds the icon and the count, while OnEnable listens to the user's drop events.
 * A drop's start holds the counter through the base class, and its finish starts the countdown
 * once the shown cookie is no longer flying. The drop subscriptions last while the component is
 * enabled; the count subscription lasts until the item changes or the component is destroyed.
 */
#include "UI/HUD/PandaCookieDisplay.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/HUD/Money1Display.h"
#include "UI/IconPlacer.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/ui/Text.h"

void PandaCookieDisplay::Init()
{
    if (Game::Static != nullptr && Game::Static->Items != nullptr) {
        SetItem(Game::Static->Items->PandaCookie1());
    }
}

// The old count is dropped before the new one is bound, otherwise two items would write to the
// same text. A null item ends here with no subscription, and the icon and number stay as they
// were.
void PandaCookieDisplay::SetItem(std::shared_ptr<Item> item)
{
    _displayedItem = std::move(item);
    _itemCountSubscribe.Dispose();
    if (_displayedItem == nullptr) {
        return;
    }
    if (_itemImage) {
        IconPlacer::LoadItemImage(_itemImage.Get(), *_displayedItem).Done();
    }
    _count = _displayedItem->UserReactive();
    if (_count != nullptr) {
        _itemCountSubscribe = _count->Subscribe([this](int value) {
            if (_textField) {
                _textField->SetText(std::to_string(value));
            }
        });
    }
}

void PandaCookieDisplay::OnEnable()
{
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        UserItems& items = *Game::User->Items;
        // Clearing the earlier pair first leaves one handler per event however often the component
        // is enabled.
        Unsubscribe();
        _dropStart = items.OnDropStartEvent.Subscribe([this](const ItemCount& itemCount) { OnDropStart(itemCount); });
        _dropFinish = items.OnDropFinishEvent.Subscribe([this](const ItemCount& itemCount) { OnDropFinish(itemCount); });
    }
    HudPopInCounter::OnEnable();
}

void PandaCookieDisplay::OnDropStart(const ItemCount& itemCount)
{
    const Items* items = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    std::shared_ptr<Item> item = items != nullptr ? items->Get(itemCount.ItemId) : nullptr;
    if (item == nullptr || !item->IsPandaCookie()) {
        return;
    }
    // Compared by pointer: a second drop of the shown cookie skips loading the icon and binding
    // the count again.
    if (item != _displayedItem) {
        SetItem(item);
    }
    HoldWhileFlying();
}

// The finished item is not looked at; what counts is whether the shown cookie still has something
// in flight, so with two flights the first landing does not start the countdown.
void PandaCookieDisplay::OnDropFinish(const ItemCount&)
{
    if (!Money1Display::IsFlying(_displayedItem.get())) {
        StartCountdown();
    }
}

void PandaCookieDisplay::Unsubscribe()
{
    _dropStart.Dispose();
    _dropFinish.Dispose();
}

// The count subscription stays, so the number keeps following the item while the counter is
// disabled.
void PandaCookieDisplay::OnDisable() { Unsubscribe(); }

void PandaCookieDisplay::OnDestroy()
{
    Unsubscribe();
    _itemCountSubscribe.Dispose();
}
