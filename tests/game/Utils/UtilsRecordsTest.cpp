/*
 * Checks how record values are told apart from defaults, copied between records and filled from
 * JSON. Offer mixes a number, a text, a flag, an enum, a list and an optional, and its Mapping
 * gives the JSON code their names. IsDefault explains the UpdateFields results: a zero number,
 * false flag or zero enum in the reference leaves the target's member alone, while a list or
 * optional is copied even when empty. Populate goes by presence in the JSON instead.
 */
#include "Utils/Utils.h"

#include "engine/core/Vector.h"
#include "engine/json/Mapper.h"
#include "engine/json/RecordCodec.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Kind { None, Crop };

struct Offer {
    int Id = 0;
    std::string Title;
    bool Active = false;
    Kind Type = Kind::None;
    std::vector<int> Items;
    std::optional<int> Limit;
};

} // namespace

// A specialisation has to stand in a namespace that encloses the primary template, so the unnamed
// namespace is closed before it and opened again after.
template <>
struct engine::json::Mapping<Offer> {
    static constexpr auto Fields = std::make_tuple(engine::json::Field("id", &Offer::Id),
        engine::json::Field("title", &Offer::Title), engine::json::Field("active", &Offer::Active),
        engine::json::Field("type", &Offer::Type), engine::json::Field("items", &Offer::Items),
        engine::json::Field("limit", &Offer::Limit));
};

namespace {

TEST(UtilsRecordsTest, IsDefaultHoldsForNoObjectAndZeroValuesOnly)
{
    EXPECT_TRUE(Utils::IsDefault(0));
    EXPECT_TRUE(Utils::IsDefault(0.0));
    EXPECT_TRUE(Utils::IsDefault(false));
    EXPECT_TRUE(Utils::IsDefault(Kind::None));
    EXPECT_TRUE(Utils::IsDefault(engine::Vector2()));
    EXPECT_TRUE(Utils::IsDefault(std::shared_ptr<Offer>()));
    EXPECT_TRUE(Utils::IsDefault(static_cast<const int*>(nullptr)));

    EXPECT_FALSE(Utils::IsDefault(2));
    EXPECT_FALSE(Utils::IsDefault(engine::Vector2(1, 0)));
    // Anything in an optional is a value, even a zero; an empty optional too.
    EXPECT_FALSE(Utils::IsDefault(std::optional<int>(0)));
    EXPECT_FALSE(Utils::IsDefault(std::optional<int>()));
    EXPECT_FALSE(Utils::IsDefault(std::string()));
    EXPECT_FALSE(Utils::IsDefault(std::vector<int>()));
    EXPECT_FALSE(Utils::IsDefault(std::map<int, int>()));
    // A record object isn't a default even with zeros in its members, and a shared pointer is
    // judged by being null, not by what it points to.
    EXPECT_FALSE(Utils::IsDefault(Offer{}));
    EXPECT_FALSE(Utils::IsDefault(std::make_shared<Offer>()));
}

TEST(UtilsRecordsTest, UpdateFieldsCopiesOnlyMembersThatAreNotTheDefault)
{
    Offer target{7, "old", true, Kind::Crop, {1}, 3};
    Offer reference{0, "", false, Kind::None, {}, std::nullopt};
    Utils::UpdateFields(&reference, &target);
    // Texts, lists and optionals always count as set.
    EXPECT_EQ(target.Id, 7);
    EXPECT_TRUE(target.Active);
    EXPECT_EQ(target.Type, Kind::Crop);
    EXPECT_EQ(target.Title, "");
    EXPECT_TRUE(target.Items.empty());
    EXPECT_EQ(target.Limit, std::nullopt);

    reference.Id = 9;
    Utils::UpdateFields(&reference, &target);
    EXPECT_EQ(target.Id, 9);
    // A null on either side makes the call do nothing, so Id keeps the 9 copied just before.
    Utils::UpdateFields<Offer>(nullptr, &target);
    Utils::UpdateFields(&reference, static_cast<Offer*>(nullptr));
    EXPECT_EQ(target.Id, 9);
}

TEST(UtilsRecordsTest, PopulateSetsThePresentMembersAndKeepsTheOthers)
{
    Offer offer{7, "old", true, Kind::Crop, {1}, 3};
    // "unknown" matches no mapped name and is passed over. The list is replaced, not extended: {1}
    // becomes {4, 5}.
    Utils::Populate(engine::json::Value::parse(R"({"title":"new","items":[4,5],"unknown":1})"), offer);
    EXPECT_EQ(offer.Title, "new");
    EXPECT_EQ(offer.Items, (std::vector<int>{4, 5}));
    EXPECT_EQ(offer.Id, 7);
    EXPECT_TRUE(offer.Active);
    EXPECT_EQ(offer.Limit, 3);
}

} // namespace
