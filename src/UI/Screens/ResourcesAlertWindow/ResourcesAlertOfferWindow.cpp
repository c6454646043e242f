/*
 * Sells an offer's positions as cards and keeps the offer fresh while the window is open. Init
 * stores the offer and callbacks, fills the cards and starts a timer whose ticks run OnTimer,
 * which refreshes the offer on demand and redraws the cards. BuyPos routes a tap to real money, an
 * advert or items; a successful purchase redraws its card and ends in OnBuyComplete, which orders
 * the callback and the close. _buyInProgress and _refreshInProgress exclude each other, and
 * CanClose is set to true only when both are false. Callbacks that run later check a Handle before
 * touching the window.
 */
#include "UI/Screens/ResourcesAlertWindow/ResourcesAlertOfferWindow.h"

#include "Core/Ads/AdOptions.h"
#include "Core/Locker.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Logs/ServerLogsParams.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/Loader.h"
#include "UI/DropController.h"
#include "UI/Screens/ResourcesAlertWindow/ResourceToolWithButton.h"
#include "UI/Screens/ResourcesAlertWindow/ResourcesAlertLayout.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferBuyAnimalFood.h"
#include "User/ServerDataUpdater.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

constexpr std::string_view OFFER_CARD_PREFIX = "toolView";

void SetAlertOfferText(engine::Text* text, const std::string& value)
{
    if (text != nullptr) {
        text->SetText(value);
    }
}

// Does nothing when there is no loader. Whoever shows it must also hide it on success, on failure
// and when the window has gone.
void ShowOfferBusy(bool busy)
{
    if (Loader* loader = Game::Loader()) {
        if (busy) {
            loader->Show();
        } else {
            loader->Hide();
        }
    }
}

} // namespace

ResourcesAlertOfferWindow* ResourcesAlertOfferWindow::Of(std::shared_ptr<UserOfferBuyAnimalFood> offerBuyItems,
    ItemCount needItems, Callback onBuy, Callback onCancel, bool closeAllOther, bool needCloseWindow)
{
    return Of(Game::Windows(), std::move(offerBuyItems), std::move(needItems), std::move(onBuy), std::move(onCancel),
        closeAllOther, needCloseWindow);
}

ResourcesAlertOfferWindow* ResourcesAlertOfferWindow::Of(WindowsController* windows,
    std::shared_ptr<UserOfferBuyAnimalFood> offerBuyItems, ItemCount needItems, Callback onBuy, Callback onCancel,
    bool closeAllOther, bool needCloseWindow)
{
    if (windows == nullptr) {
        return nullptr;
    }
    // The lambda holds the arguments by reference and moves them out, so it may run only once and
    // only while this call lasts.
    return windows->ScreenChange<ResourcesAlertOfferWindow>(closeAllOther, [&](ResourcesAlertOfferWindow& window) {
        window.Init(std::move(offerBuyItems), std::move(needItems), std::move(onBuy), std::move(onCancel), needCloseWindow);
    }, !closeAllOther);
}

void ResourcesAlertOfferWindow::OnAwake()
{
    BindSharedNodes(OFFER_CARD_PREFIX);
    HideInfo();
}

void ResourcesAlertOfferWindow::Init(std::shared_ptr<UserOfferBuyAnimalFood> offerBuyItems, ItemCount needItems,
    Callback onBuy, Callback onCancel, bool needCloseWindow)
{
    _offerBuyItems = std::move(offerBuyItems);
    // The log parameters are read from needItems before the next line moves it away.
    SetAdditionalLogParams(ServerLogsParams::OfNeedItem(needItems));
    _needItems = std::move(needItems);
    OnBuy = std::move(onBuy);
    OnCancel = std::move(onCancel);
    _needClose = needCloseWindow;
    SetAlertOfferText(header.Get(), Game::Localize("no_resources"));
    SetAlertOfferText(toolsHeader.Get(), Game::Localize("no_resources_desc"));
    SetAsBuyOffer();
    // The tick captures a bare `this`, so the subscription is kept in _timerSub for BeforeClose to
    // end it.
    _timerSub.Add(engine::FrameStreams::Interval(REFRESH_PERIOD, [this] { OnTimer(); }));
    // Checks at once, so an offer already in need of a refresh does not wait REFRESH_PERIOD for
    // the first tick.
    OnTimer();
}

UserOffer* ResourcesAlertOfferWindow::Offer() const { return _offerBuyItems.get(); }

std::string ResourcesAlertOfferWindow::ClassName() const
{
    // The needed item's ModelId is appended: a base of "Alert" and a ModelId of "corn" give
    // "Alert_corn". Without an item the base stands alone.
    const std::string base = AbstractWindow::ClassName();
    const std::shared_ptr<Item> item = _needItems.GetItem();
    return item != nullptr ? base + "_" + item->ModelId : base;
}

