#pragma once
// A placed or moved map object: its cell, and only when they apply its count,
// entity and rotation. The rotation travels as a flag: "r" is 1 for a rotated
// object and absent otherwise.

#include "Network/Queries/Operations/Api/RequestData/ServerObjectRequestData.h"

#include <cstdint>
#include <optional>

namespace RequestData {

class ServerObjectAddRequestData : public ServerObjectRequestData {
public:
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::optional<std::int32_t> Count;
    std::int32_t EntityId = 0;

    // 1 for a rotated object, else 0.
    std::int32_t Rotate() const { return _rotate; }
    // Any value above 0 rotates the object.
    void SetRotate(std::int32_t rotate) { _rotate = rotate > 0 ? 1 : 0; }

private:
    friend struct engine::json::Mapping<ServerObjectAddRequestData>;

    std::int32_t _rotate = 0;
};

} // namespace RequestData

ENGINE_JSON_RECORD(RequestData::ServerObjectAddRequestData);
