/*
 * Shows one item of a worker hire as held against needed, and lets the player buy the shortfall or
 * look for the item's source. The window calls Init once to hand itself over, then SetItemCount on
 * each refresh, which redraws the icon if the need changed and then the count and button. Held
 * count, shortfall and price are worked out afresh from the user's items at each call, so just the
 * need, the last drawn price and the bound widgets are kept between refreshes.
 */
#include "UI/Screens/Workers/WorkersWindowItem.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/FastSearch/ItemsProductionFastSearchController.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Hints/ItemProductionHintBubble.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Workers/WorkersWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

// Together with a vertical pivot of 0 this holds the bubble by the middle of its foot.
constexpr float WORKERS_ROW_HINT_PIVOT_X = 0.5f;
constexpr float WORKERS_ROW_HINT_OFFSET_Y = 10;

} // namespace

void WorkersWindowItem::Bind()
{
    // Init and SetItemCount both come through here, so the lookup by name runs once, whichever is
    // called first.
    if (_bound) {
        return;
    }
    _bound = true;
    engine::GameObject& root = GetGameObject();
    _itemImage = WindowLayout::ImageAt(root, "itemImage");
    _count = WindowLayout::TextAt(root, "count");
    _buyButton = WindowLayout::IconButtonAt(root, "buyButton");
    _tickImage = WindowLayout::Node(root, "tickImage");
    _searchButton = WindowLayout::BasicButtonAt(root, "searchButton");
}

WorkersWindowItem& WorkersWindowItem::Init(WorkersWindow& window)
{
    Bind();
    _window = &window;
    // A repeated Init drops the earlier subscription first; otherwise one tap would run the search
    // twice.
    _searchClick.Dispose();
    if (BasicButton* search = _searchButton.Get()) {
        const engine::Handle<WorkersWindowItem> self(this);
        _searchClick = search->onClick().Subscribe([self](const engine::Unit&) {
            if (WorkersWindowItem* row = self.Get()) {
                row->OnSearchClick();
            }
        });
    }
    return *this;
}

void WorkersWindowItem::SetItemCount(const ItemCount& ic)
{
    Bind();
    // An unset need counts as changed, so the first call draws the icon. Count and button are
    // redrawn regardless, because the held amount can change while the need stays the same.
    if (!_needItemCount || !(*_needItemCount == ic)) {
        _needItemCount = ic;
        DrawIcon();
    }
    DrawCount();
    DrawButton();
}

int WorkersWindowItem::HaveCount() const
{
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    // Without user data or a need the held count is 0.
    return items != nullptr && _needItemCount ? items->GetCount(_needItemCount->ItemId, false, 1) : 0;
}

ItemCount WorkersWindowItem::ToBuy() const
{
    const int need = _needItemCount ? _needItemCount->Count : 0;
    // With 5 needed and 3 held this gives 2; with 7 held, 5 - 7 is clamped from -2 to 0.
    return {_needItemCount ? _needItemCount->ItemId : 0, std::max(need - HaveCount(), 0)};
}

int WorkersWindowItem::Price() const
{
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    // -1 also comes back while there is no user data.
    return items != nullptr ? items->GetTotalMoney2(std::vector<ItemCount>{ToBuy()}, false) : -1;
}

void WorkersWindowItem::DrawIcon()
{
    // Reads the need without a check, so it may run only after SetItemCount has stored one;
    // DrawCount relies on the same order.
    const std::shared_ptr<Item> item = _needItemCount->GetItem();
    engine::Image* image = _itemImage.Get();
    if (item == nullptr || image == nullptr) {
        return;
    }
    IconPlacer::LoadItemImage(image, *item).Done();
    // The bubble stands on the picture, its foot just above it.
    HintBuilder::SetupOnMouseEnterOrDownHint<ItemProductionHintBubble>(
        image->GetGameObject(), [item](ItemProductionHintBubble& hint) { hint.SetData(item); })
        .SetPosition(DisplayPosition::TransformGlobal)
        .SetDisplayPivot(WORKERS_ROW_HINT_PIVOT_X, 0)
        .SetStaticOffset(0, WORKERS_ROW_HINT_OFFSET_Y);
}

void WorkersWindowItem::DrawCount()
{
    const bool held = HaveItems();
    if (engine::Text* text = _count.Get()) {
        text->SetText(std::to_string(HaveCount()) + "/" + std::to_string(_needItemCount->Count));
        text->SetColor(held ? _greenColor : _redColor);
    }
    WindowLayout::SetActive(_tickImage, held);
}

void WorkersWindowItem::DrawButton()
{
    ButtonTextIcon* button = _buyButton.Get();
    if (button == nullptr) {
        return;
    }
    // Visibility is set before the early return below, so the button still hides or reappears when
    // the price has not moved.
    button->GetGameObject().SetActive(!HaveItems());
    const int price = Price();
    // The empty _wasPrice differs from any price, so the first shortfall gets drawn. An unchanged
    // price can keep the old handler, since that handler asks ToBuy at the moment of the tap.
    if (HaveItems() || _wasPrice == price) {
        return;
    }
    _wasPrice = price;
    const std::shared_ptr<Item> crystal = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
    if (button->Icon() != nullptr && crystal != nullptr) {
        IconPlacer::LoadItemImage(button->Icon(), *crystal).Done();
    }
    button->SetText(std::to_string(price));
    // Handlers from the previous price go first, so that a redraw replaces the purchase action
    // instead of adding a second one.
    button->onClick().Clear();
    button->ResetDoubleClick();
    const engine::Handle<WorkersWindowItem> self(this);
    button->SetOnDoubleClick(
        [self] {
            if (WorkersWindowItem* row = self.Get()) {
                row->OnBuyClick();
            }
        },
        Utils::Localize("second_tap_to_continue"));
}

void WorkersWindowItem::OnBuyClick()
{
    // The shortfall is computed now, not when the button was drawn, so items gained in between are
    // not bought again.
    if (WorkersWindow* window = _window.Get()) {
        window->OnItemBuy({ToBuy()});
    }
}

void WorkersWindowItem::OnSearchClick()
{
    const std::shared_ptr<Item> item = _needItemCount ? _needItemCount->GetItem() : nullptr;
    if (item == nullptr) {
        return;
    }
    // The shared pointer keeps the item for the search, which starts before the window is closed.
    ItemsProductionFastSearchController(item).OnClickItem(true);
    if (WorkersWindow* window = _window.Get()) {
        window->Close();
    }
}

void WorkersWindowItem::OnDestroy() { _searchClick.Dispose(); }
