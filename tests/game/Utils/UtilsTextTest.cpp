/*
 * Checks the text helpers of Utils against literal results: formatting floats, splitting at a
 * separator and cutting camel-case names into words. Each test feeds a table of inputs to the
 * helper and streams the input into the failure message, so that a failing row can be told from
 * the others.
 */
#include "Utils/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(UtilsTextTest, NumbersRoundHalfToEvenAndUseAPoint)
{
    struct Case {
        float Number;
        int Digits;
        const char* Expected;
    };
    // 0.125 and 0.375 are exact in binary and so true ties: they go to the even digits, 0.12 and
    // 0.38. Digits is an upper limit, as trailing zeros are dropped and 1.0 with two digits gives
    // "1".
    const Case cases[] = {
        {1.5f, 0, "2"},
        {2.5f, 0, "2"},
        {-2.5f, 0, "-2"},
        {0.125f, 2, "0.12"},
        {0.375f, 2, "0.38"},
        {3.14159f, 2, "3.14"},
        {1.0f, 2, "1"},
        {0.1f, 2, "0.1"},
        {1234567.0f, 1, "1234567"},
        {12345.678f, 0, "12346"},
        {0.1f, 10, "0.1000000015"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::ToString(c.Number, c.Digits), c.Expected) << c.Number << " " << c.Digits;
    }
    EXPECT_EQ(Utils::ToString(std::numeric_limits<float>::quiet_NaN(), 2), "NaN");
    EXPECT_EQ(Utils::ToString(-std::numeric_limits<float>::infinity(), 2), "-Infinity");
    EXPECT_THROW(Utils::ToString(1.0f, -1), std::out_of_range);
    EXPECT_THROW(Utils::ToString(1.0f, 16), std::out_of_range);
}

TEST(UtilsTextTest, SplitKeepsEveryPartEmptyOnesIncluded)
{
    struct Case {
        const char* Text;
        std::vector<std::string_view> Parts;
    };
    // The number of parts is one more than the number of separators: "a::b:" has three colons and
    // gives four parts, and an empty text gives one empty part instead of an empty list.
    const Case cases[] = {
        {"notify:12:3", {"notify", "12", "3"}},
        {"move", {"move"}},
        {"a::b:", {"a", "", "b", ""}},
        {"", {""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::Split(c.Text, ':'), c.Parts) << c.Text;
    }
}

TEST(UtilsTextTest, CamelCaseWords)
{
    struct Case {
        const char* Text;
        std::vector<std::string> Words;
        const char* Joined;
    };
    // A capital starts a word only after a lowercase letter or a digit, so a run of capitals stays
    // with what follows it, as in "XMLFile".
    const Case cases[] = {
        {"HelloWorld", {"Hello", "World"}, "Hello_World"},
        {"myXMLFile", {"my", "XMLFile"}, "my_XMLFile"},
        {"aB", {"a", "B"}, "a_B"},
        {"ABC", {"ABC"}, "ABC"},
        {"lower", {"lower"}, "lower"},
        {"Level2Up", {"Level2", "Up"}, "Level2_Up"},
        {"", {""}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::SplitCamelCase(c.Text), c.Words) << c.Text;
        EXPECT_EQ(Utils::SplitAndJoinCamelCase(c.Text, '_'), c.Joined) << c.Text;
    }
    EXPECT_EQ(Utils::SplitAndJoinCamelCase("HelloBigWorld"), "Hello Big World");
}

} // namespace
