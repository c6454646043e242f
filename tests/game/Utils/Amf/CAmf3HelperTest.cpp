#include "Utils/Amf/CAmf3Helper.h"

#include "Utils/Amf/AmfFormatError.h"
#include "Utils/Amf/CMixArray.h"
#include "Utils/Amf/CNameObjDict.h"
#include "game/Utils/Amf/AmfTestBytes.h"
#include "game/Utils/Amf/Malformed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Object = std::shared_ptr<CNameObjDict>;
using Mixed = std::shared_ptr<CMixArray>;

// An array of two objects of the class "Pt" with one sealed member "x", the
// second naming its traits by reference, then references to both objects.
const AmfBytes TypedObjects = Hex("09 09 01  0A 13 05 'Pt' 03 'x' 04 05  0A 01 04 07  0A 00  0A 02");

TEST(CAmf3HelperTest, IntegersTakeOneToFourBytes)
{
    const std::vector<std::pair<std::string, std::uint32_t>> cases{
        {"00", 0},
        {"7F", 127},
        {"81 00", 128},
        {"FF 7F", 16383},
        {"81 80 00", 16384},
        {"FF FF 7F", 2097151},
        {"80 C0 80 00", 2097152},
        {"FF FF FF FE", CAmf3Helper::MaxU29 - 1},
        {"FF FF FF FF", CAmf3Helper::MaxU29},
    };
    for (const auto& [hex, number] : cases) {
        auto bytes = Concat({Hex("04"), Hex(hex)});
        EXPECT_EQ(As<std::uint32_t>(CAmf3Helper::GetObject(bytes)), number) << hex;
        if (number < CAmf3Helper::MaxU29) {
            EXPECT_EQ(CAmf3Helper::GetBytes(number), bytes) << hex;
        }
    }
}

TEST(CAmf3HelperTest, ScalarsAreWrittenByKind)
{
    const std::vector<std::pair<AmfValue, std::string>> cases{
        {AmfValue{}, "01"},
        {false, "02"},
        {true, "03"},
        {std::uint8_t{200}, "04 81 48"},
        {std::int32_t{-1}, "05 BF F0 00 00 00 00 00 00"},
        {CAmf3Helper::MaxU29, "05 41 BF FF FF FF 00 00 00"},
        {0.1f, "05 3F B9 99 99 99 99 99 9A"},
        {0.1, "05 3F B9 99 99 99 99 99 9A"},
        {std::string("ab"), "06 05 'ab'"},
        {Object{}, "01"},
        {Mixed{}, "01"},
    };
    for (const auto& [value, hex] : cases) {
        EXPECT_EQ(CAmf3Helper::GetBytes(value), Hex(hex)) << hex;
    }
}

TEST(CAmf3HelperTest, ReadsAnonymousObjectsAndMixedArrays)
{
    auto login = As<Object>(CAmf3Helper::GetObject(Hex("0A 0B 01 07 'uid' 06 0B '12345' 11 'auth_key' 06 07 'k3y' 01")));
    EXPECT_EQ(login->className, "");
    EXPECT_EQ(login->Str("uid"), "12345");
    EXPECT_EQ(login->Str("auth_key"), "k3y");
    EXPECT_EQ(login->ToString(), "CNameObjDict[2]");

    auto mixed = As<Mixed>(CAmf3Helper::GetObject(Hex("09 05 03 'k' 04 01 01 06 03 'a' 04 02")));
    EXPECT_EQ(mixed->ToString(), "CMixArray[2+1]");
    EXPECT_EQ(As<std::string>((*mixed)[0]), "a");
    EXPECT_EQ(mixed->Int(1), 2);
    EXPECT_EQ(As<std::uint32_t>((*mixed)["k"]), 1u);
}

