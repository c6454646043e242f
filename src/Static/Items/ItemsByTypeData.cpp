/*
 * Splits the item tree into five maps, one per kind, each read by CatalogueReader with its own
 * record type. The maps stay separate here; Items later joins them into one.
 */
#include "Static/Items/ItemsByTypeData.h"

namespace {

std::optional<engine::json::Node> Section(const engine::json::Node& tree, const char* key)
{
    return tree.Find(key);
}

} // namespace

ItemsByTypeData ItemsByTypeData::Read(const engine::json::Value& tree)
{
    return Read(engine::json::Node(tree));
}

ItemsByTypeData ItemsByTypeData::Read(const engine::json::Node& tree)
{
    if (!tree.IsObject()) {
        // The path is empty because the problem is the tree itself, not a member of it.
        CatalogueReader::ThrowIfAny("ItemsByTypeData", {{"", "expected object"}});
    }
    ItemsByTypeData data;
    // The second argument is the record type's name, not the section's key.
    data.buffs = CatalogueReader::ReadMap<ItemBuff>(Section(tree, "buffs"), "ItemBuff");
    data.skins = CatalogueReader::ReadMap<SkinItem>(Section(tree, "skins"), "SkinItem");
    data.items = CatalogueReader::ReadMap<Item>(Section(tree, "items"), "Item");
    data.puzzles = CatalogueReader::ReadMap<PuzzleItem>(Section(tree, "puzzles"), "PuzzleItem");
    data.race_bonus = CatalogueReader::ReadMap<ItemRaceBonus>(Section(tree, "race_bonus"), "ItemRaceBonus");
    return data;
}
