/*
 * Completes when the task's own estate bubble shows a level inside the wanted range. Execute
 * listens to the estate's level events, starts loading pictures ahead and then tests the level
 * already shown; events and that first test go through the same check. The static helpers hold the
 * parameter table, the subscription and the range test, so other level waits can share them.
 */
#include "Static/Story/Quests/WaitLevelTask.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Estate/EstateGroupBubble.h"
#include "Game.h"
#include "Map/Components/MapEstateSkinComponent.h"
#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Entities/EntityEstateLevel.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/ParamValue.h"
#include "User/Estate/UserEstateSkinComponent.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapLocationObject.h"
#include "Utils/Utils.h"

#include "engine/scene/Template.h"

#include <exception>
#include <string>
#include <utility>

// The listener captures this, so it must not outlive the task.
WaitLevelTask::~WaitLevelTask() { _levelListener.Dispose(); }

const ActionType& WaitLevelTask::Type() const { return LocationQuests::GetTaskType(TYPE); }

const std::vector<ParamValue>* WaitLevelTask::LevelRangeParams(bool waitEndDefault)
{
    using V = ParamValue::ValueType;
    // Both tables are static, so the returned pointers stay valid for the whole run.
    static const std::vector<ParamValue> waitStart{
        {0, "От уровня", "1", V::Int},
        {1, "До уровня", "3", V::Int},
        {2, "Ждать окончания", "0", V::Bool},
    };
    // Shares the two level descriptors and differs only in parameter 2, whose default is "1"
    // instead of "0".
    static const std::vector<ParamValue> waitEnd{waitStart[0], waitStart[1], {2, "Ждать окончания", "1", V::Bool}};
    return waitEndDefault ? &waitEnd : &waitStart;
}

const std::vector<ParamValue>* WaitLevelTask::ParamValues() const { return LevelRangeParams(false); }

UserMapEstateBubbleComponent* WaitLevelTask::UserBubbleOf(const AbstractAction& action)
{
    const std::shared_ptr<UserMapLocationObject> object = action.UserMapObject();
    return object != nullptr ? object->GetUserMapComponent<UserMapEstateBubbleComponent>() : nullptr;
}

UserMapEstateBubbleComponent* WaitLevelTask::UserBubble() const { return UserBubbleOf(*this); }

MapObjectEstateBubbleComponent* WaitLevelTask::Bubble() const
{
    ::MapObject* object = MapObject();
    return object != nullptr ? object->GetMapComponent<MapObjectEstateBubbleComponent>() : nullptr;
}

bool WaitLevelTask::IsInsideOf(const UserMapEstateBubbleComponent& userBubble, const EntityEstateLevel& level) const
{
    // Bubbles are compared by address, so another estate's bubble fails even at the same level;
    // without an own bubble the result is false.
    return &userBubble == UserBubble() && IsNeededLevel(level.Id);
}

engine::Disposable WaitLevelTask::ListenToLevels(bool waitEnd, std::function<void(UserMapEstateBubbleComponent&)> onLevel)
{
    MapBase* map = Game::Map();
    auto* events = map != nullptr ? map->UserMap().GetUserMapComponent<UserMapEstateEventsComponent>() : nullptr;
    if (events == nullptr) {
        // Without the map's estate events the caller gets an empty subscription and onLevel is
        // never called.
        return {};
    }
    auto& raised = waitEnd ? events->estateLevelUpdateEnd : events->estateLevelUpdateStart;
    return raised.Subscribe(std::move(onLevel));
}

bool WaitLevelTask::ShowsLevelBetween(
    UserMapEstateBubbleComponent* waited, const UserMapEstateBubbleComponent& bubble, int fromLevel, int toLevel)
{
    // The events are not limited to one estate, so those of other bubbles are filtered out here.
    if (waited == nullptr || waited != &bubble) {
        return false;
    }
    const std::shared_ptr<EntityEstateLevel> level = waited->GetEstateLevel();
    // With a range of 1 to 3, level 3 passes and level 4 does not; a bubble without a level never
    // passes.
    return level != nullptr && fromLevel <= level->Id && level->Id <= toLevel;
}

engine::Promise<void> WaitLevelTask::Execute()
{
    // Each run starts with a fresh promise and drops the previous listener, so a second Execute
    // does not inherit a resolved result.
    _executePromise = engine::Promise<void>();
    _levelListener.Dispose();
    if (UserMapObject() != nullptr) {
        _levelListener = ListenToLevels(waitAnimEnd(), [this](UserMapEstateBubbleComponent& bubble) { OnLevelUpdated(bubble); });
    }
    LoadAdditionalAssets();
    // A level reached before the task started may raise no further event, so the current one is
    // tested once. This test ignores waitAnimEnd: a level in range completes the task at once in
    // either mode.
    if (const UserMapEstateBubbleComponent* own = UserBubble()) {
        OnLevelUpdated(*own);
    }
    return _executePromise;
}

void WaitLevelTask::OnLevelUpdated(const UserMapEstateBubbleComponent& bubble)
{
    if (ShowsLevelBetween(UserBubble(), bubble, FromLevel(), ToLevel())) {
        // Several levels of the range can be shown in turn while the listener lives, hence the
        // resolve that tolerates repeats.
        Utils::ResolveOnce(_executePromise);
    }
}

// Only a head start: the task neither waits for the load nor depends on its success.
void WaitLevelTask::LoadAdditionalAssets() const
{
    MapObjectEstateBubbleComponent* bubble = Bubble();
    EstateGroupBubble* group = bubble != nullptr ? bubble->GroupBubble() : nullptr;
    MapBase* container = bubble != nullptr ? bubble->Map() : nullptr;
    if (group == nullptr || container == nullptr || !AssetsManager::Create().Loader) {
        return;
    }
    std::vector<std::string> paths;
    for (const auto& [id, skin] : group->GetBoundedObjects()) {
        const UserEstateSkinComponent* model = skin->UserSkin();
        // One path per member and level: two members with skins and a range of 1 to 3 give six
        // paths. A member without a user skin adds none, nor does a range whose start exceeds its
        // end.
        for (int level = FromLevel(); model != nullptr && level <= ToLevel(); ++level) {
            paths.push_back(model->AdditionalAssetPathByLevel(level));
        }
    }
    if (paths.empty()) {
        return;
    }
    // A picture that fails to load is drawn as a placeholder when its level shows.
    container->AssetManagerLocal.LoadAndCache<engine::Template>(paths).Catch([](const std::exception_ptr&) {});
}

void WaitLevelTask::Dispose()
{
    _levelListener.Dispose();
    LocationTask::Dispose();
}
