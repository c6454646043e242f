/*
 * Sells a list of shop positions through one button. Each Init or Prepare call stores its input
 * and ends in UpdateState, which picks the state, shows the matching parts, drops the old click
 * listeners and lets the state's own method set label and click. A tap then starts the purchase
 * transaction, whose success raises OnBuyComplete. Listeners that a holder adds to the click or to
 * OnDownCallback must follow the last UpdateState, or they are cleared.
 */
#include "UI/ControlElements/BuyButton.h"

#include "Static/Bank/UserBankItem.h"
#include "Static/Items/Item.h"
#include "UI/DropController.h"
#include "UI/IconPlacer.h"
#include "User/Shop/BuyItemsTransaction.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

void BuyShowIf(engine::GameObject* element, bool show)
{
    if (element != nullptr) {
        element->SetActive(show);
    }
}

// An unset handle becomes a null pointer, which BuyShowIf ignores, so a template may leave out any
// of these parts.
template <class T>
engine::GameObject* BuyObjectOf(const engine::Handle<T>& handle)
{
    return handle ? &handle->GetGameObject() : nullptr;
}

} // namespace

void BuyButton::InitWithShopItem(const std::shared_ptr<ShopItemItem>& shopItem)
{
    InitWithShopItem(ShopItemCount<ShopItemItem>{shopItem, 1});
}

// A single position is wrapped into a list of one, so that the states and the purchase deal with
// lists only.
void BuyButton::InitWithShopItem(const ShopItemCount<ShopItemItem>& shopItem)
{
    InitWithShopItem(std::make_shared<ShopItems>(ShopItems{shopItem}));
}

void BuyButton::InitWithShopItem(std::shared_ptr<ShopItems> shopItems)
{
    _shopItems = std::move(shopItems);
    UpdateState();
}

void BuyButton::PrepareAsIconTextButton()
{
    _forceState = BuyStates::ForceBank;
    UpdateState();
}

void BuyButton::PrepareAsAdvertButton()
{
    _forceState = BuyStates::ForceAdvert;
    UpdateState();
}

void BuyButton::PrepareAsFreeButton()
{
    _forceState = BuyStates::ForceFree;
    UpdateState();
}

// The order decides mixed lists: a forced look wins over the items, then an advert anywhere in the
// list, then real money. A list with a real-money entry first and an advert entry second is
// therefore Advert. A forced look also outlasts a later InitWithShopItem, since nothing resets it.
BuyStates BuyButton::StateCalculate() const
{
    if (_forceState) {
        return *_forceState;
    }
    if (AdvertShopItem() != nullptr) {
        return BuyStates::Advert;
    }
    if (RealShopItem() != nullptr) {
        return BuyStates::Real;
    }
    return BuyStates::Default;
}

void BuyButton::UpdateState()
{
    _state = StateCalculate();
    const bool advert = _state == BuyStates::Advert || _state == BuyStates::ForceAdvert;
    BuyShowIf(BuyObjectOf(advertBack), advert);
    BuyShowIf(BuyObjectOf(advertIcon), advert);
    BuyShowIf(BuyObjectOf(moneyBack), !advert);
    // Only a first guess for the icon: the real-money and item-price methods below set it again
    // once they know the price.
    BuyShowIf(BuyObjectOf(itemIcon), !advert && _state != BuyStates::ForceFree);
    // Cleared before the state's method subscribes again; otherwise each refresh would add one
    // more listener and a single tap would buy several times.
    OnDownCallback.Clear();
    onClick().Clear();
    switch (_state) {
    case BuyStates::Advert:
        UpdateAsAdvert();
        break;
    case BuyStates::Real:
        UpdateAsReal();
        break;
    case BuyStates::Default:
        UpdateAsItemCount();
        break;
    case BuyStates::ForceAdvert:
        UpdateAsForceAdvert();
        break;
    case BuyStates::ForceFree:
        UpdateAsFree();
        break;
    case BuyStates::ForceBank:
        break;
    }
    engine::LayoutRebuilder::MarkLayoutForRebuild(GetGameObject());
}

void BuyButton::UpdateAsAdvert()
{
    SetLabel(Utils::Localize(advertText));
    OnTap(&BuyButton::BuyWithDrop);
}

void BuyButton::UpdateAsReal()
{
    const ShopItemCount<ShopItemItem>* real = RealShopItem();
    // Without a bank item the price is an empty string, and the label is built from that.
    std::shared_ptr<UserBankItem> bankItem = real != nullptr ? real->ShopItem->BankItem() : nullptr;
    BuyShowIf(BuyObjectOf(itemIcon), false);
    const std::string price = bankItem ? bankItem->Label() : std::string();
    SetLabel(moneyText.empty() ? price : Utils::Localize(moneyText, {price}));
    OnTap(&BuyButton::BuyNoDrop);
}

