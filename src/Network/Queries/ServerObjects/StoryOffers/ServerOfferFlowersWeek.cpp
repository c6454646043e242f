/*
 * Maps one flower week to its keys and instantiates its codec. The days are under "task", and
 * "eid" holds the reward entities while "build_eid" names the one to build.
 */
#include "Network/Queries/ServerObjects/StoryOffers/ServerOfferFlowersWeek.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferFlowersWeek> {
    using T = ServerOfferFlowersWeek;
    static constexpr auto Fields = std::make_tuple(
        Field("end", &T::End),
        Field("task", &T::Days),
        Field("rwrd", &T::Reward),
        Field("mode", &T::Mode),
        Field("eid", &T::EntityId),
        Field("build_eid", &T::NeedBuildEntityId),
        Field("buy", &T::SpeedUpPrice),
        Field("stm", &T::Stm));
};

template struct engine::json::RecordCodec<ServerOfferFlowersWeek>;
