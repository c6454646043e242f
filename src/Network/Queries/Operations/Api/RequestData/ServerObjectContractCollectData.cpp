#include "Network/Queries/Operations/Api/RequestData/ServerObjectContractCollectData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<RequestData::ServerObjectContractCollectData> {
    using R = RequestData::ServerObjectContractCollectData;
    static constexpr auto Fields =
        std::tuple_cat(Mapping<RequestData::ServerObjectRequestData>::Fields, std::make_tuple(Field("sid", &R::SlotId)));
};

template struct engine::json::RecordCodec<RequestData::ServerObjectContractCollectData>;
