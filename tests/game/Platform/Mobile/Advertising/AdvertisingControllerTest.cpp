// The advertising controller: which partner object a name gets, when a point
// can show a rewarded advert, the callbacks and record of a watched advert,
// and the standard reward's empty-video answer.

#include "game/User/Ad/AdvertFixture.h"

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Network/Queries/Operations/Api/Adverts/ShowAdOperation.h"
#include "Platform/Mobile/Advertising/CrossPromoAdvertising.h"
#include "Platform/Mobile/Advertising/TestAdvertising.h"
#include "Network/Queries/ServerObjects/Adverts/ServerAd.h"
#include "UI/Screens/InfoScreen.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using WatchStatus = GameEvents::UserAdsWatchStatusUpdate::AdUpdateStatus;

// The fixture listens to the global event controller for as long as a test runs and keeps each
// advert status in order, so a test can check the last one raised.
class AdvertisingControllerTest : public test::AdvertFixture {
protected:
    AdvertisingControllerTest() : test::AdvertFixture(nullptr, true)
    {
        EventController::AddListener(Statuses());
    }
    ~AdvertisingControllerTest() override
    {
        // The delegate captures this fixture, so it has to be removed before the fixture goes. The
        // instance is checked first because the event controller may already be gone at this
        // point.
        if (EventController::Instance() != nullptr) {
            EventController::RemoveListener(Statuses());
        }
    }

    // Every call builds a new delegate, and two lambdas cannot be compared. The owner pointer
    // passed first is what the added and the removed delegate have in common, so both must come
    // from the same fixture.
    EventController::EventDelegate<GameEvents::UserAdsWatchStatusUpdate> Statuses()
    {
        return {this, [this](const GameEvents::UserAdsWatchStatusUpdate& e) { Raised.push_back(e.Status); }};
    }

    // Point 3 served by partner entry 301 of a loaded partner.
    test::ScriptedPartner& ServedPoint()
    {
        test::ScriptedPartner& partner = AddNetwork("scripted");
        // The server point 301 differs from the advert point's id 3 on purpose, so a test can tell
        // which of the two numbers ends up in the result.
        ReadyEntry = &AddPartner(AddPoint(3), "scripted");
        ReadyEntry->ServerPoint = 301;
        return partner;
    }

    // Gives null both when no window is open and when the last one is of another kind, so callers
    // assert the result before they use it.
    InfoScreen* Top() const
    {
        const auto windows = Windows->OpenWindows();
        return windows.empty() ? nullptr : dynamic_cast<InfoScreen*>(windows.back());
    }

    UserPartnersPoint* ReadyEntry = nullptr;
    std::vector<WatchStatus> Raised;
};

} // namespace

TEST_F(AdvertisingControllerTest, AWatchedAdvertCompletesThreeFramesAfterTheRewardAndClosesAfterTheClose)
{
    test::ScriptedPartner& partner = ServedPoint();
    std::vector<AdOptions> completed;
    int closed = 0;
    // Both callbacks capture locals by reference and run in later frames, so everything they touch
    // has to live until the last Frames call of the test.
    Controller().ShowAdvertising(3, [&](const AdOptions& o) { completed.push_back(o); }, [&] { ++closed; });
    ASSERT_EQ(partner.Shown, std::vector<int>{3});
    EXPECT_TRUE(Controller().IsAdShowing());

    // The reward is reported once, but the completion callback comes later: nothing after two
    // frames, one call after the third.
    partner.OnRewarded("", AbstractMobileAdvertising::Params{{"value", engine::json::Value(5)}});
    Frames(2);
    EXPECT_TRUE(completed.empty());
    Frames(1);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].Adp_id, 301) << "the partner entry's server point, not the advert point";
    EXPECT_EQ(completed[0].Tp, 1);
    ASSERT_TRUE(completed[0].AdvertParams);
    EXPECT_EQ(completed[0].AdvertParams->at("value"), 5);

    // The two delays add up. The partner's own close takes three frames and the controller waits
    // three more, so the count is still 0 after five frames and becomes 1 on the sixth.
    partner.OnRewardClosed(std::nullopt);
    Frames(5);
    EXPECT_EQ(closed, 0) << "3 frames after the partner's close, which itself takes 3";
    Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Controller().IsAdShowing());
    EXPECT_EQ(Raised.back(), WatchStatus::Failed);
}

