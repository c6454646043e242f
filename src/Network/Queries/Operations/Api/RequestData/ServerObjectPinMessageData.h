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

ENGINE_JSON_RECORD(RequestData::ServerObjectPinMessageData);
