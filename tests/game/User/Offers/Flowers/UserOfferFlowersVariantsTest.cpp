// The later flower editions against a scripted server: the beauty contest's
// portrait follows the weeks done, an edition past its time ends even with
// weeks left and waits for its prize, a failed end animation frees the input
// without asking for the prize, and the new-year edition's week-start
// tutorial runs once.

#include "game/User/Offers/Flowers/FlowersFixture.h"

#include "Core/Locker.h"
#include "Map/MapObjects/FlowerPers.h"
#include "User/Offers/Flowers/UserOfferFlowers2.h"
#include "User/Offers/Flowers/UserOfferFlowers3.h"
#include "User/Offers/Flowers/UserOfferFlowers6.h"

#include "engine/scene/GameObject.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A host whose end animation fails, or completes when told to.
class EndingPers : public FlowerPers {
public:
    // Must be set before PlayEnd is called, since the outcome is chosen when the animation is
    // asked for.
    bool Completes = false;
    engine::Promise<void> PlayEndAnim() override
    {
        // Both outcomes are settled from the start, so a test needs no animation time, only the
        // frames that the continuation takes.
        return Completes ? engine::Promise<void>::Resolved()
                         : engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("no animation")));
    }
};

class UserOfferFlowersVariantsTest : public test::FlowersFixture {};

TEST_F(UserOfferFlowersVariantsTest, TheContestPortraitFollowsTheWeeksDoneUpToFour)
{
    // The portrait number is the count of weeks done plus one, capped at four: 0 gives 1, 3 gives
    // 4, and 4 stays at 4.
    const struct {
        int done;
        const char* portrait;
    } cases[] = {{0, "missfarm1_normal"}, {1, "missfarm2_normal"}, {3, "missfarm4_normal"}, {4, "missfarm4_normal"}};
    for (const auto& c : cases) {
        std::vector<nlohmann::ordered_json> weeks;
        for (int week = 1; week <= 4; ++week) {
            weeks.push_back(Week(-100, week <= c.done));
        }
        // MakeOffer casts to the class named here and fails on null, so this also checks that the
        // type "fw3" makes that edition.
        const auto offer = MakeOffer<UserOfferFlowers3>("fw3", 4, 3600, Weeks(weeks));
        EXPECT_EQ(offer->PersIcon(), c.portrait) << c.done << " weeks done";
        Game::User->Offers->All.clear();
    }
}

TEST_F(UserOfferFlowersVariantsTest, AnEditionPastItsTimeEndsWithWeeksLeftAndWaitsForThePrize)
{
    // Neither week is done and week 2 is due, yet the time ran out ten seconds ago. The opening
    // must therefore ask for the final prize, with "close" 1, and not start week 2.
    const auto offer = MakeOffer("fw2", 1, -10, Weeks({Week(-200, false), Week(-100, false)}));
    // The held-back answer gives the test time to see that the opening is still pending after the
    // request has gone out.
    _server.Push({200, "{}", false, 1000});
    auto shown = offer->TryToShowWindow(false);
    Frames(10);
    ASSERT_EQ(Sent().size(), 1U) << Seen();
    EXPECT_EQ(Sent()[0]["action"], "actionrwrs");
    EXPECT_EQ(Sent()[0]["close"], 1);
    EXPECT_TRUE(shown.IsPending()) << "the caller waits for the final prize";
    ASSERT_TRUE(RunUntil([&] { return shown.IsResolved(); }));
}

TEST_F(UserOfferFlowersVariantsTest, OpeningsThatMakeNoWindowResolveAtOnce)
{
    const auto offer = MakeOffer("fw4", 1, 3600, Weeks({Week(-200, false)}));
    EXPECT_TRUE(offer->TryToShowWindow(true).IsResolved()) << "queued, and the queue makes no window";
    // Set by hand, so the opening is turned away by the flag alone; neither opening in this test
    // may send anything.
    offer->queryInProcess = true;
    EXPECT_TRUE(offer->TryToShowWindow(false).IsResolved()) << "a request is under way";
    EXPECT_EQ(Sent().size(), 0U);
}

