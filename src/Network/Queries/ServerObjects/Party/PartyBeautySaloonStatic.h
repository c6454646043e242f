#pragma once
// The beauty salon's catalogue ("party_beauty_saloon.json"): the board's size,
// the salon's advert point, the tile kinds with their rewards and chances, the
// move item and the moves given back when a game ends.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <vector>

class Item;

class PartyBeautySaloonStatic {
public:
    // A tile kind: what a tile of it pays and its weight when a tile is placed.
    struct Cell {
        std::vector<ItemCount> Price;
        float SpawnChance = 0;
    };
    struct LinkItemValueModel {
        std::int32_t ItemId = 0;
    };

    std::int32_t SizeX = 0;
    std::int32_t SizeY = 0;
    std::int32_t AdvertId = 0;
    // By tile id, in the file's order.
    engine::json::OrderedMap<std::int32_t, Cell> Cells;
    LinkItemValueModel move;
    std::int32_t StartMoves = 0;

    // None for an id the item catalogue lacks.
    std::shared_ptr<Item> MoveItem() const;
};

ENGINE_JSON_RECORD(PartyBeautySaloonStatic::Cell);
ENGINE_JSON_RECORD(PartyBeautySaloonStatic::LinkItemValueModel);
ENGINE_JSON_RECORD(PartyBeautySaloonStatic);
