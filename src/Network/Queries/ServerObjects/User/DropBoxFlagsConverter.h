#pragma once
// "dbox": drop-box kind -> flag. The server writes booleans; 1 and 0 are read as flags too.

#include "engine/json/Codec.h"
#include "engine/json/OrderedMap.h"

class DropBoxFlagsConverter {
public:
    using Flags = engine::json::OrderedMap<int, bool>;

    bool Read(const engine::json::Node& node, Flags& out, engine::json::ReadContext& context) const;
    engine::json::Value Write(const Flags& flags) const;
};
