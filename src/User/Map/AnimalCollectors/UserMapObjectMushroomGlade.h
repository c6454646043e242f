#pragma once
// A mushroom glade, gathered by the hedgehogs.

#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorTarget.h"

class UserMapObjectMushroomGlade : public UserMapObjectAnimalCollectorTarget {
public:
    using UserMapObjectAnimalCollectorTarget::UserMapObjectAnimalCollectorTarget;
};
