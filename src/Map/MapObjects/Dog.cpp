#include "Map/MapObjects/Dog.h"

#include "IsoEngine/DogMoveLogic.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectAnimalCollectorTarget.h"
#include "Map/MapObjects/MapObjectDogsHouse.h"
#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorTarget.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SortingGroup.h"

#include <exception>
#include <memory>

Dog::Dog() { SetSortingOrder(SORTING_ORDER); }

void Dog::Init(IsoCell size, IsoObjectContainer* container)
{
    IsoObject::Init(size, container);
    SetIsTouchAvailable(false);
    AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground, TileBaseType::Road, TileBaseType::Sand};
    auto logic = std::make_unique<DogMoveLogic>(true);
    engine::Handle<Dog> self(this);
    logic->IsHeading = [self] {
        const Dog* dog = self.Get();
        return dog != nullptr && (dog->ToTarget() || dog->ToHome());
    };
    logic->IsLoaded = [self] {
        const Dog* dog = self.Get();
        return dog != nullptr && dog->WithMushrooms;
    };
    SetMovableLogic(std::move(logic));
    SetIsRepresentInMatrix(false);
    SetCanMoveThrow(true);
    CanMoveThroughOther = true;
}

DogMoveLogic* Dog::MoveLogic() const { return static_cast<DogMoveLogic*>(MovableLogic()); }

