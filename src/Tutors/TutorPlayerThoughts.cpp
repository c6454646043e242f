/*
 * Holds the player's character still in a looped animation, opens a thought bubble over it and
 * later undoes both. The order is Hold, Think, Free. Hold and the lookups are static and keep
 * nothing; Think sets _wasBubbleInited, the only state, and Free does nothing while it is unset.
 * The character is looked up at each step, so Free acts on whichever one the current map has by
 * then.
 */
#include "Tutors/TutorPlayerThoughts.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapObjectHomePersComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Tutors/TutorController.h"

#include "engine/scene/Transform.h"

#include <utility>

MapHome* TutorPlayerThoughts::HomeMap()
{
    auto* home = dynamic_cast<MapHome*>(Game::Map());
    return home != nullptr && home->IsHome() ? home : nullptr;
}

engine::Vector3 TutorPlayerThoughts::PlayerPoint()
{
    const MapBase* map = Game::Map();
    const MapObject* player = map != nullptr ? map->Player.Get() : nullptr;
    return player != nullptr ? player->GetTransform().LocalPosition() : engine::Vector3{};
}

void TutorPlayerThoughts::LookAt(engine::Vector3 point)
{
    MapBase* map = Game::Map();
    if (map != nullptr && map->ViewPort) {
        map->ViewPort->ZoomAndMove(LOOK_ZOOM, point, LOOK_TIME).Done();
    }
}

bool TutorPlayerThoughts::Hold(const std::string& anim, bool touchOff)
{
    MapBase* map = Game::Map();
    MapObject* player = map != nullptr ? map->Player.Get() : nullptr;
    MapObjectPersComponent* pers = map != nullptr ? map->PlayerComponent() : nullptr;
    PlayerMoveLogic* logic = pers != nullptr ? pers->MovableLogic() : nullptr;
    // Tested before any change, so a false result means the character was left as it was.
    if (player == nullptr || logic == nullptr) {
        return false;
    }
    logic->SetIsRandomMoving(false);
    if (touchOff) {
        player->SetIsTouchAvailable(false);
    }
    if (player->IsRotated()) {
        player->Rotate();
    }
    logic->PlayAnim(anim, true).Done();
    return true;
}

void TutorPlayerThoughts::Think(const std::string& key, std::function<void()> onClose)
{
    MapBase* map = Game::Map();
    MapObject* player = map != nullptr ? map->Player.Get() : nullptr;
    TutorController* tutor = Game::Tutor();
    // No bubble opens in this case: `onClose` is dropped without running and the flag keeps its
    // value.
    if (player == nullptr || tutor == nullptr) {
        return;
    }
    tutor->AddThoughtsBubbleSelfLocalized(*player, key, std::move(onClose));
    _wasBubbleInited = true;
}

void TutorPlayerThoughts::Free(Release release)
{
    if (!_wasBubbleInited) {
        return;
    }
    if (TutorController* tutor = Game::Tutor()) {
        tutor->CloseThoughtsBubble();
    }
    // Cleared ahead of the returns below, because the bubble is closed by now even if the
    // character is not released.
    _wasBubbleInited = false;
    MapBase* map = Game::Map();
    MapObjectPersComponent* pers = map != nullptr ? map->PlayerComponent() : nullptr;
    PlayerMoveLogic* logic = pers != nullptr ? pers->MovableLogic() : nullptr;
    // A character already walking needs no release, and its animation is not interrupted.
    if (logic == nullptr || logic->IsRandomMoving()) {
        return;
    }
    if (release == Release::HomeOnly && dynamic_cast<MapObjectHomePersComponent*>(pers) == nullptr) {
        return;
    }
    logic->PlayAnim(PlayerMoveLogic::DEF_STAY_ANIM, release != Release::Once).Done();
    logic->SetIsRandomMoving(true);
    // The map cannot be null here, since the move logic was reached through it.
    if (MapObject* player = map->Player.Get()) {
        player->SetIsTouchAvailable(true);
    }
}
