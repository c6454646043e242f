#include "Tutors/TutorPersHold.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Map/MapTouchController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

MapHome* TutorPersHold::HomeMap() { return dynamic_cast<MapHome*>(Game::Map()); }

bool TutorPersHold::IsOwnFarm()
{
    const MapBase* map = Game::Map();
    return map != nullptr && map->IsHome() && map->IsFarm();
}

MapObjectPersComponent* TutorPersHold::Player()
{
    const MapBase* map = Game::Map();
    return map != nullptr ? map->PlayerComponent() : nullptr;
}

MapObject* TutorPersHold::PlayerObject()
{
    const MapObjectPersComponent* player = Player();
    return player != nullptr ? player->MapObject : nullptr;
}

bool TutorPersHold::IsWandering()
{
    const MapObjectPersComponent* player = Player();
    const PlayerMoveLogic* logic = player != nullptr ? player->MovableLogic() : nullptr;
    return logic != nullptr && logic->IsRandomMoving();
}

void TutorPersHold::Freeze(const std::string& anim, bool touchable)
{
    MapObjectPersComponent* player = Player();
    if (player == nullptr || player->MapObject == nullptr) {
        return;
    }
    PlayerMoveLogic* logic = player->MovableLogic();
    if (logic != nullptr) {
        logic->SetIsRandomMoving(false);
    }
    MapObject& object = *player->MapObject;
    if (!touchable) {
        object.SetIsTouchAvailable(false);
    }
    if (object.IsRotated()) {
        object.Rotate();
    }
    if (logic != nullptr) {
        logic->PlayAnim(anim, true).Done();
    }
}

void TutorPersHold::Release(bool loop)
{
    MapObjectPersComponent* player = Player();
    PlayerMoveLogic* logic = player != nullptr ? player->MovableLogic() : nullptr;
    if (logic == nullptr || logic->IsRandomMoving()) {
        return;
    }
    logic->PlayAnim(STAY, loop).Done();
    logic->SetIsRandomMoving(true);
    if (player->MapObject != nullptr) {
        player->MapObject->SetIsTouchAvailable(true);
    }
}

void TutorPersHold::CameraToPers(float d)
{
    const MapBase* map = Game::Map();
    const MapObject* object = PlayerObject();
    IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
    if (viewPort == nullptr || object == nullptr) {
        return;
    }
    engine::Vector3 point = object->GetGameObject().GetTransform().LocalPosition();
    point.x += d;
    point.y += d;
    viewPort->ZoomAndMove(CAMERA_ZOOM, point, CAMERA_TIME).Done();
}

void TutorPersHold::MoveCameraToPers(float seconds)
{
    const MapBase* map = Game::Map();
    const MapObject* object = PlayerObject();
    if (IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr; viewPort != nullptr && object != nullptr) {
        viewPort->MoveTo(object, seconds, MapTouchController::ZOOM(), {}).Done();
    }
}
