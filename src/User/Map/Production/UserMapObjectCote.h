#pragma once
// An animal pen: the animals in it are its slots.

#include "User/Map/Production/UserMapObjectProduction.h"

#include <memory>

class EntityCote;

class UserMapObjectCote : public UserMapObjectProduction {
public:
    using UserMapObjectProduction::UserMapObjectProduction;

    // The entity as a pen; none for another kind.
    std::shared_ptr<EntityCote> CoteEntity() const;
};
