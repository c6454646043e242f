// The flower offer's days as later records change them: whole weeks counted
// for the lamps, and the islands a day's task is sent again with. Then the
// event against a scripted server: the first opening starts it, the tick
// starts each due week, rewards and the final prize name what they take, the
// dialogues show once and an event past its time stays until it is removed.

#include "game/Static/CatalogueFixture.h"
#include "game/User/Offers/Flowers/FlowersFixture.h"

#include "UI/OffersController.h"
#include "User/GameChecks.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

namespace {

// Checks the flower offer in two ways. The first two tests update a bare offer with hand-written
// week records, wrapped by this helper, and look only at its days. The others make the offer
// through the player's list, queue the server's answers before the call or the frames that send a
// request, and read the requests back with Sent(). In those tests the clock stands at START, so
// start and end times are given as seconds from now, and the fixture's own Weeks, which takes a
// list, hides this one.
nlohmann::ordered_json Weeks(const std::string& weeks)
{
    return nlohmann::ordered_json::parse(R"({"week": )" + weeks + "}");
}

// The event's one-second tick needs a running game loop.
class UserOfferFlowersTest : public GameLoopFixture {};

TEST_F(UserOfferFlowersTest, OnlyWeeksWithEveryDayEndedCountAsCompleted)
{
    struct Case {
        const char* Name;
        const char* Weeks;
        int Completed;
    };
    const std::string ended = R"({"task": {"1": {"end": 1}, "2": {"end": 1}, "3": {"end": 1}, "4": {"end": 1}, "5": {"end": 1}}})";
    const std::string everyDayEnded = R"({"1": )" + ended + "}";
    const std::string openBetween = R"({"1": )" + ended + R"(, "2": {"task": {"1": {}}}, "3": )" + ended + "}";
    // A week counts only when all five days carry "end" 1: days that were not sent count as open,
    // and full progress, 2 of 2, is no end. The open week 2 does not stop the count, so weeks 1
    // and 3 still give 2. The table holds c_str() pointers, so the strings above must outlive it.
    const Case cases[] = {
        {"no weeks", "{}", 0},
        {"one day open", R"({"1": {"task": {"1": {"end": 1}, "2": {"end": 0}, "3": {"end": 1}, "4": {"end": 1}, "5": {"end": 1}}}})", 0},
        {"days never sent are open", R"({"1": {"task": {"1": {"end": 1}, "2": {"end": 1}}}})", 0},
        {"every day ended", everyDayEnded.c_str(), 1},
        {"an open week between ended ones", openBetween.c_str(), 2},
        {"a reward waiting is not an end", R"({"1": {"task": {"1": {"cnt": 2, "prg": 2}}}})", 0},
    };
    for (const Case& c : cases) {
        UserOfferFlowers offer(1);
        // No list makes this offer, so the type that a record would bring is set by hand.
        offer.Type = "fw";
        offer.Update(Weeks(c.Weeks));
        EXPECT_EQ(offer.CompletedWeeksCount(), c.Completed) << c.Name;
    }
}

TEST_F(UserOfferFlowersTest, ADaySentAgainWithItsTaskReplacesItsIsland)
{
    UserOfferFlowers offer(1);
    offer.Type = "fw";
    offer.Update(Weeks(R"({"1": {"task": {"1": {"data": {"island": 101}}, "2": {"data": {"island": 102}}}}})"));
    EXPECT_TRUE(offer.ContainIsland(101));
    EXPECT_TRUE(offer.ContainIsland(102));

    offer.Update(Weeks(R"({"1": {"task": {"1": {"prg": 1}, "2": {"data": {}}}}})"));
    EXPECT_TRUE(offer.ContainIsland(101)) << "a day sent without its task keeps its island";
    EXPECT_FALSE(offer.ContainIsland(102)) << "a task sent without an island drops the day's";

    // Day 1 moves from island 101 to 103; the old island must go, or the offer would claim both.
    offer.Update(Weeks(R"({"1": {"task": {"1": {"data": {"island": 103}}}}})"));
    EXPECT_FALSE(offer.ContainIsland(101));
    EXPECT_TRUE(offer.ContainIsland(103));
}

class UserOfferFlowersRequestsTest : public test::FlowersFixture {};

TEST_F(UserOfferFlowersRequestsTest, TheFirstOpeningStartsTheEventBeforeTheWindowAndOneRequestAtATime)
{
    // Step 0 means that no week has been started, although the start time of week 1 passed ten
    // seconds ago. That is what makes the first opening send a start.
    const auto offer = MakeOffer("fw", 0, 3600, Weeks({Week(-10, false), Week(100, false), Week(200, false), Week(300, false)}));
    ASSERT_EQ(offer->Weeks.size(), 4U);
    EXPECT_TRUE(offer->NeedInit());
    EXPECT_TRUE(offer->IsNeedTutor());
    Game::User->Settings->Set("fw_tut", 1, false);
    EXPECT_FALSE(offer->IsNeedTutor()) << "the tutorial was played";

    // The answer is held back, so the ten frames below can observe the state while the request is
    // still under way.
    _server.Push({200, "{}", false, 1000});
    auto shown = offer->TryToShowWindow(false);
    Frames(10);
    ASSERT_EQ(Sent().size(), 1U) << Seen();
    EXPECT_EQ(Sent()[0]["action"], "actionstep");
    EXPECT_EQ(Sent()[0]["aid"], OFFER_ID);
    // A free start carries no "pay"; the paid early start sends the same action with "pay" 1.
    EXPECT_FALSE(Sent()[0].contains("pay"));
    EXPECT_TRUE(shown.IsPending()) << "the window waits for the start's answer";
    EXPECT_TRUE(offer->IsQueryInProgress());
    EXPECT_TRUE(offer->TryToShowWindow(false).IsResolved()) << "no window while the start is under way";

    ASSERT_TRUE(RunUntil([&] { return !shown.IsPending(); }, "the window after the answer"));
    EXPECT_FALSE(offer->IsQueryInProgress());
    // Still one request: the second opening resolved without asking for anything itself.
    EXPECT_EQ(Sent().size(), 1U);
}

TEST_F(UserOfferFlowersRequestsTest, TheCurrentWeekIsTheFirstNotDoneOrNotStartedAndTheWeekByTimeTheLastDue)
{
    // The current week is the first that is not done or lies beyond the step, and the last week
    // when there is none, as in "all done". The week by time looks only at start times. They part
    // in the last case: week 1 is done, so week 2 is current, but it starts in 100 seconds, so
    // week 1 is still the last one due.
    const struct {
        const char* name;
        int step;
        std::vector<nlohmann::ordered_json> weeks;
        int curWeek;
        int byTime;
    } cases[] = {
        {"week 1 done, week 2 under way", 2, {Week(-200, true), Week(-100, false), Week(100, false), Week(200, false)}, 2, 2},
        {"week 2 done, week 3 due but not started", 2,
            {Week(-200, true), Week(-100, true), Week(-10, false), Week(200, false)}, 3, 3},
        {"all done", 4, {Week(-300, true), Week(-200, true), Week(-100, true), Week(-10, true)}, 4, 4},
        {"a week whose start time has not come", 1, {Week(-200, true), Week(100, false)}, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto offer = MakeOffer("fw", c.step, 3600, Weeks(c.weeks));
        ASSERT_NE(offer->CurWeek, nullptr);
        EXPECT_EQ(offer->CurWeek->Id, c.curWeek);
        ASSERT_NE(offer->CurWeekByTime, nullptr);
        EXPECT_EQ(offer->CurWeekByTime->Id, c.byTime);
        // All cases use the same offer id, so the list is emptied to keep one case's offer out of
        // the next.
        Game::User->Offers->All.clear();
    }
}

TEST_F(UserOfferFlowersRequestsTest, ADueWeekIsStartedByTheTickOnlyWithNoRequestUnderWay)
{
    const auto offer = MakeOffer("fw", 1, 3600, Weeks({Week(-200, true), Week(-10, false)}));
    // The flag is set by hand with no request behind it, so it alone must hold the tick back.
    // Thirty frames of 0.1 seconds cover about three one-second ticks, in which the due week 2
    // would otherwise be started.
    offer->queryInProcess = true;
    Frames(30, 0.1f);
    EXPECT_EQ(Sent().size(), 0U) << "a request is under way";

    offer->queryInProcess = false;
    _server.Push({200, "{}", false, 5000});
    // One and a half seconds leave room for a tick. The answer takes longer than this and the
    // three seconds that follow, so a tick that ignored the open request would show up as a second
    // one.
    Frames(15, 0.1f);
    ASSERT_EQ(Sent().size(), 1U) << Seen();
    EXPECT_EQ(Sent()[0]["action"], "actionstep");
    Frames(30, 0.1f);
    EXPECT_EQ(Sent().size(), 1U) << "the tick waits for the answer";
    // The check joins the start already sent; its promise resolves when that one answer arrives.
    auto waited = offer->CheckWeekStep();
    EXPECT_TRUE(waited.IsPending()) << "a check waits on the start already asked";
    ASSERT_TRUE(RunUntil([&] { return waited.IsResolved(); }));
}

TEST_F(UserOfferFlowersRequestsTest, AWeekNotYetDueIsNotStartedByTheTick)
{
    // The step is behind, as in the test before, but week 2 starts only in 100 seconds: the tick
    // needs the start time to have come as well.
    MakeOffer("fw", 1, 3600, Weeks({Week(-200, true), Week(100, false)}));
    Frames(30, 0.1f);
    EXPECT_EQ(Sent().size(), 0U);
}

TEST_F(UserOfferFlowersRequestsTest, AnEarlyStartIsPaidForOnlyWithThePriceHeld)
{
    constexpr int SEEDS = 40;
    Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {"40": {"id": 40, "#id": "FlowerSeeds"}}})"}}));
    Game::Checks = std::make_shared<GameChecks>();
    // Week 2 is still 1000 seconds away and names its price in "buy": five of item 40, the same id
    // the catalogue above defines.
    auto week2 = Week(1000, false);
    week2["buy"] = {{"id", SEEDS}, {"cnt", 5}};
    const auto offer = MakeOffer("fw", 1, 3600, Weeks({Week(-200, true), week2}));

