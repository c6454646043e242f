/*
 * Fills one shop tile for one entry. On binds the tile to its layout nodes, then one of the public
 * Init methods picks the picture and passes through InitPlain, which stores the entry and window
 * and sets up the count and buy button. An advert entry also listens for watch-status events, and
 * OnAdUpdate then shows or hides the tile and has the window lay out its row again. The Init
 * methods can run repeatedly on the same tile, so they drop earlier subscriptions before adding
 * new ones.
 */
#include "UI/Screens/BuyEnergyDynamiteItem.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Items/Item.h"
#include "Static/Shop/ShopItemItem.h"
#include "UI/ControlElements/BuyButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/ItemsIconFactory.h"
#include "UI/Screens/BuyEnergyDynamiteWindow.h"
#include "UI/StandInLabel.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/MiniGames/IForestGameData.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace {

// An energy pack reads as energy, whichever of the energy items it sells.
engine::Sprite PackStandIn(const Item& item)
{
    if (!item.IsStoryEnergy()) {
        return ItemsIconFactory::StandInFor(item);
    }
    const StandInLabel::Shown energy = StandInLabel::Of("energy");
    // Falls back to white when the label brings no fill colour of its own.
    return engine::SpriteStandIn{energy.Fill.value_or(engine::Color::White()), energy.Label}.ToSprite(
        {IconStandIn::SIZE, IconStandIn::SIZE});
}

} // namespace

BuyEnergyDynamiteItem* BuyEnergyDynamiteItem::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    // A node that is already a tile is returned as it is, so a second call adds no second count
    // view or buy button.
    if (auto* tile = node->GetComponent<BuyEnergyDynamiteItem>()) {
        return tile;
    }
    auto& tile = node->AddComponent<BuyEnergyDynamiteItem>();
    tile.showImg = WindowLayout::ImageAt(*node, "showImg");
    tile.adBack = WindowLayout::ImageAt(*node, "adBack");
    if (engine::GameObject* count = WindowLayout::Node(*node, "gain")) {
        auto& view = count->AddComponent<ItemCountView>();
        view.icon = WindowLayout::ImageAt(*count, "icon");
        view.count = WindowLayout::TextAt(*count, "count");
        tile.gain = &view;
    }
    if (engine::GameObject* button = WindowLayout::Node(*node, "buyButton")) {
        auto& buy = button->AddComponent<BuyButton>();
        buy.text = WindowLayout::TextAt(*button, "text");
        buy.itemIcon = WindowLayout::ImageAt(*button, "icon");
        buy.moneyText.clear();
        tile.buyButton = &buy;
    }
    return &tile;
}

// The advert listener is registered with `this`, so it has to be removed before the component goes
// away.
void BuyEnergyDynamiteItem::OnDestroy()
{
    StopAdvertWatch();
    _onBuy.Dispose();
}

void BuyEnergyDynamiteItem::ShowPicture(const std::string& path, const ShopItemItem& entry)
{
    // Without the pack's art the tile shows the bought item's stand-in, so it still says what it sells.
    const std::shared_ptr<Item> item = entry.Item();
    engine::Promise<std::optional<engine::Sprite>> shown = item != nullptr
        ? IconPlacer::LoadOrStandIn(showImg.Get(), path, PackStandIn(*item))
        : IconPlacer::LoadFromAssets(showImg.Get(), path);
    shown.Done([](auto&&) {}, [](const std::exception_ptr&) {});
}

void BuyEnergyDynamiteItem::InitEnergy(BuyEnergyDynamiteWindow& window, const std::shared_ptr<ShopItemItem>& entry)
{
    const bool advert = entry->IsAd();
    // Set in both directions, because a refill can give a tile that last showed an advert an
    // ordinary entry.
    WindowLayout::SetActive(adBack ? &adBack->GetGameObject() : nullptr, advert);
    if (advert) {
        IconPlacer::LoadFromAssets(adBack.Get(), ENERGY_AD_BACK).Done([](auto&&) {}, [](const std::exception_ptr&) {});
        ShowPicture(ENERGY_AD_PICTURE, *entry);
        InitAdvert(window, entry);
        return;
    }
    // The pack's count picks the file: a count of 50 loads
    // "img/expedition/energetics/new_buy_for_50".
    ShowPicture(ENERGY_PICTURE + std::to_string(entry->Count), *entry);
    InitPlain(window, entry);
}

void BuyEnergyDynamiteItem::InitDynamite(BuyEnergyDynamiteWindow& window, const std::shared_ptr<ShopItemItem>& entry)
{
    WindowLayout::SetActive(adBack ? &adBack->GetGameObject() : nullptr, false);
    ShowPicture(DYNAMITE_PICTURE + std::to_string(entry->Count), *entry);
    InitPlain(window, entry);
}

