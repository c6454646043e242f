#pragma once
// The JSON converter of flags the server writes as 1 and 0. Reading is true only
// when the value, written as text, is "1" (the number 1 or the text "1"); every
// other value is false, JSON true and null included. Writing gives 1 or 0.
//   engine::json::Field("gdpr", &ServerResponse::GDPR).With(BoolConverter{})

#include "engine/json/Codec.h"
#include "engine/json/Node.h"
#include "engine/json/ReadContext.h"
#include "engine/json/Value.h"

struct BoolConverter {
    bool Read(const engine::json::Node& node, bool& out, engine::json::ReadContext& context) const;
    void Write(bool value, engine::json::Value& out) const { engine::json::detail::SetSigned(out, value ? 1 : 0); }
};
