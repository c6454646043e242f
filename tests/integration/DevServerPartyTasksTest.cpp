// The development server's sample party (offer 1551): a guest's task takes its
// price and adds its stars to the stage progress, the pass and the room; the
// storage climbs one level for the next level's price; the cleared goods pay
// their clear price while the party runs and their coin price after; the end
// comes only after both timers. Every refusal changes nothing.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Plays the sample party as its player would and checks each answer against the saved record. The
// sample starts with 6 stars on the stage and on the pass, 3 bowls and 2 punches; the sums in the
// tests begin from these. The fixtures derived from it change the sample player's file first and
// then run this set-up.
class DevServerPartyTasksTest : public DevServerMapTest {
protected:
    static constexpr int PARTY = 1551;
    static constexpr int COIN = 1;
    static constexpr int COUPON = 90;  // none held; the top storage level takes 5
    static constexpr int BOWL = 1760;   // 3 held; clears for 2 coins, sells for 5
    static constexpr int PUNCH = 1761;  // 2 held; clears for 2 coins, sells for 4
    static constexpr int SAMPLE_COINS = 1500;

    // Needs a record that can be changed, for the same reason as any plain indexing of JSON: a
    // missing key is added. Tests copy Record() into a local variable before calling it.
    static Json& Offer(Json& record) { return record["story_actions"][std::to_string(PARTY)]; }
    static int Held(const Json& record, int item) { return record["items"].value(std::to_string(item), 0); }
    Json Ended(int guest, int subtask) { return Command("story_action_subtask_end", {{"aid", PARTY}, {"task", guest}, {"subtask", subtask}}); }
    // Moves the party's timers this many seconds from now.
    void MoveTimes(std::int64_t mainEnd, std::int64_t extraEnd)
    {
        // Both offsets count from one reading of the clock, so the distance between the two timers
        // is exact. A negative offset means the timer has already run out.
        const auto now = WallSecondsNow();
        ASSERT_EQ(Control("party_times", {{"uid", Player.Uid}, {"tm", now + mainEnd}, {"ctm", now + extraEnd}}).Status, 200);
    }
};

TEST_F(DevServerPartyTasksTest, ATaskTakesItsPriceAndAddsItsStarsOnce)
{
    // Guest 1's first wish costs one bowl and brings two stars, so 3 bowls become 2 and 6 stars
    // become 8. Many tests below use it as a known step.
    const Json answer = Ended(1, 0);
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    const Json offer = Changed(answer)["story_actions"][std::to_string(PARTY)];
    EXPECT_EQ(Changed(answer)["items"][std::to_string(BOWL)], 2);
    EXPECT_EQ(offer["progress"]["stars"], 6 + 2);
    EXPECT_EQ(offer["battlepass"]["progress"], 6 + 2);
    EXPECT_EQ(offer["task"]["1"]["data"]["subtasks"][0]["end"], true);
    EXPECT_EQ(answer["global"]["sa_room"][std::to_string(PARTY)]["plrs"][Player.Uid]["progress"], 8)
        << "the room hears of the player's new progress";

    // The first case repeats the wish just granted, although two bowls are still held: it is the
    // mark on the task that refuses it, not the price.
    ExpectRefused({
        {"a task done", "story_action_subtask_end", {{"aid", PARTY}, {"task", 1}, {"subtask", 0}}},
        {"a price not held: three coupons", "story_action_subtask_end", {{"aid", PARTY}, {"task", 2}, {"subtask", 1}}},
        {"no such task", "story_action_subtask_end", {{"aid", PARTY}, {"task", 1}, {"subtask", 2}}},
        {"no such guest", "story_action_subtask_end", {{"aid", PARTY}, {"task", 7}, {"subtask", 0}}},
        {"no such party", "story_action_subtask_end", {{"aid", 999}, {"task", 1}, {"subtask", 0}}},
    });
    Json record = Record();
    EXPECT_EQ(Held(record, BOWL), 2) << "the refusals took nothing";
    EXPECT_EQ(Offer(record)["battlepass"]["progress"], 8);
}

