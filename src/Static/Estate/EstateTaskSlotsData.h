#pragma once
// One estate order slot ("estate_task_slots.json"): the pause before an order
// that became active in it may be taken, and the price of skipping that pause
// with crystals or an advert.

#include "Static/Items/ItemCount.h"
#include "Static/StaticCollectionItemCode.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <vector>

class EstateTaskSlotsData : public StaticCollectionItemCode {
public:
    // Seconds.
    std::int64_t PauseTime = 0;
    std::vector<ItemCount> SpeedUpPrice;
    // The advert point that skips the pause; none without one.
    std::optional<int> AdvertId;
};

ENGINE_JSON_RECORD(EstateTaskSlotsData);

template <>
struct MergeMembers<EstateTaskSlotsData> {
    using T = EstateTaskSlotsData;
    static constexpr std::string_view Name = "EstateTaskSlotsData";
    static constexpr auto Members = std::tuple_cat(MergeMembers<StaticCollectionItemCode>::Members,
        std::make_tuple(ParamDecorator("PauseTime", &T::PauseTime, MergeType::REWRITE),
            ParamDecorator("SpeedUpPrice", &T::SpeedUpPrice, MergeType::REWRITE),
            ParamDecorator("AdvertId", &T::AdvertId, MergeType::REWRITE)));
};
