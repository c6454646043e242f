/*
 * Drives a purchase card that works in two modes. Init fills it from a shop item, bought for a
 * price or for watching an advert; InitByOffer fills it from a slot of an offer window and picks
 * one of five looks: sold out, real bank position, advert, priced or free. Both bind the nodes
 * first and then replace the buy and advert handlers. Shop purchases go through the user's items,
 * while offer purchases are passed to the window. Timers and the advert listener call back into
 * the card, so OnDestroy stops them.
 */
#include "UI/Screens/ResourcesAlertWindow/ResourceToolWithButton.h"

#include "Game.h"
#include "Network/Logs/ServerLogs.h"
#include "Static/Bank/UserBank.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Shop/ShopItemCount.h"
#include "Static/Shop/ShopItemItem.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountPriceView.h"
#include "UI/Screens/ResourcesAlertWindow/ResourcesAlertLayout.h"
#include "UI/IconPlacer.h"
#include "UI/Utils/Util.h"
#include "UI/Screens/ResourcesAlertWindow/ResourcesAlertOfferWindow.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace {

ButtonTextIcon* ToolCardButton(engine::GameObject& root, std::string_view name)
{
    auto* button = ResourcesAlertLayout::Widget<ButtonTextIcon>(root, name);
    // A button that already has its text keeps both its text and its icon; the children are
    // searched just for one without a text.
    if (button != nullptr && !button->text) {
        button->text = Utils::GetChildComponentByName<engine::Text>(button->GetGameObject(), "text");
        button->icon = Utils::GetChildComponentByName<engine::Image>(button->GetGameObject(), "icon");
    }
    return button;
}

} // namespace

void ResourceToolWithButton::Awake() { Bind(); }

// The card may be filled before it wakes (its window is still hidden), so it binds its nodes on first use.
void ResourceToolWithButton::Bind()
{
    if (_bound) {
        return;
    }
    // Set first, so the subscriptions below are made once however many times the card is filled.
    _bound = true;
    engine::GameObject& root = GetGameObject();
    if (auto* view = ResourcesAlertLayout::Widget<ItemCountPriceView>(root, "itemCountPrice")) {
        view->icon = Utils::GetChildComponentByName<engine::Image>(view->GetGameObject(), "icon");
        view->count = Utils::GetChildComponentByName<engine::Text>(view->GetGameObject(), "count");
        view->price = Utils::GetChildComponentByName<engine::Text>(view->GetGameObject(), "price");
        // A card sells a pack: "x10" reads as the pack's size, not as an amount still needed.
        view->CountStyle = ItemCountStyle::X;
        _itemCountPriceViev = view;
    }
    InfoButton = ResourcesAlertLayout::Widget<BasicButton>(root, "InfoButton");
    BuyButton = ToolCardButton(root, "BuyButton");
    adBtn = ToolCardButton(root, "adBtn");
    _timerButton = ToolCardButton(root, "timerButton");
    if (ButtonText* timerButton = _timerButton.Get()) {
        // This handler stays for the card's whole life: neither WireButtons nor ResetOfferButtons
        // touches the timer button.
        timerButton->onClick().Subscribe([this, timerButton](engine::Unit) { ShowWasBoughtHint(timerButton->GetGameObject().GetTransform()); });
    }
    if (BasicButton* info = InfoButton.Get()) {
        info->onClick().Subscribe([this](engine::Unit) { OnInfoClick(); });
    }
    bestPrice = ResourcesAlertLayout::Node(root, "bestPrice");
    bestPriseText = Utils::GetChildComponentByName<engine::Text>(root, "bestPriseText");
    shine = ResourcesAlertLayout::Node(root, "shine");
    adBack = ResourcesAlertLayout::Node(root, "adBack");
}

void ResourceToolWithButton::Init(std::shared_ptr<ShopItemItem> shopItem, std::function<void(bool)> onBuy,
    std::function<void()> onFail, ResourceItem::OpenInfo onOpenInfo)
{
    // Comes first because the drawing and wiring below work through the handles it fills.
    Bind();
    _onBuy = std::move(onBuy);
    _onFail = std::move(onFail);
    _onOpenInfo = std::move(onOpenInfo);
    SetShopItem(std::move(shopItem));
    DrawBestValue();
    WireButtons();
}