TEST(CAmf3HelperTest, TextsAreRememberedInOrderExceptTheEmptyOne)
{
    auto texts = As<Mixed>(CAmf3Helper::GetObject(Hex("09 0B 01  06 01  06 05 'ab'  06 07 'cde'  06 00  06 02")));
    std::vector<std::string> read;
    for (const auto& text : texts->Fixed) {
        read.push_back(As<std::string>(text));
    }
    EXPECT_EQ(read, (std::vector<std::string>{"", "ab", "cde", "ab", "cde"}));
}

TEST(CAmf3HelperTest, TraitsAndObjectsAreFollowedByReference)
{
    auto objects = As<Mixed>(CAmf3Helper::GetObject(TypedObjects));
    ASSERT_EQ(objects->FixedLength(), 4u);
    auto first = objects->Obj(0);
    auto second = objects->Obj(1);
    EXPECT_EQ(first->className, "Pt");
    EXPECT_EQ(first->Int("x"), 5);
    EXPECT_EQ(second->className, "Pt");
    EXPECT_EQ(second->Int("x"), 7);
    EXPECT_EQ(second->size(), 1u);
    EXPECT_EQ(objects->Obj(2), first);
    EXPECT_EQ(objects->Obj(3), second);
}

TEST(CAmf3HelperTest, AnObjectEntersTheTableAfterItsMembers)
{
    auto values = As<Mixed>(CAmf3Helper::GetObject(
        Hex("09 07 01  0A 0B 01 0B 'inner' 0A 0B 01 03 'v' 04 01 01 01  0A 00  0A 02")));
    auto outer = values->Obj(0);
    EXPECT_EQ(values->Obj(1), outer->Obj("inner"));
    EXPECT_EQ(values->Obj(2), outer);
}

TEST(CAmf3HelperTest, UnknownMarkersGiveNoneAndConsumeNothing)
{
    auto values = As<Mixed>(CAmf3Helper::GetObject(Hex("09 09 01  0C  04 09  00  08")));
    ASSERT_EQ(values->FixedLength(), 4u);
    EXPECT_TRUE((*values)[0].IsNone());
    EXPECT_EQ(As<std::uint32_t>((*values)[1]), 9u);
    EXPECT_TRUE((*values)[2].IsNone());
    EXPECT_TRUE((*values)[3].IsNone());
}

TEST(CAmf3HelperTest, ContainersAreWrittenInlineAndReadBack)
{
    auto mixed = std::make_shared<CMixArray>();
    mixed->Fixed = {true};
    mixed->Dynamic.insert_or_assign("k", false);
    EXPECT_EQ(CAmf3Helper::GetBytes(mixed), Hex("09 03 03 'k' 02 01 03"));
    EXPECT_EQ(CAmf3Helper::GetBytes(AmfArray{std::int32_t{1}, std::string("x")}), Hex("09 05 01 04 01 06 03 'x'"));

    auto object = std::make_shared<CNameObjDict>();
    object->className = "User";
    object->insert_or_assign("name", std::string("Ann"));
    object->insert_or_assign("level", std::int32_t{12});
    object->insert_or_assign("ratio", 0.25f);
    object->insert_or_assign("big", 4294967295u);
    object->insert_or_assign("items", mixed);
    object->insert_or_assign("list", AmfArray{std::string("a"), AmfValue{}});
    object->insert_or_assign("none", AmfValue{});
    EXPECT_EQ(CAmf3Helper::GetBytes(std::make_shared<CNameObjDict>()), Hex("0A 0B 01 01"));

    auto read = As<Object>(CAmf3Helper::GetObject(CAmf3Helper::GetBytes(object)));
    EXPECT_EQ(read->className, "User");
    EXPECT_EQ(read->Str("name"), "Ann");
    EXPECT_EQ(read->Int("level"), 12);
    EXPECT_EQ(As<double>(read->at("ratio")), 0.25);
    EXPECT_EQ(As<double>(read->at("big")), 4294967295.0);
    EXPECT_EQ(read->Ary("items")->ToString(), "CMixArray[1+1]");
    EXPECT_EQ(read->Ary("list")->FixedLength(), 2u);
    EXPECT_TRUE(read->at("none").IsNone());
    std::vector<std::string> keys;
    for (const auto& [key, value] : *read) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "level", "ratio", "big", "items", "list", "none"}));
}

