#pragma once
// The dogs house on the farm: its dogs dig truffles at the truffle glades.

#include "Map/MapObjects/MapObjectGroundCollectorHouse.h"

class MapObjectTruffelGlade;

class MapObjectDogsHouse : public MapObjectGroundCollectorHouse {
public:
    // Read by the production views: both must be above 0 for the house to work.
    int DogsCount() const { return AnimalsCount(); }
    int TruffelGladesCount() const { return TargetsCount(); }

    // As many dogs as the farm's owner has, each told its next step, and the glades of the map listed.
    void UpdateDogs() { UpdateAnimals(); }
    // A free active glade for a dog at home; none while the house is full.
    MapObjectTruffelGlade* TryGetRandomTruffelGlade() const;
    // Place i of the dogs' places, none past their count.
    engine::GameObject* GetDogPoint(int i) const { return GetPoint(i); }
    void UpdateDogsPoints() { UpdatePoints(); }

protected:
    UserAnimalCollectorBase* CollectorOf(const UserData& user) const override;
    std::string AnimalSoundKey() const override { return "DogsHouse"; }
    std::string ProductionPanelType() const override { return "TruffelProduction"; }
    bool IsKindTarget(const ::UserMapObject& model) const override;
    bool IsKindHouse(const ::UserMapObject& model) const override;
    std::string PointsName() const override { return "DogPoints"; }
    GroundCollectorAnimal& CreateAnimal(MapBase& map) override;
    void OpenInfoWindow() const override;
};
