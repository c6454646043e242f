/*
 * Offers two ways to get a missing clothes item: buying it straight away or playing the salon for
 * it. Of opens the window through the dressing room's controller, and Init looks up the shop pack,
 * from which the price, its icon and the purchase all follow. A completed purchase drops the items
 * towards the dressing room's counter and closes the window. Choosing to play closes it and opens
 * the salon.
 */
#include "UI/Screens/Party/BeautySaloonPlayWindow.h"

#include "Game.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Shop/ShopItemItem.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Party/BeautySalonLayout.h"
#include "UI/Screens/Party/BeautySalonWindow.h"
#include "UI/Screens/Party/PartyDressWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

BeautySaloonPlayWindow* BeautySaloonPlayWindow::Of(PartyDressWindow* dressWindow, const ItemCount& needItems)
{
    // Above the dressing room, through the controller that opened it.
    WindowsController* windows = dressWindow != nullptr && dressWindow->Controller ? dressWindow->Controller.Get() : Game::Windows();
    return windows == nullptr ? nullptr
                              : windows->ScreenChange<BeautySaloonPlayWindow>(false,
                                  [dressWindow, needItems](BeautySaloonPlayWindow& window) {
                                      window.Init(dressWindow, needItems);
                                  },
                                  false);
}

void BeautySaloonPlayWindow::OnAwake()
{
    WindowLayout::AddCloser(*this);
    engine::GameObject& root = GetGameObject();
    pers = WindowLayout::ImageAt(root, "pers");
    descriptionTop = WindowLayout::TextAt(root, "descriptionTop");
    needItem = BeautySalonLayout::Counter(root, "needItem");
    _itemByMoney = WindowLayout::IconButtonAt(root, "_itemByMoney");
    _itemByPlay = WindowLayout::ButtonAt(root, "_itemByPlay");
}

void BeautySaloonPlayWindow::Init(PartyDressWindow* dressWindow, const ItemCount& needItems)
{
    _dressWindow = dressWindow;
    _needItems = needItems;
    const auto item = needItems.GetItem();
    // Stays null without an item, a user or a shop; the price is then empty, and OnBuyClick
    // returns early.
    _needShopItemPack = item != nullptr && Game::User != nullptr && Game::User->Shop != nullptr
        ? Game::User->Shop->ShopItem(*item, true)
        : nullptr;
    // The needed count is used as the number of packs, for the price shown as well as for the
    // purchase.
    _needShopPacks = needItems.Count;
    WindowLayout::SetText(descriptionTop, Utils::Localize("bs_buy_clothes"));
    if (needItem != nullptr) {
        needItem->SetItemCount(needItems).Done();
    }
    BeautySalonLayout::ShowTutor(pers.Get(), true);
    if (_itemByMoney != nullptr) {
        const std::optional<int> price = PacksPrice();
        // No price gives an empty label, not a 0 that would read as free.
        _itemByMoney->SetText(price ? std::to_string(*price) : std::string());
        // Without a pack there is nothing to sell.
        _itemByMoney->SetButtonEnabled(price.has_value());
        // Needs _itemByMoney to be set, which the surrounding check ensures.
        ShowPriceIcon();
        engine::Handle<BeautySaloonPlayWindow> self(this);
        _itemByMoney->SetOnDoubleClick([self] {
            if (self) {
                self->OnBuyClick();
            }
        });
    }
    if (_itemByPlay != nullptr) {
        _itemByPlay->SetText(Utils::Localize("play"));
        _clicks.Add(_itemByPlay->onClick().Subscribe([this](engine::Unit) { OnPlayClick(); }));
    }
}

std::optional<int> BeautySaloonPlayWindow::PacksPrice() const
{
    // Empty both when there is no pack and when the pack has no price; Init disables the button in
    // either case.
    const auto price = _needShopItemPack != nullptr ? _needShopItemPack->Price() : std::nullopt;
    return price ? std::optional(price->GetCeilCount(_needShopPacks)) : std::nullopt;
}

void BeautySaloonPlayWindow::ShowPriceIcon() const
{
    // The number alone does not tell what it is paid in.
    engine::Image* icon = _itemByMoney->Icon();
    const auto price = _needShopItemPack != nullptr ? _needShopItemPack->Price() : std::nullopt;
    // Uses the same pack count as PacksPrice, so the icon and the number describe the same
    // payment.
    const auto item = price ? price->GetCeilItemCount(_needShopPacks).GetItem() : nullptr;
    if (icon == nullptr) {
        return;
    }
    // Hidden when there is no price item, so that the layout's own picture does not stand beside
    // an empty label.
    icon->GetGameObject().SetActive(item != nullptr);
    if (item != nullptr) {
        IconPlacer::LoadItemImage(icon, *item);
    }
}

void BeautySaloonPlayWindow::OnBuyClick()
{
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    // Repeats the check for a pack, since the purchase and its callback both rely on one.
    if (items == nullptr || _needShopItemPack == nullptr) {
        return;
    }
    engine::Handle<BeautySaloonPlayWindow> self(this);
    items->BuyItems(_needShopItemPack, _needShopPacks, Areas::FARM, 0, [self] {
        // The purchase completes later, and the window may be gone by then; in that case there is
        // nothing to drop from or close.
        BeautySaloonPlayWindow* window = self.Get();
        if (window == nullptr) {
            return;
        }
        DropController* drops = DropController::Instance();
        PartyDressWindow* dress = window->_dressWindow.Get();
        // If the drop controller, the dressing room or the button is missing, only the drop is
        // skipped; the window still closes.
        if (drops != nullptr && dress != nullptr && window->_itemByMoney != nullptr) {
            const ItemCount pack = window->_needShopItemPack->GetItemCount();
            const engine::Vector2 counter = dress->CounterPosition();
            // Packs are turned into items here: a pack of 2 bought 3 times drops 6. This runs
            // before Close because it starts from the button's position.
            drops->DropItems(ItemCount(pack.ItemId, pack.Count * window->_needShopPacks),
                window->_itemByMoney->GetTransform().Position(), engine::Vector3{counter.x, counter.y, 0});
        }
        window->Close();
    }, nullptr);
}

void BeautySaloonPlayWindow::OnPlayClick()
{
    // This window closes before the salon opens. The call after it is static and uses no member,
    // so it does not depend on this window still being there.
    Close();
    BeautySalonWindow::Of();
}

void BeautySaloonPlayWindow::OnDestroy()
{
    // Ends the play button's subscription, whose handler captures a bare this; the buy button's
    // handler tests a handle instead.
    _clicks.Clear();
    AbstractWindow::OnDestroy();
}
