// The fast reader must read every text exactly as the reference parser does:
// the same kinds, values, order, texts in problems, and the same refusals.

#include "engine/json/Document.h"
#include "engine/json/Subtree.h"
#include "engine/json/TestRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::json::Document;
using engine::json::MaxDepth;
using engine::json::Node;
using engine::json::NodeKind;
using engine::json::Problems;
using engine::json::Value;

// Walks both views side by side; the first difference fails with its path.
void ExpectSameView(const Node& fast, const Node& reference, const std::string& path)
{
    // Stops here on a difference, because the getters below are chosen by the reference's kind and
    // would be asked for the wrong one on the fast node.
    ASSERT_EQ(fast.Kind(), reference.Kind()) << path;
    EXPECT_EQ(fast.Excerpt(), reference.Excerpt()) << path;
    EXPECT_EQ(fast.Size(), reference.Size()) << path;
    switch (reference.Kind()) {
    case NodeKind::Boolean: EXPECT_EQ(fast.GetBool(), reference.GetBool()) << path; break;
    case NodeKind::Integer: EXPECT_EQ(fast.GetInteger(), reference.GetInteger()) << path; break;
    case NodeKind::Unsigned: EXPECT_EQ(fast.GetUnsigned(), reference.GetUnsigned()) << path; break;
    case NodeKind::Float: EXPECT_EQ(fast.GetFloat(), reference.GetFloat()) << path; break;
    case NodeKind::String: EXPECT_EQ(fast.GetString(), reference.GetString()) << path; break;
    case NodeKind::Array: {
        std::vector<Node> elements;
        // The reference elements are collected first so that each fast element can be matched by
        // the index it reports. The size check above already catches elements that are missing.
        reference.ForEachElement([&](std::size_t, const Node& element) { elements.push_back(element); });
        fast.ForEachElement([&](std::size_t index, const Node& element) {
            ASSERT_LT(index, elements.size()) << path;
            ExpectSameView(element, elements[index], path + "[" + std::to_string(index) + "]");
        });
        break;
    }
    case NodeKind::Object: {
        std::vector<std::string> keys;
        reference.ForEachMember([&](std::string_view key, const Node&) { keys.emplace_back(key); });
        std::vector<std::string> fastKeys;
        fast.ForEachMember([&](std::string_view key, const Node&) { fastKeys.emplace_back(key); });
        // Compared as lists, so the order of the keys counts and not just the set of them.
        EXPECT_EQ(fastKeys, keys) << path;
        for (const auto& key : keys) {
            auto member = fast.Find(key);
            ASSERT_TRUE(member.has_value()) << path << "." << key;
            ExpectSameView(*member, *reference.Find(key), path + "." + key);
        }
        // A missing key must give an empty result. None of the texts passed in uses this name.
        EXPECT_FALSE(fast.Find("absent").has_value()) << path;
        break;
    }
    case NodeKind::Null: break;
    }
    EXPECT_EQ(fast.ToValue(), reference.ToValue()) << path;
}

TEST(DocumentTest, ReadsEveryKindAsTheReferenceParser)
{
    using namespace std::string_literals;
    // The whole numbers sit on the edges of the integer kinds: 18446744073709551615 is the largest
    // unsigned 64-bit value, 9223372036854775808 is one more than the largest signed one, and its
    // negative is the smallest signed one. The 30-digit numbers fit neither. The last text needs
    // the s suffix to keep its zero byte, after which both parsers must ignore the rest.
    for (const std::string& text : std::vector<std::string>{
             R"({"b":1,"a":-2,"10":1.5,"2":"x","e":[true,false,null,[],{}],"f":{"g":{"h":[0]}}})",
             "18446744073709551615",
             "9223372036854775808",
             "-9223372036854775808",
             "123456789012345678901234567890",
             "-123456789012345678901234567890",
             "[1.0, 1e308, -0.5, 2.5e-300, 100]",
             R"("a text longer than the forty characters an excerpt shows, with \u00e9 and \n")",
             R"(["\ud83d\ude00", ""])",
             "  null  ",
             "0",
             "[1]\0trailing"s,
         }) {
        Document document;
        Problems problems;
        ASSERT_TRUE(document.Parse(text, &problems)) << text;
        auto reference = engine::json::Parse(text);
        ASSERT_TRUE(reference.has_value()) << text;
        ExpectSameView(document.Root(), Node(*reference), text);
        EXPECT_TRUE(problems.empty()) << text;
    }
}

