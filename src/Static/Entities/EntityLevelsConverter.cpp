/*
 * Passes an entity's level table to the codec of that map type, for reading and for writing alike.
 */
#include "Static/Entities/EntityLevelsConverter.h"

bool EntityLevelsConverter::Read(
    const engine::json::Node& node, LevelMap& out, engine::json::ReadContext& context) const
{
    return engine::json::Codec<LevelMap>::Read(node, out, context);
}

void EntityLevelsConverter::Write(const LevelMap& levels, engine::json::Value& out) const
{
    engine::json::Codec<LevelMap>::Write(levels, out);
}
