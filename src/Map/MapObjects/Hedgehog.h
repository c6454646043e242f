#pragma once
// A hedgehog of the hedgehogs house: gathers mushrooms at the glades and rests beside its house.

#include "Map/MapObjects/GroundCollectorAnimal.h"

class Hedgehog : public GroundCollectorAnimal {
public:
    static constexpr const char* FEMALE = "hedgehog_f";
    static constexpr const char* MALE = "hedgehog_m";
    static constexpr int SortingOrderInsideValue = 6;

protected:
    std::string LookPrefix() const override { return "Entities/hedgehog_"; }
    std::string FemaleName() const override { return FEMALE; }
    std::string MaleName() const override { return MALE; }
    std::unique_ptr<DogMoveLogic> MakeMoveLogic() const override;
    // The hedgehogs stay on the map layer.
    bool GoesInside() const override { return false; }
    int SortingOrderInside() const override { return SortingOrderInsideValue; }
};
