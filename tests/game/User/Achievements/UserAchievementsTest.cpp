// Achievements: the catalogue's structure, the "achvs" records, the ranks'
// progress, the prize of a reached rank (once), and the group's building level.

#include "game/Network/Queries/SentCommandsFixture.h"
#include "game/Static/CatalogueFixture.h"

#include "Core/Ads/AdOptions.h"
#include "Core/GameTime.h"
#include "Game.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Network/Queries/ServerObjects/Achievements/ServerUserAchievement.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Static/Achievements/Achievement.h"
#include "Static/Achievements/AchievementGroupRank.h"
#include "Static/StaticData.h"
#include "User/Achievements/UserAchievement.h"
#include "User/Achievements/UserAchievementGroup.h"
#include "User/Achievements/UserAchievements.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using Value = engine::json::Value;

// Item ids, matching the keys of "items.json" in the constructor; Count() takes one of them.
constexpr int A_COINS = 1;
constexpr int A_CRYSTALS = 2;
constexpr int A_WHEAT = 10;
// Achievement ids, matching "achievements.json". FEED is also the "2" in the record strings the
// tests write by hand, so a change here has to be made there too.
constexpr int HARVEST = 1;
constexpr int FEED = 2;

// Harvest has three ranks (10, 100 and 1000 in an hour); the second pays 2
// crystals and 5 wheat more for an advert. Feed has one rank. Both belong to
// the farmer group, whose farmhouse's level 1 needs 5 prizes and level 2 ten.
class UserAchievementsTest : public SentCommandsFixture {
protected:
    // The catalogue is loaded before Game::User->Init(), because the player's groups, achievements
    // and ranks are those of the catalogue; the first test finds them without applying a single
    // record.
    UserAchievementsTest()
    {
        EventController::Create();
        Game::Static = std::make_shared<StaticData>();
        // A "rwrd" number is a key of "drops.json", not an amount. Harvest's first rank has reward
        // 1, so drop 1 gives "items:1" fifty times: 50 coins. Its second rank has drop 2, 2
        // crystals, and its advert drop 3, 5 wheat. The group's "entity" 400 is the farmhouse
        // under "decor".
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {
                "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}, "10": {"id": 10, "#id": "Wheat"}}})"},
            {"drops.json", R"({"1": {"it": {"1": "items:1"}, "cnt": {"1": 50}},
                "2": {"it": {"1": "items:2"}, "cnt": {"1": 2}}, "3": {"it": {"1": "items:10"}, "cnt": {"1": 5}}})"},
            {"areasdata.json", R"({"1": {"id": 1}})"},
            {"entity.json", R"({"decor": {"400": {"id": 400, "#id": "farmhouse", "lvls": {"1": {}, "2": {}}}}})"},
            {"achiev_groups.json", R"({"1": {"id": 1, "#id": "farmer", "point": {"1": {"cnt": 5}, "2": {"cnt": 10}},
                "entity": 400}})"},
            {"achievements.json", R"({
                "1": {"id": 1, "#id": "harvest", "grp": 1, "point": {"1": {"cnt": 10, "rwrd": 1},
                    "2": {"cnt": 100, "rwrd": 2, "advert": {"rwrd": 3}}, "3": {"cnt": 1000, "tm": 3600, "rwrd": 1}}},
                "2": {"id": 2, "#id": "feed", "grp": 1, "point": {"1": {"cnt": 5, "rwrd": 1}}}})"}}));
        Game::User->Init();
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        // Pins the server time, since a record's "tm" is judged against it: 1699999999 in the
        // tests lies one second in the past.
        GameTime::UpdateFromServer(NOW);
    }

    // Game::Static is global, so it is dropped here to keep this catalogue from reaching the next
    // test.
    ~UserAchievementsTest() override { Game::Static.reset(); }

    static UserAchievements& Achievements() { return *Game::User->Achievements; }
    // Dereferences without a check, so HARVEST has to be in the loaded catalogue.
    static UserAchievement& Harvest() { return *Achievements().GetAchievementById(HARVEST); }
    static int Count(int itemId) { return Game::User->Items->GetCount(itemId, false, 1); }

    // Parses a section keyed by achievement id, as the server sends it, and hands it to Update().
    // A failed ASSERT_TRUE leaves only this helper: the test is marked failed but runs on with the
    // achievements as they were.
    static void Apply(const std::string& section)
    {
        const auto records = engine::json::FromText<engine::json::OrderedMap<int, ServerUserAchievement>>(section);
        ASSERT_TRUE(records.has_value()) << section;
        Achievements().Update(&*records);
    }

    static constexpr std::int64_t NOW = 1'700'000'000;
};

