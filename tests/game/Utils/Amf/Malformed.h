#pragma once
// A table row for damaged AMF data and the fault its rejection must name.

#include "Utils/Amf/AmfFormatError.h"
#include "Utils/Amf/CDataHelper.h"

#include <gtest/gtest.h>

#include <string>

struct Malformed {
    const char* Name;
    AmfBytes Bytes;
    const char* Fault;
};

inline constexpr const char* DataEnds = "data ends";
inline constexpr const char* CountTooLarge = "is larger than the";
inline constexpr const char* BadReference = "outside a table";
inline constexpr const char* TooDeep = "nest deeper";

template <typename Read>
void ExpectRejected(Read read, const Malformed& test)
{
    try {
        read();
        ADD_FAILURE() << test.Name << " was read";
    } catch (const AmfFormatError& error) {
        EXPECT_NE(std::string(error.what()).find(test.Fault), std::string::npos) << test.Name << ": " << error.what();
    }
}
