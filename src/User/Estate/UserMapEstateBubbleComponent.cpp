/*
 * Answers what an estate bubble shows: its level, the levels on offer, the build timer, and
 * whether it is available, locked or needs an alarm. It keeps little itself, namely the last
 * resolved level and the task of the first purchase; the rest is read from the map's components at
 * each call. Those components may be absent, so the methods fall back to empty results, -1 for
 * time or region 0. Create picks the first-buy task from the map's quests, which later holds back
 * availability while that quest still has previous ones.
 */
#include "User/Estate/UserMapEstateBubbleComponent.h"

#include "Static/Areas/Area.h"
#include "Static/Entities/EntityEstate.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "Static/Story/Quests/WaitLevelTask.h"
#include "User/Estate/IUserMapLevelsComponent.h"
#include "User/Estate/IUserMapViewedSkins.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Estate/UserMapLevelComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObjectEstate.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestsLocation.h"

#include <algorithm>
#include <utility>

namespace {

// The task when it waits for that object's level and is still open.
std::shared_ptr<WaitLevelTask> OpenWaitLevelTask(const UserTaskLocation& task, int objectId)
{
    auto waitLevel = std::dynamic_pointer_cast<WaitLevelTask>(task.LocationTask);
    // The cast gives null for tasks of other kinds. A matching task that is already completed
    // counts as no match.
    return waitLevel != nullptr && waitLevel->ObjectId == objectId && !task.IsCompleted() ? waitLevel : nullptr;
}

std::shared_ptr<WaitLevelTask> FirstOpenWaitLevelTask(const UserQuestLocation& quest, int objectId)
{
    for (const auto& task : quest.AllTasks) {
        if (auto found = OpenWaitLevelTask(*task, objectId)) {
            return found;
        }
    }
    return nullptr;
}

const UserQuestsLocation* QuestsOf(const UserMap* map)
{
    const auto* quests = map != nullptr ? map->GetUserMapComponent<UserMapQuestComponent>() : nullptr;
    // The pointer stays owned by the quest component; callers use it within one call and don't
    // store it.
    return quests != nullptr ? quests->UserQuests.get() : nullptr;
}

} // namespace

void UserMapEstateBubbleComponent::Create()
{
    UserMapEstateCameraComponent::Create();
    const UserQuestsLocation* quests = QuestsOf(UserMap());
    // The qualified name calls the base version, because this class hides it with one that returns
    // null for objects that aren't estate objects. An id is enough here.
    const ::UserMapObject* owner = UserMapEstateCameraComponent::UserMapObject();
    if (quests == nullptr || owner == nullptr) {
        return;
    }
    // The search covers all quests, including ones not shown yet, and stops at the first open task
    // for this object.
    for (const auto& quest : quests->AllQuests) {
        if (auto task = FirstOpenWaitLevelTask(*quest, owner->Id)) {
            SetFirstBuyTask(std::move(task));
            return;
        }
    }
}

UserMapObjectEstate* UserMapEstateBubbleComponent::UserMapObject() const
{
    return dynamic_cast<UserMapObjectEstate*>(UserMapEstateCameraComponent::UserMapObject());
}

const EntityEstate* UserMapEstateBubbleComponent::BubbleEntity() const
{
    const UserMapObjectEstate* owner = UserMapObject();
    return owner != nullptr ? owner->EstateEntity() : nullptr;
}

IUserMapLevelsComponent* UserMapEstateBubbleComponent::ProgressComponent() const
{
    const ::UserMap* map = UserMap();
    return map != nullptr ? map->GetUserMapComponent<IUserMapLevelsComponent>() : nullptr;
}

IUserMapViewedSkins* UserMapEstateBubbleComponent::ViewedComponent() const
{
    const ::UserMap* map = UserMap();
    return map != nullptr ? map->GetUserMapComponent<IUserMapViewedSkins>() : nullptr;
}

