#include "Platform/Mobile/Advertising/AdvertisingController.h"

#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Adverts/ShowAdOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "User/ServerDataUpdater.h"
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

bool AdvertisingController::IsNativeBannerAvailable(int point) const
{
    auto adPoint = Game::User != nullptr && Game::User->Ads != nullptr ? Game::User->Ads->GetUserAdPoint(point) : nullptr;
    return adPoint != nullptr && adPoint->GetAvailableNativeBannerPartner() != nullptr;
}

std::int64_t AdvertisingController::GetAdvTreeTimeLeftAvailable(bool throwError) const
{
    auto adPoint = Game::User != nullptr && Game::User->Ads != nullptr ? Game::User->Ads->GetUserAdPoint(AD_REWARD_TREE) : nullptr;
    if (adPoint == nullptr) {
        if (throwError) {
            GameLogger::error("No userAdPoint UserAdType.AD_REWARD_TREE");
        }
        return 0;
    }
    return adPoint->GetTimeLeftToAvailable();
}

engine::Promise<AdOptions> AdvertisingController::ShowAdPromise(int advertId)
{
    engine::Log::Write(engine::LogLevel::Warning, "[AdvertisingController] No advert network to show point "
        + std::to_string(advertId));
    return engine::Promise<AdOptions>::Rejected();
}

void AdvertisingController::UpdatePartner(
    const std::string& name, const AbstractMobileAdvertising::PartnerSettings& settings)
{
    auto found = Partners.find(name);
    if (found == Partners.end() || found->second == nullptr) {
        engine::Log::Write(engine::LogLevel::Debug, "[AdvertisingController] No partner " + name);
        return;
    }
    found->second->UpdateSettings(settings);
}

void AdvertisingController::GetStandardReward(int pointId, std::function<void()> callback, bool,
    std::optional<BaseApiRequest::AdvertParamsMap> extraData, std::optional<BaseApiRequest::AdvertParamsMap> advertParams)
{
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return;
    }
    auto operation = std::make_shared<ShowAdOperation>(pointId, std::move(extraData), std::move(advertParams));
    Game::Network->QueryManager->RequestPromise(operation, true)
        .Done(
            [callback = std::move(callback)](const std::shared_ptr<ShowAdResponse>& answer) {
                if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                    Game::ServerDataUpdater->Update(*answer);
                }
                if (callback) {
                    callback();
                }
            },
            [](const std::exception_ptr&) {});
}

AdmobAdvertising* AdvertisingController::GetAdMob() const
{
    const auto found = Partners.find("admob");
    return found != Partners.end() ? dynamic_cast<AdmobAdvertising*>(found->second.get()) : nullptr;
}
