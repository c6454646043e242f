#pragma once
// Events of the party event on the event bus: its guests, tasks and stages.

#include "Events/Event.h"

#include <memory>
#include <utility>

class ForestFieldCellView;
class GuestTask;
class Item;
class MapObjectPartyGuest;
class PartyGuest;
class PartyProgress;
class UserStoryOfferParty;

class PartyEvents {
public:
    PartyEvents() = delete;

    // A party guest's task bubble was tapped.
    class BubbleClicked : public Event {
    public:
        explicit BubbleClicked(std::shared_ptr<const GuestTask> task) : Task(std::move(task)) {}

        std::shared_ptr<const GuestTask> Task;
    };

    // A party guest model arrived.
    class NewGuest : public Event {
    public:
        explicit NewGuest(std::shared_ptr<const PartyGuest> guest) : Guest(std::move(guest)) {}

        std::shared_ptr<const PartyGuest> Guest;
    };

    // The party map created a guest's scene object.
    class GuestSpawned : public Event {
    public:
        explicit GuestSpawned(const MapObjectPartyGuest* guest) : Guest(guest) {}

        const MapObjectPartyGuest* Guest;
    };

    // The party offer's state was updated, or its premium pass reward was taken.
    class PartyUpdated : public Event {
    public:
        explicit PartyUpdated(std::shared_ptr<const UserStoryOfferParty> party) : Party(std::move(party)) {}

        std::shared_ptr<const UserStoryOfferParty> Party;
    };

    // The party progress moved to another stage.
    class StageChanged : public Event {
    public:
        explicit StageChanged(std::shared_ptr<const PartyProgress> progress) : Progress(std::move(progress)) {}

        std::shared_ptr<const PartyProgress> Progress;
    };

    // A guest task was completed; the flag tells whether it was the last one.
    class TaskCompleted : public Event {
    public:
        TaskCompleted(std::shared_ptr<const GuestTask> task, bool isAllCompleted)
            : Task(std::move(task)), IsAllCompleted(isAllCompleted)
        {
        }

        std::shared_ptr<const GuestTask> Task;
        bool IsAllCompleted;
    };

    // The party forest game revealed an item in a cell.
    class ForestItemRevealed : public Event {
    public:
        ForestItemRevealed(const ForestFieldCellView* cellView, int rewardItemType)
            : RewardItemType(rewardItemType), CellView(cellView)
        {
        }

        int RewardItemType;
        const ForestFieldCellView* CellView;
    };

    // Party items were removed from the player's items.
    class PartySubmarineStoreItemsChanged : public Event {
    public:
        explicit PartySubmarineStoreItemsChanged(std::shared_ptr<const ::Item> item) : Item(std::move(item)) {}

        std::shared_ptr<const ::Item> Item;
    };
};
