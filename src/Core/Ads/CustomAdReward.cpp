/*
 * Gathers what a screen needs to offer a rewarded advert. Of looks up the advert point, then its
 * available partner, and stops at the first one missing with only the id filled in.
 * TakeFromPartner then merges the caller's values with the partner's. The reward and text stay as
 * they were at that moment, while HaveAd and HaveAdReward ask the advertising controller again at
 * each call.
 */
#include "Core/Ads/CustomAdReward.h"

#include "Game.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "User/Ad/UserAdPoint.h"
#include "User/Ad/UserAds.h"
#include "User/Ad/UserPartnersPoint.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace {

void LogDebug(const std::string& text) { engine::Log::Write(engine::LogLevel::Debug, text); }

// The debug line for a point that has no point record or no partner.
void LogMissing(const std::string& note, int advertId)
{
    // When adverts are not available at all, that reason is logged in place of the missing record.
    LogDebug(UserAds::IsAdAvailable() ? note + std::to_string(advertId) : "Low level for ad");
}

bool IsRewardAvailable(int advertId)
{
    const ::AdvertisingController* controller = Game::AdvertisingController();
    // Without a controller no advert counts as ready.
    return controller != nullptr && controller->IsRewardAvailable(advertId, true);
}

} // namespace

CustomAdReward CustomAdReward::Of(int advertId, std::optional<std::string> translKey,
    std::optional<std::vector<std::string>> translArgs, std::optional<std::vector<ItemCount>> reward)
{
    CustomAdReward result;
    result.AdvertId = advertId;
    if (advertId <= 0 || !IsRewardAvailable(advertId)) {
        return result;
    }
    auto point = Game::User->Ads->GetUserAdPoint(advertId);
    if (!point) {
        LogMissing("No userAdPoint ", advertId);
        return result;
    }
    auto partner = point->GetAvailableRewardPartner();
    if (!partner) {
        LogMissing("No available partner for point ", advertId);
        return result;
    }
    result.TakeFromPartner(std::move(partner), std::move(translKey), std::move(translArgs), std::move(reward));
    // These branches only choose a log line; the result is returned filled in either way.
    if (!UserAds::IsAdAvailable()) {
        LogDebug("Low level for ad");
    } else if (!result.Reward) {
        // The name is read through the result because the local partner pointer has been moved
        // from.
        LogDebug("No advertising reward for point " + std::to_string(advertId) + " partner name "
            + result.UserPartnersPoint->PartnerName);
    }
    return result;
}

void CustomAdReward::TakeFromPartner(std::shared_ptr<::UserPartnersPoint> partner, std::optional<std::string> translKey,
    std::optional<std::vector<std::string>> translArgs, std::optional<std::vector<ItemCount>> reward)
{
    // A given reward wins even when its list is empty, whereas an empty partner list leaves Reward
    // unset.
    if (reward) {
        Reward = std::move(reward);
    } else if (partner->RewardItems && !partner->RewardItems->empty()) {
        Reward = partner->RewardItems;
    }
    // Key and arguments are chosen separately, so a caller that gives only a key gets the
    // partner's arguments with it.
    _translKey = translKey ? std::move(translKey) : partner->YouGotItemsTextKey;
    _translArgs = translArgs ? std::move(translArgs) : partner->YouGotItemsTextArgs;
    // Moved last, since the lines above still read from partner.
    UserPartnersPoint = std::move(partner);
}

bool CustomAdReward::HaveAd() const { return IsRewardAvailable(AdvertId); }

bool CustomAdReward::HaveAdReward() const
{
    // Counts of 0 and 5 pass and a lone 0 does not; the controller is asked only after the reward
    // has passed.
    return Reward && std::any_of(Reward->begin(), Reward->end(), [](const ItemCount& entry) { return entry.Count > 0; })
        && HaveAd();
}

std::string CustomAdReward::GetItemsText() const
{
    if (!_translKey || _translKey->empty()) {
        return {};
    }
    return Utils::Localize(*_translKey, _translArgs.value_or(std::vector<std::string>{}));
}