std::shared_ptr<EntityEstateLevel> UserMapEstateBubbleComponent::GetEstateLevel()
{
    IUserMapLevelsComponent* levels = ProgressComponent();
    const UserMapObjectEstate* owner = UserMapObject();
    if (levels == nullptr || owner == nullptr) {
        // Without the levels component or the owner the last resolved level is returned, null if
        // there was none.
        return _estateLevel;
    }
    const int levelId = levels->GetObjectLevel(*owner);
    // The level is resolved again when the shown id changes, so this getter can raise the level
    // event. An id the entity doesn't know leaves the level null, and the next call tries again.
    if (_estateLevel == nullptr || _estateLevel->Id != levelId) {
        SetEstateLevelById(levelId);
    }
    return _estateLevel;
}

void UserMapEstateBubbleComponent::SetEstateLevelById(int levelId)
{
    const EntityEstate* entity = BubbleEntity();
    _estateLevel = entity != nullptr ? entity->GetEstateLevel(levelId) : nullptr;
    const ::UserMap* map = UserMap();
    auto* events = map != nullptr ? map->GetUserMapComponent<UserMapEstateEventsComponent>() : nullptr;
    // Raised after the field is set: a listener that calls GetEstateLevel finds the same id and
    // doesn't start a second update.
    if (_estateLevel != nullptr && events != nullptr) {
        events->EstateLevelUpdateStart(*this);
    }
}

std::vector<std::shared_ptr<EntityEstateLevel>> UserMapEstateBubbleComponent::GetAvailableEstateLevels() const
{
    IUserMapLevelsComponent* levels = ProgressComponent();
    const UserMapObjectEstate* owner = UserMapObject();
    if (levels == nullptr || owner == nullptr || owner->Entity == nullptr) {
        return {};
    }
    // The starting point is the shown level, so while a timer runs the levels are those that
    // follow the one being built.
    return levels->GetAvailableEstateLevels(owner->Entity->Id, levels->GetObjectLevel(*owner));
}

bool UserMapEstateBubbleComponent::IsBuilding() const
{
    const IUserMapLevelsComponent* levels = ProgressComponent();
    const UserMapObjectEstate* owner = UserMapObject();
    // A timer that has run out still counts as building until the levels component no longer has
    // it.
    return levels != nullptr && owner != nullptr && levels->HasTimer(owner->Id);
}

std::int64_t UserMapEstateBubbleComponent::GetBuildTimeLeft() const
{
    const IUserMapLevelsComponent* levels = ProgressComponent();
    const UserMapObjectEstate* owner = UserMapObject();
    return levels != nullptr && owner != nullptr ? levels->GetTimeLeft(owner->Id) : -1;
}

std::optional<ItemCount> UserMapEstateBubbleComponent::GetSpeedUpMoney()
{
    IUserMapLevelsComponent* levels = ProgressComponent();
    return levels != nullptr ? levels->GetSpeedUpMoney(*this) : std::nullopt;
}

std::shared_ptr<WaitLevelTask> UserMapEstateBubbleComponent::GetActiveTask() const
{
    const UserQuestsLocation* quests = QuestsOf(UserMap());
    const UserMapObjectEstate* owner = UserMapObject();
    if (quests == nullptr || owner == nullptr) {
        return nullptr;
    }
    // Unlike Create, this looks just at quests that are to be shown, and entries that aren't
    // location quests are passed over.
    for (UserQuestAbstract* shown : quests->QuestsToShow()) {
        const auto* quest = dynamic_cast<const UserQuestLocation*>(shown);
        if (auto task = quest != nullptr ? FirstOpenWaitLevelTask(*quest, owner->Id) : nullptr) {
            return task;
        }
    }
    return nullptr;
}

void UserMapEstateBubbleComponent::SetFirstBuyTask(std::shared_ptr<WaitLevelTask> task)
{
    if (task == nullptr) {
        return;
    }
    // The task with the lower starting level wins. With one from level 1 held, a task from level 2
    // is ignored, while one from level 0 or another from level 1 replaces it.
    if (_firstBuyTask != nullptr && _firstBuyTask->FromLevel() < task->FromLevel()) {
        return;
    }
    _firstBuyTask = std::move(task);
}

