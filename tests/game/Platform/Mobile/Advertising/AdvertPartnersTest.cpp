// The partners over the advert SDK stand-in and the in-game sources: the
// test partner's timed reward, the cross-promotion defaults, AdMob's native
// adverts and the Huawei kit's events.

#include "game/User/Ad/AdvertFixture.h"

#include "BuildSettings/GameConsts.h"
#include "Game.h"
#include "Network/Queries/Operations/Api/Adverts/ShowAdOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/CrossPromoAdvertising.h"
#include "Platform/Mobile/Advertising/FakeAdvertSdk.h"
#include "Platform/Mobile/Advertising/HuaweiAdvertising.h"
#include "Platform/Mobile/Advertising/SocialAdvertising.h"
#include "Platform/Mobile/Advertising/TestAdvertising.h"
#include "UI/Screens/InfoScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class CountingSocial : public SocialAdvertising {
public:
    void LoadInterstitialAd() override
    {
        ++InterstitialLoads;
        SocialAdvertising::LoadInterstitialAd();
    }

    int InterstitialLoads = 0;
};

class AdvertPartnersTest : public test::AdvertFixture {
protected:
    AdvertPartnersTest() : test::AdvertFixture(nullptr, true) {}

    template <class T>
    T& Add()
    {
        return Game::Instance()->GetGameObject().AddComponent<T>();
    }

    // Uses frames of 0.1 s and rounds to the nearest one, so 2.9 s is 29 frames and 5.1 s is 51.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }

    InfoScreen* Top() const
    {
        // The last entry is the newest window. The list is tested for being empty first, as back()
        // needs an element, and a top window of another type also gives null.
        const auto windows = Windows->OpenWindows();
        return windows.empty() ? nullptr : dynamic_cast<InfoScreen*>(windows.back());
    }

    FakeAdvertSdk& Sdk() { return FakeAdvertSdk::Instance(); }
};

} // namespace

TEST_F(AdvertPartnersTest, TheTestPartnerPaysFiveSecondsAfterItsWindowOpens)
{
    auto& partner = Add<TestAdvertising>();
    partner.UpdateData(std::nullopt);
    EXPECT_TRUE(partner.IsBannerLoaded()) << "its banner loads at once";
    // The rewarded advert becomes ready at about 3 s: not yet after 2.9 s, but ready after 3.1 s.
    Seconds(2.9f);
    EXPECT_FALSE(partner.IsRewardLoadedReactive.Value());
    Seconds(0.2f);
    ASSERT_TRUE(partner.IsRewardLoadedReactive.Value());
    ASSERT_TRUE(partner.IsInterstitialLoadedReactive.Value());

    int paid = 0;
    int closed = 0;
    ASSERT_TRUE(partner.ShowRewardAd(3, [&](const auto&) { ++paid; }, [&] { ++closed; }));
    Frames(2);
    InfoScreen* window = Top();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Title(), "Reward");
    EXPECT_EQ(window->Main(), "this is test reward. You will rewarded after 5 sec.");
    // Just past the promised 5 s with the window still open, so the payment cannot come from the
    // close.
    Seconds(5.1f);
    EXPECT_EQ(paid, 1) << "paid while the window is still open";
    EXPECT_EQ(window->Main(), "Rewarded! Close the window");
    EXPECT_EQ(closed, 0);

    // The close callback belongs to the window: it ran neither at the payment nor before this
    // call.
    window->Close();
    Frames(4);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(partner.IsAdShowing);
}

TEST_F(AdvertPartnersTest, TheTestRewardWindowClosedEarlyPaysNothing)
{
    auto& partner = Add<TestAdvertising>();
    partner.UpdateData(std::nullopt);
    Seconds(3.1f);
    int paid = 0;
    int closed = 0;
    ASSERT_TRUE(partner.ShowRewardAd(3, [&](const auto&) { ++paid; }, [&] { ++closed; }));
    Frames(2);
    ASSERT_NE(Top(), nullptr);
    Top()->Close();
    // Goes past the 5 s mark, so a timer that outlived its window would have paid by now.
    Seconds(6.0f);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(closed, 1);
}

