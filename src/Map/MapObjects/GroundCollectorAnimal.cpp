/*
 * Runs a collector animal through a loop of states: resting at home, walking to a target, working
 * there and walking back. UpdateCurrentState picks the next step from State, Target and House.
 * StartTrip then chains the walk, the work and the return as promises, and OnAtHome closes the
 * loop by playing an idle that calls UpdateCurrentState when it ends. Callbacks hold a Handle
 * instead of a bare pointer, so an animal destroyed on the way is skipped. Init must come first
 * because it installs the move logic, and SetIndexAndSpawn must set the index before the animal
 * walks home.
 */
#include "Map/MapObjects/GroundCollectorAnimal.h"

#include "IsoEngine/DogMoveLogic.h"
#include "Map/MapBase.h"
#include "Map/MapPlaceholders.h"
#include "Map/MapObjects/MapObjectAnimalCollectorTarget.h"
#include "Map/MapObjects/MapObjectGroundCollectorHouse.h"
#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorTarget.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SortingGroup.h"

#include <exception>

GroundCollectorAnimal::GroundCollectorAnimal() { SetSortingOrder(SORTING_ORDER); }

void GroundCollectorAnimal::Init(IsoCell size, IsoObjectContainer* container)
{
    IsoObject::Init(size, container);
    SetIsTouchAvailable(false);
    AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground, TileBaseType::Road, TileBaseType::Sand};
    std::unique_ptr<DogMoveLogic> logic = MakeMoveLogic();
    engine::Handle<GroundCollectorAnimal> self(this);
    // Both callbacks read the animal's state at the moment they are called, so the move logic
    // needs no update when State or WithMushrooms changes. A destroyed animal answers false.
    logic->IsHeading = [self] {
        const GroundCollectorAnimal* animal = self.Get();
        return animal != nullptr && (animal->ToTarget() || animal->ToHome());
    };
    logic->IsLoaded = [self] {
        const GroundCollectorAnimal* animal = self.Get();
        return animal != nullptr && animal->WithMushrooms;
    };
    SetMovableLogic(std::move(logic));
    SetIsRepresentInMatrix(false);
    SetCanMoveThrow(true);
    CanMoveThroughOther = true;
}

// The cast is unchecked. It holds because Init installs the result of MakeMoveLogic, which is a
// DogMoveLogic for every kind.
DogMoveLogic* GroundCollectorAnimal::MoveLogic() const { return static_cast<DogMoveLogic*>(MovableLogic()); }

