#pragma once
// The entity catalogue of an estate (either kind).

#include "Static/Entities/EntityEstate.h"
#include "User/Map/Components/StaticComponents/UserMapEntityStatic.h"

class UserMapEstateEntitiesStatic : public UserMapEntityStatic<EntityEstate> {};
