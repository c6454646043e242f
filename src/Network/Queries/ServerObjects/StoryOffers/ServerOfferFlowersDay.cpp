/*
 * Maps one flower day to its keys and instantiates its codec. The nested task is under "data",
 * while the advert, count and kind beside it belong to the day itself.
 */
#include "Network/Queries/ServerObjects/StoryOffers/ServerOfferFlowersDay.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferFlowersDay> {
    using T = ServerOfferFlowersDay;
    static constexpr auto Fields = std::make_tuple(
        Field("rwrd", &T::Reward),
        Field("data", &T::TaskData),
        Field("advert_id", &T::AdvertId),
        Field("cnt", &T::Count),
        Field("type", &T::Type),
        Field("prg", &T::Progress),
        Field("end", &T::End));
};

template struct engine::json::RecordCodec<ServerOfferFlowersDay>;
