/*
 * Both ways of opening end in the inherited OpenOn, which takes over the chest and may get a null
 * controller.
 */
#include "UI/Screens/Offers/BeagleRewardWindow.h"

#include "Game.h"

#include <utility>

BeagleRewardWindow* BeagleRewardWindow::Of(std::shared_ptr<Chest> chest) { return OpenOn<BeagleRewardWindow>(Game::Windows(), std::move(chest)); }

BeagleRewardWindow* BeagleRewardWindow::Of(WindowsController& windows, std::shared_ptr<Chest> chest)
{
    return OpenOn<BeagleRewardWindow>(&windows, std::move(chest));
}
