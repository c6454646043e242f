#pragma once
// A honey flower, gathered by the hive's bees.

#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorTarget.h"

class UserMapObjectHoneyFlower : public UserMapObjectAnimalCollectorTarget {
public:
    using UserMapObjectAnimalCollectorTarget::UserMapObjectAnimalCollectorTarget;
};
