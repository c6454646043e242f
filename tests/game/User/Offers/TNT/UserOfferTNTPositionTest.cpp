// One optional value of a bomb offer's position record, as the position reads
// its texts, item counts and bank position ids.

#include "Static/Items/ItemCount.h"
#include "User/Offers/TNT/UserOfferTNTPosition.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace {

using Text = std::optional<std::string>;
using Count = std::optional<ItemCount>;
using Id = std::optional<int>;

// Picks single values out of a JSON record, where the requested type decides which kind of token
// is accepted: a string for a text, an object with "id" and "cnt" for an item count, a number for
// an id. Anything else gives an empty optional instead of an exception.
TEST(UserOfferTNTPositionTest, AKeyThatIsAbsentNullOrOfTheWrongKindGivesAnEmptyValue)
{
    const auto record = nlohmann::ordered_json::parse(R"({"sale": "-20%", "its": {"id": 2, "cnt": 5}, "pos": 31})");
    EXPECT_EQ(UserOfferTNTPosition::GetValue<Text>(record, "sale"), "-20%");
    EXPECT_EQ(UserOfferTNTPosition::GetValue<Count>(record, "its"), ItemCount(2, 5));
    EXPECT_EQ(UserOfferTNTPosition::GetValue<Id>(record, "pos"), 31);

    struct Case {
        const char* why;
        const char* token;
    };
    // The wrong kinds are near misses: the number 20 is not turned into a text, nor the text "31"
    // into an id. The last two tokens have no keys to look up at all.
    const Case cases[] = {
        {"absent", R"({"icon": "a"})"},
        {"null", R"({"sale": null, "its": null, "pos": null})"},
        {"of the wrong kind", R"({"sale": 20, "its": 5, "pos": "31"})"},
        {"not an object", "[1, 2]"},
        {"no record at all", "null"},
    };
    for (const Case& c : cases) {
        const auto token = nlohmann::ordered_json::parse(c.token);
        EXPECT_EQ(UserOfferTNTPosition::GetValue<Text>(token, "sale"), std::nullopt) << c.why;
        EXPECT_EQ(UserOfferTNTPosition::GetValue<Count>(token, "its"), std::nullopt) << c.why;
        EXPECT_EQ(UserOfferTNTPosition::GetValue<Id>(token, "pos"), std::nullopt) << c.why;
    }
}

} // namespace
