#pragma once
// An AMF3 array: a dense part read by position and an associative part read by
// key, kept in the order it was read.

#include "Utils/Amf/AmfValue.h"

#include "engine/json/OrderedMap.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class CMixArray {
public:
    AmfArray Fixed;
    engine::json::OrderedMap<std::string, AmfValue> Dynamic;

    std::size_t FixedLength() const { return Fixed.size(); }

    // Throw std::out_of_range for a position past the dense part or a missing key.
    const AmfValue& operator[](std::size_t index) const { return Fixed.at(index); }
    const AmfValue& operator[](const std::string& key) const { return Dynamic.at(key); }

    // The dense value converted as AmfValue::ToInt32 (no 29-bit sign handling).
    std::int32_t Int(std::size_t index) const;
    // The dense value when it is an object, respectively a mixed array; else none.
    std::shared_ptr<CNameObjDict> Obj(std::size_t index) const;
    std::shared_ptr<CMixArray> Ary(std::size_t index) const;
    // "CMixArray[d+a]" with the dense length and the number of associative entries.
    std::string ToString() const;
};
