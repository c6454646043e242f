#pragma once
// What a production-slots offer shows beside one bank position.

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerOfferBuyProductionPositionInfo {
    std::optional<int> OldBankPosition;
    std::string Bonus;
};

template <>
struct engine::json::Mapping<ServerOfferBuyProductionPositionInfo> {
    using T = ServerOfferBuyProductionPositionInfo;
    static constexpr auto Fields = std::make_tuple(
        Field("old_pos", &T::OldBankPosition),
        Field("bonus", &T::Bonus));
};
