#pragma once
// A squirrel of the squirrels house: picks peanuts at the bushes and rests at its house.

#include "Map/MapObjects/GroundCollectorAnimal.h"

class Squirrel : public GroundCollectorAnimal {
public:
    static constexpr const char* FEMALE = "squirrel_f";
    static constexpr const char* MALE = "squirrel_m";
    static constexpr int SortingOrderInsideValue = -4;

protected:
    std::string LookPrefix() const override { return "Entities/squirrel_"; }
    std::string FemaleName() const override { return FEMALE; }
    std::string MaleName() const override { return MALE; }
    std::unique_ptr<DogMoveLogic> MakeMoveLogic() const override;
    // Only the house's art for the first, third and fourth squirrel has room inside.
    bool GoesInside() const override { return Index() == 1 || Index() == 3 || Index() == 4; }
    int SortingOrderInside() const override { return SortingOrderInsideValue; }
};
