/*
 * Turns a JSON value of whatever kind into a flag, with out set on every listed kind.
 */
#include "Utils/BoolConverter.h"

using engine::json::NodeKind;

bool BoolConverter::Read(const engine::json::Node& node, bool& out, engine::json::ReadContext& context) const
{
    switch (node.Kind()) {
    case NodeKind::Integer: out = node.GetInteger() == 1; break;
    case NodeKind::Unsigned: out = node.GetUnsigned() == 1; break;
    case NodeKind::Float: out = node.GetFloat() == 1.0; break;
    // The text must match exactly: "01" and "true" both give false.
    case NodeKind::String: out = node.GetString() == "1"; break;
    case NodeKind::Array:
    case NodeKind::Object:
        out = false;
        // An array or object is reported, yet reading still succeeds with false.
        context.ReportWrongType("flag 1 or 0", node);
        break;
    case NodeKind::Null:
    case NodeKind::Boolean: out = false; break;
    }
    return true;
}
