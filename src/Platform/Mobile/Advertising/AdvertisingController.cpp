#include "Platform/Mobile/Advertising/AdvertisingController.h"

#include "Game.h"
#include "User/Ad/UserAdPoint.h"
#include "User/Ad/UserAds.h"
#include "User/Ad/UserPartnersPoint.h"
#include "User/UserData.h"

#include "engine/core/Log.h"

#include <string>

bool AdvertisingController::IsRewardAvailable(int point, bool needLog) const
{
    if (!Game::User || !Game::User->Ads || !UserAds::IsRewardAdAvailable(point, needLog)) {
        return false;
    }
    auto adPoint = Game::User->Ads->GetUserAdPoint(point);
    auto partner = adPoint ? adPoint->GetAvailableRewardPartner() : nullptr;
    return partner != nullptr && partner->IsRewardAvailable();
}

engine::Promise<AdOptions> AdvertisingController::ShowAdPromise(int advertId)
{
    engine::Log::Write(engine::LogLevel::Warning, "[AdvertisingController] No advert network to show point "
        + std::to_string(advertId));
    return engine::Promise<AdOptions>::Rejected();
}
