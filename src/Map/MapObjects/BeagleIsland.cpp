/*
 * Runs the island dog on the shared dog actions, with movement logic taken from the object itself.
 * Init requests an alarm panel whose tap, once the panel has come, calls the same OnClick as a tap
 * on the dog. From there the tap goes on to the island chest if there is one.
 */
#include "Map/MapObjects/BeagleIsland.h"

#include "Game.h"
#include "Map/Components/MapObjectBeagleComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObjectAlarmIcon.h"
#include "Map/MapObjects/BeagleIslandChest.h"
#include "Map/MapObjects/Pers/BeagleMoveLogic.h"
#include "User/Map/Components/UserMapObjectBeagleComponent.h"
#include "User/Map/UserMapObject.h"

#include <typeinfo>

MapObjectBeagleComponent* BeagleIsland::BeagleComponent() const { return GetMapComponent<MapObjectBeagleComponent>(); }

::UserMapObjectBeagleComponent* BeagleIsland::UserMapObjectBeagleComponent() const
{
    return UserMapObject != nullptr ? UserMapObject->GetUserMapComponent<::UserMapObjectBeagleComponent>() : nullptr;
}

::BeagleMoveLogic* BeagleIsland::BeagleMoveLogic() const
{
    IsoMovableLogic* logic = MovableLogic();
    // The null test must come first, since typeid on a dereferenced null pointer throws. Comparing
    // the exact type also turns away classes derived from the beagle logic, which a dynamic_cast
    // would let through.
    return logic != nullptr && typeid(*logic) == typeid(::BeagleMoveLogic) ? static_cast<::BeagleMoveLogic*>(logic) : nullptr;
}

void BeagleIsland::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    CanMoveThroughOther = true;
    // The panel comes later, so the callback is wrapped in the guard in case the dog is gone by
    // then.
    MapObjectPanels::Instance().SpawnAlarmPanel(*this).Then(
        _alive.Wrap([this](const MapObjectPanels::Panel& panel) { OnAlarmCame(panel); }));
}

void BeagleIsland::OnAlarmCame(const MapObjectPanels::Panel& panel)
{
    MapObjectAlarmIcon::Take(_alarm, _alarmTap, panel, {0.0f, ALARM_RAISE}, _alive.Wrap([this] { OnClick(); }));
}

void BeagleIsland::OnClick()
{
    MapObject::OnClick();
    if (BeagleIslandChest* chest = BeagleDogActions::FirstOf<BeagleIslandChest>(Game::Map())) {
        chest->OnClick();
    }
}

engine::Promise<void> BeagleIsland::RunTo(const IsoObject& target)
{
    return BeagleDogActions::RunTo(*this, BeagleMoveLogic(), target, PATH_TO_TP);
}

engine::Promise<void> BeagleIsland::DigTo(IsoCell cell) { return BeagleDogActions::DigTo(BeagleMoveLogic(), cell); }

engine::Promise<void> BeagleIsland::StayAnim() { return BeagleDogActions::PlayOnce(BeagleMoveLogic(), BeagleMoveLogic::IDLE); }

void BeagleIsland::OnDestroy()
{
    DestroyBubble();
    // Ends the subscription so that a late tap on the panel cannot call OnClick on a destroyed
    // dog.
    _alarmTap.Dispose();
    MapObject::OnDestroy();
}
