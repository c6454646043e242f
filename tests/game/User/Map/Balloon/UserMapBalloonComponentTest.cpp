/*
 * Checks how a map's balloon turns server records into groups of bombs and decides which one to
 * offer. Records are applied as JSON text to the component of one island, with the clock fixed,
 * and the tests then read the groups, mark bombs as used or cancel the balloon. An offer needs
 * both an arrival time that has passed and a group that is not spent. The last test leaves the map
 * out and fills a group by hand to check bombs tied to adverts.
 */
#include "game/User/Ad/AdvertFixture.h"
#include "game/User/Map/MapFixture.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "User/Map/Balloon/UserMapBalloonComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t BALLOON_NOW = 1'700'000'000;

// Bombs 3 and 4 share group 10; bomb 7 makes a group of its own and is the highest.
constexpr const char* THREE_BOMBS = R"({"balloon":{"tm":1699999000,"bombs":{
    "3":{"free":true,"merge":10,"force":2},
    "4":{"its":[{"id":10,"cnt":5}],"merge":10,"force":2},
    "7":{"ad":12,"force":9}}}})";

class UserMapBalloonComponentTest : public test::MapFixture {
protected:
    // The clock is shared by the whole program, so it is reset before this fixture sets its own
    // and again in the destructor, or later tests would run at this fixed time.
    UserMapBalloonComponentTest()
    {
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return BALLOON_NOW; });
        GameTime::SetDirty();
    }
    ~UserMapBalloonComponentTest() override { GameTime::Reset(); }

    static UserMap& Island() { return *(*Game::User->Maps)[STORY_AREA]; }
    // Gives the same component on each call as long as the island has one, so a reference taken
    // earlier sees the records applied later.
    static UserMapBalloonComponent& Balloon() { return Island().AddMapComponent<UserMapBalloonComponent>(); }

    static void Apply(const std::string& text)
    {
        const ServerUserMap record = MapRecord(text);
        Balloon().Update(&record);
    }

    static std::vector<int> BombIds(const UserBalloonMerged& group)
    {
        std::vector<int> ids;
        for (const auto& bomb : group.Bombs) {
            ids.push_back(bomb.Id);
        }
        return ids;
    }
};

TEST_F(UserMapBalloonComponentTest, BombsGroupByMergeIdAndTheHighestBombIsTheBigOne)
{
    Apply(THREE_BOMBS);
    auto& balloon = Balloon();
    ASSERT_EQ(balloon.Bombs.size(), 2u);
    // Group 10 was made first and stays in front of 7; a container sorted by key would turn them
    // round.
    EXPECT_EQ(balloon.Bombs.begin()->first, 10) << "groups keep the order they were made in";
    EXPECT_EQ(BombIds(balloon.Bombs.at(10)), (std::vector<int>{3, 4}));
    EXPECT_EQ(BombIds(balloon.Bombs.at(7)), (std::vector<int>{7}));
    // Bomb 7 names no merge group: its own id becomes the key of its group, while its merge id
    // stays -1.
    EXPECT_EQ(balloon.Bombs.at(7).Bombs[0].MergeId, -1);
    // This is not the order of the offer: group 10 answers yes here, yet FirstBomb gives group 7.
    EXPECT_TRUE(balloon.Bombs.at(10).IsFirst());
    EXPECT_FALSE(balloon.Bombs.at(7).IsFirst());

    ASSERT_TRUE(balloon.IsStarted());
    ASSERT_NE(balloon.FirstBomb(), nullptr);
    EXPECT_EQ(balloon.FirstBomb()->Id, 7) << "the smallest group id is offered first";
    ASSERT_NE(balloon.LastBomb(), nullptr);
    EXPECT_EQ(balloon.LastBomb()->Id, 7);
    EXPECT_TRUE(balloon.Bombs.at(7).IsBigBomb());
    EXPECT_FALSE(balloon.Bombs.at(10).IsBigBomb());

    UserBalloonMerged& pair = balloon.Bombs.at(10);
    EXPECT_TRUE(pair.HasFreeAvailable());
    EXPECT_EQ(pair.FreeBomb()->Id, 3);
    EXPECT_EQ(pair.PaymentBomb()->Id, 3) << "the first bomb without an advert point";
    EXPECT_EQ(pair.AdvertBomb(), nullptr);
    EXPECT_EQ(balloon.Bombs.at(7).PaymentBomb(), nullptr) << "an advert bomb is not paid for";
    EXPECT_EQ(balloon.Bombs.at(7).Bombs[0].ToString(), "Id = 7, ad = 12, Force = 9");
    EXPECT_EQ(pair.Bombs[1].ToString(), "Id = 4, Item = item_10, 5, Force = 2");
}

TEST_F(UserMapBalloonComponentTest, UsedBombsMoveTheOfferUntilEveryGroupIsSpent)
{
    Apply(THREE_BOMBS);
    auto& balloon = Balloon();
    // Marks are set directly on the bomb, as no record in this test reports a used one.
    balloon.Bombs.at(7).Bombs[0].End = true;
    EXPECT_FALSE(balloon.Bombs.at(7).Available());
    EXPECT_TRUE(balloon.Bombs.at(7).End());
    ASSERT_NE(balloon.FirstBomb(), nullptr);
    EXPECT_EQ(balloon.FirstBomb()->Id, 10);
    EXPECT_EQ(balloon.LastBomb()->Id, 7) << "a used bomb still counts for the big bomb";

    // Only bomb 4 is marked and bomb 3 is still unused, yet group 10 is spent: one used bomb
    // closes its whole group.
    balloon.Bombs.at(10).Bombs[1].End = true;
    EXPECT_FALSE(balloon.HasAvailableBombs());
    EXPECT_FALSE(balloon.IsStarted()) << "a spent balloon";
    EXPECT_EQ(balloon.FirstBomb(), nullptr);
    EXPECT_EQ(balloon.LastBomb(), nullptr);

    Apply(THREE_BOMBS);
    EXPECT_TRUE(balloon.IsStarted()) << "new bombs replace the groups and their marks";
}

