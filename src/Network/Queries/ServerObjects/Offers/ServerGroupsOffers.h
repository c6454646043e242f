#pragma once
// The player record's "offer_group": the presentation of offers by offer id,
// story-offer id, offer type string or mini-game type.

#include "Network/Queries/ServerObjects/Offers/GroupOfferData.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerGroupsOffers {
    template <class Key>
    using Groups = engine::json::OrderedMap<Key, GroupOfferData>;

    std::optional<Groups<int>> Offers;
    std::optional<Groups<int>> StoryOffers;
    std::optional<Groups<std::string>> OfferTypes;
    std::optional<Groups<std::string>> GameTypes;
};

ENGINE_JSON_RECORD(ServerGroupsOffers);
