/*
 * Fills a board slot from server records, field by field, formats its time and empties it again.
 * Fields a record lacks keep their value, so ClearTasks is what removes old data.
 */
#include "User/Racing/NewRacingTask.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Racing/ServerRaceTask.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

void NewRacingTask::Update(const ServerRaceTask& record)
{
    Id = record.Id.value_or(Id);
    Time = record.Time.value_or(Time);
    TaskType = record.Type.value_or(TaskType);
    AvailableTime = record.AvailableTime.value_or(AvailableTime);
    if (record.itemId) {
        // An item id that was sent replaces the item even when it resolves to none; only an absent
        // id keeps the old one.
        Item = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(*record.itemId) : nullptr;
    }
    Relay = record.Relay.value_or(Relay);
    RelayTime = record.RelayTime.value_or(RelayTime);
    if (!record.UniqueId.empty()) {
        UniqueId = record.UniqueId;
    }
    Count = record.Count.value_or(Count);
    Weight = record.Weight.value_or(Weight);
    Award = record.Award.value_or(Award);
}

std::string NewRacingTask::GetTimeLeftString() const
{
    if (IsFlowerTask(true) && RelayTime >= 1) {
        // RelayTime is a point in time, so the current time is subtracted; Time below is shown as
        // it is.
        return FormatTimeLeft(RelayTime - GameTime::Now());
    }
    return FormatTimeLeft(Time);
}

void NewRacingTask::ClearTasks()
{
    // These lines reset the same fields that Update fills. A field added there needs resetting
    // here too, or an emptied slot would keep its old value.
    AvailableTime = TaskType = Id = Count = Time = Award = Weight = Relay = RelayTime = 0;
    Item = nullptr;
    UniqueId.clear();
}
