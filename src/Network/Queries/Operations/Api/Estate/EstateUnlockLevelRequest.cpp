/*
 * Serialises the unlock-level request to JSON; Write goes through the mapping below.
 */
#include "Network/Queries/Operations/Api/Estate/EstateUnlockLevelRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value EstateUnlockLevelRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<EstateUnlockLevelRequest> {
    using R = EstateUnlockLevelRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The entity and level keys are short, unlike the member names: entity 7 at level 2 gives
        // "e" 7 and "lvl" 2.
        return std::make_tuple(Field("e", &R::EntityId), Field("lvl", &R::Level), Field("area_id", &R::AreaId));
    });
};

template struct engine::json::RecordCodec<EstateUnlockLevelRequest>;
