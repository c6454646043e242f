/*
 * Repeats a pass over the bubble groups between Create and Destroy. UpdateTimers takes the bubble
 * ids from the map's group controller, UpdateTimer decides for each bubble whether its build is
 * due, and FinishBuild ends a due build in the levels before it starts the group's animation and
 * calls the editor. That order matters, since a refusal has to be known before anything is shown.
 */
#include "Estate/BubbleTimersComponent.h"

#include "Estate/BubbleGroupControllerComponent.h"
#include "Estate/EstateGroupBubble.h"
#include "GameLogger.h"
#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Map/Editor/EstateEditorController.h"
#include "Map/MapEstate.h"
#include "Map/MapObject.h"
#include "Static/Entities/EntityEstateLevel.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapLevelsComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"

#include "engine/core/FrameStreams.h"

#include <string>
#include <vector>

void BubbleTimersComponent::Create()
{
    MapAbstractComponent::Create();
    if (EstateMap() == nullptr) {
        return;
    }
    UpdateTimers();
    _timer = engine::FrameStreams::Interval(PERIOD, [this] { UpdateTimers(); });
}

void BubbleTimersComponent::Destroy()
{
    MapAbstractComponent::Destroy();
    _timer.Dispose();
}

MapEstate* BubbleTimersComponent::EstateMap() const { return dynamic_cast<MapEstate*>(Map); }

void BubbleTimersComponent::UpdateTimers()
{
    auto* groups = Map->GetMapComponent<BubbleGroupControllerComponent>();
    if (groups == nullptr) {
        return;
    }
    // A finished build may change the groups: the pass goes over the bubbles it started with.
    std::vector<int> bubbleIds;
    for (const auto& [id, group] : groups->BubbleGroups()) {
        bubbleIds.push_back(id);
    }
    for (int id : bubbleIds) {
        // Each id is looked up afresh, because finishing an earlier build in this pass may have
        // removed the group; a missing one is skipped.
        const auto found = groups->BubbleGroups().find(id);
        MapObjectEstateBubbleComponent* bubble = found != groups->BubbleGroups().end() ? found->second->Bubble() : nullptr;
        if (bubble != nullptr) {
            UpdateTimer(*bubble);
        }
    }
}

void BubbleTimersComponent::UpdateTimer(MapObjectEstateBubbleComponent& bubble)
{
    const UserMapEstateBubbleComponent* model = bubble.UserBubble();
    // A build with exactly 1 left waits for a later pass, while 0 or a negative rest finishes it
    // now.
    if (model != nullptr && model->IsBuilding() && model->GetBuildTimeLeft() < 1) {
        FinishBuild(bubble);
    }
    // Runs after a finished or refused build too, so the countdown is refreshed from the state
    // FinishBuild left behind.
    bubble.UpdateTimeLeft();
}

void BubbleTimersComponent::FinishBuild(MapObjectEstateBubbleComponent& bubble)
{
    const ::UserMapObject* object = bubble.UserMapObject();
    auto* levels = UserMap().GetUserMapComponent<UserMapLevelsComponent>();
    UserMapEstateBubbleComponent* model = bubble.UserBubble();
    const std::shared_ptr<EntityEstateLevel> level = model != nullptr ? model->GetEstateLevel() : nullptr;
    if (object == nullptr || levels == nullptr || level == nullptr) {
        return;
    }
    // Both levels are read ahead of SpeedUp, so the animation, the editor call and the warning all
    // use the values from before it.
    const int fromLevel = levels->GetObjectLevel(*object);
    const int toLevel = levels->GetObjectRealLevel(*object);
    // Only a build whose timer is gone is shown finished: a refused one would replay on every pass.
    if (!levels->SpeedUp(*object, *level) || levels->HasTimer(object->Id)) {
        GameLogger::warning("[BubbleTimers] The build of object " + std::to_string(object->Id) + " to level "
            + std::to_string(toLevel) + " was not finished: its speed-up was refused");
        return;
    }
    if (EstateGroupBubble* group = bubble.GroupBubble()) {
        // The animation is not waited for: the editor call below follows at once.
        group->BuildLevelTo(toLevel).Done();
    }
    if (EstateEditorController* editor = EstateMap() != nullptr ? EstateMap()->EstateEditor() : nullptr) {
        editor->LevelFromTo(*bubble.MapObject, fromLevel, toLevel, false, true);
    }
}
