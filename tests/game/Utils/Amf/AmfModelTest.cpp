#include "Utils/Amf/AmfValue.h"
#include "Utils/Amf/CMixArray.h"
#include "Utils/Amf/CNameObjDict.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

CNameObjDict OneEntry(const AmfValue& value)
{
    CNameObjDict object;
    object.insert_or_assign("v", value);
    return object;
}

TEST(CNameObjDictTest, IntGivesAmf3IntegersTheir29BitSign)
{
    const std::vector<std::pair<AmfValue, std::int32_t>> cases{
        {std::uint32_t{(1u << 29) - 1}, -1},
        {std::uint32_t{1u << 28}, -(1 << 28)},
        {std::uint32_t{(1u << 28) - 1}, (1 << 28) - 1},
        {std::uint32_t{7}, 7},
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {true, 1},
        {std::string(" -7 "), -7},
        {std::string("+42"), 42},
        {AmfValue{}, 0},
    };
    for (const auto& [value, number] : cases) {
        EXPECT_EQ(OneEntry(value).Int("v"), number) << value.index();
    }
}

TEST(CNameObjDictTest, IntRefusesWhatIsNoNumberOrTooBig)
{
    EXPECT_THROW(CNameObjDict().Int("missing"), std::out_of_range);
    EXPECT_THROW(OneEntry(1e10).Int("v"), std::out_of_range);
    EXPECT_THROW(OneEntry(std::nan("")).Int("v"), std::out_of_range);
    EXPECT_THROW(OneEntry(std::string("99999999999")).Int("v"), std::out_of_range);
    EXPECT_THROW(OneEntry(std::string("4x")).Int("v"), std::invalid_argument);
    EXPECT_THROW(OneEntry(std::string("")).Int("v"), std::invalid_argument);
    EXPECT_THROW(OneEntry(std::make_shared<CNameObjDict>()).Int("v"), std::invalid_argument);
}

TEST(CNameObjDictTest, StrGivesTextsAndNumbersButNeedsAValue)
{
    const std::vector<std::pair<AmfValue, std::string>> cases{
        {std::string("k3y"), "k3y"},
        {std::uint32_t{12345}, "12345"},
        {1.5, "1.5"},
        {0.1f, "0.1"},
        {std::int32_t{-3}, "-3"},
        {false, "false"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(OneEntry(value).Str("v"), text);
    }
    EXPECT_THROW(CNameObjDict().Str("uid"), std::out_of_range);
    EXPECT_THROW(OneEntry(AmfValue{}).Str("v"), std::invalid_argument);
    EXPECT_THROW(OneEntry(std::make_shared<CMixArray>()).Str("v"), std::invalid_argument);
}

TEST(CNameObjDictTest, ObjAndAryGiveOnlyTheirKind)
{
    auto inner = std::make_shared<CNameObjDict>();
    auto mixed = std::make_shared<CMixArray>();
    CNameObjDict object;
    object.insert_or_assign("o", inner);
    object.insert_or_assign("a", mixed);
    object.insert_or_assign("t", std::string("text"));
    EXPECT_EQ(object.Obj("o"), inner);
    EXPECT_EQ(object.Ary("a"), mixed);
    EXPECT_EQ(object.Obj("a"), nullptr);
    EXPECT_EQ(object.Ary("o"), nullptr);
    EXPECT_EQ(object.Obj("t"), nullptr);
    EXPECT_EQ(object.Obj("missing"), nullptr);
    EXPECT_EQ(object.ToString(), "CNameObjDict[3]");
}

TEST(CMixArrayTest, ReadsByPositionAndKey)
{
    auto inner = std::make_shared<CNameObjDict>();
    CMixArray array;
    array.Fixed = {std::uint32_t{(1u << 29) - 1}, inner, std::string("x")};
    array.Dynamic.insert_or_assign("k", 2.0);
    EXPECT_EQ(array.FixedLength(), 3u);
    EXPECT_EQ(array.Int(0), (1 << 29) - 1);
    EXPECT_EQ(array.Obj(1), inner);
    EXPECT_EQ(array.Obj(2), nullptr);
    EXPECT_EQ(array.Ary(1), nullptr);
    EXPECT_EQ(std::get<double>(array["k"]), 2.0);
    EXPECT_EQ(array.ToString(), "CMixArray[3+1]");
    EXPECT_THROW(array[3], std::out_of_range);
    EXPECT_THROW(array["missing"], std::out_of_range);
}

TEST(AmfValueTest, FloatsAreSentThroughTheirShortestText)
{
    EXPECT_EQ(AmfValue(0.1f).ToDouble(), 0.1);
    EXPECT_EQ(AmfValue(16777217.0).ToDouble(), 16777217.0);
    EXPECT_EQ(AmfValue(std::numeric_limits<float>::infinity()).ToDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(AmfValue(std::uint32_t{4294967295u}).ToDouble(), 4294967295.0);
    EXPECT_THROW(AmfValue(true).ToDouble(), std::invalid_argument);
}

} // namespace