TEST_F(UserOfferFlowersVariantsTest, TheTutorialsWindowOfAnEditionNotStartedComesAfterItsStart)
{
    // Step 0 with week 1 already due: OpenWindow, called directly here, has to send the start
    // itself before its window can come.
    const auto offer = MakeOffer<UserOfferFlowers2>("fw2", 0, 3600, Weeks({Week(-10, false)}));
    _server.Push({200, "{}", false, 1000});
    auto opened = offer->OpenWindow();
    Frames(10);
    ASSERT_EQ(Sent().size(), 1U) << Seen();
    EXPECT_EQ(Sent()[0]["action"], "actionstep");
    EXPECT_TRUE(opened.IsPending()) << "the window waits for the start's answer";
    ASSERT_TRUE(RunUntil([&] { return opened.IsResolved(); }));
}

TEST_F(UserOfferFlowersVariantsTest, AFailedEndAnimationFreesTheInputAndAsksForNoPrize)
{
    Locker& locker = UseLocker();
    // Every edition in this list has to pass the failure on to its caller and release the lock,
    // which is looked up under the offer's type. No answer is queued, because a failed end must
    // not send a request.
    for (const char* type : {"fw", "fw4", "fw5", "fw_ny"}) {
        SCOPED_TRACE(type);
        const auto offer = MakeOffer(type, 4, 3600, Weeks({Week(-100, true)}));
        auto& pers = engine::GameObject::Create("Host").AddComponent<EndingPers>();
        auto ended = offer->PlayEnd(pers);
        Frames(10);
        EXPECT_TRUE(ended.IsRejected());
        EXPECT_FALSE(locker.IsLockedByKey(type));
        EXPECT_EQ(Sent().size(), 0U);
        Game::User->Offers->All.clear();
    }

    const auto offer = MakeOffer("fw5", 4, 3600, Weeks({Week(-100, true)}));
    auto& pers = engine::GameObject::Create("Host").AddComponent<EndingPers>();
    // The same edition that failed in the loop now gets an animation that completes, so the
    // request below comes from the outcome and not from the type.
    pers.Completes = true;
    _server.Push({200, "{}"});
    auto ended = offer->PlayEnd(pers);
    ASSERT_TRUE(RunUntil([&] { return ended.IsResolved(); }));
    EXPECT_FALSE(locker.IsLocked());
    // The count covers the whole test, so it also shows that none of the failed ends sent its
    // request late.
    ASSERT_EQ(Sent().size(), 1U);
    EXPECT_EQ(Sent()[0]["close"], 1) << "a completed end takes the final prize";
}

TEST_F(UserOfferFlowersVariantsTest, TheNewYearWeekStartTutorialRunsOnceAfterTheStart)
{
    const auto offer = MakeOffer<UserOfferFlowers6>("fw_ny", 1, 3600, Weeks({Week(-200, true), Week(-10, false)}));
    // One answer for each SendStep in the loop. Neither brings a new step, so both calls concern
    // week 2, and the second must not note it again.
    _server.Push({200, "{}"});
    _server.Push({200, "{}"});
    for (int i = 0; i < 2; ++i) {
        auto step = offer->SendStep();
        ASSERT_TRUE(RunUntil([&] { return step.IsResolved(); }));
    }
    EXPECT_EQ(offer->needShowStartTutorChapters, std::vector<int>{2}) << "week 2 is noted once";
    EXPECT_FALSE(offer->SendStepPromise.has_value()) << "this edition's start is never waited on";

    // Santa is not on a farm here: the dialogue cannot play, so week 2 stays for a later try.
    EXPECT_TRUE(offer->ShowStartTutor().IsRejected());
    EXPECT_EQ(offer->needShowStartTutorChapters, std::vector<int>{2});
    // The failed attempt kept week 2 in the list, so it is cleared by hand to reach the case with
    // nothing to show.
    offer->needShowStartTutorChapters.clear();
    EXPECT_TRUE(offer->ShowStartTutor().IsResolved()) << "a week not listed shows nothing";

    // Here week 2 lies 100 seconds ahead. The step still resolves, but the tutorial is noted only
    // for a week whose start time has come.
    const auto later = MakeOffer<UserOfferFlowers6>("fw_ny", 1, 3600, Weeks({Week(-200, true), Week(100, false)}));
    _server.Push({200, "{}"});
    auto step = later->SendStep();
    ASSERT_TRUE(RunUntil([&] { return step.IsResolved(); }));
    EXPECT_TRUE(later->needShowStartTutorChapters.empty()) << "week 2's start time has not come";
}

} // namespace
