/*
 * Opens one window class in three modes and fills its fixed set of tiles from the player's shop.
 * Each Of method opens the window and calls the matching Init, which records the type, collects
 * the entries, hands them to the tiles through SetItems and subscribes to shop updates. An update
 * runs the same Init again, so an Init must be repeatable and FollowShop must not subscribe twice.
 * The subscriptions capture the window and are dropped in both Close and OnDestroy. In energy mode
 * the window also moves the HUD's energy display up and down.
 */
#include "UI/Screens/BuyEnergyDynamiteWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Shop/ShopItemItem.h"
#include "Static/StaticData.h"
#include "UI/HUD/EnergyDisplay.h"
#include "UI/Screens/BuyEnergyDynamiteItem.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Shop/UserShop.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float TILE_SPACING = 20;

// Null without a user or a shop; callers treat that as no entries and no subscription.
UserShop* EnergyShopOfPlayer() { return Game::User != nullptr ? Game::User->Shop.get() : nullptr; }

// No fill callback is passed to ScreenChange. The Of methods call their Init on the returned
// window, which needs the tiles gathered in OnAwake.
BuyEnergyDynamiteWindow* OpenEnergyShop(bool closeOthers)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->ScreenChange<BuyEnergyDynamiteWindow>(closeOthers, nullptr, false) : nullptr;
}

} // namespace

BuyEnergyDynamiteWindow* BuyEnergyDynamiteWindow::OfEnergy()
{
    BuyEnergyDynamiteWindow* window = OpenEnergyShop(true);
    if (window != nullptr) {
        window->InitEnergy();
    }
    return window;
}

BuyEnergyDynamiteWindow* BuyEnergyDynamiteWindow::OfDynamite()
{
    BuyEnergyDynamiteWindow* window = OpenEnergyShop(true);
    if (window != nullptr) {
        window->InitDynamite();
    }
    return window;
}

BuyEnergyDynamiteWindow* BuyEnergyDynamiteWindow::OfForest(
    std::shared_ptr<Item> boost, IForestGameData* forest, std::function<void()> onBuyCallback)
{
    // Passes false where the other two pass true, so the forest game's window stays open
    // underneath.
    BuyEnergyDynamiteWindow* window = OpenEnergyShop(false);
    if (window != nullptr) {
        window->InitForestBoost(std::move(boost), forest, std::move(onBuyCallback));
    }
    return window;
}

void BuyEnergyDynamiteWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    MainHorizontalGroup = WindowLayout::Node(root, "MainHorizontalGroup");
    if (engine::GameObject* group = MainHorizontalGroup.Get()) {
        // The shown tiles stand centred in the panel, however many the shop sells.
        engine::HorizontalLayoutGroup::AddCentredRow(*group, TILE_SPACING);
        // The layout's children are the tile places, left in their order. Their number is also the
        // most entries the shop can show.
        for (engine::GameObject* tile : group->Children()) {
            allItems.emplace_back(BuyEnergyDynamiteItem::On(tile));
        }
    }
    WindowLayout::AddCloser(*this);
}

void BuyEnergyDynamiteWindow::OnDestroy()
{
    // Repeats what Close does, for a window that is destroyed without being closed; a later shop
    // update would otherwise call into a dead window.
    StopFollowingShop();
    AbstractWindow::OnDestroy();
}

void BuyEnergyDynamiteWindow::OnShowPlaySound()
{
    if (Game::Sound) {
        Game::Sound->PlaySound("prohibited");
    }
}

// Adds the model id of the first tile's item, so the same window reports a different name for each
// kind of goods. Before the first fill there is no entry and the plain name is returned.
std::string BuyEnergyDynamiteWindow::ClassName() const
{
    std::string name = AbstractWindow::ClassName();
    const BuyEnergyDynamiteItem* first = allItems.empty() ? nullptr : allItems.front().Get();
    const auto item = first != nullptr && first->Entry() != nullptr ? first->Entry()->Item() : nullptr;
    return item != nullptr ? name + "_" + item->ModelId : name;
}

void BuyEnergyDynamiteWindow::Minimize()
{
    AbstractWindow::Minimize();
    // _type is checked because the dynamite and forest modes never raised the display and should
    // leave it where it is.
    if (EnergyDisplay* energy = EnergyDisplay::OfHud(); energy != nullptr && _type == TYPE_ENERGY) {
        energy->MoveToBottom();
    }
}

void BuyEnergyDynamiteWindow::Maximize()
{
    AbstractWindow::Maximize();
    if (EnergyDisplay* energy = EnergyDisplay::OfHud(); energy != nullptr && _type == TYPE_ENERGY) {
        energy->MoveToTop();
    }
}

void BuyEnergyDynamiteWindow::Close()
{
    // Tested before anything is undone, so a refused close leaves the window still following the
    // shop.
    if (!CanClose.Value()) {
        return;
    }
    StopFollowingShop();
    AbstractWindow::Close();
    if (EnergyDisplay* energy = EnergyDisplay::OfHud()) {
        energy->MoveToBottom();
    }
}

void BuyEnergyDynamiteWindow::SetTitle(int type)
{
    // The type's number is part of the text key: dynamite, type 1, reads
    // "story_buy_items_title_1". Renumbering a type would change its title.
    WindowLayout::SetText(title, Utils::Localize("story_buy_items_title_" + std::to_string(type)));
}

