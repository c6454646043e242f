#pragma once
// "items.json": the items by kind, each section a map of id to record. A
// missing section is empty.

#include "Static/CatalogueReader.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemBuff.h"
#include "Static/Items/ItemRaceBonus.h"
#include "Static/Items/PuzzleItem.h"
#include "Static/Items/SkinItem.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <memory>

struct ItemsByTypeData {
    // Throws StaticDataReadException (logged) when a section does not convert.
    static ItemsByTypeData Read(const engine::json::Value& tree);
    static ItemsByTypeData Read(const engine::json::Node& tree);

    std::shared_ptr<CatalogueReader::RecordMap<ItemBuff>> buffs;
    std::shared_ptr<CatalogueReader::RecordMap<SkinItem>> skins;
    std::shared_ptr<CatalogueReader::RecordMap<Item>> items;
    std::shared_ptr<CatalogueReader::RecordMap<PuzzleItem>> puzzles;
    std::shared_ptr<CatalogueReader::RecordMap<ItemRaceBonus>> race_bonus;
};
