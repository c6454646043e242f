#pragma once
// The estate's flights of orders ("estate_flights.json"): how many orders one
// flight holds, how long the estate waits once the flights have run out, and
// the score a flight needs. One record, merged into the one already held.

#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/json/Mapper.h"

#include <cstdint>

class EstateFlights {
public:
    int OrderCount = 0;
    // Seconds until the next free flight once none is left.
    std::int64_t OrdersTimeout = 0;
    int NeedScore = 0;
};

ENGINE_JSON_RECORD(EstateFlights);

template <>
struct MergeMembers<EstateFlights> {
    using T = EstateFlights;
    static constexpr std::string_view Name = "EstateFlights";
    static constexpr auto Members = std::make_tuple(ParamDecorator("OrderCount", &T::OrderCount, MergeType::REWRITE),
        ParamDecorator("OrdersTimeout", &T::OrdersTimeout, MergeType::REWRITE),
        ParamDecorator("NeedScore", &T::NeedScore, MergeType::REWRITE));
};
