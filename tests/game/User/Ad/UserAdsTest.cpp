/*
 * Checks when a rewarded advert may be offered, asking both the static UserAds functions and the
 * advertising controller. The fixture supplies a player at level 7, a cinema level of 5 and a
 * fixed clock, and ReadyPoint adds a point that meets every condition. Tests then spoil one
 * condition at a time or build a partial setup of their own. The answers are read from the global
 * player, so changing Game::User or its level takes effect on the next call.
 */
#include "game/User/Ad/AdvertFixture.h"

#include "Core/GameTime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class UserAdsTest : public test::AdvertFixture {
protected:
    std::vector<std::string> DebugLines() const { return _log.Texts(engine::LogLevel::Debug); }

private:
    // Built after the base class, so the game has already started when this record begins.
    LogRecord _log;
};

TEST_F(UserAdsTest, CinemaLevelIsTheServersAdvertisingLevelElseTheSettings)
{
    EXPECT_EQ(UserAds::CinemaLevel(), 5);
    // A level sent by the server replaces the one from the settings. The player at level 7
    // satisfies 5 but not 9, so adverts close until the level is raised.
    Ads().AdvertisingLevel = 9;
    EXPECT_EQ(UserAds::CinemaLevel(), 9);
    EXPECT_FALSE(UserAds::IsAdAvailable());
    SetLevel(9);
    EXPECT_TRUE(UserAds::IsAdAvailable()) << "the level reached counts";
    Game::User->Level.reset();
    EXPECT_FALSE(UserAds::IsAdAvailable());
}

// Each case changes the ready point 3 and says whether a reward advert can be shown.
TEST_F(UserAdsTest, ARewardNeedsAnOpenLevelAReadyPartnerAndAnUnusedPointInTime)
{
    // Change receives the point, its partner and the network, in that order; each case names only
    // the one it alters.
    struct Case {
        std::string Name;
        std::function<void(UserAdPoint&, UserPartnersPoint&, AbstractMobileAdvertising&)> Change;
        bool Expected;
    };
    // The time limit is inclusive: a point due exactly now is open, one due in 60 s is not.
    const std::vector<Case> cases{
        {"ready", [](auto&, auto&, auto&) {}, true},
        {"level below the cinema level", [](auto&, auto&, auto&) { SetLevel(4); }, false},
        {"waiting for its time", [](UserAdPoint& p, auto&, auto&) { p.TimeWhenAvailable = GameTime::Now() + 60; }, false},
        {"its time has come", [](UserAdPoint& p, auto&, auto&) { p.TimeWhenAvailable = GameTime::Now(); }, true},
        {"just used", [](UserAdPoint& p, auto&, auto&) { p.IsDirty = true; }, false},
        {"an interstitial point", [](UserAdPoint& p, auto&, auto&) { p.AdvertType = "interstitial"; }, false},
        {"partner refused by the server", [](auto&, UserPartnersPoint& s, auto&) { s.ServAvailable = false; }, false},
        {"network not started", [](auto&, auto&, AbstractMobileAdvertising& n) { n.Inited = false; }, false},
        {"nothing loaded", [](auto&, auto&, AbstractMobileAdvertising& n) { n.IsRewardLoadedReactive.SetValue(false); },
            false},
        {"no network of that name", [](auto&, UserPartnersPoint& s, auto&) { s.PartnerName = "unity"; }, false},
    };
    for (const auto& c : cases) {
        // Every case starts afresh: the points are dropped, the level is restored, and ReadyPoint
        // registers a new network over the old "ironsource" entry, so a network stopped by one
        // case cannot affect the next.
        Ads().All.clear();
        SetLevel(7);
        UserPartnersPoint& partner = ReadyPoint(3);
        c.Change(*Ads().GetUserAdPoint(3), partner, *Controller().Partners.at("ironsource"));
        EXPECT_EQ(UserAds::IsRewardAdAvailable(3, false), c.Expected) << c.Name;
        EXPECT_EQ(Controller().IsRewardAvailable(3, false), c.Expected) << c.Name;
    }
}

