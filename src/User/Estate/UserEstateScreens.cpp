#include "User/Estate/UserEstateScreens.h"

#include "Game.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"

#include "engine/core/Log.h"

#include <string>

engine::Promise<void> UserEstateScreens::OpenRewardWindow(RewardWindow window)
{
    engine::Log::Write(engine::LogLevel::Info,
        "[UserEstate] would open the reward window for " + std::to_string(window.Items.size()) + " items");
    return engine::Promise<void>::Resolved();
}

bool UserEstateScreens::IsEstateLevelUpAdvAvailable() const
{
    const AdvertisingController* controller = Game::AdvertisingController();
    return controller != nullptr && controller->IsRewardAvailable(AD_REWARD_ESTATE_LEVEL_UP);
}

engine::Promise<AdOptions> UserEstateScreens::ShowEstateLevelUpAdvert()
{
    AdvertisingController* controller = Game::AdvertisingController();
    return controller != nullptr ? controller->ShowAdPromise(AD_REWARD_ESTATE_LEVEL_UP)
                                 : engine::Promise<AdOptions>::Rejected(nullptr);
}
