#pragma once
// Reads an entity's "lvls" (level id to level) into shared level records, so
// that whoever holds a level keeps it when a newer catalogue replaces it.

#include "Static/Entities/EntityLevel.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <memory>

struct EntityLevelsConverter {
    using LevelMap = engine::json::OrderedMap<int, std::shared_ptr<EntityLevel>>;

    bool Read(const engine::json::Node& node, LevelMap& out, engine::json::ReadContext& context) const;
    void Write(const LevelMap& levels, engine::json::Value& out) const;
};
