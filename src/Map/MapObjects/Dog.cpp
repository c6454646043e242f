/*
 * Supplies the dog's move logic and sends its glade trips through the base class's shared
 * GoToTarget.
 */
#include "Map/MapObjects/Dog.h"

#include "IsoEngine/DogMoveLogic.h"
#include "Map/MapObjects/MapObjectTruffelGlade.h"

std::unique_ptr<DogMoveLogic> Dog::MakeMoveLogic() const { return std::make_unique<DogMoveLogic>(true); }

engine::Promise<void> Dog::GoToTruffelGlade(MapObjectTruffelGlade& truffelGlade) { return GoToTarget(truffelGlade); }
