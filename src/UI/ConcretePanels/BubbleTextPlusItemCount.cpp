/*
 * Builds bubbles that pair a localized text with either a price or an advert icon. The public Show
 * functions go through Spawn, which makes the panel and attaches the click action, and then fill
 * in the text and the item view. ShowPrice picks between a plain price and the player's amount
 * beside it.
 */
#include "UI/ConcretePanels/BubbleTextPlusItemCount.h"

#include "Game.h"
#include "Map/MapObject.h"
#include "Map/MapObjectPanels.h"
#include "Static/Items/Item.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void BubbleTextPlusItemCount::SetText(std::string value)
{
    if (text) {
        text->SetText(std::move(value));
    }
}

BubbleTextPlusItemCount* BubbleTextPlusItemCount::ShowDynamiteBuy(
    ::MapObject& obj, const std::optional<ItemCount>& price, std::function<void()> onClick)
{
    BubbleTextPlusItemCount* bubble = Spawn(obj, std::move(onClick));
    if (bubble == nullptr) {
        return nullptr;
    }
    bubble->SetText(Game::Localize(price ? "boom_for" : "boom_for_free"));
    // A missing price, an unknown item or a count of zero hides the item view. ShowPrice relies on
    // this check, as it uses the item without testing it.
    const bool priced = price && price->GetItem() != nullptr && price->Count != 0;
    if (priced) {
        const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
        // The amount is read once, when the bubble is made; with no user data it counts as 0.
        bubble->ShowPrice(*price, items != nullptr ? items->GetCountFromAreaAndMain(price->ItemId, false, obj.MapId()) : 0);
    } else if (bubble->itemCount) {
        bubble->itemCount->GetGameObject().SetActive(false);
    }
    return bubble;
}

BubbleTextPlusItemCount* BubbleTextPlusItemCount::ShowDynamiteAd(::MapObject& obj, std::function<void()> onClick)
{
    return ShowAd(obj, "boom_for", std::move(onClick));
}

BubbleTextPlusItemCount* BubbleTextPlusItemCount::ShowOpenChestAd(::MapObject& obj, std::function<void()> onClick)
{
    return ShowAd(obj, "open_for", std::move(onClick));
}

BubbleTextPlusItemCount* BubbleTextPlusItemCount::Spawn(::MapObject& obj, std::function<void()> onClick)
{
    // The cast gives null both when no panel was made and when it is of another type; onClick is
    // then dropped.
    auto* bubble = dynamic_cast<BubbleTextPlusItemCount*>(MapObjectPanels::Instance().SpawnConcretePanel(
        obj, ConcretePanelType::BubbleTextPlusItemCount, FloatingPanelsManager::CONCRETE_HEIGHT));
    if (bubble != nullptr) {
        bubble->SetCallbackAction(std::move(onClick));
    }
    return bubble;
}

BubbleTextPlusItemCount* BubbleTextPlusItemCount::ShowAd(
    ::MapObject& obj, std::string_view textKey, std::function<void()> onClick)
{
    BubbleTextPlusItemCount* bubble = Spawn(obj, std::move(onClick));
    if (bubble == nullptr) {
        return nullptr;
    }
    bubble->SetText(Game::Localize(textKey));
    if (ItemCountView* view = bubble->itemCount.Get()) {
        if (view->icon) {
            IconPlacer::LoadFromAssets(view->icon.Get(), std::string(ICON_AD)).Done([](const auto&) {}, [](const auto&) {});
        }
        // An advert has no amount, so the number is hidden and the icon stays.
        if (view->count) {
            view->count->GetGameObject().SetActive(false);
        }
    }
    return bubble;
}

// Have over need while both are small and the price is not money; the price alone otherwise.
void BubbleTextPlusItemCount::ShowPrice(const ItemCount& price, int have)
{
    ItemCountView* view = itemCount.Get();
    if (view == nullptr) {
        return;
    }
    view->GetGameObject().SetActive(true);
    // With 250 held and a price of 10 in a non-money item, both numbers show. Holding 1001 leaves
    // the price alone, while exactly 1000 still shows both.
    const bool commonStyle = have > MAX_SLASH_COUNT || price.GetItem()->IsMoney() || price.Count > MAX_SLASH_COUNT;
    view->CountStyle = commonStyle ? ItemCountStyle::COMMON : ItemCountStyle::SLASH;
    view->SetItemCount(price).Done([](const auto&) {}, [](const auto&) {});
    if (!commonStyle) {
        view->SetCount(have);
        view->SetCount2(price.Count);
    }
}