// One star short of the main guest.
class DevServerPartyNearMainGuestTest : public DevServerPartyTasksTest {
protected:
    static constexpr int CHIEF = -1;
    static constexpr int CHIEF_TIME = 600;

    // The file is edited before the base set-up runs, so everything that set-up does already meets
    // the changed player. EditProgress is called from here and not from a constructor, so a
    // derived fixture's version takes effect.
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [this](Json& player) { EditProgress(player["story_actions"][std::to_string(PARTY)]["progress"]); });
        DevServerPartyTasksTest::SetUp();
    }
    // The sample has 6 stars, so with 7 needed any wish that brings a star is enough, as long as
    // none have drained away.
    virtual void EditProgress(Json& progress) { progress["need_stars"] = 7; }
};

// The chief has been served once already.
class DevServerPartyMainGuestAgainTest : public DevServerPartyNearMainGuestTest {
protected:
    // Adds its edit to the one made by the base fixture; both go into the same file. The finished
    // wish has to be in place before the stars bring the chief, as his arrival is what reopens it.
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["story_actions"][std::to_string(PARTY)]["task"]["-1"]["data"]["subtasks"][0]["end"] = true;
        });
        DevServerPartyNearMainGuestTest::SetUp();
    }
};

TEST_F(DevServerPartyMainGuestAgainTest, TheMainGuestComesBackWithHisWishesOpen)
{
    // 6 + 2 = 8 stars pass the 7 needed, so this wish brings the chief.
    const Json answer = Ended(1, 0);
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    const Json offer = Changed(answer)["story_actions"][std::to_string(PARTY)];
    EXPECT_EQ(offer["progress"]["stage"], 1);
    EXPECT_EQ(offer["task"]["-1"]["data"]["subtasks"][0]["end"], false);
    // His wish costs two bowls, just what is left of the three after guest 1 took one.
    EXPECT_FALSE(Ended(CHIEF, 0).contains("error")) << "his wish can be given again";
}

TEST_F(DevServerPartyNearMainGuestTest, TheNeededStarsBringTheMainGuestAndHisLastWishEndsHisStage)
{
    // Taken before the command, so the server's own reading of the clock lies between this and the
    // one made after it. The two checks on last_calc hold however long the call takes.
    const auto before = WallSecondsNow();
    const Json arrived = Ended(1, 0);
    ASSERT_FALSE(arrived.contains("error")) << arrived.dump();
    const Json progress = Changed(arrived)["story_actions"][std::to_string(PARTY)]["progress"];
    EXPECT_EQ(progress["stage"], 1) << "the main guest comes";
    // The stars start again from 0; the one above the 7 needed is not carried over.
    EXPECT_EQ(progress["stars"], 0);
    // While the chief is there, last_calc lies ahead and marks the end of his stay: the time of
    // his arrival plus 600 seconds.
    EXPECT_GE(progress["last_calc"].get<std::int64_t>(), before + CHIEF_TIME) << "for the main guest's time";
    EXPECT_LE(progress["last_calc"].get<std::int64_t>(), WallSecondsNow() + CHIEF_TIME);

    const Json served = Ended(CHIEF, 0);
    ASSERT_FALSE(served.contains("error")) << served.dump();
    const Json after = Changed(served)["story_actions"][std::to_string(PARTY)];
    EXPECT_EQ(after["progress"]["stage"], 0) << "the main guest served, stars are collected again";
    // The chief's 5 stars go to the pass and not to the stage he has just ended.
    EXPECT_EQ(after["progress"]["stars"], 0);
    EXPECT_LE(after["progress"]["last_calc"].get<std::int64_t>(), WallSecondsNow());
    // The pass has no such reset: 6 at the start, 2 from guest 1 and 5 from the chief make 13.
    EXPECT_EQ(after["battlepass"]["progress"], 6 + 2 + 5);
}

