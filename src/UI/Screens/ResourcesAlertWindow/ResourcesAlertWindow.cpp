/*
 * Shows what the player lacks and sells it in one of two modes. Init first tries the tools mode,
 * which puts the shop entries of a single missing item on cards; if ToolEntries gives nothing,
 * SetAsRegular lists the items as rows with one price for the lot. Card purchases arrive in
 * OnToolBuy and failed adverts in OnToolFail, while the buy-all button goes through BuyItems.
 * _needClose decides whether the window closes after a purchase, and _wasBuyClick records that one
 * took place.
 */
#include "UI/Screens/ResourcesAlertWindow/ResourcesAlertWindow.h"

#include "Core/Locker.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Logs/ServerLogsParams.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Shop/ShopItemItem.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/DropController.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/ResourcesAlertWindow/ResourceItem.h"
#include "UI/Screens/ResourcesAlertWindow/ResourcesAlertLayout.h"
#include "UI/Screens/ResourcesAlertWindow/ResourceToolWithButton.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr const char* ALERT_ROW_TEMPLATE = "Windows/ResourceItem";
constexpr float ALERT_ONE_ROW_SCALE = 1.2f;
// Counted before an unavailable advert is taken out, so the tools mode can still end up with two
// cards.
constexpr std::size_t ALERT_TOOL_ENTRIES_MIN = 3;
constexpr std::string_view ALERT_TOOL_VIEW_PREFIX = "toolView";
// Distance between the centres of neighbouring rows, in the row container's local units.
constexpr float ALERT_ROW_STEP = 240;

void SetAlertText(engine::Text* text, const std::string& value)
{
    if (text != nullptr) {
        text->SetText(value);
    }
}

// Coins are bought at the level's rate; a rate that is not positive would divide by zero, so they add nothing.
int AlertCoinsPrice(int count)
{
    const GameLevel* level = Game::User != nullptr ? Game::User->Level.get() : nullptr;
    const float koef = level != nullptr ? level->Money1BankKoef : 0.0f;
    if (koef <= 0) {
        GameLogger::warning("[ResourcesAlertWindow] The level has no coin rate: the coins add nothing to the price");
        return 0;
    }
    // Rounded up, so a part of a unit costs a whole one: 250 coins at a rate of 100 give 2.5 and
    // cost 3.
    return static_cast<int>(std::ceil(static_cast<float>(count) / koef));
}

// An item without a shop entry, or whose entry has no price, counts as 0 and so adds nothing to
// the total.
int AlertItemPrice(const Item& item, int count)
{
    const UserShop* shop = Game::User != nullptr ? Game::User->Shop.get() : nullptr;
    const std::shared_ptr<ShopItemItem> entry = shop != nullptr ? shop->ShopItem(item, true) : nullptr;
    const std::optional<ItemFCount> price = entry != nullptr ? entry->Price() : std::nullopt;
    return price ? price->GetCeilCount(count) : 0;
}

} // namespace

ResourcesAlertWindow* ResourcesAlertWindow::Of(
    std::vector<ItemCount> items, Callback onBuy, Callback onCancel, bool closeAllOther, bool needCloseWindow)
{
    return Of(Game::Windows(), std::move(items), std::move(onBuy), std::move(onCancel), closeAllOther, needCloseWindow);
}

ResourcesAlertWindow* ResourcesAlertWindow::Of(WindowsController* windows, std::vector<ItemCount> items, Callback onBuy,
    Callback onCancel, bool closeAllOther, bool needCloseWindow)
{
    if (windows == nullptr) {
        return nullptr;
    }
    // The lambda moves the caller's arguments out through references, so it may run only once and
    // only during this call.
    return windows->ScreenChange<ResourcesAlertWindow>(closeAllOther, [&](ResourcesAlertWindow& window) {
        window.Init(std::move(items), std::move(onBuy), std::move(onCancel), needCloseWindow);
    }, !closeAllOther);
}

