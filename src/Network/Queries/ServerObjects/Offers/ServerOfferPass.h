#pragma once
// An offer pass: rewards by step, each step bought through the bank.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferPassThreshold.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerOfferPass : ServerOffer {
    // Kind of window to show.
    std::string WindowType;
    // Thresholds by step number.
    std::optional<engine::json::OrderedMap<int, ServerOfferPassThreshold>> Tresholds;
};

template <>
struct engine::json::Mapping<ServerOfferPass> {
    using T = ServerOfferPass;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("win_type", &T::WindowType),
            Field("data", &T::Tresholds)));
};
