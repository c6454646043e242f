#pragma once
// A few-bank-positions offer that names the panels showing it.

#include "Network/Queries/ServerObjects/Offers/ServerOfferOfFewBankItems.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerOfferBuyItems3 : ServerOfferOfFewBankItems {
    std::optional<std::vector<std::string>> Panels;
};

template <>
struct engine::json::Mapping<ServerOfferBuyItems3> {
    using T = ServerOfferBuyItems3;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOfferOfFewBankItems>::Fields,
        std::make_tuple(Field("panels", &T::Panels)));
};
