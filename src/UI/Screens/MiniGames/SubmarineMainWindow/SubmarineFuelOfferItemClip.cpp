/*
 * Draws one position of the timed fuel offer and sends its purchase to the main window. Draw is
 * the centre: it resets both buttons, then sets up one way of getting the position, tested in the
 * order sold out, real money, advert, price, free. The purchase handlers lead to Buy, and a press
 * on the panel is forwarded to the button in use. CheckAdvert can be called again between draws,
 * because an advert's reward may come and go while the position stays the same.
 */
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineFuelOfferItemClip.h"

#include "Game.h"
#include "Network/Logs/ServerLogs.h"
#include "Network/Queries/ServerObjects/Offers/OfferBuyTimePositionData.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Bank/UserBank.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

void OfferShow(engine::Component* part, bool shown)
{
    if (part != nullptr) {
        part->GetGameObject().SetActive(shown);
    }
}

// Undoes what an earlier Draw may have left on the button: handlers, lock, hidden icon and centred
// text. Without it, a position that was sold out would pass its look on to the next one.
void OfferResetButton(ButtonTextIcon* button)
{
    if (button == nullptr) {
        return;
    }
    button->onClick().Clear();
    button->ResetDoubleClick();
    button->SetLock(false);
    if (engine::Image* icon = button->Icon()) {
        icon->GetGameObject().SetActive(true);
    }
    if (engine::Text* text = button->TextField()) {
        text->SetAlignment(engine::TextAnchor::MiddleLeft);
    }
}

void OfferCentredText(ButtonTextIcon& button, const std::string& text)
{
    if (engine::Image* icon = button.Icon()) {
        icon->GetGameObject().SetActive(false);
    }
    button.SetText(text);
    if (engine::Text* label = button.TextField()) {
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
    }
}

} // namespace

bool SubmarineFuelOfferItemClip::IsSoldOut(const OfferBuyTimePositionData& position)
{
    // No limit means the position does not run out: an absent limit gives false, 1 gives false and
    // 0 gives true.
    return position.BuyLimit.has_value() && *position.BuyLimit < 1;
}

void SubmarineFuelOfferItemClip::Init(SubmarineMainWindow* window, std::shared_ptr<OfferBuyTimePositionData> position, int index)
{
    _window = window;
    _position = std::move(position);
    _index = index;
    Draw();
}

