/*
 * Serializes the slot request shared by the grill bar operations. The Mapping adds "slot_id" to
 * the base fields, and slot 0 is written too.
 */
#include "Network/Queries/Operations/Api/GrillBar/GrillBarSlotRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value GrillBarSlotRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<GrillBarSlotRequest> {
    using R = GrillBarSlotRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("slot_id", &R::SlotId));
    });
};

template struct engine::json::RecordCodec<GrillBarSlotRequest>;
