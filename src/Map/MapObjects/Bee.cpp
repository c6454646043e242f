/*
 * Flies a bee between its hive and honey flowers through four states. UpdateCurrentState picks the
 * next step, StartTrip chains the flight out, the honey and the way back, and onAtHome calls
 * UpdateCurrentState again, so one call keeps the bee cycling while the hive offers flowers.
 * OnTimer breaks off a trip whose flower is gone. The remembered flower and hive cells reveal a
 * target that has moved since the flight began, and callbacks hold a handle, so a bee destroyed in
 * flight is not touched.
 */
#include "Map/MapObjects/Bee.h"

#include "IsoEngine/BeeMoveLogic.h"
#include "Map/MapBase.h"
#include "Map/MapPlaceholders.h"
#include "Map/MapObjects/MapObjectAnimalCollectorTarget.h"
#include "Map/MapObjects/MapObjectHive.h"
#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorTarget.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"

#include "engine/scene/GameObject.h"

#include <exception>
#include <memory>

Bee::Bee() { SetSortingOrder(SORTING_ORDER); }

void Bee::Init(IsoCell size, IsoObjectContainer* container)
{
    IsoObject::Init(size, container);
    SetIsTouchAvailable(false);
    AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground, TileBaseType::Road, TileBaseType::Sand};
    SetMovableLogic(std::make_unique<BeeMoveLogic>(0.0f, true));
    SetIsRepresentInMatrix(false);
    SetCanMoveThrow(true);
    CanMoveThroughOther = true;
    GetGameObject().SetName("Bee");
    auto* map = dynamic_cast<MapBase*>(container);
    if (map == nullptr) {
        return;
    }
    engine::Handle<Bee> self(this);
    map->AssetManagerLocal.Create(LOOK, &GetGameObject())
        .Then([self](const engine::Handle<engine::GameObject>& look) {
            if (Bee* bee = self.Get()) {
                bee->OnLookLoaded(look.Get());
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

// The cast is unchecked and relies on Init having installed a BeeMoveLogic, so trips may start
// only after Init.
BeeMoveLogic* Bee::MoveLogic() const { return static_cast<BeeMoveLogic*>(MovableLogic()); }

void Bee::OnLookLoaded(engine::GameObject* look)
{
    if (look == nullptr) {
        // Without its art a figure on its cell still shows the bee's flights.
        MapPlaceholders::StandInFigure(*this, MapPlaceholders::BeeBody, SORTING_ORDER);
        return;
    }
    SetContent(look);
    AnimationController = &AnimationControllerFactory::CreateAnimationController(*look);
    PlayLooping(ANIMATION_IN);
    MoveLogic()->UpdateCurrentAnimation();
}

void Bee::PlayLooping(const char* animation)
{
    if (AnimationController.IsAlive()) {
        AnimationController->Play(animation, true);
    }
}

// A flower without a user model counts as still there; only a dead handle or an inactive model
// makes it gone.
bool Bee::FlowerIsGone() const
{
    const MapObjectAnimalCollectorTarget* flower = _curHoneyFlower.Get();
    if (flower == nullptr) {
        return true;
    }
    const UserMapObjectAnimalCollectorTarget* model = flower->UserMapObjectTarget();
    return model != nullptr && !model->IsActive();
}

void Bee::UpdateCurrentState()
{
    MapObjectHive* house = _house.Get();
    if (house == nullptr) {
        return;
    }
    if (toFlower() || atFlower()) {
        MapObjectAnimalCollectorTarget* flower = _curHoneyFlower.Get();
        // A flower moved during the trip gets a fresh trip to its new cell; otherwise the running
        // one is left alone.
        if (flower != nullptr && flower->Position() != _lastHoneyFlowerPoint) {
            StartTrip(*flower);
        }
        return;
    }
    // A moved hive must override goHome's early return, which would leave a bee that is at home or
    // already homebound aimed at the old cell. Before the first flight home the remembered cell is
    // still the default one, so the hive normally counts as moved then too.
    const bool force = house->Position() != _lastHousePoint;
    if (!atHome()) {
        goHome(force);
        return;
    }
    if (MapObjectAnimalCollectorTarget* flower = house->TryGetRandomHoneyFlower()) {
        StartTrip(*flower);
    } else {
        // With no flower to visit and the hive unmoved, goHome returns at once, which ends the
        // cycle started by onAtHome until the next outside call.
        goHome(force);
    }
}

void Bee::StartTrip(MapObjectAnimalCollectorTarget& flower)
{
    engine::Handle<Bee> self(this);
    goToHoneyFlower(flower)
        .Then([self] { return self.IsAlive() ? self->onAtHoneyFloWer() : engine::Promise<void>::Resolved(); })
        .Then([self] {
            if (Bee* bee = self.Get()) {
                bee->goHome(false);
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

engine::Promise<void> Bee::goToHoneyFlower(MapObjectAnimalCollectorTarget& flower)
{
    State = BeeState::ToFlower;
    _curHoneyFlower = &flower;
    _lastHoneyFlowerPoint = flower.Position();
    PlayLooping(ANIMATION_IN);
    return MoveLogic()->FindStraightPathAndMove(flower.Position());
}

engine::Promise<void> Bee::onAtHoneyFloWer()
{
    State = BeeState::AtFlower;
    // goHome reads this flag to choose the "out" animation for the flight back; onAtHome clears
    // it.
    _withHoney = true;
    return engine::Promise<void>::Resolved();
}

void Bee::goHome(bool force)
{
    MapObjectHive* house = _house.Get();
    if ((!force && (atHome() || toHome())) || house == nullptr) {
        return;
    }
    _curHoneyFlower = {};
    State = BeeState::ToHome;
    _lastHoneyFlowerPoint = {};
    PlayLooping(_withHoney ? ANIMATION_OUT : ANIMATION_IN);
    // Stored at departure, not on arrival, so a hive moved while the bee is in the air is noticed
    // by the next UpdateCurrentState.
    _lastHousePoint = house->Position();
    engine::Handle<Bee> self(this);
    MoveLogic()
        ->FindStraightPathAndMove(house->Position())
        .Then([self] {
            if (Bee* bee = self.Get()) {
                bee->onAtHome();
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

void Bee::onAtHome()
{
    _withHoney = false;
    _curHoneyFlower = {};
    State = BeeState::AtHome;
    _lastHoneyFlowerPoint = {};
    UpdateCurrentState();
}

void Bee::OnTimer()
{
    if ((toFlower() || atFlower()) && FlowerIsGone()) {
        // This must come before goHome, which resets the remembered flower cell.
        SetPosition(_lastHoneyFlowerPoint, false, false);
        goHome(false);
    }
}