void SubmarineFuelOfferItemClip::Draw()
{
    _clicks.Clear();
    // Forgetting the last availability makes CheckAdvert log an advert that is available at this
    // draw, even if it was logged for the draw before.
    _wasAdvert.reset();
    GetGameObject().SetActive(_position != nullptr);
    if (_position == nullptr) {
        return;
    }
    const OfferBuyTimePositionData& position = *_position;
    ItemCountView* view = itemCountView.Get();
    if (view != nullptr) {
        if (engine::Image* icon = view->icon.Get()) {
            engine::RectTransform& rect = engine::RectTransform::Ensure(icon->GetGameObject());
            // The first size is kept because Draw can run many times. At index 2 the scale is
            // 1.14, so an icon 100 wide becomes 114 on each draw; scaling the current size would
            // give about 130 on the second.
            if (!_initialSize) {
                _initialSize = rect.SizeDelta();
            }
            rect.SetSizeDelta(*_initialSize * IconScale());
        }
        view->SetItemCount(position.GetItem());
    }
    const bool soldOut = IsSoldOut(position);
    if (engine::GameObject* sale = salePanel.Get()) {
        sale->SetActive(position.HasBonus() && !soldOut);
        if (engine::Text* text = saleText.Get()) {
            text->SetText(position.GetBonusString());
        }
    }
    ButtonTextIcon* buy = buyButton.Get();
    ButtonTextIcon* advert = adBtn.Get();
    OfferResetButton(buy);
    OfferResetButton(advert);
    // The button that stands for the whole panel: buy, unless the advert branch below replaces it.
    BasicButton* forwardTo = buy;
    OfferShow(buy, true);
    OfferShow(advert, false);
    if (soldOut) {
        if (buy != nullptr) {
            OfferCentredText(*buy, Utils::Localize("sold_label"));
            buy->SetLock(true, true);
            // The button keeps a handler although it is locked, to tell the player why nothing is
            // sold.
            _clicks.Add(buy->onClick().Subscribe([buy](const engine::Unit&) {
                Utils::ShowFloatingText(buy->GetTransform(), Utils::Localize("already_bought"));
            }));
        }
    } else if (position.HasRealPos()) {
        const auto bankItem = Game::User != nullptr && Game::User->Bank != nullptr ? Game::User->Bank->GetById(*position.Pos) : nullptr;
        if (buy != nullptr) {
            // A missing bank or bank item is passed on as null.
            UserBank::MakeBuyButton(buy, bankItem.get(), [this, buy] { Buy(buy); });
        }
    } else if (position.HasAd()) {
        OfferShow(buy, false);
        OfferShow(advert, true);
        forwardTo = advert;
        if (advert != nullptr) {
            advert->SetText(Utils::Localize("cinema_watch"));
            _clicks.Add(advert->onClick().Subscribe([this, advert](const engine::Unit&) { Buy(advert); }));
        }
        CheckAdvert();
    } else if (const auto price = position.Price ? position.Price
                   : position.PriceArray && !position.PriceArray->empty() ? std::optional<ItemCount>(position.PriceArray->front())
                                                                         : std::nullopt) {
        if (buy != nullptr) {
            // Price wins when it is set; otherwise the first entry of PriceArray is used and the
            // rest are ignored. With neither, the last branch offers the position for free.
            TextFormatting::CheckAsianStringPrice(*buy, *price);
            buy->SetOnDoubleClick([this, buy] { Buy(buy); });
        }
    } else if (buy != nullptr) {
        OfferCentredText(*buy, Utils::Localize("free_btn"));
        _clicks.Add(buy->onClick().Subscribe([this, buy](const engine::Unit&) { Buy(buy); }));
    }
    if (BasicButton* own = panelButton.Get()) {
        own->onClick().Clear();
        _clicks.Add(own->onClick().Subscribe([forwardTo](const engine::Unit&) {
            // The lock is read at the moment of the press, so a lock changed later by CheckAdvert
            // counts here too.
            if (forwardTo != nullptr && !forwardTo->Locked) {
                forwardTo->onClick().OnNext(engine::Unit{});
            }
        }));
    }
    if (engine::GameObject* node = panel.Get()) {
        node->SetActive(!position.HasRealPos());
    }
    if (engine::GameObject* node = bluePanel.Get()) {
        node->SetActive(position.HasRealPos());
    }
}

void SubmarineFuelOfferItemClip::CheckAdvert()
{
    // Everything below reads AdPoint, so positions without an advert must leave here.
    if (_position == nullptr || !_position->HasAd() || IsSoldOut(*_position)) {
        return;
    }
    AdvertisingController* adverts = Game::AdvertisingController();
    const bool available = adverts != nullptr && adverts->IsRewardAvailable(*_position->AdPoint, false);
    if (ButtonTextIcon* advert = adBtn.Get()) {
        advert->SetLock(!available);
    }
    // An empty optional also differs from true, so the first check after a draw logs an available
    // advert. Readings of false, true, true, false, true give two log entries, one for each change
    // to true.
    if (available && _wasAdvert != true) {
        ServerLogs::OnAdvertSeen(*_position->AdPoint);
    }
    _wasAdvert = available;
}

void SubmarineFuelOfferItemClip::Buy(BasicButton* from)
{
    if (_window != nullptr && _position != nullptr) {
        // The window makes the purchase; the transform tells it which button was pressed, or is
        // null when there is none.
        _window->BuyPos(_position, from != nullptr ? &from->GetTransform() : nullptr);
    }
}

void SubmarineFuelOfferItemClip::OnDestroy()
{
    _clicks.Clear();
}
