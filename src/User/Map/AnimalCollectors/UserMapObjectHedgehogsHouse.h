#pragma once
// The hedgehogs' house: its slots show the hedgehogs' ready mushrooms.

#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorHouse.h"

class UserMapObjectHedgehogsHouse : public UserMapObjectAnimalCollectorHouse {
public:
    using UserMapObjectAnimalCollectorHouse::UserMapObjectAnimalCollectorHouse;

    std::shared_ptr<UserAnimalCollectorBase> UserAnimal() const override;
};
