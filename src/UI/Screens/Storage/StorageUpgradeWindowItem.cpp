/*
 * Fills one row of the needed items and buys the missing part of that item for crystals. Init
 * stores the need, wires the button, hint and search, and subscribes to the player's count; each
 * change then runs UpdateAmount, which sets the text, the price and, through UpdateBtnVisibility,
 * the button and check mark. BuyItem is reached both from the row's own double tap and from code
 * that buys several rows in turn, so it works out the missing amount anew. The stored need is what
 * the methods share, so Init has to come before them.
 */
#include "UI/Screens/Storage/StorageUpgradeWindowItem.h"

#include "Game.h"
#include "Network/Logs/ServerLogsParams.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/FastSearch/ItemsProductionFastSearchController.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDownWithDelayClose.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Reactive.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The search button is kept hidden for this item; see SetupSearch.
constexpr const char* EXTENSION_TICKET = "ticket_extension";

UserItems* UpgradeRowItems() { return Game::User != nullptr ? Game::User->Items.get() : nullptr; }

} // namespace

void StorageUpgradeWindowItem::Awake() { Bind(); }

// The row may be filled before it wakes (its window is still hidden), so it binds its nodes on first use.
void StorageUpgradeWindowItem::Bind()
{
    // Awake and Init both call this in either order, and the flag makes the second call do
    // nothing.
    if (_bound) {
        return;
    }
    _bound = true;
    const engine::GameObject& root = GetGameObject();
    count = TrainLayout::Text(root, "count");
    image = TrainLayout::Image(root, "image");
    btnUpgrade = TrainLayout::TextIconButton(root, "btnUpgrade");
    galka = TrainLayout::Node(root, "galka");
    _buttonSearch = TrainLayout::PlainButton(root, "buttonSearch");
}

void StorageUpgradeWindowItem::Init(const ItemCount& need, AbstractWindow* window, bool needSearch)
{
    // Binding comes first because the setup steps below use the node handles. The need is stored
    // before them as well, since they read it from the member and not from the parameter.
    Bind();
    _needAmount = need;
    _window = window;
    _needSearchHint = needSearch;
    SetupButton();
    SetSubscription();
    if (const std::shared_ptr<Item> item = need.GetItem(); item != nullptr && image) {
        IconPlacer::LoadItemImage(image.Get(), *item).Done();
    }
    SetupHint();
    SetupSearch();
}

bool StorageUpgradeWindowItem::NeedIsMoney() const
{
    const std::shared_ptr<Item> item = _needAmount ? _needAmount->GetItem() : nullptr;
    return item != nullptr && item->IsMoney();
}

void StorageUpgradeWindowItem::SetupButton()
{
    ButtonTextIcon* button = btnUpgrade.Get();
    if (button == nullptr) {
        return;
    }
    // Clearing the click stream drops the double-tap confirmation's subscription too.
    button->onClick().Clear();
    button->ResetDoubleClick();
    // A row that asks for money has its old handlers removed but gets no new one, so its button
    // cannot start a purchase.
    if (NeedIsMoney()) {
        return;
    }
    const std::shared_ptr<Item> crystal = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
    if (button->Icon() != nullptr && crystal != nullptr) {
        IconPlacer::LoadItemImage(button->Icon(), *crystal).Done();
    }
    button->SetOnDoubleClick([this] { BuyItem(); }, Utils::Localize("second_tap_to_continue"));
}

// Can be called repeatedly: the old subscription is dropped first, so a count change updates the
// row once. Either path refreshes the row immediately, directly when there is no count to follow
// and otherwise through the first value delivered.
void StorageUpgradeWindowItem::SetSubscription()
{
    _sub.Dispose();
    const std::shared_ptr<Item> item = _needAmount ? _needAmount->GetItem() : nullptr;
    const auto reactive = item != nullptr ? item->UserReactive() : nullptr;
    if (reactive == nullptr) {
        UpdateAmount();
        return;
    }
    // The count gives its current value first.
    _sub = reactive->Subscribe([this](const int&) { UpdateAmount(); });
}

void StorageUpgradeWindowItem::DisposeSubscription() { _sub.Dispose(); }

