#pragma once
// The party shop's data on an item: its stars and the stars that unlock it.

#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/json/Mapper.h"

struct PartyItem {
    int Stars = 0;
    int NeedStarsLock = 0;
};

ENGINE_JSON_RECORD(PartyItem);

template <>
struct MergeMembers<PartyItem> {
    static constexpr auto Members = std::make_tuple(ParamDecorator("Stars", &PartyItem::Stars, MergeType::REWRITE),
        ParamDecorator("NeedStarsLock", &PartyItem::NeedStarsLock, MergeType::REWRITE));
};