// A full-screen advert covers the game as a window does: what waits for the
// screen to be free (the window queue, the offer wall's conversions) waits for it.
TEST_F(AdvertisingControllerTest, TheWaitForAllWindowsClosedAlsoWaitsForTheAdvertShown)
{
    test::ScriptedPartner& partner = ServedPoint();
    for (const bool withWindow : {false, true}) {
        SCOPED_TRACE(withWindow ? "a window over the game" : "no window");
        // Both passes share one partner and one point. The loaded flag and the point's dirty mark
        // are put back here, since the show in the first pass would otherwise keep the second from
        // starting.
        partner.IsRewardLoadedReactive.SetValue(true);
        Ads().All[3]->IsDirty = false;
        Controller().ShowAdvertising(3, nullptr, nullptr);
        ASSERT_TRUE(Controller().IsAdShowing());
        if (withWindow) {
            Controller().OnEmptyVideo();
            ASSERT_NE(Top(), nullptr);
        }
        // The promise has to be taken while the advert shows and, in the second pass, while the
        // window is still open. Taken later, it would not cover the case where the window goes
        // first.
        engine::Promise<void> free = Windows->WhenAllClosed();
        if (withWindow) {
            Top()->Close();
            // These frames let the closed window go away, so a promise still pending afterwards
            // can only be waiting for the advert.
            Frames(2);
        }
        EXPECT_TRUE(free.IsPending()) << "the advert still shows";
        partner.OnRewardClosed(std::nullopt);
        Frames(5);
        EXPECT_FALSE(Controller().IsAdShowing());
        EXPECT_TRUE(free.IsResolved());
    }
}

TEST_F(AdvertisingControllerTest, WithoutAnAdvertThePromiseRejectsThreeFramesLater)
{
    test::ScriptedPartner& partner = ServedPoint();
    // The point and its entry exist, but the partner has nothing loaded. The refusal is still not
    // immediate: the promise is pending after two frames and rejected after the third.
    partner.IsRewardLoadedReactive.SetValue(false);
    engine::Promise<AdOptions> shown = Controller().ShowAdPromise(3);
    Frames(2);
    EXPECT_TRUE(shown.IsPending());
    Frames(1);
    EXPECT_TRUE(shown.IsRejected());
    EXPECT_TRUE(partner.Shown.empty());

    int closed = 0;
    // No frame passes between this call and the check, so for an unknown point id the close
    // callback runs inside the call itself.
    Controller().ShowAdvertising(99, nullptr, [&] { ++closed; });
    EXPECT_EQ(closed, 1) << "a point the player lacks counts as no advert";
    // The cast picks the overload that takes an entry instead of a point id. That form leaves the
    // close callback alone, so the count stays at 1.
    Controller().ShowAdvertising(static_cast<const UserPartnersPoint*>(nullptr), nullptr, [&] { ++closed; });
    EXPECT_EQ(closed, 1) << "the entry form only shows the text";
}

TEST_F(AdvertisingControllerTest, APaidOutPointWaitsForTheServersUpdate)
{
    test::ScriptedPartner& partner = ServedPoint();
    engine::Promise<AdOptions> shown = Controller().ShowAdPromise(3);
    partner.OnRewarded("", std::nullopt);
    partner.OnRewardClosed(std::nullopt);
    // Ten frames cover both the three-frame wait after the reward and the six-frame wait after the
    // close.
    Frames(10);
    ASSERT_TRUE(shown.IsResolved());
    // With the partner loaded again, a refusal can only come from the point's own state.
    partner.IsRewardLoadedReactive.SetValue(true);
    EXPECT_FALSE(Controller().IsRewardAvailable(3)) << "used until the server updates the point";

    Ads().GetUserAdPoint(3)->Update(ServerAd{});
    EXPECT_TRUE(Controller().IsRewardAvailable(3));
}

