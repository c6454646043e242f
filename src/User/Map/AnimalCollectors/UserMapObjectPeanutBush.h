#pragma once
// A peanut bush, gathered by the squirrels.

#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorTarget.h"

class UserMapObjectPeanutBush : public UserMapObjectAnimalCollectorTarget {
public:
    using UserMapObjectAnimalCollectorTarget::UserMapObjectAnimalCollectorTarget;
};
