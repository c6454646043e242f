#pragma once
// The entity catalogue of an estate (both kinds).

#include "Static/Entities/EntityEstate.h"
#include "User/Map/Components/StaticComponents/UserMapEntityStatic.h"

class UserMapEstateEntitiesStatic : public UserMapEntityStatic<EntityEstate> {};
