/*
 * Both overloads move the chest into the inherited OpenOn; the first passes the pointer from
 * Game::Windows(), leaving null to OpenOn.
 */
#include "UI/Screens/Offers/BeagleIslandRewardWindow.h"

#include "Game.h"

#include <utility>

BeagleIslandRewardWindow* BeagleIslandRewardWindow::Of(std::shared_ptr<Chest> chest) { return OpenOn<BeagleIslandRewardWindow>(Game::Windows(), std::move(chest)); }

BeagleIslandRewardWindow* BeagleIslandRewardWindow::Of(WindowsController& windows, std::shared_ptr<Chest> chest)
{
    return OpenOn<BeagleIslandRewardWindow>(&windows, std::move(chest));
}