TEST_F(AdvertPartnersTest, ACrossPromotionWithoutSettingsPlaysTheDefaultClipAndIsLoadedAtOnce)
{
    auto& partner = Add<CrossPromoAdvertising>();
    partner.UpdateData(std::nullopt);
    EXPECT_TRUE(partner.Inited);
    EXPECT_EQ(partner.VideoName(), "intro_2");
    EXPECT_EQ(partner.PackageName(), GameConsts::GetAppId());
    EXPECT_TRUE(partner.IsRewardLoadedReactive.Value());

    // Settings given later replace the defaults, both the clip and the app it promotes, which
    // until now was the game's own id.
    partner.UpdateRewardData(AbstractMobileAdvertising::PartnerSettings{{"video", "promo"}, {"app", "com.example"}});
    EXPECT_EQ(partner.VideoName(), "promo");
    EXPECT_EQ(partner.PackageName(), "com.example");
}

TEST_F(AdvertPartnersTest, AdMobTakesOnlyItsFirstSettingsAndLoadsANativeAdvert)
{
    auto& admob = Add<AdmobAdvertising>();
    // A call without settings does not use up the first start: the next one, with settings, is
    // still taken.
    admob.UpdateData(std::nullopt);
    EXPECT_FALSE(admob.Inited) << "no settings, nothing started";

    admob.UpdateData(AbstractMobileAdvertising::PartnerSettings{{"ga_nbanner", "native-1"}, {"ga_bn", "banner-1"}});
    admob.UpdateData(AbstractMobileAdvertising::PartnerSettings{{"ga_nbanner", "native-2"}, {"ga_bn", "banner-2"}});
    EXPECT_EQ(admob.BannerUnitId, "banner-1") << "a second UpdateData changes nothing";
    EXPECT_EQ(Sdk().CallsOf("admob", "initialize").size(), 1u);

    // The native advert is requested only once the SDK reports that it is ready, and with the id
    // from the first settings.
    Sdk().Emit("admob", "initialized", engine::json::Value{{"mediation", false}});
    Frames(3);
    const auto loads = Sdk().CallsOf("admob", "load_native");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].Arguments, "native-1");
    EXPECT_FALSE(admob.IsNativeBannerPosible());
    EXPECT_FALSE(admob.IsRewardLoadedReactive.Value());

    Sdk().Emit("admob", "native_loaded", engine::json::Value{{"headline", "Farm"}});
    EXPECT_TRUE(admob.IsNativeBannerPosible());
    // Asking for a new advert gives up the one held, so the answer turns false at once and stays
    // so until another "native_loaded" event.
    admob.LoadNativeBanner();
    EXPECT_FALSE(admob.IsNativeBannerPosible()) << "the shared advert is gone until the next one loads";
}

TEST_F(AdvertPartnersTest, ANativeAdvertShownIsReportedInTheBatchWithItsRevenueOnlyWhenThereIsOne)
{
    UseNetwork();
    std::vector<std::shared_ptr<IOperation>> queued;
    // Keeps shared pointers to the queued operations, so the last one can be inspected after the
    // call that queued it.
    auto subscription = Manager().OnAddOperation.Subscribe(
        [&](const std::shared_ptr<IOperation>& operation) { queued.push_back(operation); });
    auto& admob = Add<AdmobAdvertising>();
    admob.UpdateData(AbstractMobileAdvertising::PartnerSettings{{"ga_nbanner", "native-1"}});
    // A static call: the revenue is shared by the class and is empty until a "native_paid" event
    // arrives.
    EXPECT_FALSE(AdmobAdvertising::GetAdOptions());
    admob.OnNativeAdShow(UserAdType::AD_NATIVE_BANNER_ORDERS_BOARD);
    // Fatal, because the next line takes the last queued operation, which must exist.
    ASSERT_TRUE(WasQueued("adprtntr"));
    auto* show = dynamic_cast<ShowAdOperation*>(queued.back().get());
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->RequestObject()->PointId, 106);
    EXPECT_EQ(show->RequestObject()->Act, "show");
    EXPECT_FALSE(show->RequestObject()->AdvertParams) << "no revenue report yet";
    subscription.Dispose();

    // The payment comes after the show, so the report checked above went out without revenue; from
    // now on the options carry it.
    Sdk().Emit("admob", "native_paid", engine::json::Value{{"currencyCode", "EUR"}, {"precision", 3}, {"value", 1500}});
    const auto options = AdmobAdvertising::GetAdOptions();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->at("currencyCode"), "EUR");
    EXPECT_EQ(options->at("value"), 1500);
}

