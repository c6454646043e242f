/*
 * Reads a flag by comparing the node's number or text with one, by kind.
 */
#include "engine/json/FlagConverter.h"

namespace engine::json {

bool FlagConverter::Read(const Node& node, bool& out, ReadContext& context) const
{
    switch (node.Kind()) {
    case NodeKind::Integer: out = node.GetInteger() == 1; return true;
    case NodeKind::Unsigned: out = node.GetUnsigned() == 1; return true;
    case NodeKind::Float: out = node.GetFloat() == 1.0; return true;
    // The match is exact: the text "1.0" reads false, while the number 1.0 reads true.
    case NodeKind::String: out = node.GetString() == "1"; return true;
    default: context.ReportWrongType("flag 1 or 0", node); return false;
    }
}

} // namespace engine::json
