#pragma once
// One pack of production slots: how many and the bank position that buys them.

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerOfferBuyProductionSlotsData {
    std::optional<int> BankPosition;
    std::optional<int> Slots;
    std::string Bonus;
};

template <>
struct engine::json::Mapping<ServerOfferBuyProductionSlotsData> {
    using T = ServerOfferBuyProductionSlotsData;
    static constexpr auto Fields = std::make_tuple(
        Field("p", &T::BankPosition),
        Field("s", &T::Slots),
        Field("bonus", &T::Bonus));
};