TEST_F(AdvertPartnersTest, TheHuaweiKitsEventsDriveTheBaseProtocol)
{
    auto& huawei = Add<HuaweiAdvertising>();
    // Scripted before the start, so the answer is ready whenever the partner asks for a rewarded
    // advert.
    Sdk().Script("huawei", "load_reward", {{"reward_loaded", {}}});
    huawei.UpdateData(std::nullopt);
    EXPECT_EQ(Sdk().CallsOf("huawei", "load_interstitial").size(), 1u);
    Frames(3);
    ASSERT_TRUE(huawei.IsRewardLoadedReactive.Value());

    std::string paidWith = "none";
    // The close callback is null, so the close event below has to end the show without one.
    ASSERT_TRUE(huawei.ShowRewardAd(3, [&](const auto&) { paidWith = "paid"; }, nullptr));
    EXPECT_EQ(Sdk().CallsOf("huawei", "show_reward").size(), 1u);
    Sdk().Emit("huawei", "rewarded", engine::json::Value{{"name", "coins"}, {"amount", 2}});
    Sdk().Emit("huawei", "reward_closed");
    Frames(6);
    EXPECT_EQ(paidWith, "paid");
    EXPECT_FALSE(huawei.IsAdShowing);

    Sdk().Emit("huawei", "interstitial_failed", engine::json::Value(3));
    Frames(2);
    EXPECT_FALSE(huawei.IsInterstitialLoadedReactive.Value());
}

TEST_F(AdvertPartnersTest, TheSocialCheckCancelsThePendingRetriesAndNothingShowsWithoutVideoAdverts)
{
    auto& social = Add<CountingSocial>();
    social.UpdateData(std::nullopt);
    EXPECT_TRUE(social.Inited);
    EXPECT_FALSE(social.IsRewardLoadedReactive.Value()) << "no network answers the check";

    // Schedules the interstitial's retry, which the check that follows must cancel. The base waits
    // 30 s after such a failure, so the 31 s below would reveal a surviving retry.
    social.OnInterstitialLoadFailed("x");
    bool checked = false;
    social.VerifyAdvExistence().Done([&] { checked = true; });
    EXPECT_TRUE(checked) << "resolved whatever the answer";
    Seconds(31.0f);
    EXPECT_EQ(social.InterstitialLoads, 0) << "the interstitial's retry was cancelled";

    int closed = 0;
    // The check left the flag down, so it is raised by hand to let the base begin a show.
    // ShowRewardAd then returns true although no advert appears.
    social.IsRewardLoadedReactive.SetValue(true);
    ASSERT_TRUE(social.ShowRewardAd(3, nullptr, [&] { ++closed; }));
    Frames(5);
    EXPECT_EQ(closed, 0) << "without the network's video adverts nothing is shown or reported";
    EXPECT_FALSE(social.IsAdShowing) << "the show the base began is over";

    // A network with video adverts that refuses to show one.
    const auto heldSocial = Game::Social;
    Game::Social = std::make_shared<SocialNetwork>();
    Game::Social->Network = std::string(SocialNetwork::VKONTAKTE);
    social.IsRewardLoadedReactive.SetValue(true);
    ASSERT_TRUE(social.ShowRewardAd(3, nullptr, [&] { ++closed; }));
    Frames(5);
    // The count was still 0 after the first show, so this single call comes from the refusal.
    EXPECT_EQ(closed, 1) << "the refusal is reported";
    EXPECT_FALSE(social.IsAdShowing);
    Game::Social = heldSocial;
}
