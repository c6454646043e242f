/*
 * Shows a map object: it starts the fade, marks the location object shown without waiting for it,
 * then moves the player's figure if its place no longer fits. SkipExecute shares only the marking
 * step, so a skipped scene starts no fade and leaves the player in place.
 */
#include "Static/Story/Quests/SetShowAction.h"

#include "Game.h"
#include "Map/Components/MapObjectStoryPersComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/ObjectAnimHelper.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "User/Map/UserMapLocationObject.h"

#include "engine/scene/Handle.h"

#include <exception>
#include <memory>

const ActionType& SetShowAction::Type() const { return LocationQuests::GetActionType(TYPE); }

const std::vector<ParamValue>* SetShowAction::ParamValues() const
{
    static const std::vector<ParamValue> table{{0, "Время (сек.)", "0", ParamValue::ValueType::Float}};
    return &table;
}

engine::Promise<void> SetShowAction::Execute()
{
    if (::MapObject* object = MapObject()) {
        // The fade can outlast the object, so its handler holds a handle and tests the result
        // before using it.
        const engine::Handle<::MapObject> shown(object);
        ObjectAnimHelper::ShowAnim(*object, FloatParam(0))
            .Done(
                [shown] {
                    ::MapObject* still = shown.Get();
                    if (auto* cloud = still != nullptr ? still->GetMapComponent<MapObjectUnderCloudComponent>() : nullptr) {
                        cloud->ToAlpha(1.0f, 0.0f, true);
                    }
                },
                [](const std::exception_ptr&) {});
    }
    // Marking does not depend on a scene object, and it comes before the player test so that the
    // test runs with the location already shown.
    MarkShown();
    MovePlayerOffShownPlace();
    return engine::Promise<void>::Resolved();
}

engine::Promise<void> SetShowAction::SkipExecute()
{
    MarkShown();
    return engine::Promise<void>::Resolved();
}

void SetShowAction::MarkShown() const
{
    if (const std::shared_ptr<UserMapLocationObject> location = UserMapObject()) {
        location->SetShow(true);
    }
}

void SetShowAction::MovePlayerOffShownPlace()
{
    MapBase* map = Game::Map();
    // Only a story character is moved; with no map or another kind of player component the figure
    // stays null and nothing happens.
    auto* player = map != nullptr ? dynamic_cast<MapObjectStoryPersComponent*>(map->PlayerComponent()) : nullptr;
    ::MapObject* figure = player != nullptr ? player->MapObject : nullptr;
    // Asks whether the figure could be placed where it already stands; a refusal means the place
    // is taken.
    if (figure != nullptr && !map->CanAddChild(*figure, figure->Position())) {
        figure->SetPosition(player->GetPlayerOpenedPoint());
    }
}