TEST_F(UserAdsTest, TheFirstReadyPartnerInTheServersOrderServes)
{
    // "applovin" comes first but has no network, so it is skipped. Both others are ready, and
    // "unity" wins by its place in the point's list, although "ironsource" would sort first by
    // name.
    UserAdPoint& point = AddPoint(3);
    AddPartner(point, "applovin");
    AddNetwork("unity");
    AddNetwork("ironsource");
    AddPartner(point, "unity");
    AddPartner(point, "ironsource");
    ASSERT_NE(point.GetAvailableRewardPartner(), nullptr);
    EXPECT_EQ(point.GetAvailableRewardPartner()->PartnerName, "unity");
}

TEST_F(UserAdsTest, AnUnknownPointHasNoRewardButTheUniversalPointAlwaysHasWhenOpen)
{
    EXPECT_FALSE(UserAds::IsRewardAdAvailable(3, true));
    // The universal point needs neither a record nor a partner here, only the level, which is why
    // level 1 closes it below.
    EXPECT_TRUE(UserAds::IsRewardAdAvailable(UserAds::AD_UNIVERSAL_SERVER_POINT, true));
    EXPECT_FALSE(Controller().IsRewardAvailable(UserAds::AD_UNIVERSAL_SERVER_POINT, true))
        << "the controller still needs a point with a ready partner";
    SetLevel(1);
    EXPECT_FALSE(UserAds::IsRewardAdAvailable(UserAds::AD_UNIVERSAL_SERVER_POINT, true));
}

TEST_F(UserAdsTest, WithoutAPlayerNothingIsAvailable)
{
    // The point is made ready first, so the missing player is the only reason left for a refusal.
    ReadyPoint(3);
    Game::User.reset();
    EXPECT_FALSE(UserAds::IsRewardAdAvailable(3, true));
    EXPECT_FALSE(Controller().IsRewardAvailable(3, true));
    EXPECT_FALSE(UserAds::IsAdAvailable());
}

TEST_F(UserAdsTest, TheReasonsGoToTheDebugLogOnlyWhenAsked)
{
    UserAdPoint& point = AddPoint(3);
    point.TimeWhenAvailable = GameTime::Now() + 42;
    AddPartner(point, "applovin");
    AddPartner(point, "unity");
    EXPECT_FALSE(UserAds::IsRewardAdAvailable(3, false));
    EXPECT_TRUE(DebugLines().empty());

    // The two asking calls give three lines. At level 7 the time and the partners are both
    // reported, as the time check does not end the search for reasons; at level 2 the level is
    // reported alone.
    EXPECT_FALSE(UserAds::IsRewardAdAvailable(3, true));
    SetLevel(2);
    EXPECT_FALSE(UserAds::IsRewardAdAvailable(3, true));
    EXPECT_EQ(DebugLines(), (std::vector<std::string>{"Reward 3 not available by time. Time left: 42",
                                "Reward 3 not available. No available partners: applovin unity",
                                "Reward 3 not available by level"}));
}

TEST_F(UserAdsTest, TheTreePointsTimeLeftIsZeroAndReportedOnlyOnAskWithoutThePoint)
{
    LogRecord log;
    // The flag changes only the logging: both calls return 0 without the point, and the second
    // also writes an error.
    EXPECT_EQ(Controller().GetAdvTreeTimeLeftAvailable(false), 0);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    EXPECT_EQ(Controller().GetAdvTreeTimeLeftAvailable(true), 0);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"No userAdPoint UserAdType.AD_REWARD_TREE"});

    AddPoint(UserAdType::AD_REWARD_TREE).TimeWhenAvailable = GameTime::Now() + 65;
    EXPECT_EQ(Controller().GetAdvTreeTimeLeftAvailable(true), 65);
}

} // namespace
