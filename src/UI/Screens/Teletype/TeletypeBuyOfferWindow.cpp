/*
 * Sells the teletype's offer in a window of its own and tells the opener when that window has
 * gone. Of opens it and returns its close promise; Init fills in the item, count and price and
 * arms the button, whose confirmed second tap leads to Buy. Buy checks the price, asks the offer
 * for its reward, then reports the purchase, closes the window and drops the items. Close and
 * OnDestroy both settle the same promise.
 */
#include "UI/Screens/Teletype/TeletypeBuyOfferWindow.h"

#include "Game.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/DropController.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/Offers/UserOfferTeletype.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

engine::Promise<void> TeletypeBuyOfferWindow::Of(const std::shared_ptr<UserOfferTeletype>& offer, std::function<void()> onBuy)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, offer, std::move(onBuy)) : engine::Promise<void>::Resolved();
}

engine::Promise<void> TeletypeBuyOfferWindow::Of(
    WindowsController& windows, const std::shared_ptr<UserOfferTeletype>& offer, std::function<void()> onBuy)
{
    TeletypeBuyOfferWindow* window = windows.ScreenChange<TeletypeBuyOfferWindow>(
        false, [offer, onBuy = std::move(onBuy)](TeletypeBuyOfferWindow& opened) { opened.Init(offer, onBuy); }, false);
    // The opener waits on this promise, so a refused window must give a resolved one, or the
    // opener would wait forever.
    return window != nullptr ? window->_closePromise : engine::Promise<void>::Resolved();
}

void TeletypeBuyOfferWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    title = TrainLayout::Text(root, "title");
    textBuy = TrainLayout::Text(root, "textBuy");
    _button = TrainLayout::TextIconButton(root, "_button");
    itemImage = TrainLayout::Image(root, "itemImage");
    itemCount = TrainLayout::Text(root, "itemCount");
}

void TeletypeBuyOfferWindow::Init(const std::shared_ptr<UserOfferTeletype>& offer, std::function<void()> onBuy)
{
    _userOffer = offer;
    if (engine::Text* text = title.Get()) {
        text->SetText(Utils::Localize("item_rare"));
    }
    if (engine::Text* text = textBuy.Get()) {
        text->SetText(Utils::Localize("buy_ask"));
    }
    // Without an offer only the two captions are set; the button gets no purchase action.
    if (offer == nullptr) {
        return;
    }
    const std::shared_ptr<Item> item = offer->resultItem.GetItem();
    if (engine::Image* image = itemImage.Get(); image != nullptr && item != nullptr) {
        IconPlacer::LoadItemImage(image, *item).Done();
    }
    if (engine::Text* text = itemCount.Get()) {
        text->SetText(std::to_string(offer->resultItem.Count));
    }
    if (ButtonTextIcon* button = _button.Get()) {
        TextFormatting::CheckAsianStringPrice(*button, offer->price, "buy_for");
        button->SetOnDoubleClick([this, onBuy = std::move(onBuy)] { Buy(onBuy); }, Utils::Localize("second_tap_to_continue"));
    }
}

// Short of the price, the resource check shows the way to it and the window stays.
void TeletypeBuyOfferWindow::Buy(const std::function<void()>& onBuy)
{
    // The null tests come first because the check takes the address of the offer's price, passed
    // with a count of one.
    if (_userOffer == nullptr || Game::Checks == nullptr || !Game::Checks->EnoughItems(&_userOffer->price, 1, Areas::FARM, true)) {
        return;
    }
    if (ButtonTextIcon* button = _button.Get()) {
        // The button is disarmed before the reward is requested, so more taps while it is pending
        // can't start a second purchase.
        button->onClick().Clear();
    }
    engine::Handle<TeletypeBuyOfferWindow> self(this);
    // Only closing depends on the window: if it is gone when the reward arrives, onBuy and the
    // drop still run. onBuy comes before Close, so the opener learns of the purchase before the
    // close promise resolves.
    _userOffer->GetReward().Done([self, onBuy](const ItemCount& reward) {
        if (onBuy) {
            onBuy();
        }
        if (TeletypeBuyOfferWindow* window = self.Get()) {
            window->Close();
        }
        if (DropController* drops = DropController::Instance()) {
            drops->DropItems(reward);
        }
    });
}

void TeletypeBuyOfferWindow::Close()
{
    // While closing is barred the promise stays pending too, so the opener still counts the window
    // as open.
    if (!CanClose.Value()) {
        return;
    }
    // Close and OnDestroy can both reach the promise; the test lets only the first of them resolve
    // it.
    if (_closePromise.IsPending()) {
        _closePromise.Resolve();
    }
    AbstractWindow::Close();
}

// A window that leaves with the others (a close-all) still lets its opener open it again.
void TeletypeBuyOfferWindow::OnDestroy()
{
    if (_closePromise.IsPending()) {
        _closePromise.Resolve();
    }
    AbstractWindow::OnDestroy();
}
