#pragma once
// The bonus that comes with buying bank packs.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerOfferBPB : ServerOffer {
    // Icon names by index.
    std::optional<engine::json::OrderedMap<int, std::string>> Icons;
    std::optional<std::vector<ItemCount>> RewardItems;
    std::optional<bool> Bought;
};

template <>
struct engine::json::Mapping<ServerOfferBPB> {
    using T = ServerOfferBPB;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("icons", &T::Icons),
            Field("rits", &T::RewardItems),
            Field("s", &T::Bought)));
};
