// The party's room board: merging pushes that carry only some keys, the board
// order with its missing values and ties, the reward groups by position, the
// current player's place and taken rewards, and the channel kept from the first
// record.

#include "game/User/Offers/Party/PartyFixture.h"

#include "User/Offers/Party/ServerPartyLeaderboardRoomRating.h"
#include "User/Offers/UserOffers.h"
#include "User/UserRegisterData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Feeds partial pushes to the party's room board and checks the standings, reward groups and
// current player's state derived from them. Players are held by id and updated in place, and the
// sorted order is read from them when asked. The current player is found by the uid in the user's
// register data, so the fixture signs in as 7 before the board is used. Updates counts the board's
// update events, one for each record applied.
class ServerPartyLeaderboardRoomRatingTest : public test::PartyFixture {
protected:
    ServerPartyLeaderboardRoomRatingTest()
    {
        Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), "7");
        _updated = Board.OnUpdateData.Subscribe([this] { ++Updates; });
    }
    // The callback captures this fixture, so it is released before the fixture goes away.
    ~ServerPartyLeaderboardRoomRatingTest() override { _updated.Dispose(); }

    void Apply(const std::string& text)
    {
        const auto record = Record<ServerPartyLeaderboardRoomRating>(text);
        Board.Update(&record);
    }
    std::vector<int> Order() const
    {
        std::vector<int> ids;
        for (const auto& player : Board.SortedPlayersList()) {
            ids.push_back(player->UserId);
        }
        return ids;
    }

    ServerPartyLeaderboardRoomRating Board;
    int Updates = 0;

private:
    engine::Disposable _updated;
};

TEST_F(ServerPartyLeaderboardRoomRatingTest, PlayersRankByProgressThenByTheEarlierTime)
{
    // Player 3 leads with 70. Among the four at 50, player 5 has no time and goes first, then 2
    // and 6 at 90 in the order received, then 1 at 100. Player 4 has no progress at all.
    Apply(R"({"plrs": {"1": {"progress": 50, "progress_tm": 100}, "2": {"progress": 50, "progress_tm": 90},
        "3": {"progress": 70, "progress_tm": 200}, "4": {"fn": "idle"}, "5": {"progress": 50},
        "6": {"progress": 50, "progress_tm": 90}}})");
    EXPECT_EQ(Order(), (std::vector<int>{3, 5, 2, 6, 1, 4}))
        << "no time ranks first among equals, ties keep the order they came in, no progress is last";

    // Player 4 jumps to the top with 80 and 8 joins last with 10; the five players the push leaves
    // out keep their places in between.
    Apply(R"({"plrs": {"4": {"progress": 80, "progress_tm": 300}, "8": {"progress": 10}}})");
    EXPECT_EQ(Order(), (std::vector<int>{4, 3, 5, 2, 6, 1, 8}));
    EXPECT_EQ(Board.RoomPlayersByUserId->size(), 7u) << "players are never removed";
}

TEST_F(ServerPartyLeaderboardRoomRatingTest, APushCopiesOnlyTheKeysItCarries)
{
    Apply(R"({"plrs": {"7": {"level": 12, "fn": "Ann", "avatar": "a.png", "progress": 5, "progress_tm": 10}}})");
    // The player object is kept so that later checks show whether the push changed it or made a
    // new one.
    const auto ann = Board.RoomPlayersByUserId->find(7)->second;
    int annUpdates = 0;
    auto sub = ann->OnUpdateData.Subscribe([&] { ++annUpdates; });
    Apply(R"({"plrs": {"7": {"progress": 9}}})");
    EXPECT_EQ(Board.RoomPlayersByUserId->find(7)->second, ann) << "the same player is updated";
    EXPECT_EQ(ann->Progress, 9);
    EXPECT_EQ(ann->ProgressTime, 10);
    EXPECT_EQ(ann->Name, "Ann");
    EXPECT_EQ(ann->AvatarURL, "a.png");
    EXPECT_EQ(ann->Level, 12);
    EXPECT_EQ(annUpdates, 1);
    EXPECT_EQ(Updates, 2);
    // Having players is not enough: HasData stays false until reward groups have come.
    EXPECT_FALSE(Board.HasData()) << "no reward groups yet";

    Board.Update(nullptr);
    EXPECT_EQ(Updates, 2);
    // The callback refers to the local counter, so it must not outlive this test.
    sub.Dispose();
}

