#include "Utils/Amf/CAmf0Helper.h"

#include "Utils/Amf/AmfFormatError.h"
#include "Utils/Amf/CMixArray.h"
#include "Utils/Amf/CNameObjDict.h"
#include "game/Utils/Amf/AmfTestBytes.h"
#include "game/Utils/Amf/Malformed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Object = std::shared_ptr<CNameObjDict>;

// An object holding a number, a strict array and an AMF3 object.
const AmfBytes Nested = Hex(
    "03 00 01 'n' 00 3F F8 00 00 00 00 00 00"
    "   00 01 'l' 0A 00 00 00 02 01 01 02 00 01 'x'"
    "   00 01 'o' 11 0A 0B 01 07 'uid' 06 03 '1' 01"
    "   00 00 09");

TEST(CAmf0HelperTest, ReadsScalarsByMarker)
{
    EXPECT_EQ(As<double>(CAmf0Helper::GetObject(Hex("00 3F F8 00 00 00 00 00 00"))), 1.5);
    EXPECT_EQ(As<bool>(CAmf0Helper::GetObject(Hex("01 02"))), true);
    EXPECT_EQ(As<bool>(CAmf0Helper::GetObject(Hex("01 00"))), false);
    EXPECT_EQ(As<std::string>(CAmf0Helper::GetObject(Hex("02 00 02 'ab'"))), "ab");
    EXPECT_EQ(As<std::string>(CAmf0Helper::GetObject(Hex("0C 00 00 00 02 'cd'"))), "cd");
    for (const char* none : {"05", "06", "09", "0B"}) {
        EXPECT_TRUE(CAmf0Helper::GetObject(Hex(none)).IsNone()) << none;
    }
}

