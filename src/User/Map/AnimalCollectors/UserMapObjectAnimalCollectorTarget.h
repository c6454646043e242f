#pragma once
// A target that collector animals fetch a product from: the amount left on it
// and its regrowth clock, as the animal model's "tree" entries tell.

#include "Network/Queries/ServerObjects/AnimalCollectors/ServerAnimalCollector.h"
#include "User/Map/UserMapObject.h"

#include <cstdint>

class UserMapObjectAnimalCollectorTarget : public UserMapObject {
public:
    using UserMapObject::UserMapObject;

    virtual void AnimalsUpdate(const ServerAnimalCollector::AnimalCollectorTree& tree);

    std::int64_t TimeLeft() const;
    // Something is left on it, or it still regrows.
    bool IsActive() const { return Value > 0 || TimeLeft() > 0; }
    // What the panel over the target shows.
    int GetCurrentCount() const;

    std::int64_t Time = 0;
    float Value = 100;
    float Speed = 1;
};
