/*
 * Serialises the key and value request to JSON; Write goes through the mapping below.
 */
#include "Network/Queries/Operations/Api/Estate/EstateSetKeyRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value EstateSetKeyRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<EstateSetKeyRequest> {
    using R = EstateSetKeyRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Both members are Nullable, so unset is distinct from an empty string.
        return std::make_tuple(Field("key", &R::Key), Field("value", &R::Value));
    });
};

template struct engine::json::RecordCodec<EstateSetKeyRequest>;
