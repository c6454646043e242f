// The party's global board and the saved room standings: a received rating
// replaces the held one, a record without one empties it, and the saved
// standings merge entries under their keys and sort as the room board does.

#include "game/User/Offers/Party/PartyFixture.h"

#include "User/Offers/Party/PartyLeaderboardSavedProgress.h"
#include "User/Offers/Party/ServerPartyLeaderboardGlobalRating.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Feeds JSON records to the party's global board and to the saved room standings, and checks what
// stays held after each. The two treat a second update in opposite ways: the board swaps its whole
// rating, while the standings keep old entries and merge new ones in. HasData on the board tells
// whether a rating exists, not whether it has entries.
class ServerPartyLeaderboardGlobalRatingTest : public test::PartyFixture {
protected:
    void Apply(const std::string& text)
    {
        const auto record = Record<ServerPartyLeaderboardGlobalRating>(text);
        Board.Update(&record);
    }
    // Packs rank and score into one number: rank 1 with score 90 gives 1090, and a missing score
    // at rank 2 would give 1999. It reads Rating directly, so the board must already hold one.
    std::vector<int> Scores() const
    {
        std::vector<int> scores;
        for (const auto& [rank, player] : *Board.Rating) {
            scores.push_back(rank * 1000 + player.Score.value_or(-1));
        }
        return scores;
    }

    ServerPartyLeaderboardGlobalRating Board;
};

TEST_F(ServerPartyLeaderboardGlobalRatingTest, ARatingReplacesTheHeldOneAndNoRatingEmptiesIt)
{
    EXPECT_FALSE(Board.HasData());
    Board.Update(nullptr);
    EXPECT_FALSE(Board.HasData()) << "no record changes nothing";

    Apply(R"({"rating": {"1": {"user": {"info": {"uid": "40", "fn": "Ann"}}, "score": 90}, "2": {"score": 70}}})");
    ASSERT_TRUE(Board.HasData());
    EXPECT_EQ(Scores(), (std::vector<int>{1090, 2070}));
    ASSERT_TRUE(Board.Rating->find(1)->second.User.has_value());
    EXPECT_EQ(Board.Rating->find(1)->second.User->Info->FirstName, "Ann");

    // Rank 2 is absent here, so a merge would have left 2070 in the list.
    Apply(R"({"rating": {"1": {"score": 95}}})");
    EXPECT_EQ(Scores(), (std::vector<int>{1095})) << "replaced, not merged";

    Apply(R"({"plrs": {}})");
    EXPECT_TRUE(Board.HasData()) << "an emptied rating is still data";
    EXPECT_TRUE(Board.Rating->empty());

    ServerPartyLeaderboardGlobalRating fresh;
    const auto none = Record<ServerPartyLeaderboardGlobalRating>("{}");
    fresh.Update(&none);
    EXPECT_TRUE(fresh.HasData()) << "created empty when none was held";
}

TEST(PartyLeaderboardSavedProgressTest, EntriesMergeUnderTheirKeysAndSortAsTheRoomBoard)
{
    // Text that does not parse fails the test but yields an empty set, so the steps after it still
    // run.
    const auto entries = [](const std::string& text) {
        auto read = engine::json::FromText<PartyLeaderboardSavedProgress::Entries>(text);
        EXPECT_TRUE(read.has_value()) << text;
        return read.value_or(PartyLeaderboardSavedProgress::Entries{});
    };
    PartyLeaderboardSavedProgress saved;
    saved.Update(entries(R"({"5": {"progress": 50, "progress_tm": 100}, "6": {"progress": 50, "progress_tm": 90},
        "7": {"progress": 70, "progress_tm": 300}, "8": {"progress": 50, "progress_tm": 90}})"));
    // Keeps the entry itself, so a replacement under key 5 would show as a different pointer.
    const auto held = saved.LeaderboardSavedProgressByUserId.find(5)->second;
    // Entry 5 rises from 50 to 80 and passes 7. Entries 6, 7 and 8 are not named and stay; 6 and 8
    // tie on both progress and time.
    saved.Update(entries(R"({"5": {"progress": 80, "progress_tm": 400}, "9": {"progress": 10, "progress_tm": 1}})"));

    EXPECT_EQ(saved.LeaderboardSavedProgressByUserId.find(5)->second, held) << "a held entry is updated in place";
    std::vector<int> order;
    for (const auto& entry : saved.SortedLeaderboardSavedProgressPlayers()) {
        order.push_back(entry->UserId);
    }
    EXPECT_EQ(order, (std::vector<int>{5, 7, 6, 8, 9})) << "ties keep the order they came in";
}

} // namespace
