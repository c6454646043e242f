/*
 * Checks how BoolConverter maps JSON values to flags and back, through the engine's record codec.
 * Envelope carries one plain and one optional flag, both read and written with the converter.
 */
#include "Utils/BoolConverter.h"

#include "engine/json/Mapper.h"
#include "engine/json/RecordCodec.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Envelope {
    bool Tester = false;
    std::optional<bool> Gdpr;
};

} // namespace

// Specialises an engine template, so it must stand outside the unnamed namespace that holds
// Envelope.
template <>
struct engine::json::Mapping<Envelope> {
    static constexpr auto Fields = std::make_tuple(engine::json::Field("tester", &Envelope::Tester).With(BoolConverter{}),
        engine::json::Field("gdpr", &Envelope::Gdpr).With(BoolConverter{}));
};

namespace {

// Reads over a record whose flag is already true, so that a false result shows
// the converter set the flag rather than leaving it alone.
Envelope ReadOverTrue(const std::string& text, engine::json::Problems& problems)
{
    Envelope envelope{true, true};
    auto document = engine::json::Parse(text, &problems);
    // Parsing and reading report into the same list, so an empty list means that both went well.
    engine::json::ReadContext context(&problems);
    engine::json::Codec<Envelope>::Read(engine::json::Node(*document), envelope, context);
    return envelope;
}

TEST(BoolConverterTest, ReadsTrueOnlyForOneAsNumberOrText)
{
    struct Case {
        std::string Json;
        bool Expected;
    };
    // Numbers compare by value, so 1.0 counts as 1, while text must match exactly: "1" with a
    // trailing space is false. Even the JSON literal true reads as false, and none of these is
    // reported as a problem.
    const std::vector<Case> cases{
        {"1", true}, {"\"1\"", true}, {"1.0", true}, {"0", false}, {"\"0\"", false}, {"true", false},
        {"\"yes\"", false}, {"2", false}, {"-1", false}, {"\"1 \"", false}, {"1.5", false}, {"null", false},
    };
    for (const auto& c : cases) {
        engine::json::Problems problems;
        Envelope envelope = ReadOverTrue("{\"tester\":" + c.Json + "}", problems);
        EXPECT_EQ(envelope.Tester, c.Expected) << c.Json;
        EXPECT_TRUE(problems.empty()) << c.Json;
    }
}

TEST(BoolConverterTest, WritesOneAndZero)
{
    // An empty optional is left out of the text, while one holding false is written as 0.
    EXPECT_EQ(engine::json::ToText(Envelope{false, std::nullopt}), "{\"tester\":0}");
    EXPECT_EQ(engine::json::ToText(Envelope{true, false}), "{\"tester\":1,\"gdpr\":0}");
}

TEST(BoolConverterTest, AListOrObjectReadsFalseAndIsReported)
{
    engine::json::Problems problems;
    Envelope envelope = ReadOverTrue(R"({"tester":[1],"gdpr":{"a":1}})", problems);
    EXPECT_FALSE(envelope.Tester);
    // An optional without a value would not equal false, so this also proves that the flag was
    // set.
    EXPECT_EQ(envelope.Gdpr, false);
    EXPECT_EQ(problems.size(), 2u);
}

} // namespace
