#include "Network/Queries/ServerObjects/Offers/ServerOfferBuildObject.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferBuildObject> {
    using T = ServerOfferBuildObject;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("pos", &T::BankPosition),
            Field("old_pos", &T::OldBankPosition),
            Field("item", &T::ItemTicket),
            Field("cnt", &T::CountTicket),
            Field("bonus", &T::Bonus),
            Field("bonus_key", &T::BonusTranslationKey)));
};

template struct engine::json::RecordCodec<ServerOfferBuildObject>;