TEST(CAmf3HelperTest, EmptyKeysAreLeftOutSoTheEntriesAfterThemSurvive)
{
    auto object = std::make_shared<CNameObjDict>();
    object->insert_or_assign("", std::int32_t{5});
    object->insert_or_assign("b", true);
    EXPECT_EQ(CAmf3Helper::GetBytes(object), Hex("0A 0B 01 03 'b' 03 01"));

    auto mixed = std::make_shared<CMixArray>();
    mixed->Fixed = {std::int32_t{2}};
    mixed->Dynamic.insert_or_assign("", std::int32_t{1});
    auto read = As<Mixed>(CAmf3Helper::GetObject(CAmf3Helper::GetBytes(mixed)));
    EXPECT_EQ(read->ToString(), "CMixArray[1+0]");
    EXPECT_EQ(read->Int(0), 2);
}

TEST(CAmf3HelperTest, TheReferenceFlagIsTheClearLowestBit)
{
    EXPECT_TRUE(CAmf3Helper::IsRefrence(0));
    EXPECT_FALSE(CAmf3Helper::IsRefrence(1));
    EXPECT_TRUE(CAmf3Helper::IsRefrence(6));
    EXPECT_FALSE(CAmf3Helper::IsRefrence(0x0B));
}

TEST(CAmf3HelperTest, MalformedDataIsRejectedForItsFault)
{
    const std::vector<Malformed> cases{
        {"no data", {}, DataEnds},
        {"truncated double", Hex("05 3F F0"), DataEnds},
        {"truncated integer", Hex("04 FF FF"), DataEnds},
        {"text beyond the data", Hex("06 0B 'ab'"), DataEnds},
        {"text reference outside the table", Hex("06 00"), BadReference},
        {"dense count beyond the data", Hex("09 FF FF FF FF 01"), CountTooLarge},
        {"sealed count beyond the data", Hex("0A FF FF FF F3 01"), CountTooLarge},
        {"sealed values beyond the data", Hex("09 05 01  0A 23 01 03 'a' 03 'b' 04 01 04 02  0A 01 04"), CountTooLarge},
        {"object reference outside the table", Hex("0A 02"), BadReference},
        {"traits reference outside the table", Hex("0A 05"), BadReference},
        {"object without its end", Hex("0A 0B 01 03 'a' 04 01"), DataEnds},
        {"array without its dense values", Hex("09 05 01 04 01"), DataEnds},
        {"nested too deep", Concat({Repeat(Hex("09 03 01"), AmfInput::MaxDepth + 1), Hex("01")}), TooDeep},
    };
    for (const auto& test : cases) {
        ExpectRejected([&] { CAmf3Helper::GetObject(test.Bytes); }, test);
    }
}

TEST(CAmf3HelperTest, NestingUpToTheLimitIsRead)
{
    auto value = CAmf3Helper::GetObject(Concat({Repeat(Hex("09 03 01"), AmfInput::MaxDepth), Hex("04 2A")}));
    auto level = As<Mixed>(value);
    for (int depth = 1; depth < AmfInput::MaxDepth; ++depth) {
        level = level->Ary(0);
    }
    EXPECT_EQ(level->Int(0), 42);
}

TEST(CAmf3HelperTest, EveryTruncationOfAValueIsRejected)
{
    for (std::size_t length = 0; length < TypedObjects.size(); ++length) {
        AmfBytes prefix(TypedObjects.begin(), TypedObjects.begin() + static_cast<long>(length));
        EXPECT_THROW(CAmf3Helper::GetObject(prefix), AmfFormatError) << length;
    }
}

} // namespace
