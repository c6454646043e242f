// The IronSource partner over the advert SDK stand-in: which units start with
// which keys, the ad-quality kit's single start, rewarded availability before
// a load, show failures as closes, the impression reports and the banner
// conversions.

#include "game/User/Ad/AdvertFixture.h"

#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Mobile/Advertising/FakeAdvertSdk.h"
#include "Platform/Mobile/Advertising/IronSourceAdvertising.h"
#include "Platform/Mobile/Advertising/IronSourceServerSegment.h"
#include "Platform/Mobile/Analytics/MobileAnalytics.h"
#include "Platform/Mobile/Analytics/Partners/AppsFlyerServiceStandIn.h"
#include "Platform/Mobile/PlatformMobile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Json = engine::json::Value;
using Keys = AbstractMobileAdvertising::PartnerSettings;

class IronSourceAdvertisingTest : public test::AdvertFixture {
protected:
    IronSourceAdvertisingTest()
    {
        // Behaviour logs go out only for a signed-in player.
        Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), "me");
        UseNetwork();
        // The handler captures this fixture, so the subscription is kept in a member and disposed
        // when the test ends.
        _logs = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            Sent.push_back(operation->RequestObject()->Write());
        });
        AppsFlyerServiceStandIn::Reset();
    }
    ~IronSourceAdvertisingTest() override
    {
        // The subscription goes first, while the list it writes to still exists. The AppsFlyer
        // records and the test suite flag are static and would otherwise carry over into the next
        // test.
        _logs.Dispose();
        AppsFlyerServiceStandIn::Reset();
        IronSourceAdvertising::IsTestSuite = false;
    }

    // The component is created on first use and the same one is returned afterwards, so repeated
    // UpdateData calls in a test reach one partner with its earlier state. A test that never calls
    // this gets no partner from the fixture.
    IronSourceAdvertising& Partner()
    {
        if (_partner == nullptr) {
            _partner = &Game::Instance()->GetGameObject().AddComponent<IronSourceAdvertising>();
        }
        return *_partner;
    }

    // The "data" of each behaviour log with that "act".
    std::vector<Json> Logs(const std::string& act) const
    {
        // The result keeps the order of sending, so back() is the latest log. A command without an
        // "act" compares as an empty string and is passed over.
        std::vector<Json> found;
        for (const Json& command : Sent) {
            if (command.value("act", "") == act) {
                found.push_back(command.value("data", Json()));
            }
        }
        return found;
    }
    // The "stat" of the partner's "ad" logs.
    std::vector<std::string> AdStats() const
    {
        std::vector<std::string> stats;
        for (const Json& data : Logs("ad")) {
            // A log without a "stat" adds an empty string, so the list has one entry for each "ad"
            // log.
            stats.push_back(data.value("stat", ""));
        }
        return stats;
    }
    bool HasAdStat(const std::string& stat) const
    {
        const auto stats = AdStats();
        return std::find(stats.begin(), stats.end(), stat) != stats.end();
    }

    static FakeAdvertSdk& Sdk() { return FakeAdvertSdk::Instance(); }
    // Joins unit and key into one string in call order, such as "BANNER=bn-1", so one comparison
    // checks which units started, with which key, how often and in what order.
    static std::vector<std::string> InitedUnits()
    {
        std::vector<std::string> units;
        for (const auto& call : Sdk().CallsOf("ironsource", "init")) {
            units.push_back(call.Arguments.value("unit", "") + "=" + call.Arguments.value("app_key", ""));
        }
        return units;
    }

    std::vector<Json> Sent;

private:
    // The game object owns the component. This is only a plain pointer to it and must not be
    // deleted here.
    IronSourceAdvertising* _partner = nullptr;
    engine::Disposable _logs;
};

} // namespace

TEST_F(IronSourceAdvertisingTest, EachUnitStartsOnceWithItsFirstKey)
{
    Partner().UpdateData(std::nullopt);
    EXPECT_FALSE(Partner().Inited) << "no settings, nothing started";
    EXPECT_TRUE(InitedUnits().empty());

    Partner().UpdateData(Keys{{"is_rwrd", "rw-1"}});
    EXPECT_EQ(InitedUnits(), (std::vector<std::string>{"REWARDED_VIDEO=rw-1"}));
    EXPECT_TRUE(Partner().Inited);

    // The rewarded unit already runs with "rw-1", so "rw-2" is dropped while the other two units
    // start. The next call then offers new keys for those two, and they are dropped as well.
    Partner().UpdateData(Keys{{"is_rwrd", "rw-2"}, {"is_int", "int-1"}, {"is_bn", "bn-1"}});
    Partner().UpdateData(Keys{{"is_int", "int-2"}, {"is_bn", "bn-2"}});
    EXPECT_EQ(InitedUnits(), (std::vector<std::string>{"REWARDED_VIDEO=rw-1", "INTERSTITIAL=int-1", "BANNER=bn-1"}));
    EXPECT_EQ(Partner().BannerUnitId, "bn-1");
    EXPECT_TRUE(Partner().IsBannerPossible());

    // Loads asked before the SDK finished are asked again when it does.
    EXPECT_TRUE(Sdk().CallsOf("ironsource", "load_interstitial").empty());
    // The interstitial unit was started above, but no load reached the SDK. The completed event
    // sends the held request, and exactly one, although settings arrived several times.
    Sdk().Emit("ironsource", "init_completed");
    EXPECT_EQ(Sdk().CallsOf("ironsource", "load_interstitial").size(), 1u);
}

