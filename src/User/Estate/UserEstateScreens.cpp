/*
 * Connects the estate reward to the game's shared received-items window and to the advertising
 * controller, using one advert point for both the availability check and the show.
 */
#include "User/Estate/UserEstateScreens.h"

#include "Game.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"

#include <utility>

engine::Promise<void> UserEstateScreens::OpenRewardWindow(RewardWindow window)
{
    return YouGotItemsWindow::Of(std::move(window.Items), window.Type, std::move(window.GetReward),
        std::move(window.ShowAd), std::move(window.HaveAd), window.AdvertPoint, window.MinimizeTop,
        window.DropOnClose);
}

bool UserEstateScreens::IsEstateLevelUpAdvAvailable() const
{
    const AdvertisingController* controller = Game::AdvertisingController();
    return controller != nullptr && controller->IsRewardAvailable(AD_REWARD_ESTATE_LEVEL_UP);
}

engine::Promise<AdOptions> UserEstateScreens::ShowEstateLevelUpAdvert()
{
    AdvertisingController* controller = Game::AdvertisingController();
    // Without a controller the caller gets a rejection, so its failure callback runs just as for
    // an advert that wasn't watched.
    return controller != nullptr ? controller->ShowAdPromise(AD_REWARD_ESTATE_LEVEL_UP)
                                 : engine::Promise<AdOptions>::Rejected(nullptr);
}
