#pragma once
// The bee hive: its slots show the bees' ready honey.

#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorHouse.h"

class UserMapObjectHive : public UserMapObjectAnimalCollectorHouse {
public:
    using UserMapObjectAnimalCollectorHouse::UserMapObjectAnimalCollectorHouse;

    std::shared_ptr<UserAnimalCollectorBase> UserAnimal() const override;
};
