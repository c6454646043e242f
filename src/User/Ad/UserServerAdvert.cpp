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

#include <memory>

namespace {

using Params = AbstractMobileAdvertising::Params;

void TellServer(int pointId, const std::optional<Params>& extraData, const std::optional<Params>& advertParams)
{
    if (::AdvertisingController* controller = Game::AdvertisingController()) {
        controller->GetStandardReward(pointId, nullptr, false, extraData, advertParams);
    }
}

// Settles `done` once the advert closed; a reward reaching it first tells the server.
struct Watch {
    engine::Promise<void> Done;
    int PointId = 0;

    AbstractMobileAdvertising::CompleteCallback Rewarded(bool asExtraData) const
    {
        return [pointId = PointId, asExtraData](const std::optional<Params>& params) {
            TellServer(pointId, asExtraData ? params : std::nullopt, params);
        };
    }
    AbstractMobileAdvertising::Callback Closed() const
    {
        return [done = Done]() mutable {
            if (done.IsPending()) {
                done.Resolve();
            }
        };
    }
};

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
    return Game::ServerWindowsController != nullptr ? Game::ServerWindowsController->QueueDeferred()
                                                    : engine::Promise<void>::Resolved();
}

} // namespace

engine::Promise<void> UserServerAdvert::Show() const
{
    auto point = Game::User != nullptr && Game::User->Ads != nullptr ? Game::User->Ads->GetUserAdPoint(Id) : nullptr;
    if (point == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    if (point->IsInterstitial()) {
        ShowInterstitial(*point);
        return engine::Promise<void>::Resolved();
    }
    const bool offerwall = point->IsOfferwall();
    auto partner = offerwall ? point->GetAvailableOfferwallPartner() : point->GetAvailableRewardPartner();
    AbstractMobileAdvertising* network = partner != nullptr ? partner->Partner() : nullptr;
    if (network == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    const Watch watch{engine::Promise<void>(), Id};
    if (offerwall) {
        network->ShowOfferwallAd(watch.Rewarded(true), watch.Closed());
    } else if (!network->ShowRewardAd(Id, watch.Rewarded(true), watch.Closed())) {
        return engine::Promise<void>::Resolved();
    }
    return watch.Done;
}

// With the player's no-ads offer named, its window comes first, after the
// server's window queue, and only its close button lets the advert run.
void UserServerAdvert::ShowInterstitial(const UserAdPoint& point) const
{
    auto partner = point.GetAvailableInterstitialPartner();
    AbstractMobileAdvertising* network = partner != nullptr ? partner->Partner() : nullptr;
    if (network == nullptr || !network->IsInterstitialLoadedReactive.Value()) {
        return;
    }
    const int pointId = Id;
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
        return;
    }
    WindowsController* windows = Game::Windows();
    if (windows != nullptr && windows->GetOpenWindow<IADWindowNew>() != nullptr) {
        return;
    }
    WindowsQueueDone().Done([offer, showAdvert] {
        IADWindowNew* window = IADWindowNew::Of(offer);
        if (window == nullptr) {
            return;
        }
        window->OnCloseResult.Done([showAdvert](bool skipAdvert) {
            if (!skipAdvert) {
                showAdvert();
            }
        });
    });
}

template <>
struct engine::json::Mapping<UserServerAdvert> {
    using T = UserServerAdvert;
    static constexpr auto Fields = std::make_tuple(Field("id", &T::Id), Field("aid", &T::OfferId));
};

template struct engine::json::RecordCodec<UserServerAdvert>;