TEST_F(UserMapBalloonComponentTest, WhatARecordLeavesOutStaysAsItWas)
{
    struct Case {
        std::string Name;
        std::string Record;
        std::int64_t Time;
        std::size_t Groups;
    };
    // Each record follows THREE_BOMBS, which leaves the time 1699999000 and two groups. A time of
    // 0 counts as not sent. Missing bombs keep the groups, while an empty "bombs" object removes
    // them.
    const std::vector<Case> cases{
        {"no balloon", R"({"map":[]})", 1699999000, 2},
        {"time 0 and no bombs", R"({"balloon":{"tm":0}})", 1699999000, 2},
        {"a new time only", R"({"balloon":{"tm":1700000500}})", 1700000500, 2},
        {"empty bombs", R"({"balloon":{"bombs":{}}})", 1699999000, 0},
    };
    for (const auto& c : cases) {
        // A new component for each case keeps the time or groups of the case before from hiding a
        // failure.
        Island().DestroyComponent<UserMapBalloonComponent>();
        Apply(THREE_BOMBS);
        Apply(c.Record);
        EXPECT_EQ(Balloon().Time, c.Time) << c.Name;
        EXPECT_EQ(Balloon().Bombs.size(), c.Groups) << c.Name;
    }
}

TEST_F(UserMapBalloonComponentTest, NothingIsOfferedBeforeTheBalloonArrivesOrHasBombs)
{
    auto& balloon = Balloon();
    EXPECT_FALSE(balloon.HasAvailableBombs());
    // The time passed 1000 s ago, so only the missing bombs hold the balloon back.
    Apply(R"({"balloon":{"tm":1699999000}})");
    EXPECT_FALSE(balloon.IsStarted()) << "no bombs yet";
    EXPECT_EQ(balloon.FirstBomb(), nullptr);
    EXPECT_EQ(balloon.LastBomb(), nullptr);

    Apply(THREE_BOMBS);
    // Moves the arrival to 60 s from now and keeps the bombs. HasAvailableBombs looks at the bombs
    // alone, while IsStarted also needs the time to have passed. Until then there is no last bomb,
    // so no group is the big one.
    Apply(R"({"balloon":{"tm":1700000060}})");
    EXPECT_TRUE(balloon.HasAvailableBombs());
    EXPECT_FALSE(balloon.IsStarted()) << "the balloon is still on its way";
    EXPECT_EQ(balloon.FirstBomb(), nullptr);
    EXPECT_FALSE(balloon.Bombs.at(7).IsBigBomb());
}

TEST_F(UserMapBalloonComponentTest, ACancelStopsTheBalloonAtOnceAndTellsTheServerItsIsland)
{
    Apply(THREE_BOMBS);
    auto& balloon = Balloon();
    balloon.Cancel();
    // The largest possible time is never reached, which stops the balloon without touching its
    // bombs. That is why the record below needs to bring only a time to start it again.
    EXPECT_EQ(balloon.Time, std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(balloon.IsStarted());
    EXPECT_EQ(balloon.FirstBomb(), nullptr);
    ASSERT_EQ(Actions(), (std::vector<std::string>{"story_air_balloon_cancel"}));
    EXPECT_EQ(Queued[0]["id"], STORY_AREA);

    Apply(R"({"balloon":{"tm":1699999500}})");
    EXPECT_TRUE(balloon.IsStarted()) << "a new arrival time brings the balloon back";
}

class UserBalloonAdvertTest : public test::AdvertFixture {};

TEST_F(UserBalloonAdvertTest, AnAdvertBombIsOfferedOnlyWhileItsPointHasAnAdvertReady)
{
    // The component is used without an island, since groups and adverts need no map record.
    UserMapBalloonComponent balloon;
    UserBalloonMerged& group = balloon.GetOrAdd(5);
    UserBalloonBomb paid;
    paid.Id = 5;
    UserBalloonBomb advert;
    advert.Id = 6;
    advert.AdvertPoint = 3;
    group.Bombs = {paid, advert};
    // Bomb 6 has an advert point, but that alone is not enough: until point 3 is ready the group
    // behaves as if it had no advert bomb.
    EXPECT_FALSE(group.IsAdvertAvailable());
    EXPECT_EQ(group.AdvertBomb(), nullptr);

    // Readiness is asked for at each call, so the same group changes its answer without a new
    // record.
    ReadyPoint(3);
    EXPECT_TRUE(group.IsAdvertAvailable());
    ASSERT_NE(group.AdvertBomb(), nullptr);
    EXPECT_EQ(group.AdvertBomb()->Id, 6);
    EXPECT_FALSE(group.Bombs[0].IsAdvertAvailable()) << "a bomb without an advert point";
}

} // namespace