void ResourcesAlertWindow::OnAwake()
{
    BindSharedNodes(ALERT_TOOL_VIEW_PREFIX);
    engine::GameObject& root = GetGameObject();
    resourcesHeader = ResourcesAlertLayout::Widget<engine::Text>(root, "resourcesHeader");
    itemContent = ResourcesAlertLayout::Node(root, "itemContent");
    buttonNeedPrice = ResourcesAlertLayout::Widget<ButtonText>(root, "buttonNeedPrice");
    buttonNeedPriceText = ResourcesAlertLayout::Widget<engine::Text>(root, "buttonNeedPriceText");
    // Loaded once here for SetAsRegular, which makes one copy per item and shows no rows if the
    // template is not set.
    _itemTemplate = WindowTemplates::Load(ALERT_ROW_TEMPLATE);
    HideInfo();
}

void ResourcesAlertWindow::Init(std::vector<ItemCount> items, Callback onBuy, Callback onCancel, bool needCloseWindow)
{
    // Must come before `items` is moved into _items below.
    SetAdditionalLogParams(ServerLogsParams::OfNeedItems(items));
    OnBuy = std::move(onBuy);
    OnCancel = std::move(onCancel);
    _needClose = needCloseWindow;
    _items = std::move(items);
    SetAlertText(header.Get(), Game::Localize("no_resources"));
    SetAlertText(resourcesHeader.Get(), Game::Localize("no_resources_desc"));
    SetAlertText(toolsHeader.Get(), Game::Localize("no_resources_desc"));
    // Both modes read _items, _needClose and the callbacks, so the choice comes after they are
    // stored. The regular mode is the fallback.
    if (!TrySetAsInstruments()) {
        SetAsRegular();
    }
}

void ResourcesAlertWindow::Init(const ItemCount& item, Callback onBuy, Callback onCancel, bool needCloseWindow)
{
    Init(std::vector<ItemCount>{item}, std::move(onBuy), std::move(onCancel), needCloseWindow);
}

std::string ResourcesAlertWindow::ClassName() const
{
    const std::string base = AbstractWindow::ClassName();
    // Only the first item names the window, however many are missing. An empty list or an
    // unresolved item leaves the base name.
    const std::shared_ptr<Item> first = _items.empty() ? nullptr : _items.front().GetItem();
    return first != nullptr ? base + "_" + first->ModelId : base;
}

int ResourcesAlertWindow::NeedPrice(const std::vector<ItemCount>& items)
{
    // Each entry is rounded up on its own before it is added: coins costing 2.5 and an item
    // costing 12 give 3 + 12 = 15. Entries whose item can't be resolved are skipped.
    int total = 0;
    for (const ItemCount& need : items) {
        const std::shared_ptr<Item> item = need.GetItem();
        if (item != nullptr) {
            total += item->IsMoney1() ? AlertCoinsPrice(need.Count) : AlertItemPrice(*item, need.Count);
        }
    }
    return total;
}

// Picks the entries for the cards, in card order. No value means the tools mode does not apply:
// there is not exactly one missing item, the item or the shop is absent, or the shop has fewer
// than ALERT_TOOL_ENTRIES_MIN entries for it.
std::optional<std::vector<std::shared_ptr<ShopItemItem>>> ResourcesAlertWindow::ToolEntries(
    const std::vector<ItemCount>& items)
{
    const std::shared_ptr<Item> item = items.size() == 1 ? items.front().GetItem() : nullptr;
    const UserShop* shop = Game::User != nullptr ? Game::User->Shop.get() : nullptr;
    if (item == nullptr || shop == nullptr) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<ShopItemItem>> entries = shop->GetAllByItem(*item);
    if (entries.size() < ALERT_TOOL_ENTRIES_MIN) {
        return std::nullopt;
    }
    const auto advert = std::ranges::find_if(entries, [](const auto& entry) { return entry->IsAd(); });
    // Without an advert entry the packs show as the shop lists them.
    if (advert == entries.end()) {
        return entries;
    }
    // The pointer is copied out first, because erase invalidates the iterator and would drop this
    // element.
    const std::shared_ptr<ShopItemItem> advertEntry = *advert;
    entries.erase(advert);
    const AdvertisingController* ads = Game::AdvertisingController();
    // The advert returns to the list only if its reward is available now. Three entries with an
    // unavailable advert therefore leave two packs.
    if (ads != nullptr && ads->IsRewardAvailable(advertEntry->AdvertId, true)) {
        // With more than two packs the first makes room for the advert: P1, P2, advert, P3 becomes
        // advert, P2, P3. With just two packs nothing is dropped and the advert goes in front of
        // them.
        if (entries.size() > 2) {
            entries.erase(entries.begin());
        }
        entries.insert(entries.begin(), advertEntry);
    }
    return entries;
}