// Replaces the goods without rewiring the buttons. The click handlers read the stored shop item
// when they run, so they buy the new one.
void ResourceToolWithButton::SetShopItem(std::shared_ptr<ShopItemItem> value)
{
    _shopItem = std::move(value);
    Redraw();
}

// Can be called before or after Init, since the flag is kept and both ways of filling the card
// read it.
void ResourceToolWithButton::SetIsBestValue(bool value)
{
    _isBestValue = value;
    DrawBestValue();
}

void ResourceToolWithButton::Redraw()
{
    // Stops the polling for the previous shop item, even when the new one is null. A null item
    // leaves the rest of the card as it was drawn before.
    timer.Dispose();
    Util::SetActive(_timerButton.Get(), false);
    if (_shopItem == nullptr) {
        return;
    }
    const bool advert = _shopItem->IsAd();
    Util::SetActive(BuyButton.Get(), !advert);
    Util::SetActive(adBtn.Get(), advert);
    ResourcesAlertLayout::Show(adBack.Get(), advert);
    const std::optional<ItemFCount> price = _shopItem->Price();
    // An advert card, or one without a price, shows 0 in the view and skips the price on the buy
    // button.
    const int priceCount = !advert && price ? price->GetCeilCount(1) : 0;
    if (ItemCountPriceView* view = _itemCountPriceViev.Get()) {
        view->SetItemCount(_shopItem->GetItemCount()).Done();
        view->SetPrice(priceCount);
        if (auto item = _shopItem->Item()) {
            ResourceItem::AttachItemHint(view->GetGameObject(), item);
        }
    }
    if (!advert && price) {
        DrawPackPrice(price->GetCeilItemCount(1));
    }
    if (advert) {
        _wasAdvert = false;
        // The interval is stored before the first direct poll. If that poll finds the advert ready
        // it disposes the timer; in the reverse order it would have nothing to dispose and the
        // polling would go on.
        timer = engine::FrameStreams::Interval(ADVERT_POLL_PERIOD, [this] { PollAdvert(); });
        PollAdvert();
    }
    if (InfoButton) {
        InfoButton->GetGameObject().SetActive(CanShowInfo());
    }
}

// The buy button says what a pack costs: the currency's picture and the count.
void ResourceToolWithButton::DrawPackPrice(const ItemCount& price)
{
    ButtonTextIcon* buy = BuyButton.Get();
    if (buy == nullptr) {
        return;
    }
    buy->SetText(std::to_string(price.Count));
    const std::shared_ptr<::Item> priceItem = price.GetItem();
    // The icon is switched on before loading, because a free offer slot hides it.
    if (buy->Icon() != nullptr && priceItem != nullptr) {
        buy->Icon()->GetGameObject().SetActive(true);
        IconPlacer::LoadItemImage(buy->Icon(), *priceItem).Done();
    }
}

void ResourceToolWithButton::DrawBestValue()
{
    ResourcesAlertLayout::Show(shine.Get(), _isBestValue);
    ResourcesAlertLayout::Show(bestPrice.Get(), _isBestValue);
    if (engine::Text* text = bestPriseText.Get()) {
        // The label is written whether or not the card is the best value; the flag controls just
        // the shine and the badge node.
        text->SetText(Game::Localize("profit"));
    }
}

// The first poll that finds the advert ready reports it as seen and ends the polling.
void ResourceToolWithButton::PollAdvert()
{
    const AdvertisingController* ads = Game::AdvertisingController();
    // Returning here leaves the interval running, so an advert that is not ready is asked about
    // again at the next tick.
    if (_shopItem == nullptr || ads == nullptr || !ads->IsRewardAvailable(_shopItem->AdvertId, false)) {
        return;
    }
    timer.Dispose();
    // Redraw clears this flag, so each redraw of an advert card can report its advert once more.
    if (!_wasAdvert) {
        _wasAdvert = true;
        ServerLogs::OnAdvertSeen(_shopItem->AdvertId);
    }
}

// A card filled again starts from bare buttons, so its handlers never stack.
void ResourceToolWithButton::WireButtons()
{
    for (BasicButton* button : {static_cast<BasicButton*>(BuyButton.Get()), static_cast<BasicButton*>(adBtn.Get())}) {
        if (button != nullptr) {
            // Clearing the click stream drops the double-click confirmation's subscription too.
            button->onClick().Clear();
            button->ResetDoubleClick();
        }
    }
    // A priced pack needs a confirmed second tap. The advert button below acts on the first, as it
    // costs no currency.
    if (ButtonTextIcon* buy = BuyButton.Get()) {
        buy->SetOnDoubleClick([this] { BuyForPrice(); });
    }
    if (ButtonTextIcon* ad = adBtn.Get()) {
        ad->SetText(Game::Localize("cinema_watch"));
        ad->onClick().Subscribe([this](engine::Unit) { BuyForAdvert(); });
    }
}

