#include "Network/Queries/Operations/Api/RequestData/ServerObjectDynamicContractData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<RequestData::ServerObjectDynamicContractData> {
    using R = RequestData::ServerObjectDynamicContractData;
    static constexpr auto Fields = std::tuple_cat(Mapping<RequestData::ServerObjectRequestData>::Fields,
        std::make_tuple(Field("sid", &R::SlotId), Field("cid", &R::ContractId)));
};

template struct engine::json::RecordCodec<RequestData::ServerObjectDynamicContractData>;