void ResourcesAlertOfferWindow::SetAsBuyOffer()
{
    ResourcesAlertLayout::Show(toolContent.Get(), true);
    ResourcesAlertLayout::Show(resourcesContent.Get(), false);
    // Slots count from 1 and toolViews from 0: with three cards, slots 1 to 3 fill indexes 0 to 2.
    for (int slot = 1; slot <= static_cast<int>(toolViews.size()); ++slot) {
        ReinitOfferPos(slot);
    }
}

void ResourcesAlertOfferWindow::ReinitOfferPos(int posIndex)
{
    // RedrawCardOf passes a position's Id straight in, so a slot outside 1 to toolViews.size() is
    // dropped before it can serve as an index.
    if (posIndex < 1 || posIndex > static_cast<int>(toolViews.size()) || _offerBuyItems == nullptr) {
        return;
    }
    if (ResourceToolWithButton* card = toolViews[posIndex - 1].Get()) {
        // A window has more cards than some offers have slots: the cards beyond stay empty.
        const auto shown = _offerBuyItems->HasSlot(posIndex) ? _offerBuyItems->GetItemAt(posIndex) : nullptr;
        card->InitByOffer(*this, shown != nullptr ? std::optional(*shown) : std::nullopt,
            [this](const std::shared_ptr<Item>& item, engine::Vector3 point) { ShowInfo(item, point, true); });
    }
    // Comes after InitByOffer, so the centring works from the card's new state.
    CentreShownCards();
}

void ResourcesAlertOfferWindow::BuyPos(const OfferBuyTimePositionData& position, engine::Transform& buttonTransform)
{
    // A purchase and a refresh exclude each other: a tap during either is ignored.
    if (_buyInProgress || _refreshInProgress || _offerBuyItems == nullptr) {
        return;
    }
    // The order decides when several apply: a position with a real-money price goes that way even
    // if it also has an advert. Items are the fallback for a position with neither.
    if (position.HasRealPos()) {
        BuyReal(position);
    } else if (position.HasAd()) {
        BuyForAdvert(position, buttonTransform);
    } else {
        BuyForItems(position, buttonTransform);
    }
}

void ResourcesAlertOfferWindow::SetBusy(bool busy)
{
    _buyInProgress = busy;
    // The end of a purchase must not allow closing during a refresh, so both flags count. OnTimer
    // applies the same rule from its side.
    CanClose.SetValue(!busy && !_refreshInProgress);
}

// The payment's own reward window shows over this one, so the player sees what was bought and can go on.
void ResourcesAlertOfferWindow::BuyReal(const OfferBuyTimePositionData& position)
{
    SetBusy(true);
    ShowOfferBusy(true);
    ServerDataUpdater* updater = Game::ServerDataUpdater.get();
    if (updater != nullptr) {
        updater->LockPaymentPromise();
    }
    // The answer comes later, so the callbacks hold a Handle that shows whether the window still
    // exists, and a copy of the position, which is only a reference here.
    engine::Handle<ResourcesAlertOfferWindow> self(this);
    _offerBuyItems->BuyBankItem(
        position,
        // The hold and the busy indicator are released even when the window has gone meanwhile.
        [self, position] {
            if (ServerDataUpdater* payments = Game::ServerDataUpdater.get()) {
                // The flag and the handler that clears it are set before the payment promise is
                // unlocked, so they are in place when the promise goes on.
                payments->MinimizeOnTopPaymentReward = true;
                payments->PaymentPromise.Done([] {
                    if (Game::ServerDataUpdater) {
                        Game::ServerDataUpdater->MinimizeOnTopPaymentReward = false;
                    }
                }, [](const std::exception_ptr&) {});
                payments->UnlockPaymentPromise();
            }
            ShowOfferBusy(false);
            if (!self) {
                return;
            }
            // Busy ends first, so CanClose is up to date when OnBuyComplete calls Close.
            self->SetBusy(false);
            self->RedrawCardOf(position);
            self->OnBuyComplete(false, std::nullopt);
        },
        [self] {
            if (ServerDataUpdater* payments = Game::ServerDataUpdater.get()) {
                payments->UnlockPaymentPromise();
            }
            ShowOfferBusy(false);
            if (!self) {
                return;
            }
            // OnTimer returns early while _buyInProgress is set, so the flag is cleared before the
            // offer is checked.
            self->SetBusy(false);
            self->OnTimer();
        });
}

void ResourcesAlertOfferWindow::BuyForItems(const OfferBuyTimePositionData& position, engine::Transform& buttonTransform)
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundPurchase();
    }
    // The result is known within the call, so this path sets no busy flag. A refusal sells nothing
    // and leads to a refresh check.
    if (!_offerBuyItems->BuyPosition(position, nullptr)) {
        OnTimer();
        return;
    }
    // Taken before the redraw, as `position` is only borrowed from the caller. The items fly out
    // of the button only if the window stays open.
    const std::optional<ItemCount> reward = position.GetItem();
    if (!_needClose && reward) {
        if (DropController* drops = DropController::Instance()) {
            drops->DropItems(*reward, buttonTransform.Position());
        }
    }
    RedrawCardOf(position);
    OnBuyComplete(false, reward);
}

