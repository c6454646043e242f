#pragma once
// The squirrels' house: its slots show the squirrels' ready peanuts.

#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorHouse.h"

class UserMapObjectSquirrelsHouse : public UserMapObjectAnimalCollectorHouse {
public:
    using UserMapObjectAnimalCollectorHouse::UserMapObjectAnimalCollectorHouse;

    std::shared_ptr<UserAnimalCollectorBase> UserAnimal() const override;
};
