#pragma once
// A bank position whose reward the player partly chooses.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerOfferDynBank3 : ServerOffer {
    std::optional<int> Pos;
    std::optional<std::vector<ItemCount>> Reward;
    // Items to choose from.
    std::optional<std::vector<ItemCount>> Select;
    // Indexes already chosen.
    std::optional<std::vector<int>> Selected;
};

template <>
struct engine::json::Mapping<ServerOfferDynBank3> {
    using T = ServerOfferDynBank3;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("pos", &T::Pos),
            Field("entity", &T::Reward),
            Field("select", &T::Select),
            Field("selected", &T::Selected)));
};
