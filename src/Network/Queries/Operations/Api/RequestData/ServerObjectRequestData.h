#pragma once
// A map object named in a command by its id; the base of the records that name
// a production slot or a placement.

#include "engine/json/Mapper.h"

#include <cstdint>

namespace RequestData {

struct ServerObjectRequestData {
    std::int32_t object_id = 0;
};

} // namespace RequestData

template <>
struct engine::json::Mapping<RequestData::ServerObjectRequestData> {
    using R = RequestData::ServerObjectRequestData;
    static constexpr auto Fields = std::make_tuple(Field("id", &R::object_id));
};
ENGINE_JSON_RECORD(RequestData::ServerObjectRequestData);
