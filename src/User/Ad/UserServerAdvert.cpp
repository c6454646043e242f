/*
 * Shows one advert the server asked for and returns a promise that lets the caller go on to the
 * next. Show finds the player's point by Id, takes a ready partner for its kind and starts the
 * advert on that partner's network; the reward callback reports to the server and the close
 * callback settles the promise. An interstitial takes its own path, where a no-ads window may come
 * first. When the point, partner or network is missing, the promise comes back already resolved,
 * so the queue of adverts is not held up.
 */
#include "User/Ad/UserServerAdvert.h"

#include "Game.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "User/Ad/UserAdPoint.h"
#include "User/Ad/UserAds.h"
#include "User/Ad/UserPartnersPoint.h"
#include "User/Offers/UserOfferInterstitial.h"
#include "User/Offers/UserOffers.h"
#include "UI/Screens/Offers/IADWindowNew.h"
#include "UI/ServerWindowsController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"

#include "engine/json/RecordCodec.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <utility>

namespace {

using Params = AbstractMobileAdvertising::Params;

void TellServer(int pointId, const std::optional<Params>& extraData, const std::optional<Params>& advertParams)
{
    if (::AdvertisingController* controller = Game::AdvertisingController()) {
        controller->GetStandardReward(pointId, nullptr, false, extraData, advertParams);
    }
}

// Copies of a promise share one state, so settling this copy settles the one the caller holds. The
// pending check lets several paths end in the same promise without resolving it twice.
void SettleOnce(engine::Promise<void> promise)
{
    if (promise.IsPending()) {
        promise.Resolve();
    }
}

// Settles `done` once the advert closed; a reward reaching it first tells the server.
struct Watch {
    engine::Promise<void> Done;
    int PointId = 0;

    AbstractMobileAdvertising::CompleteCallback Rewarded(bool asExtraData) const
    {
        // The point id is captured by value because the callback can run after Show has returned
        // and its Watch is gone.
        return [pointId = PointId, asExtraData](const std::optional<Params>& params) {
            TellServer(pointId, asExtraData ? params : std::nullopt, params);
        };
    }
    AbstractMobileAdvertising::Callback Closed() const
    {
        return [done = Done] { SettleOnce(done); };
    }
};

// An id of 0, an unknown offer and an offer of another class all give null, and the interstitial
// then runs without a window.
std::shared_ptr<UserOfferInterstitial> NoAdsOffer(int offerId)
{
    const UserOffers* offers = Game::User != nullptr ? Game::User->Offers.get() : nullptr;
    if (offers == nullptr || offerId == 0) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<UserOfferInterstitial>(offers->GetById(offerId, false));
}

engine::Promise<void> WindowsQueueDone()
{
    // Without a controller there is no queue to wait for, so it counts as done.
    return Game::ServerWindowsController != nullptr ? Game::ServerWindowsController->QueueDeferred()
                                                    : engine::Promise<void>::Resolved();
}

// Opens the no-ads window once the server's window queue is free and runs
// `showAdvert` when the player closes it without buying. The result settles
// with the window's close while the queue is free now; otherwise at once:
// the load sequence waits for the adverts before it runs that queue.
engine::Promise<void> AfterNoAdsWindow(std::shared_ptr<UserOfferInterstitial> offer, std::function<void()> showAdvert)
{
    const engine::Promise<void> queue = WindowsQueueDone();
    // The state of the queue is read before the handlers are attached. If it is pending, the
    // returned promise is resolved from the start and the later settle calls do nothing; if it is
    // done, the promise waits for one of them.
    engine::Promise<void> closed = queue.IsPending() ? engine::Promise<void>::Resolved() : engine::Promise<void>();
    const auto settle = [closed] { SettleOnce(closed); };
    queue.Done(
        [offer = std::move(offer), showAdvert = std::move(showAdvert), settle] {
            IADWindowNew* window = IADWindowNew::Of(offer);
            if (window == nullptr) {
                // No window means no choice by the player, so the advert is not shown either.
                settle();
                return;
            }
            window->OnCloseResult.Done(
                [showAdvert, settle](bool skipAdvert) {
                    if (!skipAdvert) {
                        // The advert is started before the promise settles, so the next one in the
                        // pass cannot overtake it.
                        showAdvert();
                    }
                    settle();
                },
                [settle](const std::exception_ptr&) { settle(); });
        },
        [settle](const std::exception_ptr&) { settle(); });
    return closed;
}

} // namespace

engine::Promise<void> UserServerAdvert::Show() const
{
    auto point = Game::User != nullptr && Game::User->Ads != nullptr ? Game::User->Ads->GetUserAdPoint(Id) : nullptr;
    if (point == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    if (point->IsInterstitial()) {
        return ShowInterstitial(*point);
    }
    const bool offerwall = point->IsOfferwall();
    // A kind other than interstitial or offer wall asks for a reward partner. A banner point gets
    // none from that and ends as resolved below.
    auto partner = offerwall ? point->GetAvailableOfferwallPartner() : point->GetAvailableRewardPartner();
    AbstractMobileAdvertising* network = partner != nullptr ? partner->Partner() : nullptr;
    if (network == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    const Watch watch{engine::Promise<void>(), Id};
    if (offerwall) {
        network->ShowOfferwallAd(watch.Rewarded(true), watch.Closed());
    } else if (!network->ShowRewardAd(Id, watch.Rewarded(true), watch.Closed())) {
        // Returning watch.Done here could leave the pass waiting for a close callback, so a
        // refusal is answered with a resolved promise.
        return engine::Promise<void>::Resolved();
    }
    return watch.Done;
}

// With the player's no-ads offer named, its window comes first, after the
// server's window queue, and only its close button lets the advert run.
engine::Promise<void> UserServerAdvert::ShowInterstitial(const UserAdPoint& point) const
{
    auto partner = point.GetAvailableInterstitialPartner();
    AbstractMobileAdvertising* network = partner != nullptr ? partner->Partner() : nullptr;
    if (network == nullptr || !network->IsInterstitialLoadedReactive.Value()) {
        return engine::Promise<void>::Resolved();
    }
    const int pointId = Id;
    // The window may stay open for long, so the network is held by a handle that is tested again
    // before the advert starts.
    engine::Handle<AbstractMobileAdvertising> shown(network);
    const auto showAdvert = [pointId, shown] {
        if (shown) {
            shown->ShowInterstitial(
                pointId, [pointId](const std::optional<Params>& params) { TellServer(pointId, std::nullopt, params); },
                [] {});
        }
    };
    std::shared_ptr<UserOfferInterstitial> offer = NoAdsOffer(OfferId);
    if (offer == nullptr) {
        showAdvert();
        return engine::Promise<void>::Resolved();
    }
    WindowsController* windows = Game::Windows();
    // A no-ads window already on screen is not doubled, and this advert is dropped with it.
    if (windows != nullptr && windows->GetOpenWindow<IADWindowNew>() != nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return AfterNoAdsWindow(std::move(offer), showAdvert);
}

// The specialisation must stand before the codec instantiation below, which uses it.
template <>
struct engine::json::Mapping<UserServerAdvert> {
    using T = UserServerAdvert;
    static constexpr auto Fields = std::make_tuple(Field("id", &T::Id), Field("aid", &T::OfferId));
};

template struct engine::json::RecordCodec<UserServerAdvert>;