TEST(CAmf0HelperTest, ReadsObjectsArraysAndAmf3Values)
{
    auto object = As<Object>(CAmf0Helper::GetObject(Nested));
    EXPECT_EQ(object->className, "");
    EXPECT_EQ(As<double>(object->at("n")), 1.5);
    const auto& list = As<AmfArray>(object->at("l"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(As<bool>(list[0]), true);
    EXPECT_EQ(As<std::string>(list[1]), "x");
    EXPECT_EQ(object->Obj("o")->Str("uid"), "1");
}

TEST(CAmf0HelperTest, ARepeatedKeyKeepsTheLastValueInTheFirstPlace)
{
    auto object = As<Object>(CAmf0Helper::GetObject(
        Hex("03 00 01 'a' 00 3F F0 00 00 00 00 00 00  00 01 'b' 01 01  00 01 'a' 02 00 01 'z'  00 00 09")));
    EXPECT_EQ(object->Str("a"), "z");
    EXPECT_EQ(object->begin()->first, "a");
    EXPECT_EQ(object->size(), 2u);
}

TEST(CAmf0HelperTest, AnEcmaArrayIgnoresItsCount)
{
    auto object = As<Object>(CAmf0Helper::GetObject(Hex("08 00 00 00 00  00 01 'k' 02 00 01 'v'  00 01 'n' 05  00 00 09")));
    EXPECT_EQ(object->Str("k"), "v");
    EXPECT_TRUE(object->at("n").IsNone());
}

TEST(CAmf0HelperTest, UnreadMarkersLeaveTheirPayload)
{
    auto value = CAmf0Helper::GetObject(Hex("0A 00 00 00 02  0B  02 00 01 'x'"));
    const auto& list = As<AmfArray>(value);
    EXPECT_TRUE(list[0].IsNone());
    EXPECT_EQ(As<std::string>(list[1]), "x");
}

TEST(CAmf0HelperTest, EachSwitchToAmf3HasItsOwnReferenceTable)
{
    auto within = CAmf0Helper::GetObject(Hex("0A 00 00 00 01  11 09 05 01 06 05 'ab' 06 00"));
    auto texts = std::get<std::shared_ptr<CMixArray>>(As<AmfArray>(within)[0]);
    EXPECT_EQ(As<std::string>((*texts)[1]), "ab");

    EXPECT_THROW(CAmf0Helper::GetObject(Hex("0A 00 00 00 02  11 06 05 'ab'  11 06 00")), AmfFormatError);
}

TEST(CAmf0HelperTest, WritesValuesByKind)
{
    auto object = std::make_shared<CNameObjDict>();
    object->className = "Ignored";
    object->insert_or_assign("a", AmfValue{});
    auto mixed = std::make_shared<CMixArray>();
    mixed->Fixed = {true};
    mixed->Dynamic.insert_or_assign("k", false);
    const std::vector<std::pair<AmfValue, std::string>> cases{
        {AmfValue{}, "05"},
        {true, "01 01"},
        {false, "01 00"},
        {std::int32_t{3}, "00 40 08 00 00 00 00 00 00"},
        {std::uint8_t{1}, "00 3F F0 00 00 00 00 00 00"},
        {0.1f, "00 3F B9 99 99 99 99 99 9A"},
        {std::string("ab"), "02 00 02 'ab'"},
        {AmfArray{true}, "0A 00 00 00 01 01 01"},
        {object, "03 00 01 'a' 05 00 00 09"},
        {mixed, "08 00 00 00 02 00 01 '0' 01 01 00 01 'k' 01 00 00 00 09"},
        {Object{}, "05"},
    };
    for (const auto& [value, hex] : cases) {
        EXPECT_EQ(CAmf0Helper::GetBytes(value), Hex(hex)) << hex;
    }
    AmfBytes switched;
    CAmf0Helper::Write3(switched, true);
    EXPECT_EQ(switched, Hex("11 03"));
}

TEST(CAmf0HelperTest, TextsBeyondAShortLengthGoAsLongTexts)
{
    std::string shortest(CDataHelper::MaxShortTextBytes, 's');
    EXPECT_EQ(CAmf0Helper::GetBytes(shortest).size(), 3 + shortest.size());
    std::string longer = shortest + "l";
    auto bytes = CAmf0Helper::GetBytes(longer);
    EXPECT_EQ(AmfBytes(bytes.begin(), bytes.begin() + 5), Hex("0C 00 01 00 00"));
    EXPECT_EQ(As<std::string>(CAmf0Helper::GetObject(bytes)), longer);

    auto object = std::make_shared<CNameObjDict>();
    object->insert_or_assign(longer, true);
    EXPECT_THROW(CAmf0Helper::GetBytes(object), std::length_error);
}

TEST(CAmf0HelperTest, AMixedArrayReadsBackAsAnObject)
{
    auto mixed = std::make_shared<CMixArray>();
    mixed->Fixed = {std::string("first")};
    mixed->Dynamic.insert_or_assign("k", std::int32_t{4});
    auto read = As<Object>(CAmf0Helper::GetObject(CAmf0Helper::GetBytes(mixed)));
    EXPECT_EQ(read->Str("0"), "first");
    EXPECT_EQ(read->Int("k"), 4);
}

TEST(CAmf0HelperTest, MalformedDataIsRejectedForItsFault)
{
    const std::vector<Malformed> cases{
        {"no data", {}, DataEnds},
        {"truncated number", Hex("00 3F"), DataEnds},
        {"truncated boolean", Hex("01"), DataEnds},
        {"text beyond the data", Hex("02 00 05 'ab'"), DataEnds},
        {"long text beyond the data", Hex("0C 7F FF FF FF 'ab'"), DataEnds},
        {"key without a value", Hex("03 00 01 'a'"), DataEnds},
        {"object without its end", Hex("03 00 01 'a' 05"), DataEnds},
        {"strict array count beyond the data", Hex("0A FF FF FF FF 05"), CountTooLarge},
        {"ECMA array without its count", Hex("08 00 00"), DataEnds},
        {"bad AMF3 after the switch", Hex("11 06 00"), BadReference},
        {"nested too deep", Repeat(Hex("03 00 01 'a'"), AmfInput::MaxDepth + 1), TooDeep},
        {"nested too deep through AMF3", Concat({Repeat(Hex("0A 00 00 00 01"), 100), Hex("11"), Repeat(Hex("09 03 01"), 29)}),
            TooDeep},
    };
    for (const auto& test : cases) {
        ExpectRejected([&] { CAmf0Helper::GetObject(test.Bytes); }, test);
    }
}

TEST(CAmf0HelperTest, EveryTruncationOfAValueIsRejected)
{
    for (std::size_t length = 0; length < Nested.size(); ++length) {
        AmfBytes prefix(Nested.begin(), Nested.begin() + static_cast<long>(length));
        EXPECT_THROW(CAmf0Helper::GetObject(prefix), AmfFormatError) << length;
    }
}

} // namespace
