#pragma once
// An offer of animals for an animal house, with their food.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBuyAnimalsData.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerOfferBuyAnimals : ServerOffer {
    // Bank positions by animal index.
    std::optional<engine::json::OrderedMap<int, ServerOfferBuyAnimalsData>> Data;
    std::optional<std::vector<ItemCount>> ItemFood;
    // Entity id of the animal house.
    std::optional<int> CoteEntity;
};

template <>
struct engine::json::Mapping<ServerOfferBuyAnimals> {
    using T = ServerOfferBuyAnimals;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("data", &T::Data),
            Field("items", &T::ItemFood),
            Field("entity", &T::CoteEntity)));
};