void ResourceToolWithButton::BuyForPrice()
{
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    if (_shopItem == nullptr || items == nullptr) {
        return;
    }
    // The callback is copied so that the completion handler does not refer to the card, which may
    // be refilled or destroyed before the purchase ends.
    auto onBuy = _onBuy;
    items->BuyItems(_shopItem, 1, Areas::TEST, 0, [onBuy] {
        if (onBuy) {
            // False marks a purchase paid with a price; the advert purchase passes true.
            onBuy(false);
        }
    }, nullptr);
}

void ResourceToolWithButton::BuyForAdvert()
{
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    if (_shopItem == nullptr || items == nullptr) {
        return;
    }
    auto onBuy = _onBuy;
    // Differs from the priced purchase in two ways: the advert's id goes along in place of 0, and
    // the failure callback is passed on.
    items->BuyItems(_shopItem, 1, Areas::TEST, _shopItem->AdvertId, [onBuy] {
        if (onBuy) {
            onBuy(true);
        }
    }, _onFail);
}

// The offer slot takes precedence over the shop item. A slot without a reward gives null and does
// not fall back to the shop item.
std::shared_ptr<::Item> ResourceToolWithButton::ShownItem() const
{
    if (_positionData) {
        const std::optional<ItemCount> reward = _positionData->GetItem();
        return reward ? reward->GetItem() : nullptr;
    }
    return _shopItem != nullptr ? _shopItem->Item() : nullptr;
}

// Looser than the row's rule in ResourceItem: race upgrade tokens and party storage items are not
// excluded here.
bool ResourceToolWithButton::CanShowInfo() const
{
    const std::shared_ptr<::Item> item = ShownItem();
    return item != nullptr && !item->IsMoney() && !ResourceItem::IsBoostWithoutBuilding(*item);
}

void ResourceToolWithButton::OnInfoClick()
{
    // Uses the same source as CanShowInfo, so the panel opens for the item that decided the
    // button's visibility.
    const std::shared_ptr<::Item> item = ShownItem();
    if (item != nullptr && _onOpenInfo && InfoButton) {
        _onOpenInfo(item, InfoButton->GetGameObject().GetTransform().Position());
    }
}

void ResourceToolWithButton::ShowWasBoughtHint(engine::Transform& target) const
{
    Utils::ShowFloatingText(target, Game::Localize("already_bought"));
}

void ResourceToolWithButton::OnDestroy()
{
    // The listener and both timers hold a plain pointer to this card and must not outlive it.
    StopAdvertStatus();
    timer.Dispose();
    _timerButtonSubscribe.Dispose();
}

// Can be called repeatedly as the window redraws its slots. What the last slot left behind is
// undone first, then the new state is drawn, so the draw methods need to set just what differs
// from the reset look.
void ResourceToolWithButton::InitByOffer(ResourcesAlertOfferWindow& win,
    const std::optional<OfferBuyTimePositionData>& positionData, ResourceItem::OpenInfo onOpenInfo)
{
    Bind();
    // Has to run before the new position is stored, or a status event could be applied to a slot
    // that shows no advert.
    StopAdvertStatus();
    _offerWindow = &win;
    _positionData = positionData;
    _onOpenInfo = std::move(onOpenInfo);
    _shopItem = nullptr;
    // Must precede the draw methods: they add their own click handlers, which a later reset would
    // remove.
    ResetOfferButtons();
    // A card beyond the offer's slots has nothing to sell: it is not shown.
    GetGameObject().SetActive(_positionData.has_value());
    if (!_positionData) {
        return;
    }
    const std::optional<ItemCount> reward = _positionData->GetItem();
    if (ItemCountPriceView* view = _itemCountPriceViev.Get(); view != nullptr && reward) {
        // An icon named by the slot replaces the reward's own picture; an empty name passes no
        // override.
        const std::optional<std::string> icon =
            _positionData->Icon.empty() ? std::nullopt : std::optional<std::string>(IconBankPath + _positionData->Icon);
        view->SetItemCount(*reward, icon).Done();
    }
    // No limit means the slot never sells out. A limit of 1 still leaves one purchase, and 0 is
    // sold out.
    const bool soldOut = _positionData->BuyLimit && *_positionData->BuyLimit < 1;
    ResourcesAlertLayout::Show(bestPrice.Get(), _positionData->HasBonus() && !soldOut);
    if (engine::Text* text = bestPriseText.Get(); text != nullptr && _positionData->HasBonus()) {
        text->SetText(_positionData->GetBonusString());
    }
    if (InfoButton) {
        InfoButton->GetGameObject().SetActive(CanShowInfo());
    }
    // The first match wins. A sold-out advert slot shows the countdown, and a slot with both a
    // bank position and an item price is sold through the bank. A slot that matches none of the
    // conditions is free.
    if (soldOut) {
        DrawSoldOut();
    } else if (_positionData->HasRealPos()) {
        DrawRealPosition();
    } else if (_positionData->HasAd()) {
        DrawAdvertPosition();
    } else if (_positionData->Price || (_positionData->PriceArray && !_positionData->PriceArray->empty())) {
        DrawPricedPosition();
    } else {
        DrawFreePosition();
    }
    ResourcesAlertLayout::Show(shine.Get(), _isBestValue);
}