    const std::map<int, int> few{{SEEDS, 4}};
    Game::User->Items->Update(&few, 1);
    // The price is checked before anything is sent, so the promise is already rejected without a
    // frame having run.
    auto refused = offer->SpeedUp();
    EXPECT_TRUE(refused.IsRejected()) << "one seed short";
    EXPECT_EQ(Sent().size(), 0U);

    // Exactly the price is enough; nothing needs to be left over.
    const std::map<int, int> enough{{SEEDS, 5}};
    Game::User->Items->Update(&enough, 1);
    _server.Push({200, "{}"});
    auto paid = offer->SpeedUp();
    ASSERT_TRUE(RunUntil([&] { return paid.IsResolved(); }));
    ASSERT_EQ(Sent().size(), 1U);
    EXPECT_EQ(Sent()[0]["action"], "actionstep");
    EXPECT_EQ(Sent()[0]["pay"], 1);
    Game::Checks.reset();
}

TEST_F(UserOfferFlowersRequestsTest, RewardRequestsNameTheDayOrTheFinalPrize)
{
    const auto offer = MakeOffer("fw", 2, 3600, Weeks({Week(-200, true), Week(-100, false)}));
    _server.Push({200, "{}"});
    // The first two arguments are the week and the day, sent as "week" and "task_num".
    auto day = offer->GetReward(2, 3, false, nullptr);
    ASSERT_TRUE(RunUntil([&] { return day.IsResolved(); }));
    ASSERT_EQ(Sent().size(), 1U);
    EXPECT_EQ(Sent()[0]["action"], "actionrwrs");
    EXPECT_EQ(Sent()[0]["week"], 2);
    EXPECT_EQ(Sent()[0]["task_num"], 3);
    EXPECT_FALSE(Sent()[0].contains("close"));

    // With the last week done, opening the window asks for the final prize although the event
    // still has time left.
    const auto done = MakeOffer("fw", 2, 3600, Weeks({Week(-200, true), Week(-100, true)}));
    _server.Push({200, R"({"drop": [{"action": "actionrwrs", "drop": [{"id": 1, "cnt": 500}]}]})"});
    EXPECT_TRUE(done->TryToShowWindow(true).IsResolved()) << "the final prize is not waited for";
    // Waiting for the second request alone could stop before its answer has been applied, so the
    // end of the query is awaited too.
    ASSERT_TRUE(RunUntil([&] { return Sent().size() == 2 && !done->IsQueryInProgress(); }));
    EXPECT_EQ(Sent()[1]["aid"], OFFER_ID);
    EXPECT_EQ(Sent()[1]["close"], 1);
    EXPECT_FALSE(Sent()[1].contains("week"));
    EXPECT_FALSE(Sent()[1].contains("task_num"));
    ASSERT_FALSE(Updated.empty());
    EXPECT_EQ(Updated.back().GetDrop()->front().Count, 500) << "the answer is applied";
}

