#pragma once
// The entity catalogue of the party map.

#include "Static/Entities/EntityParty.h"
#include "User/Map/Components/StaticComponents/UserMapEntityStatic.h"

class UserMapPartyEntitiesStatic : public UserMapEntityStatic<EntityParty> {};
