#pragma once
// An object of the party map's own catalogue: a story entity with the party's kinds.

#include "Static/Entities/EntityStory.h"

#include "engine/json/Mapper.h"

#include <string_view>

class EntityParty : public EntityStory {
public:
    static constexpr std::string_view GUEST = "party_guest";
};

ENGINE_JSON_RECORD(EntityParty);
