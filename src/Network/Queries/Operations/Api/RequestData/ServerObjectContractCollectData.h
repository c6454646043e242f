#pragma once
// The finished contract of a production slot that is collected.

#include "Network/Queries/Operations/Api/RequestData/ServerObjectRequestData.h"

#include <cstdint>

namespace RequestData {

struct ServerObjectContractCollectData : ServerObjectRequestData {
    std::int32_t SlotId = 0;
};

} // namespace RequestData

template <>
struct engine::json::Mapping<RequestData::ServerObjectContractCollectData> {
    using R = RequestData::ServerObjectContractCollectData;
    static constexpr auto Fields =
        std::tuple_cat(Mapping<RequestData::ServerObjectRequestData>::Fields, std::make_tuple(Field("sid", &R::SlotId)));
};
