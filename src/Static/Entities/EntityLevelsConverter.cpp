#include "Static/Entities/EntityLevelsConverter.h"

#include <string>

bool EntityLevelsConverter::Read(
    const engine::json::Node& node, LevelMap& out, engine::json::ReadContext& context) const
{
    return engine::json::Codec<LevelMap>::Read(node, out, context);
}

engine::json::Value EntityLevelsConverter::Write(const LevelMap& levels) const
{
    engine::json::Value object = engine::json::Value::object();
    for (const auto& [id, level] : levels) {
        object[std::to_string(id)] = level ? engine::json::ToJson(*level) : engine::json::Value(nullptr);
    }
    return object;
}
