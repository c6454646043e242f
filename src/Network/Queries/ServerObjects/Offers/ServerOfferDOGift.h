#pragma once
// An offer of bank packs that come with a gift (an entry of "action").

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBankItem.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerOfferDOGift : ServerOffer {
    // The bank positions of the offer by index.
    std::optional<engine::json::OrderedMap<int, ServerOfferBankItem>> Data;
    // The gift that comes with a purchase.
    std::optional<std::vector<ItemCount>> Gift;
    std::optional<bool> NeedShow;
};

template <>
struct engine::json::Mapping<ServerOfferDOGift> {
    using T = ServerOfferDOGift;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("data", &T::Data),
            Field("gift", &T::Gift),
            Field("s", &T::NeedShow)));
};
