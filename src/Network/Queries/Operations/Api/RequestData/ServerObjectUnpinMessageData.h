#pragma once
// The pinned message that is removed: written as an empty object.

#include "engine/json/Mapper.h"

#include <tuple>

namespace RequestData {

struct ServerObjectUnpinMessageData {};

} // namespace RequestData

template <>
struct engine::json::Mapping<RequestData::ServerObjectUnpinMessageData> {
    static constexpr auto Fields = std::make_tuple();
};