bool ResourcesAlertWindow::TrySetAsInstruments()
{
    // Nothing has been changed when this fails, so Init can go on to SetAsRegular.
    const auto entries = ToolEntries(_items);
    if (!entries) {
        return false;
    }
    _toolsMode = true;
    ResourcesAlertLayout::Show(toolContent.Get(), true);
    ResourcesAlertLayout::Show(resourcesContent.Get(), false);
    // Runs over the cards, not the entries: spare cards are hidden, and entries beyond the last
    // card are not shown.
    for (std::size_t i = 0; i < toolViews.size(); ++i) {
        ResourceToolWithButton* card = toolViews[i].Get();
        if (card == nullptr) {
            continue;
        }
        const bool used = i < entries->size();
        card->GetGameObject().SetActive(used);
        if (!used) {
            continue;
        }
        const std::shared_ptr<ShopItemItem> entry = (*entries)[i];
        // An advert may end after the window was closed (its cancel already reported): then nothing more happens.
        engine::Handle<ResourcesAlertWindow> self(this);
        engine::Handle<ResourceToolWithButton> shownCard(card);
        card->Init(
            entry,
            [self, entry, shownCard](bool fromAd) {
                if (self && shownCard && !self->IsClosing()) {
                    self->OnToolBuy(entry, *shownCard, fromAd);
                }
            },
            [self] {
                if (self && !self->IsClosing()) {
                    self->OnToolFail();
                }
            },
            [this](const std::shared_ptr<Item>& item, engine::Vector3 point) { ShowInfo(item, point, true); });
    }
    return true;
}

void ResourcesAlertWindow::OnToolBuy(
    const std::shared_ptr<ShopItemItem>& entry, const ResourceToolWithButton& card, bool fromAd)
{
    GameLogger::debug("ResourcesAlertWindow OnBuy " + std::string(fromAd ? "True" : "False") + ", "
        + (_wasBuyClick ? "True" : "False") + ", " + (_needClose ? "True" : "False"));
    // Set ahead of the branches, because each of them runs the callback or closes the window, and
    // BuyItems refuses once it is set.
    _wasBuyClick = true;
    // An advert in a window that stays open shows its reward in a window of its own. With
    // _needClose the callback waits until after the close instead.
    if (fromAd && !_needClose) {
        YouGotItemsNewWindow::Of({entry->GetItemCount()}, YouGotItemsNewWindow::TYPE_GOT, nullptr, nullptr,
            std::nullopt, true, true, false).Done();
        CallOnBuy();
    } else if (fromAd) {
        CloseThenBuy();
    } else {
        CallOnBuy();
        if (_needClose) {
            // The items fly out of the card's button only when the window stays open and the
            // button exists.
            Close();
        } else if (DropController* drops = DropController::Instance(); drops != nullptr && card.BuyButton) {
            drops->DropItems(entry->GetItemCount(), card.BuyButton->GetGameObject().GetTransform().Position());
        }
    }
}

// The action waiting on the purchase goes on once the window has gone, with no input slipping in between.
void ResourcesAlertWindow::CloseThenBuy()
{
    // Held from before the close until the wait ends. The unlock below uses the same key, so the
    // two must change together.
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(LOCK_KEY);
    }
    // The delayed lambda captures this copy and nothing of the window, which may no longer exist
    // when the wait is over.
    Callback onBuy = OnBuy;
    Close();
    Utils::Wait(BUY_AFTER_CLOSE_DELAY).Done([onBuy] {
        if (Game::Locker != nullptr) {
            // Released before the callback, so the waiting action does not start under this lock.
            Game::Locker->Unlock(LOCK_KEY);
        }
        GameLogger::debug("ResourcesAlertWindow OnBuyInvoke");
        if (onBuy) {
            onBuy();
        }
    });
}