TEST_F(IronSourceAdvertisingTest, TheAdQualityKitStartsOnceAndTakesTheUidOnlyAfterItsSuccess)
{
    Partner().UpdateData(Keys{{"app_key_ad_quality", "aq-1"}});
    // The second key comes after the kit was started, so it causes no second start and "aq-1"
    // stays in use.
    Partner().UpdateData(Keys{{"app_key_ad_quality", "aq-2"}});
    const auto inits = Sdk().CallsOf("ad_quality", "initialize");
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(inits[0].Arguments.value("app_key", ""), "aq-1");
    EXPECT_EQ(inits[0].Arguments["configuration"].value("user_id", ""), "me");
    EXPECT_TRUE(Sdk().CallsOf("ad_quality", "change_user_id").empty()) << "waits for the kit's success";

    Sdk().Emit("ad_quality", "init_success");
    // The success is sent twice on purpose: the user id must still go out only once.
    Sdk().Emit("ad_quality", "init_success");
    const auto changes = Sdk().CallsOf("ad_quality", "change_user_id");
    ASSERT_EQ(changes.size(), 1u);
    // The id is the whole argument here, not a field of an object. It is the "me" that the fixture
    // put into the register data.
    EXPECT_EQ(changes[0].Arguments, "me");
}

TEST_F(IronSourceAdvertisingTest, AVideoAvailableBeforeTheLoadIsReportedLoadedWhenTheLoadIsAsked)
{
    Partner().UpdateData(Keys{{"is_rwrd", "rw-1"}});
    // One event has two effects: the loaded flag goes up, and an "ad" log goes out with the
    // event's record under "params".
    Sdk().Emit("ironsource", "reward_available", Json{{"adUnit", "rewarded_video"}, {"revenue", 0.01}});
    ASSERT_TRUE(Partner().IsRewardLoadedReactive.Value());
    const auto available = Logs("ad");
    ASSERT_FALSE(available.empty());
    EXPECT_EQ(available.back().value("stat", ""), "REWARD available");
    EXPECT_EQ(available.back()["params"].value("adUnit", ""), "rewarded_video");

    // The flag is cleared by hand while the SDK's state stays the same. No new event follows, so
    // the flag can only come back because the partner remembers the SDK's last availability
    // report.
    Partner().IsRewardLoadedReactive.SetValue(false);
    Partner().LoadRewardAd();
    EXPECT_TRUE(Partner().IsRewardLoadedReactive.Value()) << "the SDK's last word was available";

    // Now the last report is the opposite, and the same load request must leave the flag down.
    Sdk().Emit("ironsource", "reward_unavailable");
    Partner().LoadRewardAd();
    EXPECT_FALSE(Partner().IsRewardLoadedReactive.Value());
}

TEST_F(IronSourceAdvertisingTest, ShowsWithNothingReadyOrThatFailAreReportedAsCloses)
{
    Partner().UpdateData(Keys{{"is_rwrd", "rw-1"}, {"is_int", "int-1"}});
    Partner().IsRewardLoadedReactive.SetValue(true);
    int closed = 0;
    ASSERT_TRUE(Partner().ShowRewardAd(3, nullptr, [&] { ++closed; }));
    Frames(5);
    EXPECT_EQ(closed, 1) << "the SDK had no video available";
    EXPECT_TRUE(Sdk().CallsOf("ironsource", "show_rewarded_video").empty());

    // From here the SDK agrees that a video is available, so the next show passes the check and
    // gets as far as the SDK call.
    Sdk().SetAnswer("ironsource", "is_rewarded_video_available", true);
    Partner().IsRewardLoadedReactive.SetValue(true);
    ASSERT_TRUE(Partner().ShowRewardAd(3, nullptr, [&] { ++closed; }));
    Frames(2);
    EXPECT_EQ(Sdk().CallsOf("ironsource", "show_rewarded_video").size(), 1u);
    // The code and the description are joined into the logged text, giving "REWARD show failed:
    // 509 - no fill". The close count then goes from 1 to 2.
    Sdk().Emit("ironsource", "reward_show_failed", Json{{"code", 509}, {"description", "no fill"}});
    Frames(5);
    EXPECT_EQ(closed, 2);
    // Logs builds a new vector on every call, so the result is kept in a local: the iterator that
    // is found and the end it is compared with must belong to the same vector.
    const auto logs = Logs("ad");
    const auto failed = std::find_if(logs.begin(), logs.end(),
        [](const Json& data) { return data.value("stat", "") == "REWARD show failed: 509 - no fill"; });
    ASSERT_NE(failed, logs.end());
    EXPECT_FALSE(failed->contains("params")) << "no advert record came with the failure";

    bool failedInterstitial = false;
    // The interstitial follows the same pattern: the partner's flag says loaded, the SDK was given
    // no such answer, and the show has to end without an SDK call.
    Partner().IsInterstitialLoadedReactive.SetValue(true);
    Partner().ShowInterstitial(7, nullptr, [&] { failedInterstitial = true; });
    Frames(5);
    EXPECT_TRUE(Sdk().CallsOf("ironsource", "show_interstitial").empty());
    EXPECT_FALSE(Partner().IsAdShowing) << "closed at once without an interstitial ready";
}