TEST(DocumentTest, RefusesTheTextsTheReferenceParserRefusesWithTheSameProblems)
{
    using namespace std::string_literals;
    // Builds arrays inside one another, so nested(2) gives "[[]]".
    auto nested = [](int depth) {
        auto count = static_cast<std::size_t>(depth);
        return std::string(count, '[') + std::string(count, ']');
    };
    // Besides broken syntax, the list holds a number too large for a double, a byte that is not
    // UTF-8, half of a surrogate pair, a raw control character, a zero byte inside an array and
    // nesting one level too deep.
    for (const std::string& text : std::vector<std::string>{
             "", "{\n  \"a\": }", "[1] x", "[1e999]", "\"\xff\"", "[\"\\ud800\"]", "01", "[1,]", "{\"a\" 1}",
             "\x01", "[1\0]"s, nested(MaxDepth + 1)}) {
        Document document;
        Problems fast;
        Problems reference;
        EXPECT_FALSE(document.Parse(text, &fast)) << text;
        EXPECT_FALSE(engine::json::Parse(text, &reference).has_value()) << text;
        // A refusal reports exactly one problem, and the check must stop the test here because
        // fast[0] is read next.
        ASSERT_EQ(fast.size(), 1u) << text;
        EXPECT_EQ(fast[0].Message, reference.at(0).Message) << text;
        // After a refusal the root reads as null, not as the part read before the mistake.
        EXPECT_TRUE(document.Root().IsNull()) << text;
    }
    Document document;
    // Depth MaxDepth itself is still accepted, so the limit lies exactly between this text and the
    // one refused above.
    EXPECT_TRUE(document.Parse(nested(MaxDepth)));
}

// nlohmann keeps a key written twice at its first place with its last value.
TEST(DocumentTest, AKeyWrittenTwiceReadsItsLaterValue)
{
    const char* text = R"({"id":1,"name":"first","id":7,"lvl":3})";
    Document document;
    ASSERT_TRUE(document.Parse(text));
    EXPECT_EQ(document.Root().Find("id")->GetUnsigned(), 7u);
    EXPECT_EQ(document.Root().ToValue(), Value::parse(text));
    // The value 7 stands where "id" was first written, ahead of "name", and not where its second
    // copy was.
    EXPECT_EQ(document.Root().ToValue().dump(), R"({"id":7,"name":"first","lvl":3})");

    Problems problems;
    // Mapping to a record must follow the same rule: Id becomes 7, and the repeated key is not
    // reported as a problem.
    auto farm = engine::json::FromText<maptest::Farm>(text, &problems);
    ASSERT_TRUE(farm.has_value());
    EXPECT_EQ(farm->Id, 7);
    EXPECT_EQ(farm->Name, "first");
    EXPECT_EQ(farm->Level, 3);
    EXPECT_TRUE(problems.empty());
}

