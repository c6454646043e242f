#pragma once
// The entity catalogue of a story island.

#include "Static/Entities/EntityStory.h"
#include "User/Map/Components/StaticComponents/UserMapEntityStatic.h"

class UserMapStoryEntitiesStatic : public UserMapEntityStatic<EntityStory> {};