void BuyEnergyDynamiteWindow::SetItems(
    const Entries& entries, const std::function<void(BuyEnergyDynamiteItem&, const std::shared_ptr<ShopItemItem>&)>& fill)
{
    for (std::size_t i = 0; i < allItems.size(); ++i) {
        BuyEnergyDynamiteItem* tile = allItems[i].Get();
        if (tile == nullptr) {
            continue;
        }
        // With two entries and four tiles, tiles 0 and 1 are filled and 2 and 3 hidden. A null
        // entry hides the tile at its own index, and later entries don't move up.
        const bool shown = i < entries.size() && entries[i] != nullptr;
        // Has to come before the fill, since an advert tile may switch itself off again while
        // being filled.
        tile->GetGameObject().SetActive(shown);
        if (shown) {
            fill(*tile, entries[i]);
        }
    }
}

void BuyEnergyDynamiteWindow::FollowShop(int type, std::function<void()> refill)
{
    UserShop* shop = EnergyShopOfPlayer();
    // The slot is indexed by type, which is why the array has four places; the one for 2 stays
    // empty as no type has that number.
    engine::Disposable& subscription = _shopSubs[type];
    // A refill reaches this again from inside its own subscription. Returning early keeps that
    // subscription alive while its callback runs and stops updates from multiplying.
    if (shop == nullptr || !subscription.IsDisposed()) {
        return;
    }
    subscription = shop->Updated.Subscribe([refill = std::move(refill)] { refill(); });
}

void BuyEnergyDynamiteWindow::StopFollowingShop()
{
    for (engine::Disposable& subscription : _shopSubs) {
        subscription.Dispose();
    }
}

void BuyEnergyDynamiteWindow::RebuildLayout()
{
    if (engine::GameObject* group = MainHorizontalGroup.Get()) {
        engine::LayoutRebuilder::MarkLayoutForRebuild(*group);
    }
}

void BuyEnergyDynamiteWindow::InitEnergy()
{
    SetTitle(TYPE_ENERGY);
    _type = TYPE_ENERGY;
    Entries entries = UserStoryEnergy::GetAddEnergyShopItems();
    // Null entries are still in the list here, so the comparison counts them as 0 instead of
    // reading them. Entries with equal Sort keep the order they came in.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& left, const auto& right) {
        return (left != nullptr ? left->Sort : 0) < (right != nullptr ? right->Sort : 0);
    });
    const AdvertisingController* ads = Game::AdvertisingController();
    // Unavailable adverts go before tiles are handed out, so they take up no place: an advert
    // followed by two packs fills tiles 0 and 1 with the packs. An advert that runs out later is
    // hidden by its own tile.
    std::erase_if(entries, [ads](const std::shared_ptr<ShopItemItem>& entry) {
        return entry == nullptr || (entry->IsAd() && (ads == nullptr || !ads->IsRewardAvailable(entry->AdvertId, true)));
    });
    if (EnergyDisplay* energy = EnergyDisplay::OfHud()) {
        energy->MoveToTop();
    }
    SetItems(entries, [this](BuyEnergyDynamiteItem& tile, const std::shared_ptr<ShopItemItem>& entry) { tile.InitEnergy(*this, entry); });
    FollowShop(TYPE_ENERGY, [this] { InitEnergy(); });
    RebuildLayout();
}

void BuyEnergyDynamiteWindow::InitDynamite()
{
    SetTitle(TYPE_BOMBS);
    _type = TYPE_BOMBS;
    const auto bomb = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->IslandBomb() : nullptr;
    UserShop* shop = EnergyShopOfPlayer();
    // Without the bomb item or the shop the list is empty and SetItems hides every tile. Entries
    // keep the order the shop returns.
    const Entries entries = bomb != nullptr && shop != nullptr ? shop->GetAllByItem(*bomb) : Entries{};
    SetItems(entries, [this](BuyEnergyDynamiteItem& tile, const std::shared_ptr<ShopItemItem>& entry) { tile.InitDynamite(*this, entry); });
    FollowShop(TYPE_BOMBS, [this] { InitDynamite(); });
    RebuildLayout();
}

void BuyEnergyDynamiteWindow::InitForestBoost(
    std::shared_ptr<Item> boost, IForestGameData* forest, std::function<void()> onBuyCallback)
{
    // Leaves the window as it was, without title, entries or subscription from this call.
    if (boost == nullptr || forest == nullptr) {
        return;
    }
    // Kept in members because the refill callback takes no arguments and has to repeat this call
    // later. _forest is a plain pointer that owns nothing, so the forest data must outlive the
    // window's use of it.
    _forestBoost = std::move(boost);
    _forest = forest;
    _onBuyCallback = std::move(onBuyCallback);
    SetTitle(TYPE_FOREST_BOOST);
    _type = TYPE_FOREST_BOOST;
    UserShop* shop = EnergyShopOfPlayer();
    const Entries entries = shop != nullptr ? shop->GetAllByItem(*_forestBoost) : Entries{};
    SetItems(entries, [this](BuyEnergyDynamiteItem& tile, const std::shared_ptr<ShopItemItem>& entry) {
        tile.InitForestBoost(*this, entry, _forest, _onBuyCallback);
    });
    // The arguments are taken by value, so the members are copied before the call, and moving the
    // parameters back into them loses nothing.
    FollowShop(TYPE_FOREST_BOOST, [this] { InitForestBoost(_forestBoost, _forest, _onBuyCallback); });
    RebuildLayout();
}

std::vector<BuyEnergyDynamiteItem*> BuyEnergyDynamiteWindow::ShownItems() const
{
    std::vector<BuyEnergyDynamiteItem*> shown;
    for (const auto& tile : allItems) {
        // Goes by the tile's own active flag, so an advert tile that has hidden itself is left out
        // although it still holds an entry.
        if (tile && tile->GetGameObject().ActiveSelf()) {
            shown.push_back(tile.Get());
        }
    }
    return shown;
}
