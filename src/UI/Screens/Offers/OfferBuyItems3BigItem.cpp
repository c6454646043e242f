/*
 * Fills one large position of an offer: its item slots, the sale label and the buy button. On
 * attaches the view to a scene node and finds its parts by name, after which SetOffer asks the
 * offer for the position at an index and lays it out. SetOffer trims the node to fit, destroying
 * slots that have no item and the whole node when there is no position. Pressing the button hands
 * the position to the caller's callback.
 */
#include "UI/Screens/Offers/OfferBuyItems3BigItem.h"

#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Offers/OfferBuyItems3ItemCount.h"
#include "UI/Screens/Offers/SaleItem.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Offers/UserOfferBuyItems3.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <string>
#include <utility>

namespace {

constexpr float BIG_SLOT_SCALE = 2.0f;
constexpr float SINGLE_SLOT_RAISE = 40.0f;

// The first slot's icon is loaded by the offer, which also receives the bank position, while later
// slots use the item's ordinary image. An unknown item leaves the icon alone, but its count is
// still written, so a count of 5 reads "x5".
void FillBigSlot(OfferBuyItems3ItemCount& slot, const UserOfferBuyItems3& offer, const ItemCount& itemCount,
    const UserBankItem& position, bool first)
{
    const std::shared_ptr<Item> item = itemCount.GetItem();
    if (slot.Icon && item != nullptr) {
        if (first) {
            offer.LoadIconForItem(slot.Icon.Get(), item.get(), &position);
        } else {
            IconPlacer::LoadItemImage(slot.Icon.Get(), *item)
                .Done([](const auto&) {}, [](const std::exception_ptr&) {});
        }
    }
    if (slot.Count) {
        slot.Count->SetText("x" + std::to_string(itemCount.Count));
    }
}

} // namespace

// Can be called repeatedly on one node: the component found there is returned as it is, and the
// lookup of parts happens only when it is first added.
OfferBuyItems3BigItem& OfferBuyItems3BigItem::On(engine::GameObject& node)
{
    if (auto* existing = node.GetComponent<OfferBuyItems3BigItem>()) {
        return *existing;
    }
    auto& view = node.AddComponent<OfferBuyItems3BigItem>();
    view.Plus = TrainLayout::Text(node, "Plus");
    if (engine::GameObject* sale = TrainLayout::Node(node, "SaleItem")) {
        view.SaleItem = &SaleItem::On(*sale);
    }
    // Slots are kept in the order Children returns them, and SetOffer matches them to the
    // position's items by index.
    for (engine::GameObject* slot : TrainLayout::Children(node, "Items")) {
        view.Items.emplace_back(&OfferBuyItems3ItemCount::On(*slot));
    }
    view.BtnBuy = TrainLayout::TextIconButton(node, "BtnBuy");
    return view;
}

void OfferBuyItems3BigItem::SetOffer(const UserOfferBuyItems3& userOffer, int itemIndex, BuyCallback callback)
{
    const std::optional<std::string> sale = userOffer.GetSaleForItem(itemIndex);
    const std::shared_ptr<const UserBankItem> position = userOffer.GetPositionForItem(itemIndex);
    if (position == nullptr) {
        // With no position there is nothing to sell, so the whole node goes, this view included.
        // That is why the method returns straight away.
        engine::Object::Destroy(&GetGameObject());
        return;
    }
    const std::vector<ItemCount>& items = position->BuyItems;
    const bool bought = userOffer.GetWasBuy(itemIndex);
    // One item is drawn at double scale and moved to x 0, y 40. Two items are both doubled but
    // keep their places. With three or more, only the first is doubled.
    const bool single = items.size() == 1;
    const bool few = items.size() < 3;
    for (std::size_t k = 0; k < Items.size(); ++k) {
        OfferBuyItems3ItemCount* slot = Items[k].Get();
        // A slot destroyed by an earlier call is passed over, so a later offer with more items
        // cannot bring it back.
        if (slot == nullptr) {
            continue;
        }
        // With three slots and two items, the slot at index 2 is destroyed. In the opposite case
        // the loop ends with the slots, so extra items are not shown.
        if (k >= items.size()) {
            engine::Object::Destroy(&slot->GetGameObject());
            continue;
        }
        FillBigSlot(*slot, userOffer, items[k], *position, k == 0);
        engine::Transform& transform = slot->GetGameObject().GetTransform();
        if (few || k == 0) {
            transform.SetLocalScale({BIG_SLOT_SCALE, BIG_SLOT_SCALE, 1});
        }
        if (single) {
            transform.SetLocalPosition({0, SINGLE_SLOT_RAISE, 0});
        }
        SetHint(items[k].GetItem(), slot->GetGameObject());
    }
    if (SaleItem) {
        SaleItem->Show(sale);
    }
    if (ButtonTextIcon* button = BtnBuy.Get()) {
        // A position already bought keeps its button, but it is given no callback and is disabled.
        if (bought) {
            UserBank::MakeBuyButton(button, position.get());
            button->SetEnabled(false);
        } else {
            // The handler holds the shared position itself, so the position outlives this call and
            // is still valid when the click comes. An empty callback makes the click do nothing.
            UserBank::MakeBuyButton(button, position.get(), [position, callback = std::move(callback)] {
                if (callback) {
                    callback(position);
                }
            });
        }
    }
}

void OfferBuyItems3BigItem::SetHint(std::shared_ptr<Item> item, engine::GameObject& target)
{
    // A slot whose item is unknown simply gets no hint.
    if (item == nullptr) {
        return;
    }
    HintBuilder::ItemProductionHint(target, std::move(item))
        .SetPosition(DisplayPosition::Transform)
        .SetPivotPosition(FixPosition::WidthAndHeight)
        .SetStaticOffset(HINT_OFFSET_X, HINT_OFFSET_Y);
}