void ResourceToolWithButton::ResetOfferButtons()
{
    for (BasicButton* button : {static_cast<BasicButton*>(BuyButton.Get()), static_cast<BasicButton*>(adBtn.Get())}) {
        if (button == nullptr) {
            continue;
        }
        // The advert state may have left the button locked for the previous slot.
        button->SetLock(false);
        button->ResetDoubleClick();
        if (engine::Button* engineButton = button->Button()) {
            engineButton->SwapOnClick();
        }
    }
    if (ButtonTextIcon* buy = BuyButton.Get(); buy != nullptr && buy->Icon() != nullptr) {
        // Undoes DrawFreePosition, which hides the icon; the alignment below is restored for the
        // same reason.
        buy->Icon()->GetGameObject().SetActive(true);
    }
    SetBuyTextAlignment(engine::TextAnchor::MiddleLeft);
    // Ends the countdown of a previously sold-out slot, which would otherwise keep writing to the
    // hidden timer button.
    _timerButtonSubscribe.Dispose();
    Util::SetActive(_timerButton.Get(), false);
    ResourcesAlertLayout::Show(adBack.Get(), false);
}

// A price stands beside its currency's icon; the free word, with no icon, stands in the middle.
void ResourceToolWithButton::SetBuyTextAlignment(engine::TextAnchor alignment)
{
    if (engine::Text* text = BuyButton ? BuyButton->TextField() : nullptr) {
        text->SetAlignment(alignment);
    }
}

void ResourceToolWithButton::DrawSoldOut()
{
    Util::SetActive(BuyButton.Get(), false);
    Util::SetActive(adBtn.Get(), false);
    Util::SetActive(_timerButton.Get(), true);
    auto redraw = [this] {
        // The position is read at each tick, so the text follows the current time left and stops
        // changing if the slot is emptied.
        if (ButtonText* timerButton = _timerButton.Get(); timerButton != nullptr && _positionData) {
            timerButton->SetText(TextFormatting::GetCharNumericTime(_positionData->TimeLeft(), true, 2));
        }
    };
    _timerButtonSubscribe = engine::FrameStreams::Interval(SOLD_OUT_PERIOD, redraw);
    // Draws at once; otherwise the button would show its old text until the first tick.
    redraw();
}

void ResourceToolWithButton::DrawRealPosition()
{
    Util::SetActive(adBtn.Get(), false);
    Util::SetActive(BuyButton.Get(), true);
    const UserBank* bank = Game::User != nullptr ? Game::User->Bank.get() : nullptr;
    // Reading Pos relies on the HasRealPos test in InitByOffer. Without a bank the item is null,
    // and MakeBuyButton is still called with it.
    const std::shared_ptr<UserBankItem> bankItem = bank != nullptr ? bank->GetById(*_positionData->Pos) : nullptr;
    UserBank::MakeBuyButton(BuyButton.Get(), bankItem.get(), [this] {
        // The button is looked up through its handle when the purchase starts, not captured here.
        if (BuyButton) {
            BuyOfferPosition(*BuyButton);
        }
    });
}