TEST_F(ServerPartyLeaderboardRoomRatingTest, APositionFallsIntoTheLastGroupStartingAtOrAboveIt)
{
    Apply(R"({"reward": {"1": {"val": 1, "reward": [{"id": 1732, "cnt": 10}]}, "2": {"val": 4}, "3": {"val": 11}}})");
    ASSERT_TRUE(Board.HasData());
    struct Case {
        int Position;
        int Group;
        int Val; // -1: no group
    };
    // The groups start at places 1, 4 and 11. Place 3 is still in group 1 and place 10 in group 2,
    // since the next group has not begun; 25 stays in the last group, which has no upper end.
    // Places below 1 come before the first start and get none.
    const Case cases[] = {{0, -1, -1}, {-3, -1, -1}, {1, 1, 1}, {3, 1, 1}, {4, 2, 4}, {10, 2, 4}, {11, 3, 11}, {25, 3, 11}};
    for (const Case& c : cases) {
        EXPECT_EQ(Board.GetUserRewardGroup(c.Position), c.Group) << c.Position;
        // Null is turned into -1 so that a place without a reward fits in the same table.
        const auto* reward = Board.GetRewardForPosition(c.Position);
        EXPECT_EQ(reward != nullptr ? reward->Val : -1, c.Val) << c.Position;
    }
    EXPECT_EQ(Board.GetRewardForPosition(2)->Reward->front().Count, 10);

    ServerPartyLeaderboardRoomRating empty;
    EXPECT_EQ(empty.GetUserRewardGroup(5), -1);
    EXPECT_EQ(empty.GetRewardForPosition(5), nullptr);
}

TEST_F(ServerPartyLeaderboardRoomRatingTest, TheCurrentPlayersPlaceAndTakenRewards)
{
    EXPECT_EQ(Board.GetPalyerRoomRaitingPosition(), -1) << "no players yet";
    EXPECT_FALSE(Board.IsRoomRewardTaken());
    Apply(R"({"plrs": {"3": {"progress": 90}, "7": {"progress": 40}, "9": {"progress": 10}}})");
    // Places count from 1: 90 is ahead of 40, so player 7 is second.
    EXPECT_EQ(Board.GetPalyerRoomRaitingPosition(), 2);
    EXPECT_EQ(Board.GetGlobalRating(), -1);
    EXPECT_FALSE(Board.IsRoomRewardTaken());
    EXPECT_FALSE(Board.IsGlobalRewardTaken());

    // These keys come for one player only, and the getters read them from the current player's
    // entry.
    Apply(R"({"plrs": {"7": {"rwrd_end": 1, "rating_end": 345}}})");
    EXPECT_TRUE(Board.IsRoomRewardTaken());
    EXPECT_TRUE(Board.IsGlobalRewardTaken());
    EXPECT_EQ(Board.GetGlobalRating(), 345);

    // "7x" must not be read as 7, who is on the board in second place, and 99 is a proper number
    // without a player. Both give the same answers as an empty board.
    for (const char* uid : {"7x", "", "99"}) {
        Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), uid);
        EXPECT_EQ(Board.GetPalyerRoomRaitingPosition(), -1) << uid;
        EXPECT_EQ(Board.GetGlobalRating(), -1) << uid;
        EXPECT_FALSE(Board.IsRoomRewardTaken()) << uid;
    }
}

TEST_F(ServerPartyLeaderboardRoomRatingTest, TheFirstChannelIsKeptAndTheRoomRewardNamesTheParty)
{
    Apply(R"({"ch": {"name": "party:r1", "db": "dev", "pool": "main"}})");
    // A later record with another channel name must not move the board off the first one.
    Apply(R"({"ch": {"name": "party:r2", "db": "dev", "pool": "main"}})");
    ASSERT_TRUE(Board.Channel.has_value());
    EXPECT_EQ(Board.Channel->Name, "party:r1");

    // GetRoomReward is static and has no board to ask, so it takes the offer id from the party in
    // the user's list.
    Game::User->Offers = std::make_shared<UserOffers>();
    Game::User->Offers->All.push_back(Party);
    ServerPartyLeaderboardRoomRating::GetRoomReward();
    ASSERT_EQ(Queued.size(), 1u);
    EXPECT_EQ(Queued[0].value("action", ""), "story_action_room_reward");
    EXPECT_EQ(Queued[0].value("aid", 0), OFFER);
}

} // namespace
