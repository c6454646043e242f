#pragma once
// The pinned message that is removed: written as an empty object.

#include "engine/json/Mapper.h"

#include <tuple>

namespace RequestData {

struct ServerObjectUnpinMessageData {};

} // namespace RequestData

ENGINE_JSON_RECORD(RequestData::ServerObjectUnpinMessageData);
