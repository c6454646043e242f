#include "Network/Queries/ServerObjects/Offers/ServerOfferBuyProductionSlotsData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferBuyProductionSlotsData> {
    using T = ServerOfferBuyProductionSlotsData;
    static constexpr auto Fields = std::make_tuple(
        Field("p", &T::BankPosition),
        Field("s", &T::Slots),
        Field("bonus", &T::Bonus));
};

template struct engine::json::RecordCodec<ServerOfferBuyProductionSlotsData>;
