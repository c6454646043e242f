/*
 * Checks the path from JSON text to a document or record. Parse and FromText return an empty
 * optional on failure and append the reason to the caller's Problems list, so a list reused across
 * calls keeps growing. Syntax errors carry a line and column, while the depth limit has its own
 * message. The last tests go on through the mapper with the Farm record.
 */
#include "engine/json/TestRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::json::MaxDepth;
using engine::json::Parse;
using engine::json::Problems;

// Nested(2, "1") gives "[[1]]". The depth must not be negative, since the cast to size_t would
// turn it into a huge length.
std::string Nested(int depth, const std::string& inner = "")
{
    return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(ParserTest, MalformedTextIsReportedWithItsPosition)
{
    struct Case {
        const char* Text;
        const char* Message;
    };
    for (auto [text, message] : {
             Case{"{\n  \"a\": }", "parse error at line 2, column 8: syntax error while parsing value - unexpected '}'; "
                                   "expected '[', '{', or a literal"},
             Case{"", "parse error at line 1, column 1: syntax error while parsing value - unexpected end of input; "
                      "expected '[', '{', or a literal"},
             Case{"[1] x", "parse error at line 1, column 5: syntax error while parsing value - invalid literal; last "
                           "read: '1] x'; expected end of input"},
             Case{"[1e999]", "number overflow parsing '1e999'"},
             Case{"\"\xff\"", "parse error at line 1, column 2: syntax error while parsing value - invalid string: ill-formed "
                              "UTF-8 byte; last read: '\"\xff'"},
         }) {
        Problems problems;
        EXPECT_FALSE(Parse(text, &problems).has_value()) << text;
        ASSERT_EQ(problems.size(), 1u) << text;
        EXPECT_EQ(problems[0].Path, "");
        EXPECT_EQ(problems[0].Message, message);
    }
}

TEST(ParserTest, NestingIsCappedBeforeParsing)
{
    Problems problems;
    EXPECT_TRUE(Parse(Nested(MaxDepth), &problems).has_value());
    // The object is a level too, so 1 + 511 arrays lands exactly on the limit of 512.
    EXPECT_TRUE(Parse("{\"a\":" + Nested(MaxDepth - 1) + "}", &problems).has_value());
    EXPECT_TRUE(problems.empty());

    EXPECT_FALSE(Parse("\n " + Nested(MaxDepth + 1), &problems).has_value());
    // These braces are also bad syntax, yet the depth message is the one reported, which shows
    // that depth is checked first.
    EXPECT_FALSE(Parse(std::string(1'000'000, '{'), &problems).has_value());
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].Message, "nested deeper than 512 levels at line 2, column 514");
    EXPECT_EQ(problems[1].Message, "nested deeper than 512 levels at line 1, column 513");
}

TEST(ParserTest, BracketsInsideTextDoNotCountAsNesting)
{
    Problems problems;
    // 2000 brackets would break the limit if counted. The second string opens with an escaped
    // quote, so a scan that took it for the string's end would count what follows.
    auto brackets = std::string(2000, '[');
    auto document = Parse("[\"" + brackets + "\", \"\\\"" + brackets + "\"]", &problems);
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ((*document)[0], brackets);
    EXPECT_TRUE(problems.empty());
}

TEST(ParserTest, DeepestAllowedRawValueIsReadAndWrittenThroughARecord)
{
    // The enclosing object uses one level, leaving MaxDepth - 1 for the raw value.
    auto extra = Nested(MaxDepth - 1, "1");
    Problems problems;
    auto farm = engine::json::FromText<maptest::Farm>("{\"extra\":" + extra + "}", &problems);
    ASSERT_TRUE(farm.has_value());
    EXPECT_EQ(farm->Extra.dump(), extra);
    EXPECT_NE(engine::json::ToText(*farm).find(extra), std::string::npos);
}

TEST(ParserTest, FromTextGivesNoneForMalformedText)
{
    Problems problems;
    EXPECT_FALSE(engine::json::FromText<std::vector<int>>("[1,2", &problems).has_value());
    EXPECT_EQ(problems.size(), 1u);
}

} // namespace