TEST(DocumentTest, ParsingAgainReplacesTheDocument)
{
    Document document;
    // The spaces make the text over 100,000 bytes long while it holds a single element. Going from
    // large to small and back would show leftovers of an earlier text or buffers that fail to grow
    // again.
    std::string large = "[" + std::string(100'000, ' ') + "\"large\"]";
    ASSERT_TRUE(document.Parse(large));
    ASSERT_TRUE(document.Parse(R"({"small":true})"));
    EXPECT_TRUE(document.Root().Find("small")->GetBool());
    ASSERT_TRUE(document.Parse("123456789012345678901234567890"));
    // A whole number of 30 digits is beyond 64 bits and is read as a Float.
    EXPECT_EQ(document.Root().Kind(), NodeKind::Float);
    ASSERT_TRUE(document.Parse(large));
    document.Root().ForEachElement([](std::size_t, const Node& element) { EXPECT_EQ(element.GetString(), "large"); });
    // A failed parse must also drop the document that was read before it, and a null problems
    // pointer is allowed.
    EXPECT_FALSE(document.Parse("[", nullptr));
    EXPECT_TRUE(document.Root().IsNull());
}

// A document let go lends its buffers to the next one: that one must read
// only its own text, and a document still held must keep its own.
TEST(DocumentTest, ADocumentLetGoLendsItsBuffersToTheNextWithoutSharingThem)
{
    // Held by pointer so that it can be destroyed in the middle of the test. held is parsed while
    // first still owns its buffers, and next only after they are let go, so next is the one that
    // can receive them.
    auto first = std::make_unique<Document>();
    ASSERT_TRUE(first->Parse(R"({"first": [1, 2, 3], "text": ")" + std::string(5'000, 'x') + "\"}"));
    Document held;
    ASSERT_TRUE(held.Parse(R"({"held": 7})"));
    first.reset();

    Document next;
    ASSERT_TRUE(next.Parse(R"({"next": "short"})"));
    EXPECT_EQ(next.Root().Find("next")->GetString(), "short");
    EXPECT_FALSE(next.Root().Find("first"));
    // One member means that nothing of the longer first document shows through.
    EXPECT_EQ(next.Root().Size(), 1u);
    EXPECT_EQ(held.Root().Find("held")->GetUnsigned(), 7u);
    // held was parsed on its own, so next must not claim its nodes.
    EXPECT_FALSE(next.Holds(held.Root()));
}

struct SubtreeHolder {
    int Id = 0;
    engine::json::Subtree Data;
};

} // namespace

// The specialization has to stand outside the unnamed namespace, where the primary template can be
// specialized, and ahead of the FromText call that uses it.
template <>
struct engine::json::Mapping<SubtreeHolder> {
    static constexpr auto Fields = std::make_tuple(Field("id", &SubtreeHolder::Id), Field("data", &SubtreeHolder::Data));
};

namespace {

// Read from text, the part lives on with the record after the text and its
// parse are gone; read from a Value, it is a copy. Either reads the same.
TEST(DocumentTest, ASubtreeKeepsItsPartOfTheDocumentAlive)
{
    // Kept by pointer so that the text can be freed before anything is read. A subtree that still
    // pointed into it would then read freed memory.
    auto text = std::make_unique<std::string>(R"({"id":3,"data":{"items":{"1":{"id":1,"k":[1,2]}},"n":-4}})");
    auto fromText = engine::json::FromText<SubtreeHolder>(*text);
    text.reset();
    ASSERT_TRUE(fromText.has_value());
    auto expected = Value::parse(R"({"items":{"1":{"id":1,"k":[1,2]}},"n":-4})");
    auto fromValue = engine::json::FromJson<SubtreeHolder>(Value::parse(R"({"id":3,"data":)" + expected.dump() + "}"));

    for (const auto* holder : {&*fromText, &fromValue}) {
        auto copy = holder->Data;
        EXPECT_EQ(copy.Root().Find("n")->GetInteger(), -4);
        EXPECT_EQ(copy.ToValue(), expected);
        EXPECT_EQ(copy.AsValue(), expected);
        EXPECT_EQ(copy, expected);
        // Equality goes by content, so a part read from text equals one copied from a Value.
        EXPECT_EQ(copy, fromValue.Data);
        // Writing the record out gives back the original text, with its keys in the same order.
        EXPECT_EQ(engine::json::ToText(*holder), R"({"id":3,"data":)" + expected.dump() + "}");
    }
    // A subtree that was never filled reads as null.
    EXPECT_TRUE(engine::json::Subtree().Root().IsNull());
}

} // namespace
