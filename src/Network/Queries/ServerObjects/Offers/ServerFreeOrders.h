#pragma once
// The free orders of one order kind that the farmer pass gives.

#include "engine/json/Mapper.h"

#include <optional>

struct ServerFreeOrders {
    std::optional<int> Count;
    std::optional<int> Time;
    // Free orders left.
    std::optional<int> Free;
};

template <>
struct engine::json::Mapping<ServerFreeOrders> {
    using T = ServerFreeOrders;
    static constexpr auto Fields = std::make_tuple(
        Field("cnt", &T::Count),
        Field("tm", &T::Time),
        Field("free", &T::Free));
};
