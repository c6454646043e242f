// A mini-game room from its records: places and old places, the top reward of
// a place, the end reports of the per-second timer, and the rating lists.

#include "game/User/MiniGames/MiniGameRoomFixture.h"

#include "User/MiniGames/MiniGameRating.h"
#include "User/MiniGames/MiniGameTopReward.h"
#include "User/MiniGames/UserMiniGameData.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Drives a mini-game room with JSON sections and watches the order of its events, the places it
// gives its players and the work done by its timer. Applying a section updates the players and
// rewards, and results in it trigger a new sort that rewrites the places. The fixture collects
// event names in a shared list, so tests that care about one step clear it first. The rating list
// is tested apart from any room: an answer goes into the list chosen beforehand.
class CurrentMiniGameTest : public test::MiniGameRoomFixture {
protected:
    void Apply(const std::string& json)
    {
        const auto data = Data(json);
        Room.Update(&data);
    }

    // Copies the places into a plain map from player id to place, so that a whole ranking can be
    // compared at once.
    std::map<int, int> Places() const
    {
        std::map<int, int> places;
        for (const auto& [id, user] : Room.Users) {
            places[id] = user->Place;
        }
        return places;
    }

    test::EggRoom Room{"r1", State.get()};
};

TEST_F(CurrentMiniGameTest, PlacesGoByScoreThenEarlierScoreTimeThenLowerPlayerId)
{
    Apply(R"({"players": {
        "9": )" + Player("a", Res(50, 200)) + R"(,
        "4": )" + Player("b", Res(50, 100)) + R"(,
        "7": )" + Player("c", Res(70, 300)) + R"(,
        "2": )" + Player("d", Res(50, 200)) + R"(,
        "5": )" + Player("e", Res(10, 50)) + "}}");

    // Player 7 leads with 70. Among the three with 50, player 4 scored first at 100; players 2 and
    // 9 tie at 200, so the lower id goes first. Player 5 is last with 10 although its time is the
    // earliest.
    EXPECT_EQ(Places(), (std::map<int, int>{{7, 1}, {4, 2}, {2, 3}, {9, 4}, {5, 5}}));
    EXPECT_EQ(Events, (std::vector<std::string>{"added", "changed"})) << "a new player is announced before the re-sort";
}

TEST_F(CurrentMiniGameTest, ScoreTimesAreComparedByTheLow32BitsOfTheirDifference)
{
    // 2^32 + 10 after 20 is, in the low bits, 10 s before it.
    Apply(R"({"players": {"1": )" + Player("a", Res(5, 20)) + R"(, "2": )" + Player("b", Res(5, 4294967306)) + "}}");

    // The difference 4294967306 - 20 is 2^32 - 10, which reads as -10 in 32 signed bits, so player
    // 2 counts as earlier. Comparing the full numbers would swap the two.
    EXPECT_EQ(Places(), (std::map<int, int>{{1, 2}, {2, 1}}));
}

TEST_F(CurrentMiniGameTest, ASectionWithoutResultsReSortsNothingAndAnEqualResultStillDoes)
{
    Apply(R"({"players": {"1": )" + Player("a", Res(5, 20)) + R"(, "2": )" + Player("b", Res(9, 20)) + "}}");
    // A marker that no sort could give with two players: if it survives, no sort has run.
    Room.Users.at(1)->SetPlace(42);
    Events.clear();

    Apply(R"({"players": {"1": )" + Player("a", R"("level": 7)") + "}}");
    EXPECT_EQ(Room.Users.at(1)->Place, 42) << "no result, no re-sort";
    EXPECT_EQ(Room.Users.at(1)->Level, 7);
    EXPECT_TRUE(Events.empty());

    // The result is the same as before, but its presence alone starts the sort. Score 5 against 9
    // gives place 2 again and replaces the marker.
    Apply(R"({"players": {"1": )" + Player("a", Res(5, 20)) + "}}");
    EXPECT_EQ(Room.Users.at(1)->Place, 2) << "an unchanged result re-sorts all the same";
    EXPECT_EQ(Events, (std::vector<std::string>{"changed"}));
}

TEST_F(CurrentMiniGameTest, OldPlacesComeFromTheCurrentPlayersOldResultsOnly)
{
    Apply(R"({"players": {"1": )" + Player("a", Res(5, 20)) + R"(, "2": )" + Player("b", Res(9, 20)) + "}}");
    // The pointer is kept across the updates below, so the checks also rely on the entry being
    // updated in place and not replaced.
    const auto rival = Room.Users.at(1);
    EXPECT_EQ(rival->OldScore(), 5) << "without an old score the current one reads";
    EXPECT_EQ(rival->oldPlace(), 2);

    // If these old results were read, player 1's old score would drop to 3. The "end" in the same
    // record does count and marks the prize as taken.
    Apply(R"({"players": {"2": )" + Player("b", R"("res_old": {"1": {"cnt": 3, "tm": 1}}, "end": 1)") + "}}");
    EXPECT_EQ(rival->OldScore(), 5) << "another player's old results are not read";

    // The current player's record lists old scores for others by id: 30 for player 1 and 3 for
    // player 2. The player itself is not listed and ranks last, while the current places still
    // follow 9 against 5.
    Apply(R"({"players": {"3": )" + Player("me", R"("res_old": {"1": {"cnt": 30, "tm": 1}, "2": {"cnt": 3, "tm": 1}})")
        + "}}");
    EXPECT_EQ(rival->OldScore(), 30);
    EXPECT_EQ(rival->oldPlace(), 1);
    EXPECT_EQ(Room.Users.at(2)->oldPlace(), 2);
    EXPECT_EQ(Room.Users.at(3)->oldPlace(), 3) << "the current player without any score has 0";
    EXPECT_EQ(rival->Place, 2) << "new places stay";
    EXPECT_TRUE(Room.Users.at(2)->IsGotPrize);
}

