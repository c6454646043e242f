/*
 * Polls the story's clock through a one-second interval. On expiry it clears the queue of server
 * windows first, then closes the screens, and runs the time-out only once they have closed.
 */
#include "Map/Components/MapTimerComponent.h"

#include "Game.h"
#include "Map/MapIsland.h"
#include "Map/Story/StoryController.h"
#include "UI/ServerWindowsController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Story/UserStory.h"

#include "engine/core/FrameStreams.h"

void MapTimerComponent::Create()
{
    MapAbstractComponent::Create();
    // On a map that is no MapIsland the story stays null and each tick returns at once.
    if (auto* island = dynamic_cast<MapIsland*>(Map)) {
        _userStory = island->UserStory;
    }
    _timer = engine::FrameStreams::Interval(1.0f, [this] { OnTimer(); });
}

void MapTimerComponent::Destroy()
{
    MapAbstractComponent::Destroy();
    _timer.Dispose();
}

void MapTimerComponent::OnTimer()
{
    if (_userStory == nullptr || !_userStory->Time.HaveEndTime() || _disabled) {
        return;
    }
    // Zero seconds left already counts as over.
    if (_userStory->Time.TimeLeftToEnd() > 0 || !_userStory->Time.NeedCloseByTime) {
        return;
    }
    // Set before the screens start to close, so that a tick during the closing cannot start a
    // second time-out.
    _disabled = true;
    if (Game::ServerWindowsController) {
        Game::ServerWindowsController->ClearQueue();
    }
    WindowsController* windows = Game::Windows();
    engine::Promise<void> closed
        = windows != nullptr ? windows->CloseAllScreensPromise(CLOSE_TAG) : engine::Promise<void>::Resolved();
    // The story outlives the map that watched it: the time-out may run after the map has gone.
    ::UserStory* story = _userStory;
    closed.Then([story] { return StoryController::OnTimeOut(*story, true); }).Done();
}
