#pragma once
// The keys a meta event's task record shares with its kin: each one present
// overwrites its field of the task.

#include "Game.h"
#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"
#include "User/Offers/UserStoryOfferAbstractTask.h"

#include <memory>

template <class Record>
void ApplyMetaTaskRecord(UserStoryOfferAbstractTask& task, std::shared_ptr<Entity>& entity, const Record& data)
{
    if (data.EntityId && Game::Static != nullptr && Game::Static->Entities != nullptr) {
        entity = Game::Static->Entities->Get(*data.EntityId);
    }
    task.IslandId = data.Island.value_or(task.IslandId);
    if (data.InItems) {
        task.NeedItems = data.InItems;
    }
    if (!data.Status.empty()) {
        task.Status = data.Status;
    }
    if (data.Reward) {
        task.Reward = data.Reward;
    }
}
