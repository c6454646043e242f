#pragma once
// The star progress of a player's production entities ("objst"), made on the
// first ask or record for each entity.

#include "Network/Queries/ServerObjects/Map/ServerEntityStars.h"
#include "User/EntityStars/UserEntityStars.h"

#include "engine/json/OrderedMap.h"

#include <map>
#include <memory>

class Entity;

class UserEntitiesStars {
public:
    // None, with "No production " and the id logged, for an entity that is not a production.
    UserEntityStars* GetByEntity(const Entity* entity);
    UserEntityStars* GetByEntity(int entityId);
    // An entity that is not a production is skipped; a record that fails is
    // logged and the others still apply.
    void Update(const engine::json::OrderedMap<int, ServerEntityStars>* records);

    std::map<int, std::unique_ptr<UserEntityStars>> All;
};
