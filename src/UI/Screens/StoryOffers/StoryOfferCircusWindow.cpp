#include "UI/Screens/StoryOffers/StoryOfferCircusWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

StoryOfferCircusWindow* StoryOfferCircusWindow::Of(const UserStoryOfferCircusTask* task)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr
        ? windows->ScreenChange<StoryOfferCircusWindow>(false, [task](StoryOfferCircusWindow& window) { window.Task = task; })
        : nullptr;
}