TEST_F(IronSourceAdvertisingTest, RewardedAndInterstitialRevenueGoesToTheAdQualityKit)
{
    Partner().UpdateData(Keys{{"is_rwrd", "rw-1"}});
    // Three events give two reports. This reward has its record under "info" with a revenue of
    // 0.02, the interstitial's record has no revenue and counts as 0.0, and the last reward has no
    // record and is left out.
    Sdk().Emit("ironsource", "rewarded", Json{{"placement", "DefaultRewardedVideo"}, {"info", {{"revenue", 0.02}}}});
    Sdk().Emit("ironsource", "interstitial_show_succeeded", Json{{"adUnit", "interstitial"}});
    Sdk().Emit("ironsource", "rewarded", Json{{"placement", "DefaultRewardedVideo"}});
    const auto reports = Logs("ad_qual");
    ASSERT_EQ(reports.size(), 2u) << "a reward without a record reports nothing";
    // The reports follow the order of the events, so the first, with AdType 4, belongs to the
    // rewarded video and the second, with AdType 1, to the interstitial.
    EXPECT_EQ(reports[0], (Json{{"MediationNetwork", 6}, {"AdType", 4}, {"Revenue", 0.02}}));
    EXPECT_EQ(reports[1], (Json{{"MediationNetwork", 6}, {"AdType", 1}, {"Revenue", 0.0}}));
    EXPECT_EQ(Sdk().CallsOf("ad_quality", "send_custom_mediation_revenue").size(), 2u);
}

TEST_F(IronSourceAdvertisingTest, OnlyImpressionsOfOtherUnitsThanBannersAreReportedAsRevenue)
{
    // A mobile platform is created only when there is none, and only that one is reset at the end,
    // so an existing one is left in place.
    const bool ownMobile = Game::Mobile == nullptr;
    if (ownMobile) {
        Game::Mobile = std::make_shared<PlatformMobile>();
    }
    Partner().UpdateData(Keys{{"is_bn", "bn-1"}});
    const Json impression{{"auctionId", "a1"}, {"adUnit", "banner"}, {"adNetwork", "unity"}, {"revenue", 0.3},
        {"allData", "{}"}};
    Sdk().Emit("ironsource", "impression", impression);
    EXPECT_TRUE(Logs("af_ad_revenue").empty());
    EXPECT_TRUE(AppsFlyerServiceStandIn::Revenues.empty());

    // Only the unit differs from the banner impression above, so the unit alone decides whether
    // revenue is reported.
    Json rewarded = impression;
    rewarded["adUnit"] = "rewarded_video";
    Sdk().Emit("ironsource", "impression", rewarded);
    const auto revenue = Logs("af_ad_revenue");
    ASSERT_EQ(revenue.size(), 1u);
    // The impression has five fields and the log nine, so the report's size does not depend on how
    // many fields the record brought.
    EXPECT_EQ(revenue[0].size(), 9u);
    EXPECT_EQ(revenue[0].value("auctionId", ""), "a1");
    ASSERT_EQ(AppsFlyerServiceStandIn::Revenues.size(), 1u);
    // The network name changes its key on the way: "adNetwork" in the impression becomes
    // "monetizationNetwork" in the AppsFlyer record.
    EXPECT_EQ(AppsFlyerServiceStandIn::Revenues[0].AdRevenueData.at("monetizationNetwork"), "unity");
    EXPECT_EQ(AppsFlyerServiceStandIn::Revenues[0].AdditionalParameters.size(), 9u);
    if (ownMobile) {
        Game::Mobile.reset();
    }
}

