#pragma once
// Flags the server sends as 1 and 0. Reads true only for the number 1 or the
// text "1"; any other number or text reads false (so "yes" and "0" are false).
// A boolean, null, list or object is reported and leaves the flag alone.
// Writes 1 or 0.

#include "engine/json/Codec.h"
#include "engine/json/Node.h"
#include "engine/json/ReadContext.h"
#include "engine/json/Value.h"

namespace engine::json {

struct FlagConverter {
    bool Read(const Node& node, bool& out, ReadContext& context) const;
    void Write(bool value, Value& out) const { detail::SetSigned(out, value ? 1 : 0); }
};

} // namespace engine::json
