#include "engine/json/KeyIndex.h"

#include "engine/json/Document.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 7> CollectedKeys{
    "id", "store_clear_price", "store_clear_prices", "store_cl", "", "a", "store_clear_pricf_"};

// Each indexed key's member holds its position; the near misses hold -1 and
// must land nowhere. Short keys sit at the end of the text too, where the
// parsed document has no more keys after them.
const std::string CollectedText = R"({"ID":-1,"store_clear_price":1,"store_c":-1,"store_clear_prices":2,)"
                                  R"("store_cle":-1,"store_cl":3,"store_clear_pricf":-1,"":4,"idd":-1,)"
                                  R"("store_clear_pricf_":6,"i":-1,"b":-1,"id":0,"a":5})";

// The members found by a walk over an object: each a key's place, or none.
template <std::size_t N>
std::array<std::optional<engine::json::Node>, N> Collected(
    const engine::json::KeyIndex& index, const engine::json::Node& object)
{
    std::array<engine::json::CollectedMember, N> members;
    std::array<std::uint64_t, engine::json::KeyIndex::FoundWords(N)> found{};
    index.Collect(object, members, found);
    std::array<std::optional<engine::json::Node>, N> collected;
    for (std::size_t i = 0; i < N; ++i) {
        if ((found[i / 64] >> (i % 64) & 1) != 0) {
            collected[i] = members[i].Member;
        }
    }
    return collected;
}

void ExpectEachKeyCollected(const engine::json::Node& object)
{
    const engine::json::KeyIndex index(CollectedKeys);
    auto members = Collected<CollectedKeys.size()>(index, object);
    for (std::size_t i = 0; i < members.size(); ++i) {
        ASSERT_TRUE(members[i].has_value()) << CollectedKeys[i];
        EXPECT_EQ(members[i]->GetUnsigned(), i) << CollectedKeys[i];
    }
}

// Keys that share their first eight bytes, differ only in length, or are
// empty must still each find their own place, and near misses none.
TEST(KeyIndexTest, FindsEachKeyAndNothingElse)
{
    const auto& keys = CollectedKeys;
    const engine::json::KeyIndex index(keys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(index.Find(keys[i]), std::optional<std::size_t>(i)) << keys[i];
    }
    for (std::string_view miss : {"ID", "store_clear_pricf", "store_c", "store_cle", "b", "i", "idd"}) {
        EXPECT_EQ(index.Find(miss), std::nullopt) << miss;
    }
}

// A parsed document's keys are found on its tape, a held value's through its
// members: both must put every member at its key's place.
TEST(KeyIndexTest, CollectsTheMembersOfDocumentsAndValuesAlike)
{
    engine::json::Document document;
    ASSERT_TRUE(document.Parse(CollectedText));
    ExpectEachKeyCollected(document.Root());
    const auto value = engine::json::Value::parse(CollectedText);
    ExpectEachKeyCollected(engine::json::Node(value));
}

// Of a key written twice the later member counts.
TEST(KeyIndexTest, KeepsTheLaterMemberOfARepeatedKey)
{
    engine::json::Document document;
    ASSERT_TRUE(document.Parse(R"({"a":1,"id":2,"a":3})"));
    static constexpr std::array<std::string_view, 2> keys{"id", "a"};
    const engine::json::KeyIndex index(keys);
    auto members = Collected<2>(index, document.Root());
    ASSERT_TRUE(members[0].has_value() && members[1].has_value());
    EXPECT_EQ(members[1]->GetUnsigned(), 3u);
    EXPECT_EQ(members[0]->GetUnsigned(), 2u);
}

// Each key is first tried against the key that followed the previous one in
// the objects walked before: objects whose orders differ, lack keys, hold
// unknown ones or repeat one, walked by one index in turn, must each still
// get exactly their own members.
TEST(KeyIndexTest, ObjectsInOtherKeyOrdersGetTheirOwnMembers)
{
    static constexpr std::array<std::string_view, 4> keys{"id", "type", "level", "store_clear_price"};
    const engine::json::KeyIndex index(keys);
    struct Case {
        const char* Text;
        std::array<int, 4> Expected; // -1 for a key not found
    };
    const Case cases[] = {
        {R"({"id":1,"type":2,"level":3,"store_clear_price":4})", {1, 2, 3, 4}},
        {R"({"id":1,"type":2,"level":3,"store_clear_price":4})", {1, 2, 3, 4}},
        {R"({"level":3,"id":1,"store_clear_price":4,"type":2})", {1, 2, 3, 4}},
        {R"({"id":5,"x":0,"level":7})", {5, -1, 7, -1}},
        {R"({"typ":0,"type":6,"id":8,"type":9})", {8, 9, -1, -1}},
        {R"({"id":1,"type":2,"level":3,"store_clear_price":4})", {1, 2, 3, 4}},
        {R"({"store_clear_pricf":0,"level":3})", {-1, -1, 3, -1}},
        {R"({})", {-1, -1, -1, -1}},
    };
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Text);
            engine::json::Document document;
            ASSERT_TRUE(document.Parse(c.Text));
            auto members = Collected<4>(index, document.Root());
            for (std::size_t i = 0; i < keys.size(); ++i) {
                ASSERT_EQ(members[i].has_value(), c.Expected[i] >= 0) << keys[i];
                if (members[i]) {
                    EXPECT_EQ(members[i]->GetUnsigned(), static_cast<std::uint64_t>(c.Expected[i])) << keys[i];
                }
            }
        }
    }
}

