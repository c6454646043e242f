/*
 * Serialises the party and chest numbers for both the open and the speed-up chest commands.
 */
#include "Network/Queries/Operations/Api/Party/PartyForestChestRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value PartyForestChestRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<PartyForestChestRequest> {
    using R = PartyForestChestRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Chest 0 produces no "chest" field, the same as leaving it unset.
        return std::make_tuple(Field("id", &R::PartyId).OmitDefault(), Field("chest", &R::Chest).OmitDefault());
    });
};

template struct engine::json::RecordCodec<PartyForestChestRequest>;
