/*
 * Maps one step of an offer pass and the entity prizes nested in it.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferPassThreshold.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferPassThreshold::EntityPrize> {
    using T = ServerOfferPassThreshold::EntityPrize;
    // "ent_id" and "id" stay separate members so that EntityId() can choose: 5 and 7 give 5, 0 and
    // 7 give 7.
    static constexpr auto Fields = std::make_tuple(
        Field("ent_id", &T::EntId),
        Field("id", &T::Id),
        Field("cnt", &T::Count),
        Field("icon", &T::Icon).OmitDefault());
};

template <>
struct engine::json::Mapping<ServerOfferPassThreshold> {
    using T = ServerOfferPassThreshold;
    // BankPos starts at 0, which means a free step.
    static constexpr auto Fields = std::make_tuple(
        Field("reward", &T::Items),
        Field("entities", &T::Entities),
        Field("pos", &T::BankPos));
};

template struct engine::json::RecordCodec<ServerOfferPassThreshold::EntityPrize>;
template struct engine::json::RecordCodec<ServerOfferPassThreshold>;
