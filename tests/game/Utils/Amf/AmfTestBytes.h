#pragma once
// Byte strings for the AMF tests, written as hexadecimal pairs ("0A 0B 01")
// with quoted ASCII runs ("06 07 'uid'") in between.

#include "Utils/Amf/AmfValue.h"
#include "Utils/Amf/CDataHelper.h"

#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

// The value held, of the type a test expects.
template <typename T>
const T& As(const AmfValue& value)
{
    return std::get<T>(value);
}

inline AmfBytes Hex(std::string_view text)
{
    AmfBytes bytes;
    for (std::size_t at = 0; at < text.size();) {
        if (std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
        } else if (text[at] == '\'') {
            auto end = text.find('\'', at + 1);
            if (end == std::string_view::npos) {
                throw std::invalid_argument("unclosed quote");
            }
            bytes.insert(bytes.end(), text.begin() + static_cast<long>(at) + 1, text.begin() + static_cast<long>(end));
            at = end + 1;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(text.substr(at, 2)), nullptr, 16)));
            at += 2;
        }
    }
    return bytes;
}

inline AmfBytes Repeat(const AmfBytes& part, int times)
{
    AmfBytes bytes;
    for (int i = 0; i < times; ++i) {
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    return bytes;
}

inline AmfBytes Concat(std::initializer_list<AmfBytes> parts)
{
    AmfBytes bytes;
    for (const auto& part : parts) {
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    return bytes;
}
