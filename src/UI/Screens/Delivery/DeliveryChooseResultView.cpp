/*
 * Shows one offer in a slot and reports taps to whoever filled it. Awake finds the parts and
 * subscribes to the button once; Init can then be called again with another offer, because it just
 * replaces the stored offer and callback. The selection is held by the mark nodes themselves, not
 * by a separate flag.
 */
#include "UI/Screens/Delivery/DeliveryChooseResultView.h"

#include "Game.h"
#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Delivery/UserDelivery.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"

#include <utility>

void DeliveryChooseResultView::Awake()
{
    engine::GameObject& root = GetGameObject();
    button = root.GetComponent<BasicButton>() != nullptr ? root.GetComponent<BasicButton>() : &root.AddComponent<BasicButton>();
    PriceView = TrainLayout::Cell(root, "PriceView");
    ItemView = TrainLayout::Cell(root, "ItemView");
    // The goods' amount reads "x5", so it is not taken for the price beside it.
    if (ItemCountView* goods = ItemView.Get()) {
        goods->CountStyle = ItemCountStyle::X;
    }
    selected = TrainLayout::Node(root, "selected");
    selected2 = TrainLayout::Node(root, "selected2");
    _click = button->onClick().Subscribe([this](const engine::Unit&) {
        // A slot that Init has not filled has no callback, and a tap on it does nothing.
        if (_onSelect) {
            _onSelect(*this);
        }
    });
}

void DeliveryChooseResultView::Init(const UserDeliveryOffer& offer, SelectAction onSelect)
{
    Offer = offer;
    _onSelect = std::move(onSelect);
    if (ItemCountView* price = PriceView.Get()) {
        price->SetItemCount(offer.Price).Done();
    }
    const UserDelivery* delivery = Game::User != nullptr ? Game::User->Delivery.get() : nullptr;
    if (ItemCountView* goods = ItemView.Get(); goods != nullptr && delivery != nullptr && delivery->DeliveryItem != nullptr) {
        // The offer gives the count, while the item comes from the player's delivery, so without a
        // delivery item the goods cell is left as it was.
        goods->SetItemCount(ItemCount(delivery->DeliveryItem, offer.Count)).Done();
    }
    // Starts unmarked; the owner marks its choice after Init, since a mark set earlier would be
    // lost here.
    SetSelected(false);
}

void DeliveryChooseResultView::SetSelected(bool check)
{
    for (const engine::Handle<engine::GameObject>& mark : {selected, selected2}) {
        if (mark) {
            mark->SetActive(check);
        }
    }
}

// Reads the first mark alone. If that node is missing, the view counts as unselected even when
// selected2 is shown.
bool DeliveryChooseResultView::IsSelected() const { return selected && selected->ActiveSelf(); }
