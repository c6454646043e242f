/*
 * Maps one energy slot to its keys; the end time goes under "energy", and OmitDefault leaves out a
 * value still at −1.
 */
#include "Network/Queries/ServerObjects/Story/ServerEnergySlotProgress.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerEnergySlotProgress> {
    using T = ServerEnergySlotProgress;
    static constexpr auto Fields =
        std::make_tuple(Field("energy", &T::EndTime).OmitDefault(), Field("advert_id", &T::AdvertId).OmitDefault());
};

template struct engine::json::RecordCodec<ServerEnergySlotProgress>;