TEST_F(UserOfferFlowersRequestsTest, TheLastWeeksEndDialogueIsNeededOnceTheTimeIsOverUntilSaved)
{
    // The second argument of IsNeedDialog chooses the end dialogue when true and the start
    // dialogue when false. An end dialogue needs its week done or, for the last week, the event's
    // time over.
    const auto running = MakeOffer("fw", 4, 3600, Weeks({Week(-300, true), Week(-200, true), Week(-100, true), Week(-10, false)}));
    EXPECT_FALSE(running->IsNeedDialog(4, true)) << "week 4 is not done and the time runs";
    EXPECT_TRUE(running->IsNeedDialog(3, true)) << "week 3 is done";
    EXPECT_TRUE(running->IsNeedDialog(4, false)) << "week 4 has started";

    const auto over = MakeOffer("fw", 4, -10, Weeks({Week(-300, true), Week(-200, true), Week(-100, true), Week(-10, false)}));
    EXPECT_TRUE(over->IsNeedDialog(4, true));
    // Only one number is kept for end dialogues, so saving week 4 also settles week 3, whose
    // dialogue was needed in the running event above.
    over->SaveDialog(4, true);
    EXPECT_FALSE(over->IsNeedDialog(4, true));
    EXPECT_FALSE(over->IsNeedDialog(3, true)) << "one end number for the whole family";
}

