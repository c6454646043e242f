#pragma once
// The hedgehog walks to its mushroom glade and home like the dog.

#include "IsoEngine/DogMoveLogic.h"

class HedgehogMoveLogic : public DogMoveLogic {
public:
    using DogMoveLogic::DogMoveLogic;
};
