/*
 * Lets a tap through to the object's other handlers when CanRemove agrees, and otherwise consumes
 * it and gives the window a callback that can lead the player on to the quest that comes first.
 */
#include "Map/Components/MapObjectRemoveTaskComponent.h"

#include "GameLogger.h"
#include "Map/Components/IAvailableQuest.h"
#include "Map/Components/INotAvailableStoryWindow.h"
#include "Map/Components/IRemoveObjectTask.h"

bool MapObjectRemoveTaskComponent::CanRemove() const { return RemoveObjectTask == nullptr || !RemoveObjectTask->InQueue(); }

std::shared_ptr<IAvailableQuest> MapObjectRemoveTaskComponent::GetPrevAvailableQuest() const
{
    return RemoveObjectTask != nullptr ? RemoveObjectTask->GetPrevAvailableQuest() : nullptr;
}

bool MapObjectRemoveTaskComponent::OnClick()
{
    if (CanRemove()) {
        return true;
    }
    // Fetched before the window opens: the callback holds the quest by shared pointer and never
    // touches this component, so it still works if the object goes first.
    std::shared_ptr<IAvailableQuest> previous = GetPrevAvailableQuest();
    if (NotAvailableStoryWindow == nullptr) {
        GameLogger::warning("No story-not-available window to explain a waiting remove task");
        return false;
    }
    NotAvailableStoryWindow->OpenNotAvailableStoryWindow([previous] {
        // Only an earlier quest that cannot give its reward yet has more to show.
        if (previous != nullptr && !previous->CanGetReward()) {
            previous->OpenQuestInfo();
        }
    });
    return false;
}
