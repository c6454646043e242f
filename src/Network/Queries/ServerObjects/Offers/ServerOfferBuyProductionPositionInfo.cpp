#include "Network/Queries/ServerObjects/Offers/ServerOfferBuyProductionPositionInfo.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferBuyProductionPositionInfo> {
    using T = ServerOfferBuyProductionPositionInfo;
    static constexpr auto Fields = std::make_tuple(
        Field("old_pos", &T::OldBankPosition),
        Field("bonus", &T::Bonus));
};

template struct engine::json::RecordCodec<ServerOfferBuyProductionPositionInfo>;
