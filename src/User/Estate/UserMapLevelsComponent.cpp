/*
 * Keeps the levels and build timers of estate objects, prices and runs speed-ups, and queues level
 * changes for the server. Progress and timers are separate maps: while an object has a timer,
 * GetObjectLevel reports the level stored with it, and the real level after that. The progress map
 * is used with two kinds of id, the object's for levels and purchases and the entity's for
 * unlocks. Purchases and unlocks change the local state at once, without waiting for an answer.
 * Timer changes go through SetTimer, which tells the estate's listeners.
 */
#include "User/Estate/UserMapLevelsComponent.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/Operations/Api/Estate/Estate2SetLevelOperation.h"
#include "Network/Queries/Operations/Api/Estate/Estate2UnlockLevelOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstateSetLevelOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstateSpeedUpOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstateUnlockLevelOperation.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/EntityEstate.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "User/Estate/EstateQueries.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/GameChecks.h"
#include "User/Map/Components/StaticComponents/UserMapEstateEntitiesStatic.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMapObjectEstate.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <algorithm>
#include <cmath>

namespace {

bool Contains(const UserMapLevelsComponent::Levels& levels, std::int32_t level)
{
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// Objects whose entity is not an estate record have no skin levels but the first.
std::int32_t MinLevelOf(const UserMapObject& userMapObject)
{
    const auto* estate = dynamic_cast<const EntityEstate*>(userMapObject.Entity.get());
    return estate != nullptr ? estate->MinEntityLevel : 1;
}

// The options are null for a speed-up by price and set for one earned by an advert. The operation
// needs no area id, so the lambda ignores the one it is given.
void QueueSpeedUp(const UserMap* map, std::int32_t objectId, const AdOptions* adOptions)
{
    EstateQueries::Send(map, [objectId, adOptions](std::int32_t) {
        return std::make_shared<EstateSpeedUpOperation>(objectId, adOptions);
    });
}

} // namespace

void UserMapLevelsComponent::Update(const ServerUserMap* serverData)
{
    if (serverData == nullptr || !serverData->ObjectsData) {
        return;
    }
    for (const auto& [objectId, record] : *serverData->ObjectsData) {
        // A record without an estate level is skipped whole, its timer and unlocks included.
        if (!record.EstateLevel) {
            continue;
        }
        // The stored progress is replaced, not merged: a list absent from the record becomes
        // empty.
        _objectProgresses[objectId] = ObjectProgress{*record.EstateLevel, record.BoughtLevels.value_or(Levels{}),
            record.UnlockedLevels.value_or(Levels{}), record.Timer, record.WasLevel};
        // A timer needs both its end and the level to report meanwhile; a record lacking either
        // leaves the stored timers as they are.
        if (record.Timer != 0 && record.WasLevel) {
            SetTimer(objectId, record.Timer, *record.WasLevel);
        }
    }
    // Unlocks are looked up by the estate entity's id, so the server's count there too;
    // after every progress is stored, so a later object's record cannot drop them.
    for (const auto& [objectId, record] : *serverData->ObjectsData) {
        const auto object = UserMap() != nullptr ? UserMap()->GetMapObjectById(objectId) : nullptr;
        if (record.EstateLevel && record.UnlockedLevels && object != nullptr && object->Entity != nullptr) {
            // For object 40 of entity 7 the progress sits under 40, while its unlocks are merged
            // under 7, the id that GetAvailableEstateLevels asks with.
            MergeUnlockedLevels(object->Entity->Id, *record.UnlockedLevels);
        }
    }
}

UserMapLevelsComponent::Levels UserMapLevelsComponent::GetBoughtLevels(std::int32_t id) const
{
    const ObjectProgress* progress = FindProgress(id);
    return progress != nullptr ? progress->BoughtLevels : Levels{};
}

UserMapLevelsComponent::Levels UserMapLevelsComponent::GetUnlockedLevels(std::int32_t id) const
{
    const ObjectProgress* progress = FindProgress(id);
    return progress != nullptr ? progress->UnlockedLevels : Levels{};
}

bool UserMapLevelsComponent::IsBoughtLevel(std::int32_t id, std::int32_t level) const
{
    const ObjectProgress* progress = FindProgress(id);
    return progress != nullptr && Contains(progress->BoughtLevels, level);
}

bool UserMapLevelsComponent::IsUnlockedLevel(std::int32_t id, std::int32_t level) const
{
    const ObjectProgress* progress = FindProgress(id);
    return progress != nullptr && Contains(progress->UnlockedLevels, level);
}

std::int32_t UserMapLevelsComponent::GetLastBoughtLevel(const UserMapObject& userMapObject) const
{
    const ObjectProgress* progress = FindProgress(userMapObject.Id);
    if (progress == nullptr || progress->BoughtLevels.empty()) {
        return MinLevelOf(userMapObject);
    }
    // The highest level, not the latest purchase: 2, 5, 3 gives 5.
    return *std::max_element(progress->BoughtLevels.begin(), progress->BoughtLevels.end());
}

std::int32_t UserMapLevelsComponent::GetObjectRealLevel(const UserMapObject& userMapObject)
{
    // The first read of an unknown object stores an entry at its minimum level, so this getter
    // changes the map and cannot be const. An existing entry is left as it is.
    auto [found, made] = _objectProgresses.try_emplace(userMapObject.Id);
    if (made) {
        found->second.Level = MinLevelOf(userMapObject);
    }
    return found->second.Level;
}

std::int32_t UserMapLevelsComponent::GetObjectLevel(const UserMapObject& userMapObject)
{
    // For a timer read from a server record this is the record's WasLevel, so an object under
    // construction does not report its new level yet.
    auto timer = _timers.find(userMapObject.Id);
    return timer != _timers.end() ? timer->second.LevelId : GetObjectRealLevel(userMapObject);
}

bool UserMapLevelsComponent::HasTimer(std::int32_t id) const { return _timers.contains(id); }

std::int64_t UserMapLevelsComponent::GetTimeLeft(std::int32_t id) const
{
    auto timer = _timers.find(id);
    if (timer == _timers.end()) {
        return -1;
    }
    // An expired timer that is still stored gives 0, which keeps it apart from the -1 of no timer:
    // an end of 100 read at 130 gives 0, not -30.
    return std::max<std::int64_t>(0, timer->second.EndTime - GameTime::Now());
}

void UserMapLevelsComponent::SetTimer(std::int32_t objectId, std::int64_t endTime, std::int32_t levelId)
{
    // An end time of 0 removes the timer, and the level is then ignored. The event below is raised
    // in both cases, even when there was no timer to remove.
    if (endTime != 0) {
        _timers[objectId] = BuildTimer{endTime, levelId};
    } else {
        _timers.erase(objectId);
    }
    if (UserMap() == nullptr) {
        return;
    }
    if (auto* events = UserMap()->GetUserMapComponent<UserMapEstateEventsComponent>()) {
        events->EstateTimerUpdated();
    }
}

ItemCount UserMapLevelsComponent::GetSpeedUpMoney(const UserMapObject& bubble, const EntityEstateLevel& level) const
{
    if (!level.SpeedUp) {
        return ItemCount{};
    }
    // A copy, since the count is rewritten below and the level must keep its full price.
    ItemCount price = level.SpeedUp->Clone();
    // A level without a build time has nothing to speed up; no object without a timer pays.
    const std::int64_t timeLeft = GetTimeLeft(bubble.Id);
    if (level.BuildTime <= 0 || timeLeft <= 0) {
        price.Count = 0;
        return price;
    }
    // The price shrinks with the time left and is rounded up. With a full price of 20 and a build
    // of 600 seconds, 90 seconds left cost 90 * 20 / 600 = 3, and 91 seconds give 3.03, so 4.
    // Working in floats keeps the fraction that the rounding needs.
    const float share = static_cast<float>(timeLeft) * static_cast<float>(level.SpeedUp->Count)
        / static_cast<float>(level.BuildTime);
    price.Count = static_cast<int>(std::ceil(share));
    return price;
}

std::optional<ItemCount> UserMapLevelsComponent::GetSpeedUpMoney(UserMapEstateBubbleComponent& bubble)
{
    const UserMapObjectEstate* owner = bubble.UserMapObject();
    const std::shared_ptr<EntityEstateLevel> level = bubble.GetEstateLevel();
    if (owner == nullptr || level == nullptr) {
        return std::nullopt;
    }
    return GetSpeedUpMoney(*owner, *level);
}

// Ends the build at once for the price of the time left. False means that the price could not be
// covered, and then nothing was sent, taken or changed.
bool UserMapLevelsComponent::SpeedUp(const UserMapObject& bubble, const EntityEstateLevel& level)
{
    // Must be read before the timer is removed, because without a timer the price is 0.
    const ItemCount price = GetSpeedUpMoney(bubble, level);
    const int areaId = UserMap() != nullptr ? UserMap()->Area().Id : 0;
    // A count of 0 or no item id makes the speed-up free: both the check and the removal of items
    // are skipped.
    const bool pays = price.Count > 0 && price.ItemId != 0;
    // Without the checks object a speed-up that costs something is refused.
    if (pays && (Game::Checks == nullptr || !Game::Checks->EnoughItems(&price, 1, areaId))) {
        return false;
    }
    QueueSpeedUp(UserMap(), bubble.Id, nullptr);
    if (pays && Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->RemoveItems({price}, areaId);
    }
    SetTimer(bubble.Id, 0, 0);
    return true;
}

bool UserMapLevelsComponent::HasAdvertForSpeedUp() const
{
    // An advert point of -1 means none is set, so the controller is not asked.
    if (AdvertPoint == -1) {
        return false;
    }
    const ::AdvertisingController* adverts = Game::AdvertisingController();
    return adverts != nullptr && adverts->IsRewardAvailable(AdvertPoint, true);
}

// Ends the build as the reward for an advert. Exactly one of three things follows: no advert is
// available and onUnavailable runs at once; the advert completes, the speed-up is queued, the
// timer goes and onComplete runs; or the advert fails, and the timer stays with neither callback
// called.
void UserMapLevelsComponent::ShowAdForSpeedUp(
    std::int32_t objectId, std::function<void()> onComplete, std::function<void()> onUnavailable)
{
    ::AdvertisingController* adverts = Game::AdvertisingController();
    if (!HasAdvertForSpeedUp() || adverts == nullptr) {
        if (onUnavailable) {
            onUnavailable();
        }
        return;
    }
    // The callback runs once the advert is done and uses this component, hence the wrapping by
    // _alive.
    adverts->ShowAdPromise(AdvertPoint)
        .Done(_alive.Wrap([this, objectId, onComplete = std::move(onComplete)](const AdOptions& adOptions) {
            QueueSpeedUp(UserMap(), objectId, &adOptions);
            SetTimer(objectId, 0, 0);
            if (onComplete) {
                onComplete();
            }
        }),
            [](const std::exception_ptr&) {});
}

// Records the level as bought and as the current one. With needQuery false the change stays local.
// A running timer is not touched, so GetObjectLevel keeps reporting the timer's level until that
// is removed.
void UserMapLevelsComponent::SetLevel(
    std::int32_t level, bool needQuery, const UserMapObject& bubble, const AbstractAction* waitLevelTask)
{
    if (needQuery) {
        SendQuery(level, bubble, waitLevelTask);
    }
    ObjectProgress& progress = _objectProgresses[bubble.Id];
    progress.BoughtLevels.push_back(level);
    progress.Level = level;
}

void UserMapLevelsComponent::SendQuery(
    std::int32_t level, const UserMapObject& bubble, const AbstractAction* waitLevelTask) const
{
    const std::int32_t objectId = bubble.Id;
    std::optional<std::int32_t> taskId;
    std::optional<std::int32_t> questId;
    // A task without a quest sends its own id alone, and no task sends neither. Only the first of
    // the two operations below carries these ids.
    if (waitLevelTask != nullptr) {
        taskId = waitLevelTask->Id();
        if (waitLevelTask->Quest != nullptr) {
            questId = waitLevelTask->Quest->Id;
        }
    }
    EstateQueries::Send(
        UserMap(),
        [=](std::int32_t areaId) {
            return std::make_shared<EstateSetLevelOperation>(objectId, level, areaId, taskId, questId);
        },
        [=](std::int32_t areaId) { return std::make_shared<Estate2SetLevelOperation>(objectId, level, areaId); });
}

void UserMapLevelsComponent::UnlockLevel(std::int32_t entityId, std::int32_t levelId)
{
    // A level already unlocked is neither stored twice nor sent again.
    if (IsUnlockedLevel(entityId, levelId)) {
        return;
    }
    _objectProgresses[entityId].UnlockedLevels.push_back(levelId);
    EstateQueries::Send(
        UserMap(),
        [=](std::int32_t areaId) { return std::make_shared<EstateUnlockLevelOperation>(entityId, levelId, areaId); },
        [=](std::int32_t areaId) { return std::make_shared<Estate2UnlockLevelOperation>(entityId, levelId, areaId); });
}

std::vector<std::shared_ptr<EntityEstateLevel>> UserMapLevelsComponent::GetAvailableEstateLevels(
    std::int32_t entityId, std::int32_t levelId) const
{
    const auto* statics = UserMap() != nullptr ? UserMap()->GetUserMapComponent<UserMapEstateEntitiesStatic>() : nullptr;
    const auto entity = statics != nullptr ? statics->Entities.Get(entityId) : nullptr;
    const auto level = entity != nullptr ? entity->GetEstateLevel(levelId) : nullptr;
    // A missing map, catalogue, entity or level ends here alike, with an empty list.
    if (level == nullptr) {
        return {};
    }
    std::vector<std::shared_ptr<EntityEstateLevel>> available;
    for (const auto& next : level->AvailableEstateLevels()) {
        // A level with a locked skin is offered only once it is unlocked for this entity: with
        // next levels 2, 3 and 4, of which 3 is locked, the result is 2 and 4 until UnlockLevel
        // adds 3.
        if (next != nullptr && (!next->LockedSkin || IsUnlockedLevel(entityId, next->Id))) {
            available.push_back(next);
        }
    }
    return available;
}

// Uses find rather than the index operator, so asking about an unknown id creates no entry. The
// pointer refers to the entry in the map, so it must not be kept after that entry is erased.
const UserMapLevelsComponent::ObjectProgress* UserMapLevelsComponent::FindProgress(std::int32_t id) const
{
    auto found = _objectProgresses.find(id);
    return found != _objectProgresses.end() ? &found->second : nullptr;
}

void UserMapLevelsComponent::MergeUnlockedLevels(std::int32_t entityId, const Levels& levels)
{
    // Several objects can share one entity, so their lists are joined without duplicates: 2, 3
    // stored and 3, 5 arriving give 2, 3, 5. The entry is created if the entity has none.
    Levels& unlocked = _objectProgresses[entityId].UnlockedLevels;
    for (std::int32_t level : levels) {
        if (!Contains(unlocked, level)) {
            unlocked.push_back(level);
        }
    }
}
