/*
 * Fills one row of an upgrade's price list and keeps it in step with the player's stock. Init
 * stores the need, draws the icon and name, wires the hint and the button, then subscribes to the
 * item's count. A change of the count runs UpdateAmount, which rewrites the amount and chooses
 * between the buy button and the check mark through ShowBuy. Taps end in BuyItem, which works out
 * the shortfall again from the stored need.
 */
#include "UI/Screens/Storage/SiloShedUpgradeItemView.h"

#include "Game.h"
#include "Network/Logs/ServerLogsParams.h"
#include "Static/Bank/UserBank.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/GameChecks.h"
#include "User/GameChecksWindows.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Reactive.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int BOOST_HOME_AREA = 1;

// Looked up on each call instead of being stored, and null while there is no user, so callers
// check the result.
UserItems* BoostRowItems() { return Game::User != nullptr ? Game::User->Items.get() : nullptr; }

} // namespace

void SiloShedUpgradeItemView::Awake() { Bind(); }

// The row may be filled before it wakes (its window is still hidden), so it binds its nodes on first use.
void SiloShedUpgradeItemView::Bind()
{
    if (_bound) {
        return;
    }
    _bound = true;
    const engine::GameObject& root = GetGameObject();
    textName = TrainLayout::Text(root, "textName");
    btnUpgrade = TrainLayout::TextButton(root, "btnUpgrade");
    btnBackText = TrainLayout::Children(root, "btnBackText");
    textAmount = TrainLayout::Text(root, "textAmount");
    enoughIcon = TrainLayout::Node(root, "enoughIcon");
    iconImage = TrainLayout::Image(root, "iconImage");
}

void SiloShedUpgradeItemView::Init(const ItemCount& need, AbstractWindow* window)
{
    Bind();
    _needAmount = need;
    _window = window;
    const std::shared_ptr<Item> item = need.GetItem();
    if (item != nullptr && iconImage) {
        IconPlacer::LoadItemImage(iconImage.Get(), *item).Done();
    }
    if (engine::Text* text = textName.Get()) {
        text->SetText(item != nullptr ? item->Name() : std::string());
    }
    SetupHint();
    SetupButton();
    // Init may run again on the same row with another need; dropping the old subscription stops
    // the previous item's count from redrawing it.
    _sub.Dispose();
    const auto reactive = item != nullptr ? item->UserReactive() : nullptr;
    if (reactive == nullptr) {
        // With no count to follow, the row is drawn once here and changes only when UpdateAmount
        // is called again.
        UpdateAmount();
        return;
    }
    // The count gives its current value first.
    _sub = reactive->Subscribe([this](const int&) { UpdateAmount(); });
}

bool SiloShedUpgradeItemView::NeedIsCoins() const
{
    const std::shared_ptr<Item> item = _needAmount ? _needAmount->GetItem() : nullptr;
    return item != nullptr && item->IsMoney1();
}

void SiloShedUpgradeItemView::SetupHint()
{
    const std::shared_ptr<Item> item = _needAmount ? _needAmount->GetItem() : nullptr;
    if (item == nullptr || !iconImage) {
        return;
    }
    // The callback captures the item, not the row, so it keeps the item alive and does not depend
    // on what the row shows later.
    HintBuilder::SetupOnMouseEnterOrDownHint<ItemProductionHint>(
        iconImage->GetGameObject(), [item](ItemProductionHint& hint) { hint.SetData(item); }, nullptr, "ItemProductionHint")
        .SetPosition(DisplayPosition::Mouse)
        .SetPivotPosition(FixPosition::WidthAndHeight);
}

void SiloShedUpgradeItemView::SetupButton()
{
    ButtonText* button = btnUpgrade.Get();
    if (button == nullptr) {
        return;
    }
    // The row's own subscription and the button's other listeners go before a new one is attached,
    // so a repeated Init does not stack coin taps.
    _click.Dispose();
    button->onClick().Clear();
    if (NeedIsCoins()) {
        _click = button->onClick().Subscribe([this](const engine::Unit&) { BuyItem(); });
    } else if (engine::Button* plain = button->Button()) {
        Utils::SetOnDoubleClick(*plain, [this] { BuyItem(); }, Utils::Localize("second_tap_to_continue"));
    }
}

