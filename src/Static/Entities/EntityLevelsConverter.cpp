#include "Static/Entities/EntityLevelsConverter.h"

#include <string>
#include <utility>

bool EntityLevelsConverter::Read(
    const engine::json::Node& node, LevelMap& out, engine::json::ReadContext& context) const
{
    engine::json::OrderedMap<int, EntityLevel> levels;
    if (!engine::json::Codec<decltype(levels)>::Read(node, levels, context)) {
        return false;
    }
    LevelMap shared;
    for (auto& [id, level] : levels) {
        shared.insert_or_assign(id, std::make_shared<EntityLevel>(std::move(level)));
    }
    out = std::move(shared);
    return true;
}

engine::json::Value EntityLevelsConverter::Write(const LevelMap& levels) const
{
    engine::json::Value object = engine::json::Value::object();
    for (const auto& [id, level] : levels) {
        object[std::to_string(id)] = level ? engine::json::ToJson(*level) : engine::json::Value(nullptr);
    }
    return object;
}
