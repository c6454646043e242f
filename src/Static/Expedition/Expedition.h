#pragma once
// The expedition's settings ("expedition.json"): the island bomb item and its
// force, the prices of extra slots and the kinds of bombs. The two tables are
// merged key by key, so a newer file drops the keys it no longer lists.

#include "Static/Expedition/Bomb.h"
#include "Static/Items/ItemCount.h"
#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <memory>
#include <optional>

class Item;

class Expedition {
public:
    // The catalogue's item BombId; none for an unknown id.
    std::shared_ptr<Item> Bomb() const;
    // None when no price is listed under that slot number.
    std::optional<ItemCount> GetSlotPrice(int id) const;

    int BombId = 0;
    int Force = 0;
    engine::json::OrderedMap<int, ItemCount> SlotPrices;
    engine::json::OrderedMap<int, ::Bomb> Bombs;
};

ENGINE_JSON_RECORD(Expedition);

template <>
struct MergeMembers<Expedition> {
    using T = Expedition;
    static constexpr std::string_view Name = "Expedition";
    static constexpr auto Members = std::make_tuple(ParamDecorator("BombId", &T::BombId, MergeType::REWRITE),
        ParamDecorator("Force", &T::Force, MergeType::REWRITE),
        ParamDecorator("SlotPrices", &T::SlotPrices, MergeType::UPDATE),
        ParamDecorator("Bombs", &T::Bombs, MergeType::UPDATE));
};
