/*
 * Fills one offer of extra flights and decides how it is paid for: by an advert if one is
 * available, else by items, else by a bank purchase. Draw stores the slot and the window and then
 * calls Redraw, which fetches the offer again and wires the matching button. Clicks go back to the
 * window with two flags, the first for an advert and the second for a bank purchase.
 */
#include "UI/Screens/Helicopter/OrdersHelicopterBuyItem.h"

#include "Game.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Bank/UserBank.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Helicopter/OrdersHelicopterWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/EstateOrders/UserEstateBuyData.h"
#include "User/EstateOrders/UserEstateOrders.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

void OrdersHelicopterBuyItem::Awake()
{
    const engine::GameObject& root = GetGameObject();
    image = TrainLayout::Image(root, "image");
    text = TrainLayout::Text(root, "text");
    count = TrainLayout::Text(root, "count");
    button = TrainLayout::TextIconButton(root, "button");
    buttonAd = TrainLayout::TextIconButton(root, "buttonAd");
}

void OrdersHelicopterBuyItem::Draw(int slotId, OrdersHelicopterWindow* owner)
{
    _id = slotId;
    _window = owner;
    if (buttonAd) {
        buttonAd->SetText(Utils::Localize("watch"));
    }
    if (text) {
        text->SetText(Utils::Localize("helicopter_order_buy_cnt"));
    }
    Redraw();
}

bool OrdersHelicopterBuyItem::AdvertOffered() const
{
    const AdvertisingController* adverts = Game::AdvertisingController();
    // An AdvertId of 0 or less means the offer has no advert. The answer depends on _data, so
    // Redraw fetches that first.
    return _data != nullptr && _data->AdvertId > 0 && adverts != nullptr
        && adverts->IsRewardAvailable(UserAdType::AD_REWARD_HELICOPTER_ITEM, false);
}

void OrdersHelicopterBuyItem::Redraw()
{
    UserEstateOrders* orders = _window != nullptr ? _window->orders.get() : nullptr;
    if (orders == nullptr) {
        return;
    }
    _data = orders->GetBuyDataBySlotId(_id);
    if (_data == nullptr) {
        return;
    }
    if (count) {
        count->SetText("x" + std::to_string(_data->Cnt));
    }
    if (image) {
        _data->GetIcon(*image);
    }
    const bool advert = AdvertOffered();
    // Redraw can run many times; without this, each run would add one more click handler to the
    // advert button.
    _clicks.Clear();
    // The handlers share ownership of this offer, so a click acts on the one that was drawn even
    // after _data is replaced.
    const std::shared_ptr<UserEstateBuyData> data = _data;
    OrdersHelicopterWindow* owner = _window;
    if (advert && buttonAd) {
        buttonAd->SetLock(false);
        _clicks.Add(buttonAd->onClick().Subscribe([owner, data](engine::Unit) { owner->OnBuyDataClick(data, true, false); }));
    } else if (button && data->HaveItems()) {
        TextFormatting::CheckAsianStringPrice(*button, *data->ItemPrice, "buy_for");
        button->SetOnDoubleClick([owner, data] { owner->OnBuyDataClick(data, false, false); });
    } else if (button && data->HaveBankItem()) {
        UserBank::MakeBuyButton(button.Get(), data->BankItem.get(), [owner, data] { owner->OnBuyDataClick(data, false, true); });
    }
    if (button) {
        button->GetGameObject().SetActive(!advert);
    }
    if (buttonAd) {
        buttonAd->GetGameObject().SetActive(advert);
    }
    // Only the change to offered is logged. Three redraws in a row with an advert log it once; if
    // it goes away and returns, it is logged again.
    if (advert != _wasAdvert) {
        _wasAdvert = advert;
        if (advert) {
            ServerLogs::OnAdvertSeen(UserAdType::AD_REWARD_HELICOPTER_ITEM);
        }
    }
}

void OrdersHelicopterBuyItem::OnDestroy() { _clicks.Dispose(); }
