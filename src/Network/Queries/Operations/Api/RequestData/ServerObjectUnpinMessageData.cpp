#include "Network/Queries/Operations/Api/RequestData/ServerObjectUnpinMessageData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<RequestData::ServerObjectUnpinMessageData> {
    static constexpr auto Fields = std::make_tuple();
};

template struct engine::json::RecordCodec<RequestData::ServerObjectUnpinMessageData>;
