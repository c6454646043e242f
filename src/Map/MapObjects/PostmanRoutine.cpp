#include "Map/MapObjects/PostmanRoutine.h"

#include "IsoEngine/IsoMovableLogic.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Static/Entities/Entity.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/GameObject.h"

#include <memory>
#include <vector>

void PostmanRoutine::Dress(MapObject& postman, const char* name, PathFinder::StepTest canMove)
{
    postman.GetGameObject().SetName(name);
    if (auto* home = dynamic_cast<MapHome*>(postman.Container())) {
        postman.UserMapObject = std::make_shared<::UserMapObject>(-1, Entity::GetFake(), &home->UserMap());
    }
    postman.AvailableTiles = std::vector<TileBaseType>{TileBaseType::Road, TileBaseType::Sand};
    auto logic = std::make_unique<IsoMovableLogic>(SPEED, true);
    logic->CanMoveFunction = std::move(canMove);
    postman.SetMovableLogic(std::move(logic));
    postman.CreateContent(ASSET);
    postman.SetPosition({0, 0}, true, false);
}

void PostmanRoutine::StartWalking(MapObject& postman)
{
    postman.MovableLogic()->Stop();
    postman.MovableLogic()->Speed = SPEED;
    postman.SetIsRepresentInMatrix(false);
    postman.SetIsTouchAvailable(false);
}

void PostmanRoutine::WalkOffTheMap(MapObject& postman, IsoCell exit)
{
    engine::Handle<MapObject> self(&postman);
    postman.MovableLogic()->FindPathAndMove(exit).Done(
        [self] {
            if (MapObject* walker = self.Get()) {
                walker->RemoveFromParent();
            }
        },
        [](const std::exception_ptr&) {});
}
