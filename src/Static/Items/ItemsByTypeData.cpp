#include "Static/Items/ItemsByTypeData.h"

namespace {

const engine::json::Value* Section(const engine::json::Value& tree, const char* key)
{
    if (!tree.is_object()) {
        return nullptr;
    }
    auto found = tree.find(key);
    return found == tree.end() ? nullptr : &*found;
}

} // namespace

ItemsByTypeData ItemsByTypeData::Read(const engine::json::Value& tree)
{
    if (!tree.is_object()) {
        CatalogueReader::ThrowIfAny("ItemsByTypeData", {{"", "expected object"}});
    }
    ItemsByTypeData data;
    data.buffs = CatalogueReader::ReadMap<ItemBuff>(Section(tree, "buffs"), "ItemBuff");
    data.skins = CatalogueReader::ReadMap<SkinItem>(Section(tree, "skins"), "SkinItem");
    data.items = CatalogueReader::ReadMap<Item>(Section(tree, "items"), "Item");
    data.puzzles = CatalogueReader::ReadMap<PuzzleItem>(Section(tree, "puzzles"), "PuzzleItem");
    data.race_bonus = CatalogueReader::ReadMap<ItemRaceBonus>(Section(tree, "race_bonus"), "ItemRaceBonus");
    return data;
}
