/*
 * Ties the JSON keys of a decor tender to its members.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferDecorTender.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferDecorTender> {
    using T = ServerOfferDecorTender;
    // No base offer fields are joined in, because the record does not derive from ServerOffer.
    static constexpr auto Fields = std::make_tuple(
        Field("eid", &T::EntityId),
        Field("cnt", &T::Count),
        Field("its", &T::Price),
        Field("pos", &T::BankItemId),
        Field("shop", &T::ShopItemId));
};

template struct engine::json::RecordCodec<ServerOfferDecorTender>;
