#pragma once
// A dog of the dogs house: digs truffles at the glades and sleeps inside its house.

#include "Map/MapObjects/GroundCollectorAnimal.h"

class MapObjectTruffelGlade;

class Dog : public GroundCollectorAnimal {
public:
    // Where the dog is in its trip; the states of every ground animal.
    using DogState = AnimalState;

    static constexpr const char* FEMALE = "f";
    static constexpr const char* MALE = "m";
    static constexpr int SortingOrderInsideValue = 6;

    // The dog's index becomes i + 1 and its look starts loading.
    void SetDogIndexAndSpawn(int i) { SetIndexAndSpawn(i); }
    // Claims the glade and walks out to it.
    engine::Promise<void> GoToTruffelGlade(MapObjectTruffelGlade& truffelGlade);
    // Frees the glade the dog has claimed.
    void ResetCurMushroomGlade() { ResetCurTarget(); }

protected:
    std::string LookPrefix() const override { return "Entities/dog_"; }
    std::string FemaleName() const override { return FEMALE; }
    std::string MaleName() const override { return MALE; }
    std::unique_ptr<DogMoveLogic> MakeMoveLogic() const override;
    int SortingOrderInside() const override { return SortingOrderInsideValue; }
};
