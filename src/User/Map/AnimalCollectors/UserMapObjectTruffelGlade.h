#pragma once
// A truffle glade, gathered by the dogs.

#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorTarget.h"

class UserMapObjectTruffelGlade : public UserMapObjectAnimalCollectorTarget {
public:
    using UserMapObjectAnimalCollectorTarget::UserMapObjectAnimalCollectorTarget;
};