bool UserMapEstateBubbleComponent::IsAvailable() const
{
    // On the second estate a bubble needs a bought level before it can offer more; a running timer
    // or a waiting first-buy quest doesn't matter there.
    if (IsSecondEstate()) {
        return !GetAvailableEstateLevels().empty() && !GetBoughtLevels().empty() && IsRegionOpened();
    }
    if (FirstBuyQuestWaits() || IsBuilding() || GetAvailableEstateLevels().empty()) {
        return false;
    }
    return IsRegionOpened();
}

bool UserMapEstateBubbleComponent::IsLocked() const
{
    // Locked is the second estate's state before the first purchase: the region is open, nothing
    // is bought and no earlier quest holds it back.
    return IsSecondEstate() && IsRegionOpened() && GetBoughtLevels().empty() && !FirstBuyQuestWaits();
}

// Regions open in rising order: with 2 as the last opened, bubbles of regions 0 to 2 pass and one
// of region 3 doesn't.
bool UserMapEstateBubbleComponent::IsRegionOpened() const { return LastOpenedRegion() >= Region; }

bool UserMapEstateBubbleComponent::IsNeedAlarm() const
{
    const ::UserMap* map = UserMap();
    // The second estate and other players' maps show no alarm, whatever the state of the bubble.
    if (IsSecondEstate() || map == nullptr || !map->IsOwnerCurrent()) {
        return false;
    }
    if (!IsAvailable() || GetActiveTask() != nullptr) {
        return true;
    }
    const IUserMapViewedSkins* viewed = ViewedComponent();
    const UserMapObjectEstate* owner = UserMapObject();
    if (viewed == nullptr || owner == nullptr) {
        return false;
    }
    const std::vector<int> seen = viewed->GetViewedSkins(owner->Id);
    const auto levels = GetAvailableEstateLevels();
    // One unseen level is enough: with 1 and 2 seen and 2 and 3 on offer, level 3 raises the
    // alarm. Null entries are ignored, and an empty offer raises none.
    return std::any_of(levels.begin(), levels.end(), [&seen](const std::shared_ptr<EntityEstateLevel>& level) {
        return level != nullptr && std::find(seen.begin(), seen.end(), level->Id) == seen.end();
    });
}

bool UserMapEstateBubbleComponent::IsSecondEstate() const
{
    const ::UserMap* map = UserMap();
    return map != nullptr && map->Area().IsEstate2();
}

int UserMapEstateBubbleComponent::LastOpenedRegion() const
{
    const ::UserMap* map = UserMap();
    const auto* level = map != nullptr ? map->GetUserMapComponent<UserMapLevelComponent>() : nullptr;
    // Without the level component the map counts as having region 0 open.
    return level != nullptr ? level->GetLastOpenedRegion() : 0;
}

std::vector<int> UserMapEstateBubbleComponent::GetBoughtLevels() const
{
    const IUserMapLevelsComponent* levels = ProgressComponent();
    const UserMapObjectEstate* owner = UserMapObject();
    return levels != nullptr && owner != nullptr ? levels->GetBoughtLevels(owner->Id) : std::vector<int>{};
}

bool UserMapEstateBubbleComponent::FirstBuyQuestWaits() const
{
    const UserQuestsLocation* quests = QuestsOf(UserMap());
    if (_firstBuyTask == nullptr || quests == nullptr) {
        return false;
    }
    // Quests are matched by the address of their static data, not by id. The bubble waits while
    // the matching quest still has previous quests; a quest that is no longer in the list doesn't
    // hold it back.
    return std::any_of(quests->AllQuests.begin(), quests->AllQuests.end(), [this](const auto& quest) {
        return quest->QuestStatic.get() == _firstBuyTask->Quest && quest->HasPrevQuests();
    });
}