void BuyEnergyDynamiteItem::InitForestBoost(BuyEnergyDynamiteWindow& window, const std::shared_ptr<ShopItemItem>& entry,
    IForestGameData* forest, std::function<void()> onBuyCallback)
{
    WindowLayout::SetActive(adBack ? &adBack->GetGameObject() : nullptr, false);
    // Pictures are numbered from 1 in the order of AllBoosts, so the third boost loads
    // "forest_boost_3". Zero stands for a boost that isn't in the list, or for no forest data.
    std::size_t position = 0;
    if (forest != nullptr) {
        const auto boosts = forest->AllBoosts();
        const auto bought = entry->Item();
        const auto found = std::find(boosts.begin(), boosts.end(), bought);
        position = found != boosts.end() ? static_cast<std::size_t>(found - boosts.begin()) + 1 : 0;
    }
    ShowPicture(std::string(FOREST_IMAGE_PATH) + "forest_boost_" + std::to_string(position), *entry);
    InitPlain(window, entry);
    // The window refills its tiles on each shop update. Dropping the old subscription first keeps
    // one purchase from running the callback several times, and also clears it when this call
    // brings no callback.
    _onBuy.Dispose();
    if (BuyButton* button = buyButton.Get(); button != nullptr && onBuyCallback) {
        _onBuy = button->OnBuyComplete.Subscribe([onBuyCallback = std::move(onBuyCallback)] { onBuyCallback(); });
    }
}

// The common part of every tile kind. It sets _item and _wnd, which OnAdUpdate reads, so
// InitAdvert calls it first.
void BuyEnergyDynamiteItem::InitPlain(BuyEnergyDynamiteWindow& window, const std::shared_ptr<ShopItemItem>& entry)
{
    _item = entry;
    _wnd = &window;
    if (ItemCountView* view = gain.Get()) {
        view->CountStyle = ItemCountStyle::X;
        view->SetItemWithoutImage(entry->Item());
        // The tile's large picture already shows the item, so the count view is left with its
        // number alone.
        if (engine::Image* icon = view->icon.Get()) {
            icon->GetGameObject().SetActive(false);
        }
        view->SetCount(entry->Count);
    }
    if (BuyButton* button = buyButton.Get()) {
        button->InitWithShopItem(entry);
    }
}

void BuyEnergyDynamiteItem::InitAdvert(BuyEnergyDynamiteWindow& window, const std::shared_ptr<ShopItemItem>& entry)
{
    InitPlain(window, entry);
    // Removing before adding leaves one listener however often the tile is refilled.
    StopAdvertWatch();
    EventController::AddListener(
        EventController::EventDelegate<GameEvents::UserAdsWatchStatusUpdate>(this, &BuyEnergyDynamiteItem::OnAdsWatchUpdate));
    // Sets the visibility at once instead of waiting for the next status event.
    OnAdUpdate();
}

void BuyEnergyDynamiteItem::StopAdvertWatch()
{
    // Also runs from OnDestroy, when the event controller may already be gone. The delegate is
    // built from the same object and method as in InitAdvert, so that it matches the listener
    // added there.
    if (EventController::Instance() != nullptr) {
        EventController::RemoveListener(
            EventController::EventDelegate<GameEvents::UserAdsWatchStatusUpdate>(this, &BuyEnergyDynamiteItem::OnAdsWatchUpdate));
    }
}

void BuyEnergyDynamiteItem::OnAdsWatchUpdate(const GameEvents::UserAdsWatchStatusUpdate&) { OnAdUpdate(); }

void BuyEnergyDynamiteItem::OnAdUpdate()
{
    if (_item == nullptr) {
        return;
    }
    const AdvertisingController* ads = Game::AdvertisingController();
    const bool available = ads != nullptr && ads->IsRewardAvailable(_item->AdvertId, true);
    // Runs inside the window's fill step, after SetItems has switched the tile on, so this
    // decision is the one that stays.
    GetGameObject().SetActive(available);
    // Logs just the change from unavailable to available: the states true, true, false, true give
    // two log entries, and a refill with the advert still available gives none.
    if (available != _wasAdvert) {
        _wasAdvert = available;
        if (available) {
            ServerLogs::OnAdvertSeen(_item->AdvertId);
        }
    }
    if (_wnd != nullptr) {
        // A tile that appears or disappears changes the width of the centred row.
        _wnd->RebuildLayout();
    }
}