TEST_F(AdvertisingControllerTest, TheUniversalPointStillNeedsAPointWithALoadedPartner)
{
    EXPECT_FALSE(Controller().IsRewardAvailable(UserAdType::AD_UNIVERSAL_SERVER_POINT)) << "no point";
    test::ScriptedPartner& partner = AddNetwork("scripted");
    UserAdPoint& point = AddPoint(UserAdType::AD_UNIVERSAL_SERVER_POINT);
    AddPartner(point, "scripted");
    // The available time is set 600 ahead of now, so a check of the timer would refuse the point.
    // The answer is true because only the partner's load flag counts here, as the last check shows
    // by clearing it.
    point.TimeWhenAvailable = GameTime::Now() + 600;
    EXPECT_TRUE(Controller().IsRewardAvailable(UserAdType::AD_UNIVERSAL_SERVER_POINT)) << "its timer is not asked";
    partner.IsRewardLoadedReactive.SetValue(false);
    EXPECT_FALSE(Controller().IsRewardAvailable(UserAdType::AD_UNIVERSAL_SERVER_POINT));
}

TEST_F(AdvertisingControllerTest, ATestPlayerGetsOneTestPartnerUnderTheFirstName)
{
    // The flag must be set before the first UpdatePartner call, because the kind of partner is
    // chosen when the name is first handled.
    Game::User->IsTestAd = true;
    Controller().UpdatePartner("admob", {});
    // The second name adds no entry: the map keeps one partner, under "admob", the name that came
    // first.
    Controller().UpdatePartner("vtro", {});
    ASSERT_EQ(Controller().Partners.size(), 1u);
    EXPECT_NE(dynamic_cast<TestAdvertising*>(Controller().Partners.at("admob").Get()), nullptr);
    EXPECT_EQ(Controller().GetAdMob(), nullptr) << "the test partner is no AdMob partner";
    EXPECT_NE(AdvertisingController::GetMobileAdvertising<TestAdvertising>(), nullptr);
    EXPECT_TRUE(Controller().Partners.at("admob")->Inited);
}

TEST_F(AdvertisingControllerTest, AKnownNameKeepsItsPartnerAndTakesTheNewSettings)
{
    Controller().UpdatePartner("vtro", {{"video", "a"}});
    AbstractMobileAdvertising* first = Controller().Partners.at("vtro").Get();
    // The same name arrives with changed settings. The pointer taken before must still match, so
    // code that holds the partner stays valid, while the video name moves from "a" to "b".
    Controller().UpdatePartner("vtro", {{"video", "b"}, {"err_timeout", "-1"}});
    auto* partner = dynamic_cast<CrossPromoAdvertising*>(Controller().Partners.at("vtro").Get());
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner, first);
    EXPECT_EQ(partner->VideoName(), "b");

    Controller().UpdatePartner("huawei", {});
    Controller().UpdatePartner("social", {});
    EXPECT_EQ(Controller().Partners.size(), 1u) << "names without a partner kind here create nothing";
}

TEST_F(AdvertisingControllerTest, TheStandardRewardsEmptyVideoAnswerOpensTheAttentionWindow)
{
    int called = 0;
    auto answer = engine::json::FromText<ShowAdResponse>(R"({"ad": {"error": "1"}})");
    ASSERT_TRUE(answer);
    // With the last argument true, the error answer leads to the window, and the callback has not
    // run while that window is open.
    Controller().OnStandardReward(&*answer, [&] { ++called; }, true);
    Frames(2);
    InfoScreen* window = Top();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Title(), "attention");
    EXPECT_EQ(window->Main(), "no_reward_text");
    EXPECT_EQ(called, 0);

    window->Click(0);
    Controller().OnStandardReward(&*answer, [&] { ++called; }, false);
    // The count covers the click and the second call together, so by now just one of them has run
    // the callback.
    EXPECT_EQ(called, 1) << "a pushed advert's report never asks for the window";
}
