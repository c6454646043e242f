#pragma once
// What the story controller shows and asks the player while it loads and ends
// islands: the confirmation and end windows, the story map, the rewards of the
// quests it ends, the workshop event's window. Each call opens the game's own
// window; tests put in a form that answers as a player would.

#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"

#include <string>
#include <vector>

class UserOffer;
class UserOfferChapterDecor;
class UserStory;
class UserStoryIsland;
class UserTaskLocation;

class StoryWindows {
public:
    virtual ~StoryWindows() = default;

    // The information screen that holds an island's end; resolved when it closes.
    virtual engine::Promise<void> BlockedNextIsland(const std::string& title, const std::string& text);
    // The locked-decor window, then the confirmation of the complete kind; true
    // to go on (no confirmation for a time-out or an event story's end task).
    virtual engine::Promise<bool> ConfirmComplete(UserStory& story, int completeType);
    // The end dialogue with the drops; resolved when it hides.
    virtual engine::Promise<void> StoryEndDialogWindow(UserStory& story, const std::vector<ItemCount>& drop,
        const std::vector<ItemCount>& backpackItems, bool byTimeOut, bool endDialogInQueue);
    // The window of a finished end task; resolved when it closes.
    virtual engine::Promise<void> StoryCompleteWindow(UserStory& story, UserTaskLocation& task);
    // Ends the island's remaining quests and gives the items they reward.
    virtual std::vector<ItemCount> TryEndAllQuests(UserStory& story);
    // The items the ended quests gave; resolved when the window closes.
    virtual engine::Promise<void> YouGotItemsWindow(const std::vector<ItemCount>& items);
    // Opens the story map on the story (none: where it stands), with the pointing hand when asked.
    virtual void StoryMapWindow(UserStory* story, bool needHand);
    // The story events whose windows a story map pin's click may open.
    enum class StoryOffer { Workshop, SportCamp, Film };
    // Opens that event's window.
    virtual void StoryOfferWindow(StoryOffer offer);
    // Opens the offer as a tap on its HUD icon would, queued behind open windows.
    virtual void OpenOffer(UserOffer& offer);
    // Opens the chapter's decor offer; resolved when its window closes.
    virtual engine::Promise<void> ChapterDecorOffer(UserOfferChapterDecor& offer);
    // The story map's marker of the island calls for the player's attention.
    virtual bool NeedAlarmFor(const UserStoryIsland& island) const;
};