TEST_F(UserAchievementsTest, TheCatalogueGivesGroupsAchievementsAndRanksAtTheirStart)
{
    ASSERT_EQ(Achievements().Groups.size(), 1U);
    ASSERT_EQ(Achievements().All.size(), 2U);
    EXPECT_EQ(Achievements().GetGroupById(1)->All.size(), 2U);
    EXPECT_EQ(Achievements().GetGroupById(7), nullptr);
    EXPECT_EQ(Harvest().Ranks.size(), 3U);
    // Compares addresses: CurrentRank points into the achievement's own Ranks and is no copy.
    EXPECT_EQ(Harvest().CurrentRank, &Harvest().Ranks[0]);
    EXPECT_EQ(Harvest().MaxProgress(), 10);
    EXPECT_FALSE(Achievements().CanGetPrize());
    // This 10 is not harvest's target from above but the count of the group's highest level; the
    // first level would give 5.
    EXPECT_EQ(Achievements().GetGroupById(1)->MaxProgress(), 10);
}

TEST_F(UserAchievementsTest, RecordsSetTheRankTheValueAndTheRankStates)
{
    // In "s", 2 is a prize already taken and 1 a prize waiting. Rank 9 and achievement 77 are not
    // in the catalogue and must be passed over without harm to the rest.
    Apply(R"({"1": {"p": 5, "v": 250, "s": {"1": 2, "2": 1, "9": 1}}, "2": {"p": 2, "v": 3}, "77": {"v": 1}})");
    // The cap of three is not the achievement's own rank count: harvest's "p" of 5 becomes 3,
    // while feed, with one rank and a "p" of 2, ends up with no rank at all.
    EXPECT_EQ(Harvest().CurrentRank, Harvest().GetRankById(3)) << "the current rank goes no further than the third";
    EXPECT_EQ(Harvest().Progress(), 250);
    EXPECT_EQ(Harvest().RankGotCount(), 1);
    EXPECT_EQ(Harvest().CompleteRank(), Harvest().GetRankById(2));
    EXPECT_EQ(Harvest().GetCurrentUIRank(), Harvest().GetRankById(2)) << "a waiting prize is shown first";
    EXPECT_TRUE(Achievements().CanGetPrize());
    EXPECT_TRUE(MapObjectFeatures().CanGetPrize()) << "the home building asks the current player's achievements";

    UserAchievement& feed = *Achievements().GetAchievementById(FEED);
    // CurrentRank can be null, so code that reads it needs a check. Both progress figures are then
    // 0 although the record's value is 3, and the rank to show falls back to the last one.
    EXPECT_EQ(feed.CurrentRank, nullptr) << "a rank the catalogue lacks";
    EXPECT_EQ(feed.Progress(), 0);
    EXPECT_EQ(feed.MaxProgress(), 0);
    EXPECT_EQ(feed.GetCurrentUIRank(), &feed.Ranks.back());

    // Back on rank 2, whose target is 100, so the value of 250 is cut to 100. On rank 3, with a
    // target of 1000, the same value was given in full.
    Apply(R"({"1": {"p": 2, "v": 250}})");
    EXPECT_EQ(Harvest().Progress(), 100) << "progress stops at the rank's target";
    // "tm" is the end of the counting period, here one second before NOW, so the value of 40
    // counts as 0.
    Apply(R"({"1": {"v": 40, "tm": 1699999999}})");
    EXPECT_EQ(Harvest().CurrentValue, 0) << "the counting period is over";
    // A "tm" of 0 means no end, not one long past, so the same 40 is kept.
    Apply(R"({"1": {"v": 40, "tm": 0}})");
    EXPECT_EQ(Harvest().CurrentValue, 40);
    // With each of harvest's ranks taken and none of feed's waiting, there is no prize left to
    // offer.
    Apply(R"({"1": {"s": {"1": 2, "2": 2, "3": 2}}})");
    EXPECT_TRUE(Harvest().AllDone());
    EXPECT_FALSE(Achievements().CanGetPrize());
}

