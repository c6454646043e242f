/*
 * Supplies the hedgehog's move logic, which the base class installs in Init.
 */
#include "Map/MapObjects/Hedgehog.h"

#include "IsoEngine/HedgehogMoveLogic.h"

std::unique_ptr<DogMoveLogic> Hedgehog::MakeMoveLogic() const { return std::make_unique<HedgehogMoveLogic>(true); }
