/*
 * Names the kinds of object on the party map and gives them a record type of their own, adding no
 * state to the story entity.
 */
#pragma once
// An object of the party map's own catalogue: a story entity with the party's kinds.

#include "Static/Entities/EntityStory.h"

#include "engine/json/Mapper.h"

#include <string_view>

class EntityParty : public EntityStory {
public:
    static constexpr std::string_view GUEST = "party_guest";
    static constexpr std::string_view KITCHEN = "party_dinner";
    static constexpr std::string_view DRESSING = "party_dress";
    static constexpr std::string_view TABLE = "party_table";
    static constexpr std::string_view TOTEM = "party_totem";
    // The text can differ from the constant's name, as here, in KITCHEN ("party_dinner") and in
    // DRINK ("party_bar"), so it cannot be derived from the name.
    static constexpr std::string_view SUBMARINE = "party_bathiskaf";
    static constexpr std::string_view FOREST = "party_forest";
    static constexpr std::string_view BARN = "party_barn";
    static constexpr std::string_view SPA = "party_spa";
    static constexpr std::string_view DRINK = "party_bar";
    static constexpr std::string_view PREMIUM = "party_premium";
};

ENGINE_JSON_RECORD(EntityParty);
