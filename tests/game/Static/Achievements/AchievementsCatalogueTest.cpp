// The achievements catalogue: groups with their prize building and ranks,
// achievements found by group, and ranks tied to their achievement after every
// load or merge.

#include "game/Static/CatalogueFixture.h"

#include "Game.h"
#include "Static/Achievements/AchievementGroups.h"
#include "Static/Achievements/Achievements.h"
#include "Static/Drops/Drops.h"
#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Every test starts from the full sample, and a Load inside a test goes on top of it, so entities
// and drops that the test does not name can still be looked up.
class AchievementsCatalogueTest : public test::CatalogueFixture {
protected:
    AchievementsCatalogueTest()
    {
        // The whole sample, so the groups meet the entities loaded before them.
        Game::Static->LoadWithCrc(*test::SamplePart());
    }

    // Dereferences without a check, so the group must be in the catalogue. Get hands back the
    // shared pointer instead, which may be compared with null or held across a load.
    static const AchievementGroup& Group(int id) { return *Game::Static->AchievementGroups->Get(id); }
    static std::shared_ptr<Achievement> Get(int id) { return Game::Static->Achievements->Get(id); }
};

// The ranks are listed as 3, 1, 2 to separate the highest id from the last one listed. The maximum
// progress is the count of that highest rank, 9. Group 2 has an entity that does not exist and no
// ranks, which gives null for both lookups and a maximum of 0.
TEST_F(AchievementsCatalogueTest, AGroupFindsItsPrizeBuildingAndItsRanks)
{
    Load({{"achiev_groups.json", R"({"1": {"id": 1, "entity": 400, "point": {"3": {"cnt": 9}, "1": {"cnt": 2},
        "2": {"cnt": 5}}}, "2": {"id": 2, "entity": 99999}})"}});
    const auto& group = Group(1);

    EXPECT_EQ(group.Entity, Game::Static->Entities->Get(400));
    EXPECT_EQ(Group(2).Entity, nullptr);
    struct Case {
        int Asked;
        int Found;
    };
    // Past the last rank, and for any other unknown id, the rank with the highest id, not the last listed.
    const Case cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 3}, {0, 3}};
    for (const auto& c : cases) {
        ASSERT_NE(group.GetRankById(c.Asked), nullptr) << c.Asked;
        EXPECT_EQ(group.GetRankById(c.Asked)->Id, c.Found) << c.Asked;
    }
    EXPECT_EQ(group.MaxProgress(), 9);
    EXPECT_EQ(Group(2).GetRankById(1), nullptr);
    EXPECT_EQ(Group(2).MaxProgress(), 0);
}

// Achievement 5 comes before 3 because the file lists it first; sorting by id would turn the two
// round. Achievement 2 names a group that is absent, so it has no group and stays out of this
// list.
TEST_F(AchievementsCatalogueTest, AGroupListsItsAchievementsInCatalogueOrder)
{
    Load({{"achievements.json", R"({"5": {"id": 5, "grp": 1}, "2": {"id": 2, "grp": 9}, "3": {"id": 3, "grp": 1}})"}});

    std::vector<int> ids;
    for (const auto& achievement : Group(1).All()) {
        ids.push_back(achievement->Id);
    }
    EXPECT_EQ(ids, (std::vector<int>{5, 3}));
    EXPECT_EQ(Get(5)->Group(), Game::Static->AchievementGroups->Get(1));
    EXPECT_EQ(Get(2)->Group(), nullptr) << "no group 9 in the catalogue";
}

TEST_F(AchievementsCatalogueTest, ANewerFileMergesTheRanksAndTiesEveryRankToItsAchievementAgain)
{
    // Kept across the load, so that the comparison below can tell an update in place from a
    // replacement.
    auto harvest = Get(1);
    ASSERT_NE(harvest, nullptr);
    EXPECT_EQ(harvest->Ranks.at(2).Achievement(), harvest);
    EXPECT_EQ(harvest->Ranks.at(2).Id, 2);

    Load({{"achievements.json", R"({"1": {"id": 1, "#id": "harvest", "grp": 1, "point": {
        "1": {"cnt": 10, "rwrd": 1}, "2": {"cnt": 150, "rwrd": 2}, "3": {"cnt": 500, "rwrd": 3, "tm": 60}}}})"}});

    ASSERT_EQ(Get(1), harvest) << "the achievement others hold is the one updated";
    ASSERT_EQ(harvest->Ranks.size(), 3u);
    EXPECT_EQ(harvest->Ranks.at(1).Value, 10);
    EXPECT_EQ(harvest->Ranks.at(2).Value, 150);
    EXPECT_FALSE(harvest->Ranks.at(2).Advert.has_value()) << "the advert bonus is rewritten with the rank";
    // A merge rewrites the ranks and adds a third, so the link back to the achievement has to be
    // set for old and new ranks alike. Each rank must also carry the id it is keyed by in the map.
    for (const auto& [id, rank] : harvest->Ranks) {
        EXPECT_EQ(rank.Id, id);
        EXPECT_EQ(rank.Achievement(), harvest) << "rank " << id;
    }
    EXPECT_EQ(harvest->Ranks.at(3).Reward(), Game::Static->Drops->Get(3));
}

} // namespace
