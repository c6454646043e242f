#pragma once
// A reward for joining the game's community pages.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerOfferSocialGroup : ServerOffer {
    std::optional<std::vector<ItemCount>> Reward;
    // Icon names by index.
    std::optional<engine::json::OrderedMap<int, std::string>> Icons;
    // Links to the community pages.
    std::optional<std::vector<std::string>> Links;
    std::optional<int> Step;
};

template <>
struct engine::json::Mapping<ServerOfferSocialGroup> {
    using T = ServerOfferSocialGroup;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("rits", &T::Reward),
            Field("icons", &T::Icons),
            Field("links", &T::Links),
            Field("stp", &T::Step)));
};