void ResourcesAlertOfferWindow::BuyForAdvert(const OfferBuyTimePositionData& position, engine::Transform& buttonTransform)
{
    AdvertisingController* ads = Game::AdvertisingController();
    if (ads == nullptr) {
        return;
    }
    SetBusy(true);
    engine::Handle<ResourcesAlertOfferWindow> self(this);
    engine::Handle<engine::Transform> button(&buttonTransform);
    // Shared by a failed advert and a refused purchase: it ends the busy state, then closes a
    // window that was opened to close after one purchase.
    auto failed = [self] {
        if (self) {
            self->SetBusy(false);
            if (self->_needClose) {
                self->Close();
            }
        }
    };
    // AdPoint is dereferenced without a check, so this method relies on BuyPos having tested
    // HasAd.
    ads->ShowAdPromise(*position.AdPoint)
        .Done(
            [self, button, position, failed](const AdOptions& options) {
                if (!self) {
                    return;
                }
                GameLogger::debug("ResourcesAlertOfferWindow OnShowAdPromise " + options.ToString());
                if (SoundManager* sound = Game::Sound.Get()) {
                    sound->PlaySoundPurchase();
                }
                // The advert's options go along with the purchase. On a refusal the hint floats
                // over the button, which has its own Handle because it may be gone by now.
                if (!self->_offerBuyItems->BuyPosition(position, &options)) {
                    if (button) {
                        Utils::ShowFloatingText(*button, Game::Localize("no_reward_text"));
                    }
                    failed();
                    return;
                }
                self->RedrawCardOf(position);
                self->SetBusy(false);
                self->OnBuyComplete(true, position.GetItem());
            },
            [failed](const std::exception_ptr&) { failed(); });
}

void ResourcesAlertOfferWindow::RedrawCardOf(const OfferBuyTimePositionData& position) { ReinitOfferPos(position.Id); }

void ResourcesAlertOfferWindow::OnBuyComplete(bool fromAd, const std::optional<ItemCount>& itemCount)
{
    _wasBuyClick = true;
    // Copied because the delayed call below runs after Close and must not read the window's
    // members.
    Callback onBuy = OnBuy;
    // An advert with _needClose locks, closes, waits BUY_AFTER_CLOSE_DELAY (0.7 s), unlocks and
    // only then runs the callback. Other purchases run it at once and close afterwards if asked
    // to.
    if (fromAd && _needClose) {
        if (Game::Locker != nullptr) {
            Game::Locker->Lock(LOCK_KEY);
        }
        Close();
        Utils::Wait(BUY_AFTER_CLOSE_DELAY).Done([onBuy] {
            if (Game::Locker != nullptr) {
                Game::Locker->Unlock(LOCK_KEY);
            }
            if (onBuy) {
                onBuy();
            }
        });
        return;
    }
    if (fromAd && itemCount) {
        YouGotItemsNewWindow::Of({*itemCount}, YouGotItemsNewWindow::TYPE_GOT, nullptr, nullptr, std::nullopt, true,
            true, false).Done();
    }
    if (onBuy) {
        onBuy();
    }
    // Reached with _needClose only after items or real money, since the advert case has returned
    // above.
    if (!fromAd && _needClose) {
        Close();
    }
}

void ResourcesAlertOfferWindow::OnTimer()
{
    if (_buyInProgress || _refreshInProgress || _offerBuyItems == nullptr || !_offerBuyItems->NeedRefresh()) {
        return;
    }
    // Set before the request, so the next ticks, 0.5 s apart, don't start a second refresh and
    // BuyPos ignores taps.
    _refreshInProgress = true;
    CanClose.SetValue(false);
    ShowOfferBusy(true);
    engine::Handle<ResourcesAlertOfferWindow> self(this);
    // Cards are redrawn only on success, while Finally clears the flag either way. A failure is
    // swallowed: the next tick tries again if NeedRefresh still holds.
    _offerBuyItems->Refresh()
        .Then([self] {
            if (self) {
                self->SetAsBuyOffer();
            }
        })
        .Finally([self] {
            ShowOfferBusy(false);
            if (self) {
                self->_refreshInProgress = false;
                self->CanClose.SetValue(!self->_buyInProgress);
            }
        })
        .Done([] {}, [](const std::exception_ptr&) {});
}

void ResourcesAlertOfferWindow::BeforeClose()
{
    // Stopped before the base class closes the window, so no later tick starts a refresh.
    _timerSub.Dispose();
    ResourcesAlertWindowBase::BeforeClose();
}