// For a need of 5 with 3 held, the text is "3/5" in red, the missing list holds 2, the button
// shows the price of those 2 and the check mark is hidden. At 5 held the text turns green, the
// list is empty and the check mark appears.
void StorageUpgradeWindowItem::UpdateAmount()
{
    if (!_needAmount) {
        return;
    }
    const int held = _needAmount->UserCount();
    if (engine::Text* text = count.Get()) {
        text->SetText(std::to_string(held) + "/" + std::to_string(_needAmount->Count));
        text->SetColor(held < _needAmount->Count ? _red : _green);
    }
    const std::shared_ptr<Item> item = _needAmount->GetItem();
    // This currency is settled by comparing the counts alone, without asking for a crystal price,
    // and _priced keeps its earlier value.
    if (item != nullptr && item->IsMoney1()) {
        UpdateBtnVisibility(held < _needAmount->Count);
        return;
    }
    const UserItems* items = UpgradeRowItems();
    const std::vector<ItemCount> missing = items != nullptr ? items->GetNeedItems({*_needAmount}, false) : std::vector<ItemCount>{};
    // An item the shop does not sell has no crystal price: its row offers no purchase.
    const int price = items != nullptr ? items->GetTotalMoney2(missing, false) : -1;
    // Stored before UpdateBtnVisibility runs, because that method reads it to decide on the
    // button. A price of 0 counts as priced; only a negative one does not.
    _priced = price >= 0;
    if (ButtonTextIcon* button = btnUpgrade.Get(); button != nullptr && _priced) {
        button->SetText(std::to_string(price));
    }
    UpdateBtnVisibility(!missing.empty());
}

void StorageUpgradeWindowItem::UpdateBtnVisibility(bool needToBuy)
{
    if (ButtonTextIcon* button = btnUpgrade.Get()) {
        // The button and the check mark are not exact opposites: a missing item without a crystal
        // price shows neither of them.
        button->GetGameObject().SetActive(needToBuy && _priced && !NeedIsMoney());
    }
    if (galka != nullptr) {
        galka->SetActive(!needToBuy);
    }
}

// Returns true when the need is covered, whether by this purchase or because it was held already,
// which lets a caller loop over all rows. Only the shortfall is bought: with 3 of 5 held, that is
// 2.
bool StorageUpgradeWindowItem::BuyItem()
{
    UserItems* items = UpgradeRowItems();
    const std::shared_ptr<Item> item = _needAmount ? _needAmount->GetItem() : nullptr;
    if (items == nullptr || item == nullptr) {
        return false;
    }
    // The item's model id is attached to the window's log parameters before the purchase, so it is
    // already there while BuyItems runs.
    if (AbstractWindow* window = _window.Get()) {
        window->SetAdditionalLogParams(ServerLogsParams::OfFor(item->ModelId));
    }
    // A need already held has nothing to buy; the shop would refuse an empty purchase.
    const std::vector<ItemCount> missing = items->GetNeedItems({*_needAmount}, false);
    return missing.empty() || items->BuyItems(missing, 0, 0, nullptr, nullptr);
}

void StorageUpgradeWindowItem::SetupHint()
{
    const std::shared_ptr<Item> item = _needAmount ? _needAmount->GetItem() : nullptr;
    if (item == nullptr || !image) {
        return;
    }
    // The callback holds the item itself and not the row, so the hint's content does not depend on
    // the row's state.
    HintBuilder::SetupHintShower<HintDisplayMouseDownWithDelayClose, ItemProductionHint>("ItemProductionHint",
        image->GetGameObject(), [item](ItemProductionHint& hint) { hint.SetData(item); })
        .SetPosition(DisplayPosition::MouseStart)
        .SetPivotPosition(FixPosition::WidthAndHeight);
}

void StorageUpgradeWindowItem::SetupSearch()
{
    BasicButton* search = _buttonSearch.Get();
    if (search == nullptr) {
        return;
    }
    const std::shared_ptr<Item> item = _needAmount ? _needAmount->GetItem() : nullptr;
    // Search is offered only if the caller asked for it and the item is neither money nor the
    // extension ticket. The button is switched either way, so a row filled again does not keep its
    // former state.
    const bool shown = _needSearchHint && item != nullptr && !item->IsMoney() && item->ModelId != EXTENSION_TICKET;
    search->GetGameObject().SetActive(shown);
    // The previous handler goes even if the button is now hidden; a second Init would otherwise
    // leave two searches on one tap.
    _searchClick.Dispose();
    if (shown) {
        _searchClick = search->onClick().Subscribe([item](const engine::Unit&) {
            ItemsProductionFastSearchController(item).OnClickItem(true);
        });
    }
}

void StorageUpgradeWindowItem::OnDestroy()
{
    // The count's callback captures this row by raw pointer and would run on a destroyed object if
    // it stayed subscribed.
    _sub.Dispose();
    _searchClick.Dispose();
}
