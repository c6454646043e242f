// The development server's flower events on the sample player: a running
// event (520) at week 1 (its day 3 behind advert point 58, whose partner 580
// offers a view) whose week 2 is not due yet and whose week 3 waits for
// a building, and one whose time is over with a week left (521). Weeks start
// only when due or paid for, each reached day pays once (the day that completes
// its week with the week's prize), and the final prize
// pays once and removes the event; a watched advert doubles a day's reward; a
// refusal changes nothing.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace {

// Week 3 names this id in build_eid. The tests rely on the sample player having no such building
// placed, so that week stays shut although its own stm has already passed.
constexpr int MissingBuilding = 987654;

// Both events are written into player.json before the server starts, so each test begins from the
// same two events and may use them up. Checks read either the command's answer or the stored
// record, and several tests compare the two.
class DevServerFlowerEventTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        // One clock reading serves all the times below, so their distances are exact. They are
        // wide enough for a slow run: week 2 falls due only 1000 s later.
        const auto now = static_cast<std::int64_t>(std::time(nullptr));
        Edit(Server.DataFolder() / "player.json", [now](Json& player) {
            // Only week 1 has started (stp 1). Its day 1 is reached (2 of 2), day 2 is not (1 of
            // 3), and day 3 is reached (1 of 1) and tied to advert point 58. Week 2 costs 5 coins
            // to start early, and its single day is already reached, so claiming that day
            // completes the week.
            player["action"]["520"] = {{"id", 520}, {"type", "fw2"}, {"tm", now + 3600}, {"stp", 1},
                {"rits", {{{"id", 1}, {"cnt", 500}}}},
                {"week", {{"1", {{"stm", now - 100}, {"task", {{"1", {{"cnt", 2}, {"prg", 2}, {"rwrd", {{{"id", 1}, {"cnt", 10}}}}}},
                                                              {"2", {{"cnt", 3}, {"prg", 1}}},
                                                              {"3", {{"cnt", 1}, {"prg", 1}, {"advert_id", 58},
                                                                        {"rwrd", {{{"id", 1}, {"cnt", 15}}}}}}}}}},
                             {"2", {{"stm", now + 1000}, {"buy", {{"id", 1}, {"cnt", 5}}}, {"rwrd", {{{"id", 1}, {"cnt", 100}}}},
                                       {"task", {{"1", {{"cnt", 1}, {"prg", 1}, {"rwrd", {{{"id", 1}, {"cnt", 20}}}}}}}}}},
                             {"3", {{"stm", now - 10}, {"build_eid", MissingBuilding}, {"task", Json::object()}}}}}};
            // The partner has one view available, which the doubling test uses up.
            player["adverts"] = Json::parse(R"({"58": {"type": "reward", "cnt": 0, "max": 5, "partners": [
                {"id": 580, "partner": "scripted", "available": 1, "reward": {"items": [{"id": 2, "cnt": 3}]}}]}})");
            // Week 2 of this event is already due, so its date gives no ground for a refusal; what
            // stands in the way is tm, 10 s in the past.
            player["action"]["521"] = {{"id", 521}, {"type", "fw"}, {"tm", now - 10}, {"stp", 1},
                {"rits", {{{"id", 1}, {"cnt", 70}}}},
                {"week", {{"1", {{"stm", now - 1000}, {"task", {{"1", {{"cnt", 1}, {"prg", 0}}}}}}},
                             {"2", {{"stm", now - 500}, {"buy", {{"id", 1}, {"cnt", 1}}}}}}}};
        });
        // Runs after the edit, because the events have to be in player.json when the server
        // starts.
        DevServerMapTest::SetUp();
    }

    Json Offer(int id) { return Record()["action"][std::to_string(id)]; }
    // Coins are item 1; a player with no such entry counts as having 0.
    int Coins() { return Record()["items"].value("1", 0); }
};

TEST_F(DevServerFlowerEventTest, AWeekStartsOnlyWhenDueOrPaidForAndNeverAfterTheTime)
{
    // Paying helps against a week that is not due, but not against an event that is over: 521
    // refuses with and without pay.
    ExpectRefused({{"week 2 is not due yet", "actionstep", {{"aid", 520}}},
        {"an event whose time is over", "actionstep", {{"aid", 521}}},
        {"a paid start of an event whose time is over", "actionstep", {{"aid", 521}, {"pay", 1}}}});
    // Read right before the purchase, so the difference checked below is the week's price alone.
    const int before = Coins();
    const Json paid = Command("actionstep", {{"aid", 520}, {"pay", 1}});
    ASSERT_FALSE(paid.contains("error")) << paid.dump();
    EXPECT_EQ(Changed(paid)["action"]["520"]["stp"], 2);
    // The stored start was 1000 s ahead and must have moved back. The clock is read after the
    // answer, so a second that ticks over in between does no harm.
    EXPECT_LE(Changed(paid)["action"]["520"]["week"]["2"].value("stm", std::int64_t{0}), static_cast<std::int64_t>(std::time(nullptr)))
        << "a week bought early starts now";
    EXPECT_EQ(Coins(), before - 5) << "the week's price";
    // With stp now 2, the next step is week 3. Its stm passed 10 s before the set-up, which leaves
    // the building as the condition not met.
    ExpectRefused({{"week 3's building is not placed", "actionstep", {{"aid", 520}}}});
    EXPECT_EQ(Offer(520)["stp"], 2);
}

