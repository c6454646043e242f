/*
 * Maps one online bonus task, a plain record without base offer keys.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferOnlineBonusTask.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferOnlineBonusTask> {
    using T = ServerOfferOnlineBonusTask;
    // "rits" is a list of items, while "advert_reward" is a single nested record tied to adverts.
    static constexpr auto Fields = std::make_tuple(
        Field("s", &T::Status),
        Field("tm", &T::NeedTime),
        Field("advert_id", &T::AdvertId),
        Field("rits", &T::Reward),
        Field("advert_reward", &T::AdvertReward));
};

template struct engine::json::RecordCodec<ServerOfferOnlineBonusTask>;