// Past sixty-four keys the found marks go on in further words.
TEST(KeyIndexTest, CollectsRecordsOfMoreThanSixtyFourKeys)
{
    std::array<std::string, 70> names;
    std::array<std::string_view, 70> keys;
    std::string text = "{";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        names[i] = "key_" + std::to_string(i);
        keys[i] = names[i];
        if (i % 3 != 1) {
            text += (text.size() > 1 ? ",\"" : "\"") + names[i] + "\":" + std::to_string(i);
        }
    }
    engine::json::Document document;
    ASSERT_TRUE(document.Parse(text + "}"));
    const engine::json::KeyIndex index(keys);
    auto members = Collected<70>(index, document.Root());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        ASSERT_EQ(members[i].has_value(), i % 3 != 1) << keys[i];
        if (members[i]) {
            EXPECT_EQ(members[i]->GetUnsigned(), i) << keys[i];
        }
    }
}

// Keys past eight bytes are told apart by their last eight bytes too, and
// past sixteen by the bytes between: keys alike but in one of those bytes
// must each find their own place only.
TEST(KeyIndexTest, TellsApartLongKeysThatDifferInTheMiddleOrTheTail)
{
    static constexpr std::array<std::string_view, 4> keys{
        "abcdefgh_1_ijklmnop", "abcdefgh_2_ijklmnop", "abcdefgh_ij", "abcdefgh_ik"};
    const engine::json::KeyIndex index(keys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(index.Find(keys[i]), std::optional<std::size_t>(i)) << keys[i];
    }
    for (std::string_view miss : {"abcdefgh_3_ijklmnop", "abcdefgh_1_ijklmnoq", "abcdefgh_il", "abcdefgi_ij"}) {
        EXPECT_EQ(index.Find(miss), std::nullopt) << miss;
    }
    engine::json::Document document;
    ASSERT_TRUE(document.Parse(R"({"abcdefgh_3_ijklmnop":-1,"abcdefgh_2_ijklmnop":1,"abcdefgh_il":-1,)"
                               R"("abcdefgh_ik":3,"abcdefgh_1_ijklmnop":0,"abcdefgh_ij":2})"));
    auto members = Collected<keys.size()>(index, document.Root());
    for (std::size_t i = 0; i < members.size(); ++i) {
        ASSERT_TRUE(members[i].has_value()) << keys[i];
        EXPECT_EQ(members[i]->GetUnsigned(), i) << keys[i];
    }
}

// The walk steps over each member's value by its kind: numbers take two tape
// words, containers end past their closing word. A key after a value of any
// kind must still be found, with the kind of its own value.
TEST(KeyIndexTest, StepsOverValuesOfEveryKind)
{
    using engine::json::NodeKind;
    struct Case {
        const char* Value;
        NodeKind Kind;
    };
    const Case cases[] = {
        {"-5", NodeKind::Integer},
        {"7", NodeKind::Unsigned},
        {"18446744073709551615", NodeKind::Unsigned},
        {"2.5", NodeKind::Float},
        {R"("text")", NodeKind::String},
        {"true", NodeKind::Boolean},
        {"false", NodeKind::Boolean},
        {"null", NodeKind::Null},
        {R"([1,[2.5,{"k":-1}],"x"])", NodeKind::Array},
        {R"({"k":{"after":1},"l":[3]})", NodeKind::Object},
    };
    static constexpr std::array<std::string_view, 2> keys{"value", "after"};
    const engine::json::KeyIndex index(keys);
    for (const auto& c : cases) {
        engine::json::Document document;
        ASSERT_TRUE(document.Parse(std::string(R"({"skipped":)") + c.Value + R"(,"value":)" + c.Value
            + R"(,"after":9})")) << c.Value;
        auto members = Collected<keys.size()>(index, document.Root());
        ASSERT_TRUE(members[0].has_value() && members[1].has_value()) << c.Value;
        EXPECT_EQ(members[0]->Kind(), c.Kind) << c.Value;
        EXPECT_EQ(members[1]->GetUnsigned(), 9u) << c.Value;
    }
}

} // namespace
