#include "Network/Queries/Operations/Api/RequestData/ServerObjectPinMessageData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<RequestData::ServerObjectPinMessageData> {
    using R = RequestData::ServerObjectPinMessageData;
    static constexpr auto Fields = std::tuple_cat(Mapping<RequestData::ServerObjectRequestData>::Fields,
        std::make_tuple(Field("tm", &R::Time), Field("src", &R::SenderId), Field("txt", &R::Text),
            Field("type", &R::Type), Field("uid", &R::Uid1), Field("uid2", &R::Uid2), Field("role", &R::Role1),
            Field("role2", &R::Role2)));
};

template struct engine::json::RecordCodec<RequestData::ServerObjectPinMessageData>;