TEST_F(UserOfferFlowersRequestsTest, AnEventPastItsTimeStaysAvailableUntilRemovedAndStartsNothing)
{
    // Week 2 is due and not started, so only the time that ran out ten seconds ago can keep a
    // start from being sent.
    const auto offer = MakeOffer("fw", 1, -10, Weeks({Week(-200, true), Week(-100, false)}));
    EXPECT_TRUE(offer->IsAvailable());
    EXPECT_FALSE(offer->IsActive());
    EXPECT_EQ(OffersController::GetOfferFlowers(), offer);
    auto step = offer->SendStep();
    // The step resolves at once with a null result, so a caller has to expect null and not a
    // rejection.
    ASSERT_TRUE(step.IsResolved());
    EXPECT_EQ(step.Result(), nullptr);
    Frames(30, 0.1f);
    EXPECT_EQ(Sent().size(), 0U) << "neither a start nor the tick sends for an event whose time is over";

    // A record with "id" 0 under the offer's key removes it. The pointer held here stays valid,
    // but the offer reports itself unavailable.
    nlohmann::ordered_json removal = {{std::to_string(OFFER_ID), {{"id", 0}}}};
    Game::User->Offers->Update(&removal, false);
    EXPECT_FALSE(offer->IsAvailable());
    EXPECT_EQ(OffersController::GetOfferFlowers(), nullptr);
}

} // namespace
