#pragma once
// The teletype's settings ("tt.json"): the price and the period of a refresh.

#include "Static/Items/ItemCount.h"
#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/json/Mapper.h"

struct Teletype {
    ItemCount RefreshPrice;
    int RefreshTime = 0;
};

ENGINE_JSON_RECORD(Teletype);

template <>
struct MergeMembers<Teletype> {
    using T = Teletype;
    static constexpr std::string_view Name = "Teletype";
    static constexpr auto Members = std::make_tuple(ParamDecorator("RefreshPrice", &T::RefreshPrice, MergeType::REWRITE),
        ParamDecorator("RefreshTime", &T::RefreshTime, MergeType::REWRITE));
};
