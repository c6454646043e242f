/*
 * Maps the demolition offer by adding purchase limits and two panel flags to the few-bank-items
 * offer.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferOfDemolitionItems.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferOfDemolitionItems> {
    using T = ServerOfferOfDemolitionItems;
    // The parent's fields already include the base offer's, so joining those again would duplicate
    // them.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOfferOfFewBankItems>::Fields,
        std::make_tuple(
            Field("buy_limit", &T::BuyLimit),
            Field("show_main", &T::ShowInMainPanel),
            Field("show_islands", &T::ShowInStoryPanel)));
};

template struct engine::json::RecordCodec<ServerOfferOfDemolitionItems>;
