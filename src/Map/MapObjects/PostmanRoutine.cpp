/*
 * Sets up a postman and runs his walks, keeping no state of its own: everything is written to the
 * object passed in. Dress comes first, as the walks look for the PersMovableLogic it installs.
 */
#include "Map/MapObjects/PostmanRoutine.h"

#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/PersMovableLogic.h"
#include "Static/Entities/Entity.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/GameObject.h"

#include <memory>
#include <utility>
#include <vector>

void PostmanRoutine::Dress(MapObject& postman, const char* name, const char* modelId,
    std::unique_ptr<PersMovableLogic> walker, PathFinder::StepTest canMove)
{
    postman.GetGameObject().SetName(name);
    if (auto* home = dynamic_cast<MapHome*>(postman.Container())) {
        postman.UserMapObject = std::make_shared<::UserMapObject>(-1, Entity::GetFake(modelId), &home->UserMap());
    }
    postman.AvailableTiles = std::vector<TileBaseType>{TileBaseType::Road, TileBaseType::Sand};
    // Must precede the next line, which gives the walker away and leaves this pointer empty.
    walker->CanMoveFunction = std::move(canMove);
    postman.SetMovableLogic(std::move(walker));
    postman.CreateContent(ASSET);
    postman.SetPosition({0, 0}, true, false);
}

void PostmanRoutine::StartWalking(MapObject& postman)
{
    if (auto* walker = dynamic_cast<PersMovableLogic*>(postman.MovableLogic())) {
        // Random steps are switched off before the stop so that no new one follows it. The speed
        // is set again because waiting lowers it, for example from 10 to 5.
        walker->SetIsRandomMoving(false);
        walker->Stop();
        walker->Speed = SPEED;
    }
    postman.SetIsRepresentInMatrix(false);
    postman.SetIsTouchAvailable(false);
}

engine::Promise<void> PostmanRoutine::WalkTo(MapObject& postman, IsoCell cell)
{
    auto* walker = dynamic_cast<PersMovableLogic*>(postman.MovableLogic());
    // Without the expected walker the promise is resolved at once, so WalkOffTheMap would remove
    // him from where he stands.
    return walker != nullptr ? walker->FindPathAndMoveOrPut(cell) : engine::Promise<void>::Resolved();
}

void PostmanRoutine::WalkOffTheMap(MapObject& postman, IsoCell exit)
{
    // The walk takes time and he may be destroyed meanwhile, so the removal goes through a handle.
    engine::Handle<MapObject> self(&postman);
    WalkTo(postman, exit).Done(
        [self] {
            if (MapObject* walker = self.Get()) {
                walker->RemoveFromParent();
            }
        },
        [](const std::exception_ptr&) {});
}
