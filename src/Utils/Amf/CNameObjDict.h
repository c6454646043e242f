#pragma once
// An AMF object: text keys to values in the order they were read, with the
// class name it was written under (empty for AMF0 objects and anonymous AMF3
// objects). A repeated key replaces the value and keeps its place.

#include "Utils/Amf/AmfValue.h"

#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <string>

class CNameObjDict : public engine::json::OrderedMap<std::string, AmfValue> {
public:
    std::string className;

    // The value's text (AmfValue::ToText). Throws std::out_of_range for a
    // missing key and std::invalid_argument for a value with no text.
    std::string Str(const std::string& key) const;
    // An unsigned value (an AMF3 integer) as a signed 29-bit number, so that
    // values from 2^28 up come out negative; any other value converted as
    // AmfValue::ToInt32 does. Throws std::out_of_range for a missing key.
    std::int32_t Int(const std::string& key) const;
    // The value when it is an object, respectively a mixed array; else none.
    std::shared_ptr<CNameObjDict> Obj(const std::string& key) const;
    std::shared_ptr<CMixArray> Ary(const std::string& key) const;
    // "CNameObjDict[n]" with the number of entries.
    std::string ToString() const;
};