TEST_F(UserAchievementsTest, AReachedRankPaysOnceWithTheAdvertsDropWhenWatched)
{
    // Ranks 1 and 2 have prizes waiting; rank 3 gets no state and serves below as the rank not yet
    // reached.
    Apply(R"({"1": {"s": {"1": 1, "2": 1}}})");
    UserAchievementRank& first = *Harvest().GetRankById(1);
    UserAchievementRank& second = *Harvest().GetRankById(2);

    // The rank's state and the items change within the call, before the command has gone out. That
    // is why a second tap is turned down at once, without an answer from the server.
    EXPECT_TRUE(Achievements().GetReward(first, nullptr).IsResolved());
    EXPECT_EQ(first.State, UserAchievementRank::RANK_STATE_PRIZE_GOT);
    EXPECT_EQ(Count(A_COINS), 50);
    EXPECT_TRUE(Achievements().GetReward(first, nullptr).IsRejected()) << "a second tap";
    EXPECT_EQ(Count(A_COINS), 50) << "the prize is paid once";

    AdOptions advert;
    advert.Adp_id = 12;
    advert.Stm = 1699999990;
    // The advert's drop comes on top of the rank's own: drop 2 gives the 2 crystals and drop 3 the
    // 5 wheat.
    EXPECT_TRUE(Achievements().GetReward(second, &advert).IsResolved());
    EXPECT_EQ(Count(A_CRYSTALS), 2);
    EXPECT_EQ(Count(A_WHEAT), 5) << "the advert's extra drop";
    EXPECT_TRUE(Achievements().GetReward(*Harvest().GetRankById(3), nullptr).IsRejected()) << "not reached";

    // Commands leave some frames after the call, so the test waits for both; the assertion also
    // guards the two indexed reads below.
    ASSERT_TRUE(RunUntil([&] { return SentCommands().size() == 2; }, "the two prize commands"));
    EXPECT_EQ(SentCommands()[0]["action"], "achievrwrd");
    // The whole set of keys is compared, so a prize taken without an advert must send neither
    // "adp_id" nor "stm".
    EXPECT_EQ(Keys(SentCommands()[0]), (Value{{"p", 1}, {"id", HARVEST}}));
    const Value withAdvert = Keys(SentCommands()[1]);
    EXPECT_EQ(withAdvert["p"], 2);
    EXPECT_EQ(withAdvert["adp_id"], 12);
    EXPECT_EQ(withAdvert["stm"], 1699999990);
    // The count is still two afterwards, so neither of the rejected calls has sent a command.
    Settle();
    EXPECT_EQ(SentCommands().size(), 2U);
}

TEST_F(UserAchievementsTest, APrizeThatCompletesTheGroupRankGivesTheBuildingsNextLevel)
{
    // One reference serves the whole test: CurrentRank() is null now and gives a rank once the
    // farm holds the building, with no update of the achievements in between.
    const UserAchievementGroup& group = *Achievements().GetGroupById(1);
    EXPECT_EQ(group.CurrentRank(), nullptr) << "the farmhouse is not on the farm";
    EXPECT_FALSE(Achievements().IsEntityPrizeForRank(*Harvest().GetRankById(1)));

    // Puts object 5 of entity 400, the group's building, on the farm at level 1. Level 1 stands
    // for the group rank that needs 5 prizes, which leaves the one needing 10 as the next.
    const auto farm = engine::json::FromText<ServerUserMap>(R"({"map": [[5, 400]], "objects": {"5": {"l": 1}}})");
    ASSERT_TRUE(farm.has_value());
    Game::User->Maps->Farm()->Update(&*farm);
    ASSERT_NE(group.CurrentRank(), nullptr);
    EXPECT_EQ(group.CurrentRank()->Count, 5);
    EXPECT_EQ(group.NextRank()->Count, 10);

    // Only prizes taken count towards the group: harvest's three do, feed's waiting one does not.
    // Taking it would make 3 + 1 = 4, short of 5, so it brings no new building level.
    Apply(R"({"1": {"s": {"1": 2, "2": 2, "3": 2}}, "2": {"s": {"1": 1}}})");
    EXPECT_EQ(group.Progress(), 3);
    EXPECT_FALSE(Achievements().IsEntityPrizeForRank(*Achievements().GetAchievementById(FEED)->GetRankById(1)));
    Apply(R"({"2": {"s": {"1": 2}}})");
    EXPECT_EQ(group.Progress(), 4);
    // With 4 taken, one more makes 5. The rank passed in is itself already taken, so the answer
    // goes by the group's count and not by that rank's state.
    EXPECT_TRUE(Achievements().IsEntityPrizeForRank(*Harvest().GetRankById(1))) << "4 taken, the rank needs 5";
}

} // namespace
