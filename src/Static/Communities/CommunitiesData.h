#pragma once
// The rules for creating and joining communities ("cmmnt.json").

#include "Static/Items/ItemCount.h"
#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/json/Mapper.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Item;

class CommunitiesData {
public:
    // The item a chat request for items costs; none for an unknown id.
    std::shared_ptr<Item> ChatRequestItem() const;
    // The second price when there is one, else the first.
    const ItemCount& ItemPrice() const { return initPrice2 ? *initPrice2 : initPrice; }
    bool IsSecondPrice() const { return initPrice2.has_value(); }

    std::vector<std::string> Langs;
    int MaxUsers = 0;
    ItemCount initPrice;
    std::optional<ItemCount> initPrice2;
    // The advert point of a chat request for items.
    int ChatRequestAdpId = 0;
    int chatRequestItemId = 0;
};

ENGINE_JSON_RECORD(CommunitiesData);

template <>
struct MergeMembers<CommunitiesData> {
    using T = CommunitiesData;
    static constexpr std::string_view Name = "CommunitiesData";
    static constexpr auto Members = std::make_tuple(
        ParamDecorator("Langs", &T::Langs, MergeType::REWRITE),
        ParamDecorator("MaxUsers", &T::MaxUsers, MergeType::REWRITE),
        ParamDecorator("initPrice", &T::initPrice, MergeType::REWRITE),
        ParamDecorator("initPrice2", &T::initPrice2, MergeType::REWRITE),
        ParamDecorator("ChatRequestAdpId", &T::ChatRequestAdpId, MergeType::REWRITE),
        ParamDecorator("chatRequestItemId", &T::chatRequestItemId, MergeType::REWRITE));
};
