#include "User/Ad/UserServerAdvert.h"

#include "Game.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "User/Ad/UserAdPoint.h"
#include "User/Ad/UserAds.h"
#include "User/Ad/UserPartnersPoint.h"
#include "User/UserData.h"

#include "engine/json/RecordCodec.h"

#include <memory>

namespace {

void TellServer(int pointId)
{
    if (::AdvertisingController* controller = Game::AdvertisingController()) {
        controller->GetStandardReward(pointId, nullptr, false, std::nullopt, std::nullopt);
    }
}

// Settles `done` on the first of completion and close; the server hears of a completion.
std::function<void()> Once(engine::Promise<void> done, int pointId, bool completed)
{
    return [done, pointId, completed]() mutable {
        if (!done.IsPending()) {
            return;
        }
        if (completed) {
            TellServer(pointId);
        }
        done.Resolve();
    };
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
    engine::Promise<void> done;
    if (offerwall) {
        network->ShowOfferwallAd(Once(done, Id, true), Once(done, Id, false));
    } else {
        network->ShowRewardAd(Id, Once(done, Id, true), Once(done, Id, false));
    }
    return done;
}

// The player's interstitial offers are not part of this build, so the
// interstitial is shown at once.
void UserServerAdvert::ShowInterstitial(const UserAdPoint& point) const
{
    auto partner = point.GetAvailableInterstitialPartner();
    AbstractMobileAdvertising* network = partner != nullptr ? partner->Partner() : nullptr;
    if (network == nullptr || !network->IsInterstitialLoaded) {
        return;
    }
    const int pointId = Id;
    network->ShowInterstitial(pointId, [pointId] { TellServer(pointId); }, [] {});
}

template <>
struct engine::json::Mapping<UserServerAdvert> {
    using T = UserServerAdvert;
    static constexpr auto Fields = std::make_tuple(Field("id", &T::Id), Field("aid", &T::OfferId));
};

template struct engine::json::RecordCodec<UserServerAdvert>;