void GroundCollectorAnimal::SetIndexAndSpawn(int i)
{
    // The stored index starts at one: i = 0 gives index 1, the female look and "idle_1", while i =
    // 1 gives index 2, the male look and "idle_2". GoHome subtracts the one again.
    index = i + 1;
    auto* map = dynamic_cast<MapBase*>(Container());
    if (map == nullptr) {
        return;
    }
    engine::Handle<GroundCollectorAnimal> self(this);
    map->AssetManagerLocal.Create(LookPrefix() + GetArmatureName(), &GetGameObject())
        .Then([self](const engine::Handle<engine::GameObject>& look) {
            if (GroundCollectorAnimal* animal = self.Get()) {
                animal->OnLookLoaded(look.Get());
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

void GroundCollectorAnimal::OnLookLoaded(engine::GameObject* look)
{
    if (look == nullptr) {
        ShowPlaceholder();
        return;
    }
    SetContent(look);
    AnimationController = &AnimationControllerFactory::CreateAnimationController(*look);
    // A trip may have begun while the look was loading. Its animation is then already stored here
    // and is played instead of the idle.
    if (!currentAnimation.has_value()) {
        currentAnimation = ANIMATION_IDLE + std::to_string(index);
    }
    AnimationController->Play(*currentAnimation, true);
    MoveLogic()->UpdateCurrentAnimation();
}

void GroundCollectorAnimal::ShowPlaceholder() { MapPlaceholders::StandInFigure(*this, MapPlaceholders::PetBody, SORTING_ORDER); }

bool GroundCollectorAnimal::TargetIsGone() const
{
    const MapObjectAnimalCollectorTarget* target = Target.Get();
    if (target == nullptr) {
        return true;
    }
    // A live target without a model does not count as gone; only a lost handle or an inactive
    // model does.
    const UserMapObjectAnimalCollectorTarget* model = target->UserMapObjectTarget();
    return model != nullptr && !model->IsActive();
}

void GroundCollectorAnimal::UpdateCurrentState()
{
    MapObjectGroundCollectorHouse* house = House.Get();
    if (house == nullptr) {
        return;
    }
    if (ToTarget() || AtTarget()) {
        MapObjectAnimalCollectorTarget* target = Target.Get();
        // A target that still stands where the trip began needs nothing. If it was moved, the trip
        // starts again towards its new cell.
        if (target == nullptr || target->Position() == lastTargetPoint) {
            return;
        }
        StartTrip(*target);
        return;
    }
    // True when the house has moved since the last walk home. It makes GoHome walk even if the
    // animal is already at home or on its way to the old place.
    const bool force = house->Position() != lastHousePoint;
    if (!AtHome()) {
        WalkHome(force);
        return;
    }
    if (MapObjectAnimalCollectorTarget* target = house->TryGetRandomTarget()) {
        StartTrip(*target);
    } else {
        WalkHome(force);
    }
}

// Each step starts only after the one before it resolves. If the animal dies in between, the
// remaining steps resolve without doing anything. A rejection skips OnAtHome and ends in the empty
// Catch.
void GroundCollectorAnimal::StartTrip(MapObjectAnimalCollectorTarget& target)
{
    engine::Handle<GroundCollectorAnimal> self(this);
    GoToTarget(target)
        .Then([self] { return self.IsAlive() ? self->Work() : engine::Promise<void>::Resolved(); })
        .Then([self] { return self.IsAlive() ? self->GoHome(false) : engine::Promise<void>::Resolved(); })
        .Then([self] {
            if (GroundCollectorAnimal* animal = self.Get()) {
                animal->OnAtHome();
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

void GroundCollectorAnimal::WalkHome(bool force)
{
    engine::Handle<GroundCollectorAnimal> self(this);
    GoHome(force)
        .Then([self] {
            if (GroundCollectorAnimal* animal = self.Get()) {
                animal->OnAtHome();
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

engine::Promise<void> GroundCollectorAnimal::GoToTarget(MapObjectAnimalCollectorTarget& target)
{
    State = AnimalState::ToTarget;
    Target = &target;
    // Records on the target which animal is coming for it.
    target.Claimant = this;
    // Kept so that UpdateCurrentState can tell later whether the target was moved during the trip.
    lastTargetPoint = target.Position();
    currentAnimation = ANIMATION_IN;
    PutOutsideHome();
    return MoveLogic()->MoveStraightTo(target.Position());
}

engine::Promise<void> GroundCollectorAnimal::Work()
{
    State = AnimalState::AtTarget;
    engine::Promise<void> done;
    currentAnimation = ANIMATION_WORK;
    if (!AnimationController.IsAlive()) {
        return done;
    }
    engine::Handle<GroundCollectorAnimal> self(this);
    // The order inside matters. WithMushrooms is set first so that GoHome picks the carrying
    // animation, and the target is released before the house updates its animals. State is still
    // AtTarget with no target then, so UpdateCurrentState would leave this animal alone. Resolving
    // last lets the trip go on to GoHome.
    AnimationController->Play(ANIMATION_WORK).Then([self, done]() mutable {
        if (GroundCollectorAnimal* animal = self.Get()) {
            animal->WithMushrooms = true;
            animal->ResetCurTarget();
            if (MapObjectGroundCollectorHouse* house = animal->House.Get()) {
                house->UpdateAnimals();
            }
        }
        done.Resolve();
    });
    return done;
}

engine::Promise<void> GroundCollectorAnimal::GoHome(bool force)
{
    if (!force && AtHome()) {
        return engine::Promise<void>::Resolved();
    }
    // A second unforced request during the walk is rejected, not resolved. Resolving it would run
    // the caller's OnAtHome while the animal is still on the road.
    if (!force && ToHome()) {
        return engine::Promise<void>::Rejected();
    }
    MapObjectGroundCollectorHouse* house = House.Get();
    if (house == nullptr) {
        return engine::Promise<void>::Rejected();
    }
    State = AnimalState::ToHome;
    // After finished work the target is already cleared, so AfterWork is not called on it twice.
    // On a broken-off trip this call is what releases it.
    ResetCurTarget();
    currentAnimation = WithMushrooms ? ANIMATION_OUT : ANIMATION_IN;
    if (AnimationController.IsAlive()) {
        AnimationController->Play(*currentAnimation, true);
    }
    lastHousePoint = house->Position();
    // The index goes back to counting from zero, so the animal with index 1 rests at point 0 of
    // the house.
    return MoveLogic()->MoveToPointPromise(house->Position(), house->GetPoint(index - 1));
}

void GroundCollectorAnimal::ResetCurTarget()
{
    if (MapObjectAnimalCollectorTarget* target = Target.Get()) {
        target->AfterWork();
    }
    Target = {};
    lastTargetPoint = {};
}

void GroundCollectorAnimal::OnAtHome()
{
    State = AnimalState::AtHome;
    WithMushrooms = false;
    ResetCurTarget();
    const std::string idle = ANIMATION_IDLE + std::to_string(index);
    // An animal that already has its idle keeps it. Without this return, each unforced WalkHome at
    // home would start the idle again.
    if (currentAnimation == idle) {
        return;
    }
    currentAnimation = idle;
    // Inside first: an idle that ends at once may already send the animal out again.
    PutInsideHome();
    if (AnimationController.IsAlive()) {
        engine::Handle<GroundCollectorAnimal> self(this);
        // The idle plays once, not in a loop, because its end is the signal to look for the next
        // target.
        AnimationController->Play(idle).Then([self] {
            if (GroundCollectorAnimal* animal = self.Get()) {
                animal->UpdateCurrentState();
            }
        });
    }
}

void GroundCollectorAnimal::OnTimer()
{
    if ((ToTarget() || AtTarget()) && TargetIsGone()) {
        // State is ToTarget or AtTarget here, so neither early return in GoHome applies. An animal
        // that has not finished its work walks back without a find.
        WalkHome(false);
    }
}

void GroundCollectorAnimal::PutInsideHome()
{
    const MapObjectGroundCollectorHouse* house = House.Get();
    engine::GameObject* inside = house != nullptr ? house->InsidePoint.Get() : nullptr;
    // Kinds that do not go inside keep their parent and draw order here and in PutOutsideHome, so
    // the two calls stay a matching pair.
    if (inside == nullptr || !GoesInside()) {
        return;
    }
    GetGameObject().SetParent(inside);
    GetGameObject().SetAsFirstSibling();
    SetSorting(SortingOrderInside());
}

void GroundCollectorAnimal::PutOutsideHome()
{
    auto* map = dynamic_cast<MapBase*>(Container());
    if (map == nullptr || !GoesInside()) {
        return;
    }
    GetGameObject().SetParent(&map->GetGameObject());
    SetSorting(SORTING_ORDER);
}

void GroundCollectorAnimal::SetSorting(int value)
{
    if (engine::SortingGroup* group = SortingGroup.Get()) {
        group->SetSortingOrder(value);
    }
}
