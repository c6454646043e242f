#pragma once
// Reads and writes one value in AMF3. Reading follows strings, objects and
// object traits by reference within one top-level value; writing sends every
// text and object inline. Arrays are not entered in the object table, and
// dates, XML and byte arrays are not read (they give none).

#include "Utils/Amf/AmfInput.h"
#include "Utils/Amf/AmfValue.h"
#include "Utils/Amf/CDataHelper.h"

#include <cstdint>
#include <span>

class CAmf3Helper {
public:
    CAmf3Helper() = delete;

    // The largest number the variable-length integer carries.
    static constexpr std::uint32_t MaxU29 = (1u << 29) - 1;

    // One value with a fresh reference table. Throws AmfFormatError for data
    // that ends early, a count or length beyond the bytes left, a reference
    // outside its table, or values nested deeper than AmfInput::MaxDepth.
    static AmfValue Read(AmfInput& stream);
    // The first value of the bytes; what follows it is ignored.
    static AmfValue GetObject(std::span<const std::uint8_t> bytes);

    // Entries with an empty key are left out: the empty key ends an object's
    // or array's entries, so it cannot be sent as one. Throws std::length_error
    // for a text or array too long for a 29-bit header.
    static void Write(AmfBytes& stream, const AmfValue& value);
    static AmfBytes GetBytes(const AmfValue& value);

    // A header with its lowest bit clear refers to an earlier value.
    static bool IsRefrence(std::uint32_t header) { return (header & 1) == 0; }
};