void Dog::SetDogIndexAndSpawn(int i)
{
    index = i + 1;
    auto* map = dynamic_cast<MapBase*>(Container());
    if (map == nullptr) {
        return;
    }
    engine::Handle<Dog> self(this);
    map->AssetManagerLocal.Create(std::string("Entities/dog_") + GetArmatureName(), &GetGameObject())
        .Then([self](const engine::Handle<engine::GameObject>& look) {
            if (Dog* dog = self.Get()) {
                dog->OnLookLoaded(look.Get());
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

void Dog::OnLookLoaded(engine::GameObject* look)
{
    if (look == nullptr) {
        return;
    }
    SetContent(look);
    AnimationController = &AnimationControllerFactory::CreateAnimationController(*look);
    if (!currentAnimation.has_value()) {
        currentAnimation = ANIMATION_IDLE + std::to_string(index);
    }
    AnimationController->Play(*currentAnimation, true);
    MoveLogic()->UpdateCurrentAnimation();
}

bool Dog::GladeIsGone() const
{
    const MapObjectAnimalCollectorTarget* glade = TruffelGlade.Get();
    if (glade == nullptr) {
        return true;
    }
    const UserMapObjectAnimalCollectorTarget* model = glade->UserMapObjectTarget();
    return model != nullptr && !model->IsActive();
}

void Dog::UpdateCurrentState()
{
    MapObjectDogsHouse* house = House.Get();
    if (house == nullptr) {
        return;
    }
    if (ToTarget() || AtTarget()) {
        MapObjectAnimalCollectorTarget* glade = TruffelGlade.Get();
        if (glade == nullptr || glade->Position() == lastMushroomGladePoint) {
            return;
        }
        StartTrip(*glade);
        return;
    }
    const bool force = house->Position() != lastHousePoint;
    if (!AtHome()) {
        WalkHome(force);
        return;
    }
    if (MapObjectAnimalCollectorTarget* glade = house->TryGetRandomTruffelGlade()) {
        StartTrip(*glade);
    } else {
        WalkHome(force);
    }
}

void Dog::StartTrip(MapObjectAnimalCollectorTarget& truffelGlade)
{
    engine::Handle<Dog> self(this);
    GoToTruffelGlade(truffelGlade)
        .Then([self] { return self.IsAlive() ? self->Work() : engine::Promise<void>::Resolved(); })
        .Then([self] { return self.IsAlive() ? self->GoHome(false) : engine::Promise<void>::Resolved(); })
        .Then([self] {
            if (Dog* dog = self.Get()) {
                dog->OnAtHome();
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

void Dog::WalkHome(bool force)
{
    engine::Handle<Dog> self(this);
    GoHome(force)
        .Then([self] {
            if (Dog* dog = self.Get()) {
                dog->OnAtHome();
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

engine::Promise<void> Dog::GoToTruffelGlade(MapObjectAnimalCollectorTarget& truffelGlade)
{
    State = DogState::ToTarget;
    TruffelGlade = &truffelGlade;
    truffelGlade.Dog = this;
    lastMushroomGladePoint = truffelGlade.Position();
    currentAnimation = ANIMATION_IN;
    PutOutsideHome();
    return MoveLogic()->MoveStraightTo(truffelGlade.Position());
}

engine::Promise<void> Dog::Work()
{
    State = DogState::AtTarget;
    engine::Promise<void> done;
    currentAnimation = ANIMATION_WORK;
    if (!AnimationController.IsAlive()) {
        return done;
    }
    engine::Handle<Dog> self(this);
    AnimationController->Play(ANIMATION_WORK).Then([self, done]() mutable {
        if (Dog* dog = self.Get()) {
            dog->WithMushrooms = true;
            dog->ResetCurMushroomGlade();
            if (MapObjectDogsHouse* house = dog->House.Get()) {
                house->UpdateDogs();
            }
        }
        done.Resolve();
    });
    return done;
}

engine::Promise<void> Dog::GoHome(bool force)
{
    if (!force && AtHome()) {
        return engine::Promise<void>::Resolved();
    }
    if (!force && ToHome()) {
        return engine::Promise<void>::Rejected();
    }
    MapObjectDogsHouse* house = House.Get();
    if (house == nullptr) {
        return engine::Promise<void>::Rejected();
    }
    State = DogState::ToHome;
    ResetCurMushroomGlade();
    currentAnimation = WithMushrooms ? ANIMATION_OUT : ANIMATION_IN;
    if (AnimationController.IsAlive()) {
        AnimationController->Play(*currentAnimation, true);
    }
    lastHousePoint = house->Position();
    return MoveLogic()->MoveToPointPromise(house->Position(), house->GetDogPoint(index - 1));
}

void Dog::ResetCurMushroomGlade()
{
    if (MapObjectAnimalCollectorTarget* glade = TruffelGlade.Get()) {
        glade->AfterWork();
    }
    TruffelGlade = {};
    lastMushroomGladePoint = {};
}

void Dog::OnAtHome()
{
    State = DogState::AtHome;
    WithMushrooms = false;
    ResetCurMushroomGlade();
    const std::string idle = ANIMATION_IDLE + std::to_string(index);
    if (currentAnimation == idle) {
        return;
    }
    currentAnimation = idle;
    // Inside first: an idle that ends at once may already send the dog out again.
    PutInsideHome();
    if (AnimationController.IsAlive()) {
        engine::Handle<Dog> self(this);
        AnimationController->Play(idle).Then([self] {
            if (Dog* dog = self.Get()) {
                dog->UpdateCurrentState();
            }
        });
    }
}

void Dog::OnTimer()
{
    if ((ToTarget() || AtTarget()) && GladeIsGone()) {
        WalkHome(false);
    }
}

void Dog::PutInsideHome()
{
    const MapObjectDogsHouse* house = House.Get();
    engine::GameObject* inside = house != nullptr ? house->InsidePoint.Get() : nullptr;
    if (inside == nullptr) {
        return;
    }
    GetGameObject().SetParent(inside);
    GetGameObject().SetAsFirstSibling();
    SetSorting(SortingOrderInside);
}

void Dog::PutOutsideHome()
{
    auto* map = dynamic_cast<MapBase*>(Container());
    if (map == nullptr) {
        return;
    }
    GetGameObject().SetParent(&map->GetGameObject());
    SetSorting(SORTING_ORDER);
}

void Dog::SetSorting(int value)
{
    if (engine::SortingGroup* group = SortingGroup.Get()) {
        group->SetSortingOrder(value);
    }
}
