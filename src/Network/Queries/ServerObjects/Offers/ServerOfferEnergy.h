#pragma once
// An offer of energy packs.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBankItem.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerOfferEnergy : ServerOffer {
    // Bank positions by index.
    std::optional<engine::json::OrderedMap<int, ServerOfferBankItem>> Data;
    // 1 when the offer is for the islands only.
    std::optional<int> IslandOnly;
};

template <>
struct engine::json::Mapping<ServerOfferEnergy> {
    using T = ServerOfferEnergy;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("data", &T::Data),
            Field("island_only", &T::IslandOnly)));
};