TEST_F(DevServerFlowerEventTest, AReachedDayOfAStartedWeekIsPaidOnce)
{
    // Week 2's day 1 is complete, yet refused because stp is still 1. An unknown adp_id refuses
    // the whole claim instead of paying the plain reward, and day 1 stays unclaimed, as the next
    // command shows.
    ExpectRefused({{"a day not reached", "actionrwrs", {{"aid", 520}, {"week", 1}, {"task_num", 2}}},
        {"a day of a week not started", "actionrwrs", {{"aid", 520}, {"week", 2}, {"task_num", 1}}},
        {"no such day", "actionrwrs", {{"aid", 520}, {"week", 1}, {"task_num", 9}}},
        {"an advert that was not watched", "actionrwrs", {{"aid", 520}, {"week", 1}, {"task_num", 1}, {"adp_id", 77}}}});
    const int before = Coins();
    const Json taken = Command("actionrwrs", {{"aid", 520}, {"week", 1}, {"task_num", 1}});
    ASSERT_FALSE(taken.contains("error")) << taken.dump();
    // The end mark is what tells a claimed day from one that is merely reached.
    EXPECT_EQ(Changed(taken)["action"]["520"]["week"]["1"]["task"]["1"]["end"], 1);
    EXPECT_EQ(taken["drop"][0]["drop"][0]["cnt"], 10);
    ExpectRefused({{"the same day again", "actionrwrs", {{"aid", 520}, {"week", 1}, {"task_num", 1}}}});
    EXPECT_EQ(Coins(), before + 10);
}

TEST_F(DevServerFlowerEventTest, TheDayThatCompletesItsWeekAlsoPaysTheWeeksPrize)
{
    // Week 2 has to be bought, as it is not due. The balance is read after this, so the 5 coins
    // paid stay out of the sum below.
    ASSERT_FALSE(Command("actionstep", {{"aid", 520}, {"pay", 1}}).contains("error"));
    const int before = Coins();
    const Json taken = Command("actionrwrs", {{"aid", 520}, {"week", 2}, {"task_num", 1}});
    ASSERT_FALSE(taken.contains("error")) << taken.dump();
    EXPECT_EQ(Coins(), before + 20 + 100) << "the day's reward and the week's prize";
    // The prize of 100 reaches the balance without being listed here: the drop holds one entry,
    // for the day's 20.
    EXPECT_EQ(taken["drop"][0]["drop"].size(), 1U) << "the answer drops the day's reward alone";
}

TEST_F(DevServerFlowerEventTest, AWatchedAdvertOfTheDaysPointDoublesItsReward)
{
    const int before = Coins();
    // Partner 580 belongs to point 58, the one day 3 names in advert_id, so the view counts for
    // this day: 15 coins become 30.
    const Json taken = Command("actionrwrs", {{"aid", 520}, {"week", 1}, {"task_num", 3}, {"adp_id", 580}, {"tp", 1}, {"stm", 0}});
    ASSERT_FALSE(taken.contains("error")) << taken.dump();
    EXPECT_EQ(taken["drop"][0]["drop"][0]["cnt"], 30) << taken.dump();
    EXPECT_EQ(Coins(), before + 30);
    EXPECT_EQ(Record()["adverts"]["58"]["partners"][0]["available"], 0) << "the advert is used up";
}

TEST_F(DevServerFlowerEventTest, TheFinalPrizeIsPaidOnceWhenTheTimeIsOverAndRemovesTheEvent)
{
    // Event 520 has neither run out of time nor started its last week, so it cannot be closed yet.
    ExpectRefused({{"weeks left and time left", "actionrwrs", {{"aid", 520}, {"close", 1}}}});
    const int before = Coins();
    // Week 2 of 521 was never started; the passed tm alone is enough to close the event and pay
    // the 70 coins in rits.
    const Json closed = Command("actionrwrs", {{"aid", 521}, {"close", 1}});
    ASSERT_FALSE(closed.contains("error")) << closed.dump();
    EXPECT_EQ(Changed(closed)["action"]["521"]["id"], 0) << "the client removes the event";
    EXPECT_EQ(Coins(), before + 70);
    ExpectRefused({{"the prize again", "actionrwrs", {{"aid", 521}, {"close", 1}}}});
    EXPECT_EQ(Coins(), before + 70);
}

} // namespace
