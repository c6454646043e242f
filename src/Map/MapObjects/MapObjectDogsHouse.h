#pragma once
// The dogs house on the farm: keeps as many dogs on the map as the farm's
// owner has, hands each dog at home a free truffle glade while the house has
// room, and collects the truffles when tapped.

#include "Map/MapEvents.h"
#include "Map/MapObjects/MapObjectProductionAbstract.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <vector>

class Dog;
class MapObjectAnimalCollectorTarget;
class UserAnimalCollectorBase;
class UserMapObjectAnimalCollectorHouse;

namespace engine {
class GameObject;
}

class MapObjectDogsHouse : public MapObjectProductionAbstract {
public:
    static constexpr float AnimalSoundInterval = 1.0f;
    static constexpr float AnimalSoundProbability = 0.02f;
    static constexpr float ProductionInterval = 1.0f;
    static constexpr float RefreshInterval = 2.0f;

    std::vector<engine::Handle<Dog>> dogs;
    std::optional<std::vector<engine::Handle<MapObjectAnimalCollectorTarget>>> truffelGlades;
    std::vector<engine::Handle<engine::GameObject>> dogsPoints;
    engine::Handle<engine::GameObject> InsidePoint;
    bool wasZeroSlots = false;

    // The model when it is a dogs house, else none.
    UserMapObjectAnimalCollectorHouse* HouseModel() const;
    int DogsCount() const { return static_cast<int>(dogs.size()); }
    int TruffelGladesCount() const { return truffelGlades.has_value() ? static_cast<int>(truffelGlades->size()) : 0; }
    bool IsFunctional() const override { return true; }

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void UpdateByUserMapObject(
        std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender) override;
    void UpdateAfterContent() override;
    void OnClick() override;
    void OnClick(int /*needPage*/) { OnClick(); }
    void PlaySoundOnClick() override;
    void OnTimerProduction();

    void UpdateDogs();
    // A free active glade for a dog at home; none while the house is full.
    MapObjectAnimalCollectorTarget* TryGetRandomTruffelGlade() const;
    // Place i of the dogs' places, none past their count.
    engine::GameObject* GetDogPoint(int i) const;
    void UpdateDogsPoints();
    void CreatePoints();
    void UpdateInsidePoint();
    void UpdatePositionsAtHome();
    void PlaySoundAnimal() const;
    void PlaySoundCollectProduction() const;
    // A glade or a dogs house of the current map changed: the dogs look again.
    void OnUserMapObjectUpdated(const MapEvents::UserMapObjectUpdate& e);

protected:
    void OnDestroy() override;

private:
    // The dogs of the farm's owner: on a friend's farm that friend's dogs.
    const UserAnimalCollectorBase* OwnerDogs() const;
    bool IsOwnMap() const;
    bool HasSlots() const;
    void AddDog();
    void RemoveLastDog();
    void PlaceAtHome(Dog& dog, engine::GameObject* place) const;

    engine::Disposable _productionTimer;
    engine::Disposable _animalSoundTimer;
    engine::Disposable _refreshTimer;
    bool _listening = false;
};
