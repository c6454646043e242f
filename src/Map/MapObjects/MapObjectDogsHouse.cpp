#include "Map/MapObjects/MapObjectDogsHouse.h"

#include "Core/Sound/SoundManager.h"
#include "Events/EventController.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/Dog.h"
#include "Map/MapObjects/MapObjectAnimalCollectorTarget.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityLevel.h"
#include "User/AllUsers.h"
#include "User/AnimalCollectors/UserAnimalCollector.h"
#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorHouse.h"
#include "User/Map/AnimalCollectors/UserMapObjectTruffelGlade.h"
#include "User/Map/UserMap.h"
#include "User/UserData.h"
#include "UI/Utils/MathUtils.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <string>

namespace {

// A timer that runs the house's step while the house lives.
engine::Disposable HouseInterval(MapObjectDogsHouse& house, float seconds, void (MapObjectDogsHouse::*step)())
{
    engine::Handle<MapObjectDogsHouse> self(&house);
    return engine::FrameStreams::Interval(seconds, [self, step] {
        if (MapObjectDogsHouse* alive = self.Get()) {
            (alive->*step)();
        }
    });
}

} // namespace

UserMapObjectAnimalCollectorHouse* MapObjectDogsHouse::HouseModel() const
{
    return dynamic_cast<UserMapObjectAnimalCollectorHouse*>(UserMapObject.get());
}

void MapObjectDogsHouse::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObjectProductionAbstract::Init(size, container);
    _productionTimer = HouseInterval(*this, ProductionInterval, &MapObjectDogsHouse::OnTimerProduction);
    engine::Handle<MapObjectDogsHouse> self(this);
    _animalSoundTimer.Dispose();
    _animalSoundTimer = engine::FrameStreams::Interval(AnimalSoundInterval, [self] {
        if (const MapObjectDogsHouse* house = self.Get()) {
            house->PlaySoundAnimal();
        }
    });
    if (EventController::Instance() != nullptr && !_listening) {
        EventController::AddListener(
            EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(this, &MapObjectDogsHouse::OnUserMapObjectUpdated));
        _listening = true;
    }
}

void MapObjectDogsHouse::OnUserMapObjectUpdated(const MapEvents::UserMapObjectUpdate& e)
{
    const ::UserMapObject* model = e.UserMapObject.get();
    const MapBase* map = Game::Map();
    if (model == nullptr || map == nullptr || model->UserMap != &map->UserMap()) {
        return;
    }
    if (dynamic_cast<const UserMapObjectTruffelGlade*>(model) != nullptr
        || dynamic_cast<const UserMapObjectAnimalCollectorHouse*>(model) != nullptr) {
        UpdateDogs();
    }
}

void MapObjectDogsHouse::UpdateByUserMapObject(
    std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender)
{
    MapObjectProductionAbstract::UpdateByUserMapObject(std::move(userMapObject), changeContainerPosition, needRender);
    if (!HasSlots()) {
        wasZeroSlots = true;
    }
    if (MapBase* map = Game::Map()) {
        engine::Handle<MapObjectDogsHouse> self(this);
        map->FinishedLoadingPromise.Then([self] {
            if (MapObjectDogsHouse* house = self.Get()) {
                house->UpdateDogs();
            }
        });
    }
    _refreshTimer.Dispose();
    _refreshTimer = HouseInterval(*this, RefreshInterval, &MapObjectDogsHouse::UpdateDogs);
}

void MapObjectDogsHouse::UpdateAfterContent()
{
    MapObjectProductionAbstract::UpdateAfterContent();
    UpdateInsidePoint();
    UpdateDogs();
    UpdateDogsPoints();
    UpdatePositionsAtHome();
}

bool MapObjectDogsHouse::IsOwnMap() const
{
    return UserMapObject != nullptr && UserMapObject->UserMap != nullptr && UserMapObject->UserMap->IsOwnerCurrent();
}

