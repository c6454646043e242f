#pragma once
// The lottery's settings ("lottery.json"): the ticket item's code, the pause
// between draws and the speed at which the jackpot grows.

#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct LotteryData {
    std::string Ticket;
    std::optional<int> Pause;
    std::optional<int> Jackpotspeed;
};

ENGINE_JSON_RECORD(LotteryData);

template <>
struct MergeMembers<LotteryData> {
    using T = LotteryData;
    static constexpr std::string_view Name = "LotteryData";
    static constexpr auto Members = std::make_tuple(ParamDecorator("Ticket", &T::Ticket, MergeType::REWRITE),
        ParamDecorator("Pause", &T::Pause, MergeType::REWRITE),
        ParamDecorator("Jackpotspeed", &T::Jackpotspeed, MergeType::REWRITE));
};