TEST_F(CurrentMiniGameTest, APlaceGetsTheBandStartingAtTheGreatestPlaceNotAboveIt)
{
    Apply(R"({"rwrd": {"20": {"n": 2, "items": [{"id": 4, "cnt": 1}]}, "50": {"n": 5}},
              "box_rwrd": {"20": {"items": [{"id": 1, "cnt": 9}]}}})");
    struct Case {
        int Place;
        int Reward;
    };
    // Bands start at places 2 and 5. Place 1 lies before the first and gets null, shown as 0;
    // place 4 still belongs to the band from 2, and 100 to the last one, which has no upper end.
    for (const Case c : {Case{1, 0}, Case{2, 20}, Case{4, 20}, Case{5, 50}, Case{100, 50}}) {
        const auto reward = Room.GetRewardForPlace(c.Place);
        EXPECT_EQ(reward != nullptr ? reward->Id : 0, c.Reward) << "place " << c.Place;
    }
    const auto band = Room.Rewards.at(20);
    ASSERT_EQ(band->Items.size(), 1U);
    ASSERT_EQ(band->BoxItems.size(), 1U) << "the box part lands on the same reward";
    EXPECT_EQ(band->BoxItems.front().Count, 9);
    EXPECT_EQ(band->Place, 2) << "the box part keeps the place";
}

TEST_F(CurrentMiniGameTest, EachEndIsReportedOnceAndTheCountingEndSkipsTheAlarmCheck)
{
    // Both ends have already passed, the second exactly now, so both reports are waiting when the
    // timer first runs.
    Apply(R"({"etm": )" + std::to_string(NOW - 10) + R"(, "ctm": )" + std::to_string(NOW) + "}");

    Room.OnTimer();
    EXPECT_EQ(Events, (std::vector<std::string>{"time end"}));
    EXPECT_EQ(Room.AlarmChecks, 0);
    // Each tick reports one end at most. The first returned before the alarm check, the second
    // reports the play end and checks, and the third only checks, which makes two checks in all.
    Room.OnTimer();
    Room.OnTimer();
    EXPECT_EQ(Events, (std::vector<std::string>{"time end", "play end"}));
    EXPECT_EQ(Room.AlarmChecks, 2);
}

TEST_F(CurrentMiniGameTest, ARoomWithoutEndTimesNeverReportsAnEnd)
{
    // Once without any end time and once with an end 10 seconds ahead: neither tick has anything
    // to report, so both go on to the alarm check.
    Room.OnTimer();
    Apply(R"({"etm": )" + std::to_string(NOW + 10) + "}");
    Room.OnTimer();

    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(Room.AlarmChecks, 2);
}

TEST_F(CurrentMiniGameTest, TheAnimatedScoreStartsAtTheScoreOnTheFirstPlayerUpdate)
{
    // The score is the number of eggs held. The player update fixes the animated score at 12, and
    // raising the count to 20 afterwards moves the score but not the starting point of the
    // animation.
    Items().Set(*Game::Static->Items->Get(EGG), 1, 12);
    Game::User->InvokeUpdateUser();
    Items().Set(*Game::Static->Items->Get(EGG), 1, 20);

    EXPECT_EQ(Room.wasLastAnimScore(), 12);
    EXPECT_EQ(Room.Score(), 20);
    EXPECT_GE(Room.AlarmChecks, 1);
}

TEST(MiniGameRatingTest, AnAnswerFillsTheListAskedForInServerOrderWithoutEntriesWithoutScore)
{
    // The keys are out of order on purpose: the list must follow the answer, so "3" comes before
    // "1", and the key itself becomes the place. Entry "2" has no score and is dropped.
    const auto answer = engine::json::FromText<MiniGameRating::Answer>(R"({
        "3": {"user": {"info": {"uid": "c", "fn": "Cy"}}, "score": 10},
        "1": {"user": {"info": {"uid": "a", "level": 9}}, "score": 30},
        "2": {"user": {"info": {"uid": "b"}}}})")
                            .value();
    int raised = 0;
    auto listener = GlobalMiniGames::MiniGameRatingUpdated.Subscribe([&](UserOfferMiniGame*) { ++raised; });
    MiniGameRating rating(nullptr);

    // No type has been chosen yet, so the answer is stored nowhere, though listeners are still
    // told.
    rating.Update(&answer);
    EXPECT_EQ(raised, 1) << "raised even when no list was asked for";
    for (const int type : {1, 2, 3}) {
        EXPECT_TRUE(rating.GetUsersByType(type).empty());
    }

    rating.SetLastType(MiniGameRating::RATING_FRIENDS);
    rating.Update(&answer);
    const auto friends = rating.GetUsersByType(MiniGameRating::RATING_FRIENDS);
    ASSERT_EQ(friends.size(), 2U);
    EXPECT_EQ(friends[0]->Uid, "c");
    EXPECT_EQ(friends[0]->Name, "Cy");
    EXPECT_EQ(friends[0]->Place, 3);
    // A level missing from the record reads as 0.
    EXPECT_EQ(friends[0]->Level, 0);
    EXPECT_EQ(friends[1]->Level, 9);
    EXPECT_EQ(friends[1]->Score, 30);
    EXPECT_TRUE(rating.GetUsersByType(MiniGameRating::RATING_GLOBAL).empty());
    EXPECT_EQ(raised, 2);
    // The event is global and the callback holds a reference to a local counter, so it has to be
    // released before the test returns.
    listener.Dispose();
}

} // namespace