void ResourceToolWithButton::DrawAdvertPosition()
{
    Util::SetActive(BuyButton.Get(), false);
    Util::SetActive(adBtn.Get(), true);
    ResourcesAlertLayout::Show(adBack.Get(), true);
    if (ButtonTextIcon* ad = adBtn.Get()) {
        ad->SetText(Game::Localize("cinema_watch"));
        ad->onClick().Subscribe([this, ad](engine::Unit) { BuyOfferPosition(*ad); });
    }
    // Cleared to "unknown", which equals neither true nor false, so the status call below always
    // counts as a change. If an advert is already available, it is reported right away.
    _advertAvailable.reset();
    if (EventController::Instance() != nullptr) {
        // The listener object is kept as a member because the same object is needed to unregister
        // it.
        _adListener.emplace(this, &ResourceToolWithButton::OnAdvertStatus);
        EventController::AddListener(*_adListener);
    }
    // Sets the lock from the current state without waiting for an event. The event argument is not
    // read, so an empty one will do.
    OnAdvertStatus(GameEvents::UserAdsWatchStatusUpdate());
}

// The advert button waits, greyed, until an advert can be watched; the first time one can, it is reported as seen.
void ResourceToolWithButton::OnAdvertStatus(const GameEvents::UserAdsWatchStatusUpdate& /*event*/)
{
    if (!_positionData || !_positionData->AdPoint || !adBtn) {
        return;
    }
    const AdvertisingController* ads = Game::AdvertisingController();
    const bool available = ads != nullptr && ads->IsRewardAvailable(*_positionData->AdPoint, false);
    // The lock is refreshed on each event, before the test that skips unchanged states.
    adBtn->SetLock(!available);
    // Reports follow changes, not events: the sequence false, true, true reports once, and going
    // back to false and then true reports again.
    if (_advertAvailable == available) {
        return;
    }
    _advertAvailable = available;
    if (available) {
        ServerLogs::OnAdvertSeen(*_positionData->AdPoint);
    }
}

void ResourceToolWithButton::StopAdvertStatus()
{
    // Does nothing when no listener is set, so a card in any state can call it. If the controller
    // is already gone, the listener is just dropped.
    if (_adListener && EventController::Instance() != nullptr) {
        EventController::RemoveListener(*_adListener);
    }
    _adListener.reset();
}

void ResourceToolWithButton::DrawPricedPosition()
{
    Util::SetActive(adBtn.Get(), false);
    ButtonTextIcon* buy = BuyButton.Get();
    Util::SetActive(buy, true);
    if (buy == nullptr) {
        return;
    }
    // A single price wins over the array, of which just the first entry is used. InitByOffer comes
    // here only when one of them is present, so front() has an element to return.
    const ItemCount price = _positionData->Price ? *_positionData->Price : _positionData->PriceArray->front();
    DrawPackPrice(price);
    const std::shared_ptr<::Item> priceItem = price.GetItem();
    // Crystals are spent only on a confirmed second tap.
    if (priceItem != nullptr && priceItem->IsMoney2()) {
        buy->SetOnDoubleClick([this, buy] { BuyOfferPosition(*buy); });
    } else {
        // Other currencies, and a price whose item cannot be resolved, are bought on the first
        // tap.
        buy->onClick().Subscribe([this, buy](engine::Unit) { BuyOfferPosition(*buy); });
    }
}

void ResourceToolWithButton::DrawFreePosition()
{
    Util::SetActive(adBtn.Get(), false);
    ButtonTextIcon* buy = BuyButton.Get();
    Util::SetActive(buy, true);
    if (buy == nullptr) {
        return;
    }
    if (buy->Icon() != nullptr) {
        // There is no currency to show. ResetOfferButtons turns the icon on again for the next
        // slot.
        buy->Icon()->GetGameObject().SetActive(false);
    }
    buy->SetText(Game::Localize("free_btn"));
    SetBuyTextAlignment(engine::TextAnchor::MiddleCenter);
    buy->onClick().Subscribe([this, buy](engine::Unit) { BuyOfferPosition(*buy); });
}

// The window makes the purchase; the button's transform tells it where the tap happened. If the
// window is gone or the slot is empty, the tap does nothing.
void ResourceToolWithButton::BuyOfferPosition(BasicButton& button)
{
    if (ResourcesAlertOfferWindow* window = _offerWindow.Get(); window != nullptr && _positionData) {
        window->BuyPos(*_positionData, button.GetGameObject().GetTransform());
    }
}
