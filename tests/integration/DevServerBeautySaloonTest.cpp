// The development server's beauty salon: a move takes one step and stores the
// board, dealing an extra reward for each new max tile it reports; the end
// pays every tile with the max tiles' extras, gives the starting steps back,
// sets the wait and deals the next board, leaving the counts out of its answer
// (the client credits them); the speed-up pays the wait away.
// Every refusal changes nothing. The player-settings control endpoint merges
// keys into the stored settings.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int SALON_PARTY = 1551;
constexpr int STEP = 1900;
constexpr int CRYSTAL = 2;
constexpr int SALON_COUPON = 90;
// The highest kind a tile can have: a board holding a 7 is refused below.
constexpr int MAX_TILE = 6;

class DevServerBeautySaloonTest : public DevServerMapTest {
protected:
    // Returns a reference into the record passed in, so that record must be a named variable that
    // outlives the use. Since the record is not const, asking for a missing key gives null and
    // does not fail.
    static Json& Salon(Json& record) { return record["story_actions"][std::to_string(SALON_PARTY)]["beauty_saloon"]; }
    // An item missing from the record counts as 0, so differences can be taken even for an item
    // the player has never held.
    static int Held(const Json& record, int item) { return record["items"].value(std::to_string(item), 0); }
    Json Answered(const Json& answer) const
    {
        return Changed(answer)["story_actions"][std::to_string(SALON_PARTY)]["beauty_saloon"];
    }
    // The reward is the number of new max tiles the client says this move made, not an amount of
    // items.
    Json Move(const Json& field, int reward)
    {
        return Command("party_beauty_saloon", {{"id", SALON_PARTY}, {"field", field}, {"reward", reward}});
    }
    // Fills the list up to the sixteen cells of a board with empty ones: Board({1}) is a 1
    // followed by fifteen zeros.
    static Json Board(std::vector<int> tiles)
    {
        tiles.resize(16, 0);
        return Json(tiles);
    }
};

TEST_F(DevServerBeautySaloonTest, AMoveTakesAStepAndDealsAnExtraRewardForEachNewMaxTile)
{
    // The last row's board gains one max tile but reports two, so the server has to compare the
    // number with the boards and not take it as given.
    ExpectRefused({
        {"no party", "party_beauty_saloon", {{"id", 999}, {"field", Board({1})}, {"reward", 0}}},
        {"a board of the wrong size", "party_beauty_saloon", {{"id", SALON_PARTY}, {"field", Json::array({1, 2})}}},
        {"a tile of no kind", "party_beauty_saloon", {{"id", SALON_PARTY}, {"field", Board({7})}}},
        {"more max tiles than the board gained", "party_beauty_saloon",
            {{"id", SALON_PARTY}, {"field", Board({MAX_TILE})}, {"reward", 2}}},
    });
    Json record = Record();
    EXPECT_EQ(Held(record, STEP), 10);
    EXPECT_TRUE(Salon(record)["rwrds"].is_null()) << "refusals change nothing";

    const Json answer = Move(Board({MAX_TILE, MAX_TILE, 1}), 2);
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    const Json extra = Json::array({{{"id", CRYSTAL}, {"cnt", 1}}});
    // Each max tile adds a list of its own, so two tiles give a list of two lists and not one
    // entry with a count of 2.
    EXPECT_EQ(Answered(answer)["rwrds"], Json::array({extra, extra}));
    EXPECT_EQ(Answered(answer)["field"], Board({MAX_TILE, MAX_TILE, 1}));
    record = Record();
    EXPECT_EQ(Held(record, STEP), 9);
    // The stored board already has two max tiles and this one has no more, so a report of one new
    // tile is refused. The same board with a report of 0 is then accepted.
    EXPECT_TRUE(Move(Board({MAX_TILE, MAX_TILE, 1, 1}), 1).contains("error")) << "no new max tile";
    EXPECT_FALSE(Move(Board({MAX_TILE, MAX_TILE, 1, 1}), 0).contains("error"));
    // The fresh record is assigned inside the call because Salon needs a variable to refer into.
    EXPECT_EQ(Salon(record = Record())["rwrds"].size(), 2u);

    // Two accepted moves took the steps from 10 to 8, and the refused one took none. The endpoint
    // adds signed amounts, so -8 leaves exactly 0.
    ASSERT_EQ(Control("player_items", {{"uid", Player.Uid}, {"items", {{std::to_string(STEP), -8}}}}).Status, 200);
    EXPECT_TRUE(Move(Board({1}), 0).contains("error")) << "no step left";
}