// One star short, but two have drained away since the last count.
class DevServerPartyDrainingStarsTest : public DevServerPartyNearMainGuestTest {
protected:
    // Keeps the base's 7 needed stars and adds the drain: one star for each 60 seconds since
    // last_calc. 150 seconds hold two full steps, so two stars are gone, with half a minute to
    // spare before a third.
    void EditProgress(Json& progress) override
    {
        DevServerPartyNearMainGuestTest::EditProgress(progress);
        progress["down_tm"] = 60;
        progress["down_star"] = 1;
        progress["last_calc"] = "now-150";
    }
};

TEST_F(DevServerPartyDrainingStarsTest, TheStageStarsStopAtTheMainGuestButThePassCountsThemAll)
{
    // Guest 1's second wish brings three stars. The stage would have 6 + 3 = 9 but stops at the 7
    // needed; less the two drained that is 5, so the chief stays away. Without the stop, 9 - 2 = 7
    // would have brought him. The pass takes all three.
    const Json answer = Ended(1, 1);
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    const Json offer = Changed(answer)["story_actions"][std::to_string(PARTY)];
    // The saved count is the one before the drain, which is worked out from last_calc and not yet
    // taken off here.
    EXPECT_EQ(offer["progress"]["stars"], 7);
    EXPECT_EQ(offer["progress"]["stage"], 0) << "seven stars less the two drained are not enough";
    EXPECT_EQ(offer["battlepass"]["progress"], 6 + 3);
}

// The kitchen's golden pan (item 1736) held: its dishes bring a star each.
class DevServerPartyGoldenPanTest : public DevServerPartyTasksTest {
protected:
    static constexpr int GOLDEN_PAN = 1736;
    static constexpr int BOWL_POSITION = 1581;  // a poke bowl for a pineapple and a tuna
    static constexpr int PUNCH_POSITION = 1582; // a coconut punch for two pineapples

    // Hands the player the pan in the file, before the base set-up runs. The golden shaker is left
    // out, which the second case of the test depends on.
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) { player["items"][std::to_string(GOLDEN_PAN)] = 1; });
        DevServerPartyTasksTest::SetUp();
    }
};

// The chief (guest -1, two poke bowls for 5 stars) has come: the main-guest stage runs for a while yet.
class DevServerPartyMainGuestTest : public DevServerPartyTasksTest {
protected:
    // Puts the party straight into the chief's stage. The 20 stars are there to be lost: were they
    // 0, the test could not tell whether serving him resets them.
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            Json& progress = player["story_actions"][std::to_string(PARTY)]["progress"];
            progress["stage"] = 1;
            progress["stars"] = 20;
            progress["last_calc"] = "now+600";
        });
        DevServerPartyTasksTest::SetUp();
    }
};

