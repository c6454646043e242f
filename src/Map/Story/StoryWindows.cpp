/*
 * Opens the game's windows for the story flow and turns their closing into promises that the
 * caller can chain on. Where a method finds that no window came up, it returns a promise that is
 * already resolved, so the flow goes on instead of waiting for a closing that never comes. The
 * class keeps no state and looks up the player and the window controller through Game on each
 * call. Several methods bear the name of a global window class, so the leading :: is needed to
 * reach the class from inside them.
 */
#include "Map/Story/StoryWindows.h"

#include "UI/OffersController.h"
#include "Map/Story/StoryController.h"
#include "UI/Screens/Offers/FlowerWeek/FW2CompleteWindow.h"
#include "Game.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/InfoScreenExtensions.h"
#include "UI/Screens/Offers/OfferChapterDecorWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferChapterDecor.h"
#include "UI/Screens/Story/StoryCompleteWindow.h"
#include "UI/Screens/Story/StoryCompleteWithDecorWindow.h"
#include "UI/Screens/Story/StoryCompleteWithItemsWindow.h"
#include "UI/Screens/Story/StoryEndDialogWindow.h"
#include "UI/Screens/Story/StoryNeedCompleteWindow.h"
#include "UI/Screens/StoryMapWindow/StoryMapPipka.h"
#include "UI/Screens/StoryMapWindow/StoryMapWindow.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta1Window.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta4Window.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta5Window.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "User/Map/UserMap.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestLocation.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Offers/UserOffers.h"
#include "User/Quests/UserTaskLocation.h"
#include "User/UserData.h"
#include "User/Story/UserStory.h"

#include <optional>
#include <string>

namespace {

// The player's first flower offer whose weeks hold the island; none without one.
std::shared_ptr<UserOfferFlowers> FlowerOfferOf(int areaId)
{
    // No player or no offer list counts as no flower offer, and StoryCompleteWindow then chooses
    // between its other windows.
    if (Game::User == nullptr || Game::User->Offers == nullptr) {
        return nullptr;
    }
    for (const auto& offer : Game::User->Offers->GetAllByType<UserOfferFlowers>()) {
        if (offer != nullptr && offer->ContainIsland(areaId)) {
            return offer;
        }
    }
    return nullptr;
}

} // namespace

// A story that still sells decor offers it first; the confirmation follows once that window has closed.
engine::Promise<bool> StoryWindows::ConfirmComplete(UserStory& story, int completeType)
{
    // The decor window's own result is ignored, so the confirmation follows whatever the player
    // did there. The story is captured by reference and must live until that window has closed.
    return StoryCompleteWithDecorWindow::Of(story).Then([&story, completeType](bool) {
        // Asked for event stories too; only the end-task case below leaves them out.
        if (completeType == StoryController::BY_NEXT_ISLAND_CLICK) {
            return StoryNeedCompleteWindow::Of(story);
        }
        if (completeType == StoryController::BY_END_TASK_COMPLETE && !story.IsEventStory()) {
            return StoryNeedCompleteWindow::OfCompleteCurrent(story);
        }
        // Reached by a time-out and by an event story's end task: the answer is yes without asking
        // the player.
        return engine::Promise<bool>::Resolved(true);
    });
}

engine::Promise<void> StoryWindows::StoryEndDialogWindow(UserStory& story, const std::vector<ItemCount>& drop,
    const std::vector<ItemCount>& backpackItems, bool byTimeOut, bool endDialogInQueue)
{
    // The callback resolves its own copy, and that settles the promise returned below, because the
    // copies share one state.
    engine::Promise<void> hidden;
    auto* window = ::StoryEndDialogWindow::Of(
        story, drop, backpackItems, byTimeOut, [hidden]() mutable { hidden.Resolve(); }, endDialogInQueue);
    // Without a window the hide callback would never run and the unresolved promise would hold the
    // caller for good.
    return window != nullptr ? hidden : engine::Promise<void>::Resolved();
}

// The flower event's window for its islands; else the plain window when the
// end quest gives nothing, else the one with its rewards.
engine::Promise<void> StoryWindows::StoryCompleteWindow(UserStory& story, UserTaskLocation& task)
{
    // A task without a quest counts as one without rewards.
    const bool rewarded = task.Quest != nullptr && !task.Quest->Rewards().empty();
    const std::shared_ptr<UserOfferFlowers> flowers = FlowerOfferOf(story.AreaId);
    // The flower offer is tested first, so its window is used even when the quest has rewards. The
    // casts give the branches of the conditional one common pointer type.
    AbstractWindow* window = flowers != nullptr
        ? static_cast<AbstractWindow*>(FW2CompleteWindow::Of(story, task, flowers->PersIcon(), flowers->WindowsName()))
        : rewarded ? static_cast<AbstractWindow*>(StoryCompleteWithItemsWindow::Of(story, task))
                   : ::StoryCompleteWindow::Of(story, task);
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

std::vector<ItemCount> StoryWindows::TryEndAllQuests(UserStory& story)
{
    const UserMap* map = story.UserMap();
    const auto* component = map != nullptr ? map->GetUserMapComponent<UserMapQuestComponent>() : nullptr;
    // Stays empty when the story has no map, no quest component or no quest list. The callback
    // writes to this local by reference, which holds only while the promise settles inside the
    // call.
    std::vector<ItemCount> rewards;
    if (component != nullptr && component->UserQuests != nullptr) {
        // The quests end at once: the promise has settled when the call returns.
        component->UserQuests->TryEndAllQuests().Done(
            [&rewards](const std::vector<ItemCount>& items) { rewards = items; });
    }
    return rewards;
}

engine::Promise<void> StoryWindows::BlockedNextIsland(const std::string& title, const std::string& text)
{
    WindowsController* windows = Game::Windows();
    // Without a window controller nothing is shown and the caller goes on at once.
    InfoScreen* screen = windows != nullptr ? InfoScreenExtensions::OpenInfoWindow(*windows, title, text, true, std::nullopt, true) : nullptr;
    return screen != nullptr ? screen->ClosePromise() : engine::Promise<void>::Resolved();
}

engine::Promise<void> StoryWindows::YouGotItemsWindow(const std::vector<ItemCount>& items)
{
    return ::YouGotItemsWindow::Of(items, ::YouGotItemsWindow::TYPE_GOT);
}

void StoryWindows::StoryMapWindow(UserStory* story, bool needHand) { ::StoryMapWindow::Of(story, needHand); }

bool StoryWindows::NeedAlarmFor(const UserStoryIsland& island) const { return StoryMapPipka::NeedAlarmFor(island); }

void StoryWindows::StoryOfferWindow(StoryOffer offer)
{
    // There is no default branch, so a new StoryOffer value opens nothing until it gets a case
    // here.
    switch (offer) {
    case StoryOffer::Workshop:
        StoryOfferMeta1Window::Of();
        break;
    case StoryOffer::SportCamp:
        StoryOfferMeta4Window::Of();
        break;
    case StoryOffer::Film:
        StoryOfferMeta5Window::Of();
        break;
    }
}

engine::Promise<void> StoryWindows::ChapterDecorOffer(UserOfferChapterDecor& offer)
{
    offer.TryOpenWindow(std::nullopt);
    WindowsController* windows = Game::Windows();
    // The window is looked up by its type after the attempt to open it, not by the offer. If none
    // of that type is open, there is nothing to wait for and the promise is resolved at once.
    auto* window = windows != nullptr ? windows->GetOpenWindow<OfferChapterDecorWindow>() : nullptr;
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

void StoryWindows::OpenOffer(UserOffer& offer) { OffersController::setClickOnOffer(&offer, true, false, false); }
