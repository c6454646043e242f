#pragma once
// A chat message pinned by a command: its time, sender, type, both players and
// their roles, and its text (only a plain message, type 0, carries one).

#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/Api/RequestData/ServerObjectRequestData.h"

#include <cstdint>
#include <string>

namespace RequestData {

struct ServerObjectPinMessageData : ServerObjectRequestData {
    std::int32_t Time = 0;
    Nullable<std::string> SenderId;
    Nullable<std::string> Text;
    std::int32_t Type = 0;
    Nullable<std::string> Uid1;
    Nullable<std::string> Uid2;
    std::int32_t Role1 = 0;
    std::int32_t Role2 = 0;
};

} // namespace RequestData

template <>
struct engine::json::Mapping<RequestData::ServerObjectPinMessageData> {
    using R = RequestData::ServerObjectPinMessageData;
    static constexpr auto Fields = std::tuple_cat(Mapping<RequestData::ServerObjectRequestData>::Fields,
        std::make_tuple(Field("tm", &R::Time), Field("src", &R::SenderId), Field("txt", &R::Text),
            Field("type", &R::Type), Field("uid", &R::Uid1), Field("uid2", &R::Uid2), Field("role", &R::Role1),
            Field("role2", &R::Role2)));
};