void SiloShedUpgradeItemView::UpdateAmount()
{
    if (!_needAmount) {
        return;
    }
    const std::shared_ptr<Item> item = _needAmount->GetItem();
    const int held = item != nullptr ? item->UserAmount(BOOST_HOME_AREA, false) : 0;
    if (engine::Text* text = textAmount.Get()) {
        // The shown count is held between zero and the need: with 5 needed, 7 held reads "5/5" and
        // 2 held reads "2/5". The inner max keeps the upper bound from dropping below zero on a
        // negative need, a case std::clamp leaves undefined.
        text->SetText(std::to_string(std::clamp(held, 0, std::max(_needAmount->Count, 0))) + "/"
            + std::to_string(_needAmount->Count));
    }
    if (NeedIsCoins()) {
        ShowBuy(held < _needAmount->Count, false);
        return;
    }
    const UserItems* items = BoostRowItems();
    const std::vector<ItemCount> missing =
        items != nullptr ? items->GetNeedItems({*_needAmount}, false) : std::vector<ItemCount>{};
    // An item the shop does not sell has no crystal price: the row offers no purchase.
    const int price = items != nullptr && !missing.empty() ? items->GetTotalMoney2(missing, false) : -1;
    if (ButtonText* button = btnUpgrade.Get(); button != nullptr && price >= 0) {
        button->SetText(std::to_string(price));
    }
    ShowBuy(!missing.empty() && price >= 0, true);
    // ShowBuy has just set the check mark to the opposite of the button, which would tick a
    // missing item that has no price. This sets it from the shortfall instead: need 5, held 2,
    // price -1 leaves both the button and the mark hidden.
    if (enoughIcon != nullptr) {
        enoughIcon->SetActive(missing.empty());
    }
}

// Shows either the button or the check mark, not both. The btnBackText nodes need both flags,
// which lets a coin row show its button without them.
void SiloShedUpgradeItemView::ShowBuy(bool buttonShown, bool backTextShown)
{
    if (ButtonText* button = btnUpgrade.Get()) {
        button->GetGameObject().SetActive(buttonShown);
    }
    for (engine::GameObject* back : btnBackText) {
        back->SetActive(buttonShown && backTextShown);
    }
    if (enoughIcon != nullptr) {
        enoughIcon->SetActive(!buttonShown);
    }
}

void SiloShedUpgradeItemView::BuyItem()
{
    const std::shared_ptr<Item> item = _needAmount ? _needAmount->GetItem() : nullptr;
    UserItems* items = BoostRowItems();
    if (item == nullptr || items == nullptr) {
        return;
    }
    // Both paths below pass here first, so the window has the item's log parameters before the
    // bank opens or a purchase starts.
    if (AbstractWindow* window = _window.Get()) {
        window->SetAdditionalLogParams(ServerLogsParams::OfFor(item->ModelId));
    }
    if (NeedIsCoins()) {
        if (Game::Checks != nullptr) {
            Game::Checks->Windows().OpenBank(GameChecksWindows::BankPage::Money);
        }
        return;
    }
    // Taken afresh at the tap, because the count may have changed since the row was drawn; an
    // empty result means nothing is bought.
    const std::vector<ItemCount> missing = items->GetNeedItems({*_needAmount}, false);
    // The order of the conditions matters: the purchase runs inside the test, and the bank's
    // reference is set only after it returns false. Game::User needs no check of its own, as items
    // came from it.
    if (!missing.empty() && !items->BuyItemsFromShopItem(missing) && Game::User->Bank != nullptr) {
        Game::User->Bank->SetRef("diamonds_buy_" + item->ModelId);
    }
}

void SiloShedUpgradeItemView::OnDestroy()
{
    // The count and coin-tap callbacks capture a raw this, so they are released together with the
    // row.
    _sub.Dispose();
    _click.Dispose();
}