bool MapObjectDogsHouse::HasSlots() const
{
    const UserMapObjectAnimalCollectorHouse* model = HouseModel();
    return model != nullptr && !model->Slots.empty();
}

const UserAnimalCollectorBase* MapObjectDogsHouse::OwnerDogs() const
{
    if (UserMapObject == nullptr || UserMapObject->UserMap == nullptr) {
        return nullptr;
    }
    if (IsOwnMap()) {
        return Game::User != nullptr ? Game::User->Dogs.get() : nullptr;
    }
    const auto owner = Game::AllUsers != nullptr ? Game::AllUsers->GetByUid(UserMapObject->UserMap->OwnerUid()) : nullptr;
    return owner != nullptr ? owner->Dogs.get() : nullptr;
}

void MapObjectDogsHouse::UpdateDogs()
{
    const UserAnimalCollectorBase* owner = OwnerDogs();
    int missing = (owner != nullptr ? owner->AnimalsCount : 0) - DogsCount();
    for (; missing > 0; --missing) {
        AddDog();
    }
    for (; missing < 0; ++missing) {
        RemoveLastDog();
    }
    for (const engine::Handle<Dog>& dog : std::vector(dogs)) {
        if (Dog* alive = dog.Get()) {
            alive->UpdateCurrentState();
        }
    }
    truffelGlades.emplace();
    if (MapBase* map = Game::Map()) {
        for (MapObject* object : map->MapObjects()) {
            auto* target = dynamic_cast<MapObjectAnimalCollectorTarget*>(object);
            if (target != nullptr && target->Id() > 0
                && dynamic_cast<const UserMapObjectTruffelGlade*>(target->UserMapObject.get()) != nullptr) {
                truffelGlades->emplace_back(target);
            }
        }
    }
}

void MapObjectDogsHouse::AddDog()
{
    auto* map = dynamic_cast<MapBase*>(Container());
    if (map == nullptr) {
        return;
    }
    Dog& dog = map->CreateIsoObject<Dog>({1, 1});
    dog.House = this;
    const int shown = DogsCount();
    dog.SetDogIndexAndSpawn(shown);
    dog.PutInsideHome();
    UpdateDogsPoints();
    if (dogsPoints.empty()) {
        dog.SetPosition(Position(), true, true);
    } else if (engine::GameObject* place = GetDogPoint(shown)) {
        PlaceAtHome(dog, place);
    }
    dogs.emplace_back(&dog);
}

void MapObjectDogsHouse::RemoveLastDog()
{
    if (Dog* dog = dogs.back().Get()) {
        dog->RemoveFromParent();
    }
    dogs.pop_back();
}

void MapObjectDogsHouse::PlaceAtHome(Dog& dog, engine::GameObject* place) const
{
    dog.SetPosition(Position(), true, true);
    dog.SetWorldPosition(place->GetTransform().Position());
}

MapObjectAnimalCollectorTarget* MapObjectDogsHouse::TryGetRandomTruffelGlade() const
{
    const UserMapObjectAnimalCollectorHouse* model = HouseModel();
    if (!truffelGlades.has_value() || truffelGlades->empty() || model == nullptr || model->IsFull()) {
        return nullptr;
    }
    std::vector<MapObjectAnimalCollectorTarget*> candidates;
    for (const auto& glade : *truffelGlades) {
        MapObjectAnimalCollectorTarget* target = glade.Get();
        const UserMapObjectAnimalCollectorTarget* targetModel = target != nullptr ? target->UserMapObjectTarget() : nullptr;
        if (targetModel != nullptr && targetModel->IsActive() && !target->Dog.IsAlive()) {
            candidates.push_back(target);
        }
    }
    if (candidates.empty()) {
        return nullptr;
    }
    return Utils::RandomElement(candidates);
}

engine::GameObject* MapObjectDogsHouse::GetDogPoint(int i) const
{
    if (i < 0 || i >= static_cast<int>(dogsPoints.size())) {
        return nullptr;
    }
    return dogsPoints[static_cast<std::size_t>(i)].Get();
}

