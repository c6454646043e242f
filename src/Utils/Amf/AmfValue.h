#pragma once
// One value of the Action Message Format as the readers give it and the writers
// take it. Reading gives none, flags, doubles, unsigned AMF3 integers, texts,
// objects, mixed arrays and plain arrays; the other numeric kinds exist so that
// callers can write them.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class CNameObjDict;
class CMixArray;
struct AmfValue;

using AmfArray = std::vector<AmfValue>;

struct AmfValue : std::variant<std::monostate, bool, std::uint8_t, std::int32_t, std::uint32_t, float, double,
                      std::string, AmfArray, std::shared_ptr<CNameObjDict>, std::shared_ptr<CMixArray>> {
    using variant::variant;

    bool IsNone() const { return std::holds_alternative<std::monostate>(*this); }

    // Texts as they are, numbers in decimal (doubles and floats in their
    // shortest exact form), flags as "true" or "false". Throws
    // std::invalid_argument for none, objects and arrays.
    std::string ToText() const;
    // Integers as they are, floats rounded half to even, flags as 1 or 0, texts
    // parsed as a decimal integer, none as 0. Throws std::out_of_range for a
    // value beyond 32 bits and std::invalid_argument for text that is not an
    // integer, objects and arrays.
    std::int32_t ToInt32() const;
    // A number as the writers send it: integers exactly, a float through its
    // shortest decimal text (0.1f goes as 0.1, not 0.100000001490116). Throws
    // std::invalid_argument for anything else.
    double ToDouble() const;
};
