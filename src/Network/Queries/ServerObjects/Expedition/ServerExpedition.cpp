/*
 * Maps the expedition's short JSON keys to its members and instantiates the codec.
 */
#include "Network/Queries/ServerObjects/Expedition/ServerExpedition.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerExpedition> {
    using T = ServerExpedition;
    // SlotsCount is the one plain int here: its -1 marks an absent slots key, where the others use
    // an empty optional.
    static constexpr auto Fields = std::make_tuple(
        Field("a", &T::Animals),
        Field("prd", &T::Production),
        Field("prd_tm", &T::ProductionTime),
        Field("at", &T::GotedRewardsIds),
        Field("dr", &T::DailyRewards),
        Field("unlock", &T::UnlockAviaries),
        Field("slots", &T::SlotsCount));
};

template struct engine::json::RecordCodec<ServerExpedition>;
