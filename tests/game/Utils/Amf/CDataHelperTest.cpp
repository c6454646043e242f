#include "Utils/Amf/CDataHelper.h"

#include "Utils/Amf/AmfFormatError.h"
#include "game/Utils/Amf/AmfTestBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(CDataHelperTest, PrimitivesAreBigEndianAndReadBack)
{
    AmfBytes bytes;
    CDataHelper::WriteDouble(bytes, 1.5);
    CDataHelper::WriteUInt16(bytes, 0x1234);
    CDataHelper::WriteUInt32(bytes, 0xDEADBEEF);
    CDataHelper::WriteShortText(bytes, "ab");
    CDataHelper::WriteLongText(bytes, "ж");
    EXPECT_EQ(bytes, Hex("3F F8 00 00 00 00 00 00  12 34  DE AD BE EF  00 02 'ab'  00 00 00 02 D0 B6"));

    AmfInput input(bytes);
    EXPECT_EQ(CDataHelper::ReadDouble(input), 1.5);
    EXPECT_EQ(CDataHelper::ReadUInt16(input), 0x1234);
    EXPECT_EQ(CDataHelper::ReadUInt32(input), 0xDEADBEEF);
    EXPECT_EQ(CDataHelper::ReadShortText(input), "ab");
    EXPECT_EQ(CDataHelper::ReadLongText(input), "ж");
    EXPECT_EQ(input.Remaining(), 0u);
}

TEST(CDataHelperTest, TextsTooLongForTheirLengthFieldAreRefused)
{
    AmfBytes bytes;
    std::string longest(CDataHelper::MaxShortTextBytes, 'x');
    CDataHelper::WriteShortText(bytes, longest);
    EXPECT_EQ(bytes.size(), 2 + longest.size());
    EXPECT_THROW(CDataHelper::WriteShortText(bytes, longest + "x"), std::length_error);
}

TEST(CDataHelperTest, IllFormedUtf8BecomesReplacementCharacters)
{
    const std::string r = "\xEF\xBF\xBD";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"plain", "plain"},
        {"\xD0\xBF\xD1\x80\xD0\xB8", "\xD0\xBF\xD1\x80\xD0\xB8"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"a\xC3", "a" + r},
        {"\xE2\x82" "A", r + "A"},
        {"\xC0\xAF", r + r},
        {"\xED\xA0\x80", r + r + r},
        {"\xF4\x90\x80\x80", r + r + r + r},
        {"\xFF" "b\x80", r + "b" + r},
    };
    for (const auto& [raw, text] : cases) {
        AmfInput input(std::span(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size()));
        EXPECT_EQ(CDataHelper::ReadUtf8(input, raw.size()), text) << raw;
    }
}

TEST(CDataHelperTest, ReadsPastTheEndAreRejected)
{
    struct Case {
        const char* Name;
        AmfBytes Bytes;
        std::function<void(AmfInput&)> Read;
    };
    const std::vector<Case> cases{
        {"double", Hex("3F F8 00 00 00 00 00"), [](AmfInput& in) { CDataHelper::ReadDouble(in); }},
        {"uint16", Hex("12"), [](AmfInput& in) { CDataHelper::ReadUInt16(in); }},
        {"uint32", Hex("00 00 01"), [](AmfInput& in) { CDataHelper::ReadUInt32(in); }},
        {"short text", Hex("00 05 'abc'"), [](AmfInput& in) { CDataHelper::ReadShortText(in); }},
        {"long text", Hex("FF FF FF FF 'abc'"), [](AmfInput& in) { CDataHelper::ReadLongText(in); }},
    };
    for (const auto& test : cases) {
        AmfInput input(test.Bytes);
        EXPECT_THROW(test.Read(input), AmfFormatError) << test.Name;
    }
}

} // namespace