void ResourcesAlertWindow::OnToolFail()
{
    GameLogger::debug("ResourcesAlertWindow reward failed");
    // A window meant to close after the purchase closes on failure too. Otherwise only the advert
    // cards are hidden, and the priced packs can still be bought.
    if (_needClose) {
        Close();
        return;
    }
    for (const auto& card : toolViews) {
        if (card && card->ShopItem() != nullptr && card->ShopItem()->IsAd()) {
            card->GetGameObject().SetActive(false);
        }
    }
}

void ResourcesAlertWindow::SetAsRegular()
{
    // Overrides what the caller passed to Init: this mode closes after its purchase whatever
    // needCloseWindow was.
    _needClose = true;
    _toolsMode = false;
    ResourcesAlertLayout::Show(toolContent.Get(), false);
    ResourcesAlertLayout::Show(resourcesContent.Get(), true);
    // Rows from an earlier call are destroyed first, so a repeated call does not stack them. The
    // list holds raw pointers and is cleared right after.
    for (ResourceItem* row : itemsView) {
        engine::Object::Destroy(&row->GetGameObject());
    }
    itemsView.clear();
    if (_itemTemplate && itemContent) {
        for (const ItemCount& need : _items) {
            engine::GameObject& node = _itemTemplate->Instantiate(itemContent.Get());
            auto* row = node.GetComponent<ResourceItem>();
            // A template without the component gets one here, so `row` is not null below.
            row = row != nullptr ? row : &node.AddComponent<ResourceItem>();
            row->Init(need, [this](const std::shared_ptr<Item>& item, engine::Vector3 point) { ShowInfo(item, point, false); });
            // itemsView.size() is this row's index, as the row is added only at the end of the
            // pass. Three items give -1, 0 and 1, so x is -240, 0 and 240; two give -120 and 120.
            // The unsigned `size() - 1` can't wrap, since the loop does not run for an empty list.
            const float offset = static_cast<float>(itemsView.size()) - static_cast<float>(_items.size() - 1) / 2;
            node.GetTransform().SetLocalPosition({offset * ALERT_ROW_STEP, 0, 0});
            if (_items.size() == 1) {
                node.GetTransform().SetLocalScale({ALERT_ONE_ROW_SCALE, ALERT_ONE_ROW_SCALE, ALERT_ONE_ROW_SCALE});
            }
            itemsView.push_back(row);
        }
    }
    SetAlertText(buttonNeedPriceText.Get(), std::to_string(NeedPrice(_items)));
    if (ButtonText* button = buttonNeedPrice.Get()) {
        // Buying needs a double click, and the price shown covers the same _items that OnBuyAll
        // buys.
        button->SetOnDoubleClick([this] { OnBuyAll(); });
        ShowPriceIcon(*button);
    }
}

// The buy-all price is in crystals: the button shows their icon beside it.
void ResourcesAlertWindow::ShowPriceIcon(ButtonText& button)
{
    const std::shared_ptr<Item> crystals =
        Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
    auto* icon = Utils::GetChildComponentByName<engine::Image>(button.GetGameObject(), "icon");
    // Without the item data or a child named "icon" the button simply keeps its look.
    if (crystals != nullptr && icon != nullptr) {
        IconPlacer::LoadItemImage(icon, *crystals).Done();
    }
}

// The result is dropped: after a refused purchase the window stays open and the button can be used
// again.
void ResourcesAlertWindow::OnBuyAll() { BuyItems(_items); }

bool ResourcesAlertWindow::BuyItems(const std::vector<ItemCount>& items)
{
    UserItems* inventory = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    // The checks run left to right, so a window that has already sold something does not reach the
    // inventory again. The inventory's own refusal also returns false, with no callback and no
    // close.
    if (_wasBuyClick || inventory == nullptr || !inventory->BuyItemsFromShopItem(items)) {
        return false;
    }
    // Set before the callback, so a second call made from inside it is refused. Unlike
    // CloseThenBuy, the callback runs here while the window is still open.
    _wasBuyClick = true;
    CallOnBuy();
    Close();
    return true;
}