TEST_F(DevServerBeautySaloonTest, TheEndPaysTheBoardGivesTheStepsBackAndTheWaitIsPaidAway)
{
    ASSERT_FALSE(Move(Board({MAX_TILE, 2, 1}), 1).contains("error"));
    EXPECT_TRUE(Command("party_beauty_saloon_speedup", {{"id", SALON_PARTY}}).contains("error")) << "no wait runs";
    // Taken after the move, so the differences below hold only what the end itself pays.
    const Json before = Record();
    const Json answer = Command("party_beauty_saloon_end", {{"id", SALON_PARTY}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    Json record = Record();
    // The board held the tiles 6, 2 and 1, which pay 12, 2 and 1 coupons, 15 together.
    EXPECT_EQ(Held(record, SALON_COUPON) - Held(before, SALON_COUPON), 12 + 2 + 1);
    EXPECT_EQ(Held(record, CRYSTAL) - Held(before, CRYSTAL), 1) << "the max tile's extra";
    // One move left 9 of the 10 steps, and the end adds the 20 starting steps to them instead of
    // setting the count to 20.
    EXPECT_EQ(Held(record, STEP), 9 + 20);
    EXPECT_GT(Answered(answer).value("tm", std::int64_t{0}), 0);
    // The next board is dealt at once, with a 1 in the first and the last cell, although no move
    // is accepted until the wait is over.
    EXPECT_EQ(Answered(answer)["field"], Board({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(Answered(answer)["rwrds"], Json::array());
    EXPECT_FALSE(Changed(answer).contains("items")) << "the client credits the board and the steps itself";

    ExpectRefused({
        {"a move while the wait runs", "party_beauty_saloon", {{"id", SALON_PARTY}, {"field", Board({1})}, {"reward", 0}}},
        {"an end while the wait runs", "party_beauty_saloon_end", {{"id", SALON_PARTY}}},
    });
    // Brings the crystals to exactly 4 whatever is held: with 26 the change is -22. That is one
    // short of the price, and the single crystal added afterwards makes it 5.
    ASSERT_EQ(Control("player_items", {{"uid", Player.Uid}, {"items", {{std::to_string(CRYSTAL), -Held(record, CRYSTAL) + 4}}}})
                  .Status,
        200);
    EXPECT_TRUE(Command("party_beauty_saloon_speedup", {{"id", SALON_PARTY}}).contains("error")) << "4 crystals of 5";
    ASSERT_EQ(Control("player_items", {{"uid", Player.Uid}, {"items", {{std::to_string(CRYSTAL), 1}}}}).Status, 200);
    const Json speedUp = Command("party_beauty_saloon_speedup", {{"id", SALON_PARTY}});
    ASSERT_FALSE(speedUp.contains("error")) << speedUp.dump();
    record = Record();
    EXPECT_EQ(Held(record, CRYSTAL), 0);
    // Paying removes the wait's end from the record altogether, and the move below is accepted
    // again.
    EXPECT_FALSE(Salon(record).contains("tm"));
    EXPECT_FALSE(Move(Board({1, 1}), 0).contains("error")) << "playable again";
}

TEST_F(DevServerBeautySaloonTest, PlayerSettingsMergeIntoTheStoredSettings)
{
    // An unknown player and a request without settings both get status 400, so neither is taken as
    // an empty merge.
    EXPECT_EQ(Control("player_settings", {{"uid", "nobody"}, {"sett", {{"party1_tutor", 3}}}}).Status, 400);
    EXPECT_EQ(Control("player_settings", {{"uid", Player.Uid}}).Status, 400);
    const auto stored = Control("player_settings", {{"uid", Player.Uid}, {"sett", {{"party1_tutor", 2047}}}});
    ASSERT_EQ(stored.Status, 200) << stored.Body;
    const Json record = Record();
    // The default of 0 differs from the expected values, so a missing key fails the check too.
    EXPECT_EQ(record["flash"].value("party1_tutor", 0), 2047);
    EXPECT_EQ(record["flash"].value("music", 0), 1) << "the other keys stay";
}

} // namespace