void MapObjectDogsHouse::CreatePoints()
{
    dogsPoints.clear();
    engine::GameObject* content = Content();
    engine::GameObject* points = content != nullptr ? content->Find("DogPoints") : nullptr;
    if (points == nullptr) {
        return;
    }
    for (engine::GameObject* point : points->Children()) {
        dogsPoints.emplace_back(point);
    }
}

void MapObjectDogsHouse::UpdateDogsPoints()
{
    if (dogsPoints.empty()) {
        if (!HasSlots()) {
            return;
        }
        CreatePoints();
        for (std::size_t i = 0; i < dogs.size() && i < dogsPoints.size(); ++i) {
            Dog* dog = dogs[i].Get();
            if (dog != nullptr && dog->AtHome() && dogsPoints[i].IsAlive()) {
                dog->SetWorldPosition(dogsPoints[i]->GetTransform().Position());
            }
        }
        return;
    }
    if (std::ranges::any_of(dogsPoints, [](const auto& point) { return !point.IsAlive(); })) {
        CreatePoints();
    }
}

void MapObjectDogsHouse::UpdateInsidePoint()
{
    engine::GameObject* content = Content();
    const UserMapObjectAnimalCollectorHouse* model = HouseModel();
    if (content == nullptr || model == nullptr || model->Level == nullptr) {
        InsidePoint = {};
        return;
    }
    InsidePoint = content->Find("p_" + std::to_string(model->Level->Id - 1));
}

void MapObjectDogsHouse::UpdatePositionsAtHome()
{
    for (std::size_t i = 0; i < dogs.size(); ++i) {
        Dog* dog = dogs[i].Get();
        engine::GameObject* place = GetDogPoint(static_cast<int>(i));
        if (dog != nullptr && dog->AtHome() && place != nullptr) {
            dog->PutInsideHome();
            PlaceAtHome(*dog, place);
        }
    }
}

void MapObjectDogsHouse::OnTimerProduction()
{
    UpdateState();
    for (const engine::Handle<Dog>& dog : std::vector(dogs)) {
        if (Dog* alive = dog.Get()) {
            alive->OnTimer();
        }
    }
}

void MapObjectDogsHouse::OnClick()
{
    OnSelect();
    PlaySoundOnClick();
    if (!IsOwnMap() || !HasSlots()) {
        return;
    }
    UserMapObjectAnimalCollectorHouse* model = HouseModel();
    const auto collector = model->UserAnimal();
    if (collector == nullptr || collector->GetReadyContractsCount() < 1) {
        MapObjectPanels::Instance().OpenVariablePanel(*this, "TruffelProduction");
        return;
    }
    model->CollectContract(nullptr);
    PlaySoundCollectProduction();
}

void MapObjectDogsHouse::PlaySoundOnClick()
{
    SoundManager* sound = Game::Sound.Get();
    if (sound != nullptr && UserMapObject != nullptr && UserMapObject->Entity != nullptr) {
        sound->PlayAnimalRandom(UserMapObject->Entity->ModelId);
    }
}

void MapObjectDogsHouse::PlaySoundAnimal() const
{
    SoundManager* sound = Game::Sound.Get();
    if (sound != nullptr && MathUtils::RandomBetween(0.0f, 1.0f) < AnimalSoundProbability) {
        sound->PlaySound("DogsHouse");
    }
}

void MapObjectDogsHouse::PlaySoundCollectProduction() const
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundCollectProduction();
    }
}

void MapObjectDogsHouse::OnDestroy()
{
    _productionTimer.Dispose();
    _animalSoundTimer.Dispose();
    _refreshTimer.Dispose();
    if (_listening && EventController::Instance() != nullptr) {
        EventController::RemoveListener(
            EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(this, &MapObjectDogsHouse::OnUserMapObjectUpdated));
    }
    _listening = false;
    MapObjectProductionAbstract::OnDestroy();
}