TEST_F(DevServerPartyGoldenPanTest, ADishCookedWithItsGoldenToolBringsTheStageAndThePassAStar)
{
    struct Case {
        const char* What;
        int Position;
        // The total after this case and not its gain, since the cases run one after the other on
        // the same player.
        int StarsSoFar;
    };
    // The order matters: the bowl lifts the stars from 6 to 7, and the punch must leave them at 7.
    const Case cases[] = {
        {"a poke bowl, cooked with the golden pan", BOWL_POSITION, 6 + 1},
        {"a coconut punch, whose golden shaker the player lacks", PUNCH_POSITION, 6 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const Json answer = Command("itembuy", {{"buys", Json::array({{{"id", c.Position}, {"cnt", 1}}})}});
        ASSERT_FALSE(answer.contains("error")) << answer.dump();
        EXPECT_FALSE(Changed(answer).contains("story_actions")) << "the client adds the star itself when the dish is taken";
        // The star is looked up in the saved record because the answer leaves the party out.
        Json record = Record();
        EXPECT_EQ(Offer(record)["progress"]["stars"], c.StarsSoFar);
        EXPECT_EQ(Offer(record)["battlepass"]["progress"], c.StarsSoFar);
    }
}

TEST_F(DevServerPartyTasksTest, ADishCookedWithoutItsGoldenToolBringsNoStar)
{
    // The same poke bowl as in the golden pan test, this time without the pan, so both counts stay
    // at the sample's 6.
    const Json answer = Command("itembuy", {{"buys", Json::array({{{"id", 1581}, {"cnt", 1}}})}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    Json record = Record();
    EXPECT_EQ(Offer(record)["progress"]["stars"], 6);
    EXPECT_EQ(Offer(record)["battlepass"]["progress"], 6);
}

TEST_F(DevServerPartyMainGuestTest, ServingTheMainGuestsLastWishStartsCollectingStarsAgain)
{
    // Guest 1 is served first, to show that the stage ends with the chief's own wish and not with
    // just any wish.
    Json answer = Ended(1, 0);
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["story_actions"][std::to_string(PARTY)]["progress"]["stage"], 1)
        << "another guest's wish leaves the main guest waiting";

    // Read between the two commands, so last_calc must come from the second. The file set it 600
    // seconds ahead, and serving the chief brings it back to the present.
    const auto before = WallSecondsNow();
    answer = Ended(-1, 0);
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    const Json progress = Changed(answer)["story_actions"][std::to_string(PARTY)]["progress"];
    EXPECT_EQ(progress["stage"], 0) << "the served main guest ends his stage, as the client shows it";
    EXPECT_EQ(progress["stars"], 0);
    EXPECT_GE(progress["last_calc"].get<std::int64_t>(), before) << "the star loss counts from now";
    EXPECT_EQ(Changed(answer)["story_actions"][std::to_string(PARTY)]["battlepass"]["progress"], 6 + 2 + 5);
    // One bowl for guest 1 and two for the chief use up all three, so the sample holds exactly
    // enough for this test.
    EXPECT_EQ(Held(Record(), BOWL), 3 - 1 - 2);
}

TEST_F(DevServerPartyTasksTest, TheStorageClimbsOneLevelForItsPriceUpToTheTop)
{
    // The first step, from level 1 to 2, costs 500 coins. That leaves 1000, so the refusal that
    // follows can be due to the coupons alone.
    Json answer = Command("story_action_upd_store", {{"aid", PARTY}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["story_actions"][std::to_string(PARTY)]["store_level"], 2);
    EXPECT_EQ(Changed(answer)["items"][std::to_string(COIN)], SAMPLE_COINS - 500);
    EXPECT_TRUE(Command("story_action_upd_store", {{"aid", PARTY}}).contains("error")) << "level 3 costs 5 coupons the player lacks";

    const Json record = Record();
    EXPECT_EQ(Held(record, COIN), SAMPLE_COINS - 500) << "the refused level took nothing";

    // With the price held, the top level is still the last.
    ASSERT_EQ(Control("player_items", {{"uid", Player.Uid}, {"items", {{std::to_string(COUPON), 5}}}}).Status, 200);
    ASSERT_FALSE(Command("story_action_upd_store", {{"aid", PARTY}}).contains("error"));
    EXPECT_TRUE(Command("story_action_upd_store", {{"aid", PARTY}}).contains("error")) << "3 is the top level";
    Json last = Record();
    EXPECT_EQ(Offer(last)["store_level"], 3);
    EXPECT_EQ(Held(last, COUPON), 0);
    // Level 3 takes another 500 coins besides the five coupons: 1500 - 500 - 500 = 500.
    EXPECT_EQ(Held(last, COIN), SAMPLE_COINS - 1000);
}

TEST_F(DevServerPartyTasksTest, ClearedGoodsPayTheirClearPriceWhileThePartyRunsAndTheirCoinsAfter)
{
    // These come first, so the counts checked after the next command also show that nothing was
    // taken: 3 bowls less 1 leaves 2.
    ExpectRefused({
        {"more than held", "story_action_clear_store", {{"aid", PARTY}, {"items", {{std::to_string(BOWL), 4}}}}},
        {"a count of 0", "story_action_clear_store", {{"aid", PARTY}, {"items", {{std::to_string(BOWL), 0}}}}},
        {"no items", "story_action_clear_store", {{"aid", PARTY}, {"items", Json::object()}}},
        {"an unknown item", "story_action_clear_store", {{"aid", PARTY}, {"items", {{"77777", 1}}}}},
    });
    Json answer = Command("story_action_clear_store", {{"aid", PARTY}, {"items", {{std::to_string(BOWL), 1}}}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["items"][std::to_string(BOWL)], 2);
    EXPECT_EQ(Changed(answer)["items"][std::to_string(COIN)], SAMPLE_COINS + 2) << "the clear price while the party runs";

    // The main timer is over while the extra time still runs. Goods can be cleared in this span
    // too, at the other price.
    MoveTimes(-10, 3600);
    answer = Command("story_action_clear_store", {{"aid", PARTY}, {"items", {{std::to_string(BOWL), 2}, {std::to_string(PUNCH), 2}}}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    const Json record = Record();
    EXPECT_EQ(Held(record, BOWL), 0);
    EXPECT_EQ(Held(record, PUNCH), 0);
    // Two bowls at 5 and two punches at 4 bring 18, on top of the 2 coins from the first bowl:
    // 1520.
    EXPECT_EQ(Held(record, COIN), SAMPLE_COINS + 2 + 2 * 5 + 2 * 4) << "the coin price after the main timer";
}

TEST_F(DevServerPartyTasksTest, ThePartyEndsOnlyAfterBothTimers)
{
    struct Case {
        std::int64_t MainEnd;
        std::int64_t ExtraEnd;
        bool Ends;
    };
    // Before both timers, between them, and after both. The last case must stay last, since it
    // ends the party and leaves no offer for another to work on.
    const Case cases[] = {
        {3600, 7200, false},
        {-10, 3600, false},
        {-20, -10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ExtraEnd);
        MoveTimes(c.MainEnd, c.ExtraEnd);
        const Json answer = Command("story_action_end", {{"id", PARTY}});
        EXPECT_EQ(!answer.contains("error"), c.Ends) << answer.dump();
        Json record = Record();
        // An ended party stays in the record with its id set to 0; a refused end leaves the id as
        // it was.
        EXPECT_EQ(Offer(record)["id"], c.Ends ? 0 : PARTY);
    }
    EXPECT_TRUE(Command("story_action_end", {{"id", PARTY}}).contains("error")) << "an ended party ends once";
}

TEST_F(DevServerPartyTasksTest, MovingTheTimersNeedsAPlayerWithAPartyAndTellsTheRoom)
{
    devserver_wire::PushClient client(Server.TcpPort());
    client.Send("subscribe sa_room:dev_party_1\r\n");
    client.Send("ping\n");
    // The pong is read first, so the subscription is in place and the next frame is one that a
    // timer change has pushed.
    ASSERT_EQ(client.ReadFrame(), "pong");

    const auto now = WallSecondsNow();
    EXPECT_EQ(Control("party_times", {{"uid", "nobody"}, {"tm", now}, {"ctm", now}}).Status, 400);
    // Here the extra time would end one second before the main timer, which is refused.
    EXPECT_EQ(Control("party_times", {{"uid", Player.Uid}, {"tm", now}, {"ctm", now - 1}}).Status, 400)
        << "the extra time ends after the main timer";
    ASSERT_EQ(Control("party_times", {{"uid", Player.Uid}, {"tm", now - 5}, {"ctm", now + 60}}).Status, 200);
    // This must be the frame of the accepted change. Had either refused one been pushed, it would
    // be read here instead and the times below would not match.
    const auto frame = client.ReadFrame();
    ASSERT_TRUE(frame.has_value());
    const Json pushed = Json::parse(*frame, nullptr, false);
    // New timers are pushed under the player's own entry in "users", unlike the reward claims,
    // whose frame carries the room under "global".
    EXPECT_EQ(pushed["users"][Player.Uid]["story_actions"][std::to_string(PARTY)]["tm"], now - 5);
    EXPECT_EQ(pushed["users"][Player.Uid]["story_actions"][std::to_string(PARTY)]["ctm"], now + 60);
    EXPECT_EQ(pushed["users"][Player.Uid]["story_actions"][std::to_string(PARTY)]["id"], PARTY) << "so the client keeps the offer";
}

} // namespace
