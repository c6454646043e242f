#include "Utils/ItemConverter.h"

#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

#include "engine/json/Codec.h"

bool ItemConverter::Read(
    const engine::json::Node& node, std::shared_ptr<Item>& out, engine::json::ReadContext& context) const
{
    if (node.IsNull()) {
        out = nullptr;
        return true;
    }
    int id = 0;
    if (!engine::json::Codec<int>::Read(node, id, context)) {
        return false;
    }
    out = Game::Static && Game::Static->Items ? Game::Static->Items->Get(id) : nullptr;
    return true;
}

engine::json::Value ItemConverter::Write(const std::shared_ptr<Item>& item) const
{
    return item ? engine::json::Value(item->Id) : engine::json::Value(nullptr);
}
