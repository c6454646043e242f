#pragma once
// The squirrel walks to its peanut bush and home like the dog.

#include "IsoEngine/DogMoveLogic.h"

class SquirrelMoveLogic : public DogMoveLogic {
public:
    using DogMoveLogic::DogMoveLogic;
};
