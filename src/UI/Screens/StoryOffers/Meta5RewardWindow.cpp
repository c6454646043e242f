#include "UI/Screens/StoryOffers/Meta5RewardWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

Meta5RewardWindow* Meta5RewardWindow::Of(const UserStoryOfferMeta5Task* task)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr
        ? windows->ScreenChange<Meta5RewardWindow>(false, [task](Meta5RewardWindow& window) { window.Task = task; })
        : nullptr;
}
