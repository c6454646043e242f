// The offers' presentation from "offer_group": by id first, by type string
// after, story offers and mini-games apart, and each section replacing the last.

#include "Network/Queries/ServerObjects/Offers/ServerGroupsOffers.h"
#include "User/Offers/UserGroupsOffers.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace {

// Looks up how offers are sorted and shown, from groups that a server section fills. The tests
// parse a section, pass it to Update and ask for a group by offer id and type, or by a mini-game's
// name. This helper reduces a found group to its sort number and keeps "no group" apart from any
// number, so one table can check both outcomes.
std::optional<int> SortOf(const std::optional<GroupOfferData>& group)
{
    return group ? std::optional(group->SortId) : std::nullopt;
}

class UserGroupsOffersTest : public ::testing::Test {
protected:
    void Apply(const char* section)
    {
        // The parsed record is gone after this call, so the groups must not depend on it later.
        const auto record = engine::json::FromJson<ServerGroupsOffers>(nlohmann::ordered_json::parse(section));
        Groups.Update(&record);
    }

    UserGroupsOffers Groups;
};

TEST_F(UserGroupsOffersTest, NothingIsGroupedBeforeASection)
{
    EXPECT_EQ(Groups.GetOfferGroup(12, "pb"), std::nullopt);
    EXPECT_EQ(Groups.GetStoryOfferGroup(12, "master"), std::nullopt);
    EXPECT_EQ(Groups.GetGameOfferGroup("forest"), std::nullopt);
}

TEST_F(UserGroupsOffersTest, TheIdComesBeforeTheTypeAndEachKindKeepsItsOwnIds)
{
    // Offers and story offers have separate id lists but share "type", where "pb" is asked for by
    // an offer and "master" by a story offer.
    Apply(R"({"offer": {"12": {"sort": 5, "hide_icon": true}},
        "story_offer": {"30": {"sort": 9, "grouping": true}},
        "type": {"pb": {"sort": 2}, "master": {"sort": 3}},
        "game": {"forest": {"sort": 4}}})");
    struct Case {
        const char* Name;
        std::optional<GroupOfferData> Group;
        std::optional<int> Sort;
    };
    // Id 13 is not listed, so "pb" decides and gives 2, while id 12 keeps its own 5 although "pb"
    // would match too. Asking for 30 as a plain offer finds nothing, since only the story list has
    // it.
    const Case cases[]{
        {"offer by id", Groups.GetOfferGroup(12, "pb"), 5},
        {"offer by type", Groups.GetOfferGroup(13, "pb"), 2},
        {"offer of no group", Groups.GetOfferGroup(13, "r"), std::nullopt},
        {"a story id is no offer id", Groups.GetOfferGroup(30, "r"), std::nullopt},
        {"story offer by id", Groups.GetStoryOfferGroup(30, "master"), 9},
        {"an offer id is no story id", Groups.GetStoryOfferGroup(12, "tiger"), std::nullopt},
        {"story offer by type", Groups.GetStoryOfferGroup(31, "master"), 3},
        {"mini-game", Groups.GetGameOfferGroup("forest"), 4},
        {"a mini-game is no type", Groups.GetGameOfferGroup("pb"), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SortOf(c.Group), c.Sort) << c.Name;
    }
    const auto hidden = Groups.GetOfferGroup(12, "pb");
    EXPECT_TRUE(hidden->HideFromPanel);
    // A flag the record leaves out reads as false.
    EXPECT_FALSE(hidden->IsGrouping);
    EXPECT_TRUE(Groups.GetStoryOfferGroup(30, "master")->IsGrouping);
}

TEST_F(UserGroupsOffersTest, ASectionReplacesTheLastWholeAndNoneKeepsIt)
{
    Apply(R"({"offer": {"12": {"sort": 5}}, "type": {"pb": {"sort": 2}}})");
    // A null pointer stands for an answer without the section and must leave the groups alone.
    Groups.Update(nullptr);
    EXPECT_EQ(SortOf(Groups.GetOfferGroup(13, "pb")), 2);

    // Offer 13 had 2 through its type and now gets 8 by its own id.
    Apply(R"({"offer": {"13": {"sort": 8}}})");
    EXPECT_EQ(SortOf(Groups.GetOfferGroup(13, "pb")), 8);
    EXPECT_EQ(Groups.GetOfferGroup(12, "pb"), std::nullopt) << "sections are not merged";
    EXPECT_EQ(Groups.GetOfferGroup(14, "pb"), std::nullopt) << "the type fallback went with its section";
}

} // namespace
