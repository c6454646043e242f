#include "Network/Queries/ServerObjects/Offers/ServerOfferBuyProductionSlots.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferBuyProductionSlots> {
    using T = ServerOfferBuyProductionSlots;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("data", &T::Data),
            Field("pos_info", &T::PositionInfo),
            Field("bonus_key", &T::BonusTranslationKey)));
};

template struct engine::json::RecordCodec<ServerOfferBuyProductionSlots>;
