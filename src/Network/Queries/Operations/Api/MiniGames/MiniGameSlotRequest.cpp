/*
 * Turns the slot request into JSON through the field table specialised below.
 */
#include "Network/Queries/Operations/Api/MiniGames/MiniGameSlotRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value MiniGameSlotRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<MiniGameSlotRequest> {
    using R = MiniGameSlotRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Slot 0 is written too, as the field has no OmitDefault.
        return std::make_tuple(Field("slot", &R::Slot));
    });
};

template struct engine::json::RecordCodec<MiniGameSlotRequest>;
