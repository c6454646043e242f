#include "User/Ad/UserAds.h"

#include "Game.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Settings.h"
#include "User/Ad/UserAdPoint.h"
#include "User/Ad/UserPartnersPoint.h"
#include "User/UserData.h"

#include "engine/core/Log.h"

#include <string>

namespace {

void LogDebug(const std::string& text) { engine::Log::Write(engine::LogLevel::Debug, text); }

std::string PartnerNames(const UserAdPoint& point)
{
    std::string names;
    for (const auto& partner : point.Partners) {
        names += (names.empty() ? "" : " ") + (partner ? partner->PartnerName : std::string());
    }
    return names;
}

} // namespace

std::shared_ptr<UserAdPoint> UserAds::GetUserAdPoint(int id) const
{
    auto found = All.find(id);
    return found == All.end() ? nullptr : found->second;
}

int UserAds::CinemaLevel()
{
    if (Game::User && Game::User->Ads && Game::User->Ads->AdvertisingLevel >= 1) {
        return Game::User->Ads->AdvertisingLevel;
    }
    const ::Settings* settings = Game::Settings();
    return settings != nullptr ? settings->LEVEL_NEED_CINEMA : 0;
}

bool UserAds::IsAdAvailable()
{
    return Game::User && Game::User->Level && Game::User->Level->Id >= CinemaLevel();
}

bool UserAds::IsRewardAdAvailable(int id, bool needLog)
{
    if (!Game::User || !Game::User->Ads) {
        return false;
    }
    const std::string point = std::to_string(id);
    if (!IsAdAvailable()) {
        if (needLog) {
            LogDebug("Reward " + point + " not available by level");
        }
        return false;
    }
    if (IsServerUniversalPoint(id)) {
        return true;
    }
    auto adPoint = Game::User->Ads->GetUserAdPoint(id);
    if (!adPoint) {
        return false;
    }
    if (needLog && adPoint->NotAvailableRestriction()) {
        LogDebug("Reward " + point + " not available by time. Time left: "
            + std::to_string(adPoint->GetTimeLeftToAvailable()));
    }
    if (needLog && !adPoint->GetAvailableRewardPartner()) {
        LogDebug("Reward " + point + " not available. No available partners: " + PartnerNames(*adPoint));
    }
    return adPoint->IsAvailableReward();
}
