#include "Map/Story/StoryWindows.h"

#include "GameLogger.h"
#include "UI/OffersController.h"
#include "Map/Story/StoryController.h"
#include "UI/Screens/Story/StoryCompleteWithDecorWindow.h"
#include "UI/Screens/Story/StoryEndDialogWindow.h"
#include "UI/Screens/Story/StoryNeedCompleteWindow.h"
#include "User/Story/UserStory.h"

#include <string>

// A story that still sells decor offers it first; the confirmation follows once that window has closed.
engine::Promise<bool> StoryWindows::ConfirmComplete(UserStory& story, int completeType)
{
    return StoryCompleteWithDecorWindow::Of(story).Then([&story, completeType](bool) {
        if (completeType == StoryController::BY_NEXT_ISLAND_CLICK) {
            return StoryNeedCompleteWindow::Of(story);
        }
        if (completeType == StoryController::BY_END_TASK_COMPLETE && !story.IsEventStory()) {
            return StoryNeedCompleteWindow::OfCompleteCurrent(story);
        }
        return engine::Promise<bool>::Resolved(true);
    });
}

engine::Promise<void> StoryWindows::StoryEndDialogWindow(UserStory& story, const std::vector<ItemCount>& drop,
    const std::vector<ItemCount>& backpackItems, bool byTimeOut, bool endDialogInQueue)
{
    engine::Promise<void> hidden;
    auto* window = ::StoryEndDialogWindow::Of(
        story, drop, backpackItems, byTimeOut, [hidden]() mutable { hidden.Resolve(); }, endDialogInQueue);
    return window != nullptr ? hidden : engine::Promise<void>::Resolved();
}

engine::Promise<void> StoryWindows::StoryCompleteWindow(UserStory&, UserTaskLocation&)
{
    return engine::Promise<void>::Resolved();
}

std::vector<ItemCount> StoryWindows::TryEndAllQuests(UserStory&) { return {}; }

engine::Promise<void> StoryWindows::YouGotItemsWindow(const std::vector<ItemCount>&)
{
    return engine::Promise<void>::Resolved();
}

void StoryWindows::StoryMapWindow(UserStory* story, bool)
{
    GameLogger::debug("[StoryController] Story map for " + (story != nullptr ? std::to_string(story->AreaId) : "none"));
}

bool StoryWindows::NeedAlarmFor(const UserStoryIsland&) const { return false; }

void StoryWindows::OpenOffer(UserOffer& offer) { OffersController::setClickOnOffer(&offer, true, false, false); }