TEST_F(IronSourceAdvertisingTest, TheBannerSizesAndPositionsConvertToTheSdksOwn)
{
    struct Case {
        AdSizeType Size;
        AbstractMobileAdvertising::AdPosition Position;
        std::string SdkSize;
        bool Adaptive;
        std::string SdkPosition;
    };
    using P = AbstractMobileAdvertising::AdPosition;
    // The SDK side knows fewer values than the game. The three top positions become TOP, and the
    // bottom ones and the centre become BOTTOM. An adaptive banner is a BANNER with the adaptive
    // mark, and a size outside the named ones, here 9, is sent as LARGE, just like Mrec.
    const std::vector<Case> cases{
        {AdSizeType::Standard, P::Top, "BANNER", false, "TOP"},
        {AdSizeType::SmartBanner, P::Bottom, "SMART", false, "BOTTOM"},
        {AdSizeType::AnchoredAdaptive, P::TopLeft, "BANNER", true, "TOP"},
        {AdSizeType::Mrec, P::TopRight, "LARGE", false, "TOP"},
        {static_cast<AdSizeType>(9), P::Center, "LARGE", false, "BOTTOM"},
        {AdSizeType::Standard, P::BottomRight, "BANNER", false, "BOTTOM"},
    };
    for (const Case& c : cases) {
        Partner().LoadBannerAd(c.Size, c.Position);
        const Json asked = Sdk().CallsOf("ironsource", "load_banner").back().Arguments;
        EXPECT_EQ(asked.value("size", ""), c.SdkSize) << static_cast<int>(c.Size);
        // The default is the opposite of the expected value, so a call that lacks the "adaptive"
        // field fails the check instead of passing by accident.
        EXPECT_EQ(asked.value("adaptive", !c.Adaptive), c.Adaptive) << static_cast<int>(c.Size);
        EXPECT_EQ(asked.value("position", ""), c.SdkPosition) << static_cast<int>(c.Position);
    }
    // Six loads were asked and no loaded or failed event was sent, so the banner still counts as
    // loading.
    EXPECT_TRUE(Partner().IsBannerLoading());
}

TEST_F(IronSourceAdvertisingTest, ALoadedBannerReportsItsFirstShowOnceAndForgetsItsRecordWhenDestroyed)
{
    Partner().UpdateData(Keys{{"is_bn", "bn-1"}});
    Partner().LoadBannerAd(AdSizeType::Standard, AbstractMobileAdvertising::AdPosition::Bottom);
    // The record that comes with the load is kept in BannerParams, where it stays until the banner
    // is destroyed.
    Sdk().Emit("ironsource", "banner_loaded", Json{{"auctionId", "b1"}, {"adUnit", "banner"}});
    ASSERT_TRUE(Partner().IsBannerLoaded());
    EXPECT_EQ(Partner().BannerParams.at("auctionId"), "b1");

    Partner().BannerShow();
    // The second show reaches the SDK again, so there are two display calls, but the "BANNER
    // opened" log is written for the first one only.
    Partner().BannerShow();
    const auto stats = AdStats();
    EXPECT_EQ(std::count(stats.begin(), stats.end(), "BANNER opened"), 1);
    EXPECT_EQ(Sdk().CallsOf("ironsource", "display_banner").size(), 2u);

    Partner().BannerDestroy();
    EXPECT_TRUE(Partner().BannerParams.empty());
    EXPECT_TRUE(Partner().BannerWasDestroyed);
    EXPECT_EQ(Sdk().CallsOf("ironsource", "destroy_banner").size(), 1u);

    // The event arrives after the banner was destroyed and must still move the state to failed.
    Sdk().Emit("ironsource", "banner_load_failed", Json{{"code", 606}, {"description", "no fill"}});
    EXPECT_TRUE(Partner().IsBannerFailed());
}

TEST_F(IronSourceAdvertisingTest, TheSegmentGoesToTheSdkAndTheServer)
{
    // UpdateSegment is static and works without any partner component, so this test creates none.
    // The four values are, in order, the level, the user creation time, the paying mark and the
    // purchase total, as the expected log shows.
    IronSourceAdvertising::UpdateSegment(IronSourceServerSegment{12, 1'600'000'000, 1, 4.99});
    ASSERT_EQ(Sdk().CallsOf("ironsource", "set_segment").size(), 1u);
    const auto logs = Logs("iron_source_set_segment");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0], (Json{{"level", 12}, {"user_creation_data", 1'600'000'000}, {"is_paying", 1}, {"iap_total", 4.99}}));
}

TEST_F(IronSourceAdvertisingTest, TheControllerCreatesThePartnerForItsName)
{
    // The controller must create the component itself. The fixture's Partner() is not used because
    // it would add one that the controller does not know.
    Controller().UpdatePartner("iron_source", Keys{{"is_int", "int-1"}});
    ASSERT_NE(Controller().GetIronSource(), nullptr);
    EXPECT_TRUE(Controller().GetIronSource()->Inited);
}
