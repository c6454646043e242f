#pragma once
// One piece of land the player can buy to enlarge the farm: its price, and the
// ticket item that can pay for it instead. Its id is 1000 plus its number, and
// the farm map names the expansion's map object by that number.

#include "Static/Items/ItemCount.h"
#include "Static/StaticCollectionItem.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <string>
#include <vector>

class Expansion : public StaticCollectionItem {
public:
    static constexpr int ID_OFFSET = 1000;

    // Builds the price from the entries as read, in their order.
    void OnDeserialized();

    int Number() const { return Id - ID_OFFSET; }

    // Empty for a record without "in_it".
    std::vector<ItemCount> InItems;
    // The ticket item's id; 0 for none.
    int Ticket = 0;

private:
    friend struct engine::json::Mapping<Expansion>;
    friend struct MergeMembers<Expansion>;

    engine::json::OrderedMap<std::string, ItemCount> _tmpInItems;
};

ENGINE_JSON_RECORD(Expansion);

template <>
struct MergeMembers<Expansion> {
    using T = Expansion;
    static constexpr std::string_view Name = "Expansion";
    static constexpr auto Members = std::tuple_cat(MergeMembers<StaticCollectionItem>::Members,
        std::make_tuple(ParamDecorator("InItems", &T::InItems, MergeType::REWRITE),
            ParamDecorator("tmpInItems", &T::_tmpInItems, MergeType::UPDATE),
            ParamDecorator("Ticket", &T::Ticket, MergeType::REWRITE)));
};
