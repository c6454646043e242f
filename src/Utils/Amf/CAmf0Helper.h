#pragma once
// Reads and writes one value in AMF0, and switches to AMF3 for one value on the
// marker 0x11. References, dates, XML documents and typed objects are not read
// (they give none without their payload).

#include "Utils/Amf/AmfInput.h"
#include "Utils/Amf/AmfValue.h"
#include "Utils/Amf/CDataHelper.h"

#include <cstdint>
#include <span>

class CAmf0Helper {
public:
    CAmf0Helper() = delete;

    // Throws AmfFormatError as CAmf3Helper::Read does.
    static AmfValue Read(AmfInput& stream);
    // The first value of the bytes; what follows it is ignored.
    static AmfValue GetObject(std::span<const std::uint8_t> bytes);

    // A mixed array goes as an ECMA array: its dense values under their
    // positions as keys, then its associative entries. Throws std::length_error
    // for a key longer than 65535 bytes or an array of more than 2^32 - 1 values.
    static void Write(AmfBytes& stream, const AmfValue& value);
    // The marker 0x11, then the value in AMF3.
    static void Write3(AmfBytes& stream, const AmfValue& value);
    static AmfBytes GetBytes(const AmfValue& value);
};
