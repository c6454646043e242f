/*
 * Read looks the id up in the catalogue loaded at that moment, and Write needs only the item's own
 * Id.
 */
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
    // Only a failed integer read is an error, and out is then left unchanged.
    if (!engine::json::Codec<int>::Read(node, id, context)) {
        return false;
    }
    out = Game::Static && Game::Static->Items ? Game::Static->Items->Get(id) : nullptr;
    return true;
}

void ItemConverter::Write(const std::shared_ptr<Item>& item, engine::json::Value& out) const
{
    // With no item, out keeps whatever the caller passed in.
    if (item) {
        engine::json::detail::SetSigned(out, item->Id);
    }
}
