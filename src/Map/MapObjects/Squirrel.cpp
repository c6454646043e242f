/*
 * Supplies SquirrelMoveLogic where the base class asks for a DogMoveLogic.
 */
#include "Map/MapObjects/Squirrel.h"

#include "IsoEngine/SquirrelMoveLogic.h"

std::unique_ptr<DogMoveLogic> Squirrel::MakeMoveLogic() const { return std::make_unique<SquirrelMoveLogic>(true); }
