#pragma once
// A kind's descriptor of one positional parameter: where it stands, its editor
// label, the default that stands in for a missing entry, and its value type.

#include <optional>
#include <string>

struct ParamValue {
    enum class ValueType { String, Int, Bool, Float };

    int Index = 0;
    std::string Label;
    // None for a parameter without default.
    std::optional<std::string> Default;
    ValueType Type = ValueType::String;
};
