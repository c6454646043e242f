/*
 * Stateless helpers that stop the player's character for a tutorial, set it going again and bring
 * the camera to it. The character is looked up from the current map on each call, so after a map
 * change a release works on the new map's character or on none. Freeze pairs with Release, which
 * plays an animation and acts only on a character that is not wandering; HoldAt pairs with LetGo,
 * which plays nothing and does not ask. The walk flag in the character's move logic is thus the
 * only record of a hold.
 */
#include "Tutors/TutorPersHold.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapObjectHomePersComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Map/MapTouchController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

MapHome* TutorPersHold::HomeMap() { return dynamic_cast<MapHome*>(Game::Map()); }

MapHome* TutorPersHold::OwnHomeMap()
{
    MapHome* home = HomeMap();
    // The type alone does not settle whose home it is, so IsHome is asked as well.
    return home != nullptr && home->IsHome() ? home : nullptr;
}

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

engine::Vector3 TutorPersHold::PlayerPoint()
{
    const MapObject* object = PlayerObject();
    // The origin is also a valid point, so a caller that must notice a missing character checks
    // PlayerObject first, as CameraToPers does.
    return object != nullptr ? object->GetGameObject().GetTransform().LocalPosition() : engine::Vector3{};
}

bool TutorPersHold::IsWandering()
{
    const MapObjectPersComponent* player = Player();
    const PlayerMoveLogic* logic = player != nullptr ? player->MovableLogic() : nullptr;
    // Also false without a character or its move logic, so false alone does not prove that one is
    // being held.
    return logic != nullptr && logic->IsRandomMoving();
}

void TutorPersHold::Freeze(const std::string& anim, bool touchable)
{
    MapObjectPersComponent* player = Player();
    if (player == nullptr || player->MapObject == nullptr) {
        return;
    }
    PlayerMoveLogic* logic = player->MovableLogic();
    // Without move logic the touch and the turn are still handled; just the walk and the animation
    // are left out.
    if (logic != nullptr) {
        logic->SetIsRandomMoving(false);
    }
    MapObject& object = *player->MapObject;
    // `touchable` leaves the touch setting as it was; it does not switch it on.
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

void TutorPersHold::Release(Stay stay)
{
    MapObjectPersComponent* player = Player();
    PlayerMoveLogic* logic = player != nullptr ? player->MovableLogic() : nullptr;
    // A wandering character is not held, so a repeated release neither restarts the animation nor
    // changes the touch setting.
    if (logic == nullptr || logic->IsRandomMoving()) {
        return;
    }
    // Any other kind of character stays as it is here, with walk and touch unchanged.
    if (stay == Stay::HomeOnly && dynamic_cast<MapObjectHomePersComponent*>(player) == nullptr) {
        return;
    }
    // Looped and HomeOnly both loop; only Once plays a single time.
    logic->PlayAnim(STAY, stay != Stay::Once).Done();
    logic->SetIsRandomMoving(true);
    if (player->MapObject != nullptr) {
        player->MapObject->SetIsTouchAvailable(true);
    }
}

MapObject* TutorPersHold::HoldAt(IsoCell cell)
{
    MapObjectPersComponent* player = Player();
    if (player == nullptr || player->MapObject == nullptr) {
        return nullptr;
    }
    if (PlayerMoveLogic* logic = player->MovableLogic()) {
        logic->SetIsRandomMoving(false);
    }
    player->MapObject->SetIsTouchAvailable(false);
    player->MapObject->SetPosition(cell, true, true);
    return player->MapObject;
}

MapObject* TutorPersHold::LetGo()
{
    MapObjectPersComponent* player = Player();
    if (player == nullptr || player->MapObject == nullptr) {
        return nullptr;
    }
    // Unlike in Release, touch comes back even if the character is already wandering or has no
    // move logic.
    player->MapObject->SetIsTouchAvailable(true);
    if (PlayerMoveLogic* logic = player->MovableLogic()) {
        logic->SetIsRandomMoving(true);
    }
    return player->MapObject;
}

void TutorPersHold::CameraTo(engine::Vector3 point)
{
    const MapBase* map = Game::Map();
    if (IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr) {
        viewPort->ZoomAndMove(CAMERA_ZOOM, point, CAMERA_TIME).Done();
    }
}

void TutorPersHold::CameraToPers(float dx, float dy)
{
    // Checked first, since PlayerPoint would otherwise give the origin and send the camera there.
    // With the character at (2, 1) and a shift of 0.8 on both axes the camera goes to (2.8, 1.8).
    if (PlayerObject() != nullptr) {
        CameraTo(PlayerPoint() + engine::Vector3{dx, dy, 0.0f});
    }
}

void TutorPersHold::MoveCameraToPers(float seconds)
{
    const MapBase* map = Game::Map();
    const MapObject* object = PlayerObject();
    if (IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr; viewPort != nullptr && object != nullptr) {
        viewPort->MoveTo(object, seconds, MapTouchController::ZOOM(), {}).Done();
    }
}
