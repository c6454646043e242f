// The party's static sets: "party.json" with the premium productions and the
// storage item types, the storage levels, and an answer that carries only some
// of the party's files, which leaves the other sets as they were.

#include "game/User/PlayerFixture.h"

#include "Network/Queries/ServerObjects/Party/PartyStatic.h"
#include "Network/Queries/ServerObjects/Party/PartyStaticData.h"
#include "Network/Queries/ServerObjects/Party/PartyStorageStatic.h"
#include "Static/Items/Item.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The same id is written out in the JSON texts below, so the two have to change together.
constexpr int DRESS = 1735;

// Adds one known item to the player fixture, which supplies the item counts that the premium check
// looks at.
class PartyStaticDataTest : public test::PlayerFixture {
protected:
    PartyStaticDataTest()
    {
        // The item must be known before "party.json" is used, or its id 1735 could not be resolved
        // to an item.
        Load({{"items.json", R"({"items": {"1735": {"id": 1735, "#id": "party_premium_dress"}}})"}});
    }
    // The keys are out of number order on purpose for the checks: the storage types stand as 2, 1,
    // 7, so a reader that sorted them would put "partydrink" first and fail.
    static constexpr const char* PARTY = R"({"premium_items": {"data": {"4": {"item": 1735, "val": 1},
            "1": {"item": 1735, "val": 3}}},
        "store_item_types": {"data": {"2": {"val": "partyfood"}, "1": {"val": "partydrink"}, "7": {"val": "partyspa"}}}})";
    static constexpr const char* LEVELS = R"({"1": {"id": 1, "capacity": 50}, "2": {"id": 2, "capacity": 80,
        "items": [{"id": 1735, "cnt": 2}]}})";
};

TEST_F(PartyStaticDataTest, ThePremiumProductionIsOwnedOnceItsCountIsHeld)
{
    PartyStaticData data;
    data.LoadWithCrc(*test::AnswerPart({{"party.json", PARTY}}));
    ASSERT_NE(data.PartyStatic, nullptr);
    const PartyStatic& party = *data.PartyStatic;
    // The player holds no dress yet and entry 4 asks for one, so the production is not owned.
    // After the update below one is held, which is enough for entry 4 but not for entry 1, which
    // asks for three.
    EXPECT_FALSE(party.IsHavePremium(4));
    std::map<int, int> one{{DRESS, 1}};
    Items().Update(&one, 1);
    EXPECT_TRUE(party.IsHavePremium(4));
    EXPECT_FALSE(party.IsHavePremium(1)) << "three are asked for dishes";
    EXPECT_FALSE(party.IsHavePremium(2)) << "no entry for drinks";
    EXPECT_EQ(party.GetItemByTaskType(4)->Id, DRESS);
    // A task type without an entry gives null, so the result has to be checked before it is used.
    EXPECT_EQ(party.GetItemByTaskType(3), nullptr);
    EXPECT_EQ(party.GetStorageItemTypes(), (std::vector<std::string>{"partyfood", "partydrink", "partyspa"}))
        << "in the file's order";

    // This file has no "premium_items" section at all. The four types must then answer false
    // without failing, and the empty storage section gives an empty list.
    PartyStaticData bare;
    bare.LoadWithCrc(*test::AnswerPart({{"party.json", R"({"store_item_types": {"data": {}}})"}}));
    for (int type = 1; type <= 4; ++type) {
        EXPECT_FALSE(bare.PartyStatic->IsHavePremium(type)) << type;
    }
    EXPECT_TRUE(bare.PartyStatic->GetStorageItemTypes().empty());
}

TEST_F(PartyStaticDataTest, AnAnswerReplacesOnlyTheSetsOfTheFilesItCarries)
{
    PartyStaticData data;
    // Before the first answer these three sets are null, while the submarine and forest sets
    // already exist. Code that may run before the party's files arrive has to check the first
    // three.
    EXPECT_EQ(data.PartyStatic, nullptr);
    EXPECT_EQ(data.PartyStorageStatic, nullptr);
    EXPECT_EQ(data.BeautySaloonStatic, nullptr);
    ASSERT_NE(data.SubmarineStatic, nullptr);
    ASSERT_NE(data.ForestStatic, nullptr);

    // An empty object is enough to create the beauty saloon set, so a set that is present may
    // still hold nothing.
    data.LoadWithCrc(*test::AnswerPart({{"party_store_levels.json", LEVELS}, {"party_beauty_saloon.json", "{}"}}));
    ASSERT_NE(data.PartyStorageStatic, nullptr);
    EXPECT_EQ(data.PartyStorageStatic->size(), 2u);
    EXPECT_EQ(data.PartyStorageStatic->at(2)->Capacity, 80);
    EXPECT_EQ(data.PartyStorageStatic->at(2)->NeedItems.at(0).Count, 2);
    EXPECT_NE(data.BeautySaloonStatic, nullptr);

    // Keeps the pointers from before the second answer. The comparisons below are between
    // pointers, so they demand the very same sets and would fail on rebuilt ones with equal
    // content.
    const auto levels = data.PartyStorageStatic;
    const auto submarine = data.SubmarineStatic;
    const auto salon = data.BeautySaloonStatic;
    data.LoadWithCrc(*test::AnswerPart({{"party.json", PARTY}}));
    EXPECT_NE(data.PartyStatic, nullptr);
    EXPECT_EQ(data.PartyStorageStatic, levels);
    EXPECT_EQ(data.SubmarineStatic, submarine);
    EXPECT_EQ(data.BeautySaloonStatic, salon);
}

} // namespace