// Label and icon come from the first entry alone. With a price count of 250 and an empty moneyText
// the label is "250"; a missing price or a count of 0 hides the icon and shows the free label
// instead.
void BuyButton::UpdateAsItemCount()
{
    const ShopItemCount<ShopItemItem>* first = FirstShopItem();
    std::optional<ItemFCount> price = first != nullptr ? first->ShopItem->Price() : std::nullopt;
    std::shared_ptr<Item> priceItem = price ? price->GetItem() : nullptr;
    if (price && price->GetCount() != 0) {
        BuyShowIf(BuyObjectOf(itemIcon), true);
        if (priceItem && itemIcon) {
            IconPlacer::LoadItemImage(itemIcon.Get(), *priceItem);
        }
        const std::string digits = std::to_string(price->GetCount());
        SetLabel(moneyText.empty() ? digits : Utils::Localize(moneyText, {digits}));
        if (AnyPricedInPremium()) {
            // Premium currency is spent only after a confirming second tap.
            SetOnDoubleClick([this] { BuyWithDrop(); });
            // Leaves before OnTap, which would let the first tap buy without the confirmation.
            return;
        }
    } else {
        BuyShowIf(BuyObjectOf(itemIcon), false);
        SetLabel(Utils::Localize("free_btn"));
    }
    OnTap(&BuyButton::BuyWithDrop);
}

void BuyButton::UpdateAsForceAdvert() { SetLabel(Utils::Localize(advertText)); }

void BuyButton::UpdateAsFree() { SetLabel(Utils::Localize(freeText)); }

// The purchase may finish after the button is destroyed, so the callback holds a handle and checks
// it. A failed purchase is swallowed here: no event is raised.
void BuyButton::BuyNoDrop()
{
    if (!_shopItems) {
        return;
    }
    engine::Handle<BuyButton> self(this);
    BuyItemsTransaction::Builder::Of(*_shopItems).Buy().Then(
        [self](const Result&) {
            if (self) {
                self->OnBuyComplete.Invoke();
            }
        },
        [](const std::exception_ptr&) {});
}

void BuyButton::BuyWithDrop()
{
    if (!_shopItems) {
        return;
    }
    engine::Handle<BuyButton> self(this);
    BuyItemsTransaction::Builder::Of(*_shopItems).Buy().Then(
        [self](const Result& result) {
            if (self) {
                // The drop starts before the event, so it has already been requested when
                // listeners of OnBuyComplete run.
                self->Drop(result);
                self->OnBuyComplete.Invoke();
            }
        },
        [](const std::exception_ptr&) {});
}

// Only the first list of the result flies to the counters.
void BuyButton::Drop(const Result& result) { Drop(result.first); }

void BuyButton::Drop(const std::vector<ItemCount>& dropItems)
{
    if (DropController* drops = DropController::Instance()) {
        drops->DropItems(dropItems, GetTransform().Position(), true);
    }
}

const ShopItemCount<ShopItemItem>* BuyButton::FirstShopItem() const
{
    return _shopItems && !_shopItems->empty() ? &_shopItems->front() : nullptr;
}

const ShopItemCount<ShopItemItem>* BuyButton::AdvertShopItem() const
{
    return FirstWhere([](const ShopItemItem& item) { return item.IsAd(); });
}

const ShopItemCount<ShopItemItem>* BuyButton::RealShopItem() const
{
    return FirstWhere([](const ShopItemItem& item) { return item.IsReal(); });
}

// The pointer leads into the shared list, so it holds only until that list is changed or replaced.
// Entries without a shop item are skipped.
const ShopItemCount<ShopItemItem>* BuyButton::FirstWhere(const std::function<bool(const ShopItemItem&)>& paidSo) const
{
    if (_shopItems) {
        for (const auto& entry : *_shopItems) {
            if (entry.ShopItem && paidSo(*entry.ShopItem)) {
                return &entry;
            }
        }
    }
    return nullptr;
}

void BuyButton::SetLabel(const std::string& label)
{
    if (text) {
        text->SetText(label);
    }
}

void BuyButton::OnTap(void (BuyButton::*buy)())
{
    onClick().Subscribe([this, buy](const engine::Unit&) { (this->*buy)(); });
}

// One premium-priced entry anywhere in the list is enough, even when the label shows the first
// entry's price in another currency.
bool BuyButton::AnyPricedInPremium() const
{
    if (!_shopItems) {
        return false;
    }
    for (const auto& entry : *_shopItems) {
        std::optional<ItemFCount> price = entry.ShopItem ? entry.ShopItem->Price() : std::nullopt;
        std::shared_ptr<Item> item = price ? price->GetItem() : nullptr;
        if (item && item->IsMoney2()) {
            return true;
        }
    }
    return false;
}
