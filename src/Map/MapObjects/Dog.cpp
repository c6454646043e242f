#include "Map/MapObjects/Dog.h"

#include "IsoEngine/DogMoveLogic.h"

std::unique_ptr<DogMoveLogic> Dog::MakeMoveLogic() const { return std::make_unique<DogMoveLogic>(true); }
