// The cinema window over the advert layer's fixture: the cinema point served by
// a scripted partner, its views and countdown, the button that stays touchable
// while locked, the advert it starts, and the banner of the AdMob stand-in,
// loaded or not, recentred on a resize and gone with the window.

#include "game/User/Ad/AdvertFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/Operations/IOperation.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/AdmobBannerView.h"
#include "Platform/Mobile/Advertising/FakeAdvertSdk.h"
#include "Platform/Mobile/Advertising/UserAdType.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Cinema/CinemaScreen.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Ad/UserAdCinemaPoint.h"
#include "User/Ad/UserPartnersPoint.h"
#include "User/UserRegisterData.h"

#include "engine/core/Screen.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Puts the cinema window through its states by setting the point and the scripted partner before
// Open(), then clicking its button or raising SDK events and running frames. Partner decides
// whether a reward advert is ready and records in Shown what it was asked to show, while Cinema
// holds the views and the time of the next free ones. The banner tests call OfferBanner() before
// Open(), so that the window finds the banner point when it opens. From there FakeAdvertSdk plays
// the SDK: its events move the banner on, and Calls() counts what was asked of it.
class CinemaScreenTest : public test::AdvertFixture {
protected:
    CinemaScreenTest() : test::AdvertFixture(nullptr, true)
    {
        // A layout that cannot be read registers nothing, and the set-up goes on without it.
        if (auto layout = WindowTemplates::ReadLayout("Windows/CinemaScreen")) {
            engine::Resources::Register("Windows/CinemaScreen", *layout);
        }
        // Gives the resize test a known start: it goes from 1280x720 to 1600x900 and expects the
        // placeholder to move.
        engine::Screen::SetSize(1280, 720);
        // The windows lie on an overlay canvas, so the banner's placeholder follows the screen.
        Windows->GetGameObject().AddComponent<engine::Canvas>();
        Partner = &AddNetwork("scripted");
        auto cinema = std::make_shared<UserAdCinemaPoint>();
        cinema->Id = UserAdType::AD_REWARD_CINEMA;
        cinema->AdvertType = "reward";
        // The button test relies on these two views; the table test sets its own number for each
        // row.
        cinema->freeCount = 2;
        Ads().All[cinema->Id] = cinema;
        // The raw pointer stays valid after the local shared pointer goes, because Ads().All keeps
        // the point alive.
        Cinema = cinema.get();
        AddPartner(*cinema, "scripted");
    }

    // The banner point with a partner the server allows, and the AdMob partner with its banner unit.
    void OfferBanner()
    {
        AddPartner(AddPoint(UserAdType::AD_BANNER_CINEMA, "banner"), "admob");
        auto& admob = Game::Instance()->GetGameObject().AddComponent<AdmobAdvertising>();
        admob.BannerUnitId = "cinema-banner";
        // The controller gets a handle only; the component belongs to the Game object.
        Controller().Partners[AdmobAdvertising::NAME] = engine::Handle<AbstractMobileAdvertising>(&admob);
    }

    // Runs 60 frames so that the opening is over before anything is checked. The result can be
    // null, so the tests assert on it first.
    CinemaScreen* Open()
    {
        CinemaScreen* window = CinemaScreen::Of(*Windows);
        Frames(60);
        return window;
    }
    static int Calls(const char* name) { return static_cast<int>(FakeAdvertSdk::Instance().CallsOf(AdmobAdvertising::SDK, name).size()); }

    test::ScriptedPartner* Partner = nullptr;
    UserAdCinemaPoint* Cinema = nullptr;
};

TEST_F(CinemaScreenTest, TheTicketAreaAndTheButtonFollowTheViewsAndTheAdvert)
{
    struct Case {
        const char* name;
        int views;
        int wait; // seconds until the point's next free views
        bool loaded;
        // One flag covers two nodes: the number and the timer are never expected together.
        bool countdown;
        const char* reason; // null: the advert can show
    };
    // The second row still has freeCount 2: it is the wait that takes the views away. Its 3661
    // seconds are 3600 + 60 + 1, hence the 01:01:01 below.
    for (const Case& item : std::vector<Case>{{"views and an advert", 2, 0, true, false, nullptr},
             {"no views left", 2, 3661, true, true, "no_tickets"},
             {"views but no advert loaded", 2, 0, false, false, "no_reward_text"}}) {
        SCOPED_TRACE(item.name);
        Cinema->freeCount = item.views;
        // Set for each row, so the third row clears the wait left by the second; a wait of 0 means
        // available now.
        Cinema->TimeWhenAvailable = GameTime::Now() + item.wait;
        Partner->IsRewardLoadedReactive.SetValue(item.loaded);
        CinemaScreen* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->ticketsNumber->GetGameObject().ActiveSelf(), !item.countdown);
        EXPECT_EQ(window->ticketsTimer->GetGameObject().ActiveSelf(), item.countdown);
        if (item.countdown) {
            EXPECT_EQ(window->ticketsTimer->GetText(), "01:01:01");
        } else {
            EXPECT_EQ(window->ticketsNumber->GetText(), "cinema_tickets_number " + std::to_string(item.views));
        }
        EXPECT_EQ(window->btn->Locked, item.reason != nullptr);
        EXPECT_TRUE(window->btn->Touchable()) << "a locked button still answers a click";
        if (item.reason != nullptr) {
            // The reason is asked without a window, so it comes from the shared point and partner
            // state set above.
            EXPECT_STREQ(CinemaScreen::NoAdvertReason(), item.reason);
            window->btn->onClick().OnNext(engine::Unit{});
            Frames(3);
            // The unlocked row is not clicked, so Shown has to stay empty through the whole loop.
            EXPECT_TRUE(Partner->Shown.empty());
            EXPECT_EQ(Windows->GetOpenWindow<CinemaScreen>(), window) << "the window stays open";
        }
        // The next row needs a newly opened window, so this one is closed and given 30 frames to
        // go.
        Windows->CloseAllScreensPromise("test", true).Done();
        Frames(30);
    }
}

TEST_F(CinemaScreenTest, TheButtonStartsTheCinemaAdvertAndClosesTheWindowAtOnce)
{
    CinemaScreen* window = Open();
    ASSERT_NE(window, nullptr);
    // The banner draws itself over its place: with none, the place must not show as an empty tile.
    ASSERT_NE(window->banner, nullptr);
    const auto* place = window->banner->GetComponent<engine::Image>();
    EXPECT_TRUE(place == nullptr || place->GetColor().a == 0);
    window->btn->onClick().OnNext(engine::Unit{});
    // Checked before another frame runs: the click itself must start the advert.
    EXPECT_EQ(Partner->Shown, std::vector<int>{UserAdType::AD_REWARD_CINEMA});
    Frames(30);
    // The test never reports an end of the advert, so the window cannot have waited for one.
    EXPECT_EQ(Windows->GetOpenWindow<CinemaScreen>(), nullptr) << "without waiting for the advert";
}

TEST_F(CinemaScreenTest, ALoadedBannerIsCentredOnItsPlaceholderAndFollowsAResize)
{
    OfferBanner();
    CinemaScreen* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->BannerView(), nullptr);
    EXPECT_EQ(Calls("banner_load"), 1);
    EXPECT_FALSE(window->BannerView()->IsShown()) << "shown once loaded";

    FakeAdvertSdk::Instance().Emit(AdmobAdvertising::SDK, AdmobBannerView::LOADED);
    Frames(2);
    ASSERT_TRUE(window->BannerView()->IsShown());
    const auto placed = window->BannerView()->Position();
    ASSERT_TRUE(placed.has_value());
    const auto [x, y] = window->GetBannerPos();
    // GetBannerPos() gives fractions and the SDK takes whole numbers, so the cast drops the
    // fraction: 640.7 becomes 640.
    EXPECT_EQ(*placed, (std::pair{static_cast<int>(x), static_cast<int>(y)}));

    engine::Screen::SetSize(1600, 900);
    // The layout has to take up the new size before OnResize makes the banner read its placeholder
    // again.
    Frames(2);
    Game::OnResize.Invoke();
    const auto [newX, newY] = window->GetBannerPos();
    // Without this, a banner that never moved could pass the next check.
    EXPECT_NE(newX, x) << "the placeholder moved with the screen";
    EXPECT_EQ(window->BannerView()->Position(), (std::pair{static_cast<int>(newX), static_cast<int>(newY)}));
}

TEST_F(CinemaScreenTest, ABannerReportedFromTheSdksThreadIsPlacedOnTheMainThreadAndAClosedWindowLeavesNone)
{
    OfferBanner();
    CinemaScreen* window = Open();
    ASSERT_NE(window, nullptr);
    AdmobBannerView* banner = window->BannerView();
    ASSERT_NE(banner, nullptr);
    std::thread sdk([banner] { banner->Report(AdmobBannerView::LOADED, {}); });
    // Joining first makes the check below certain: the report has already arrived, and the banner
    // still waits for a frame.
    sdk.join();
    EXPECT_FALSE(banner->IsShown()) << "nothing is touched off the main thread";
    Frames(2);
    EXPECT_TRUE(banner->IsShown());

    Windows->CloseAllScreensPromise("test", true).Done();
    Frames(30);
    EXPECT_TRUE(banner == nullptr || Calls("banner_destroy") >= 1);
    // The first banner's destruction is counted here, so the last check can tell the second one's
    // apart.
    const int destroyed = Calls("banner_destroy");

    CinemaScreen* again = Open();
    ASSERT_NE(again, nullptr);
    // Closed before LOADED is raised, so the second banner is still loading when its window goes.
    again->Close();
    Frames(30);
    FakeAdvertSdk::Instance().Emit(AdmobAdvertising::SDK, AdmobBannerView::LOADED);
    Frames(2);
    // The single show belongs to the first banner.
    EXPECT_EQ(Calls("banner_show"), 1) << "a banner loaded after the close is never shown";
    EXPECT_GT(Calls("banner_destroy"), destroyed) << "the close destroyed the loading banner";
}

TEST_F(CinemaScreenTest, EachReadinessOfTheAdvertIsLoggedOnceWhileTheWindowIsOpen)
{
    Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), "me");
    UseNetwork();
    int seen = 0;
    engine::Disposable logs = Manager().OnAddOperation.Subscribe([&seen](const std::shared_ptr<IOperation>& operation) {
        // An operation without "act" falls back to an empty string and is not counted.
        seen += operation->RequestObject()->Write().value("act", "") == "ad_win_seen" ? 1 : 0;
    });
    ASSERT_NE(Open(), nullptr);
    Frames(150);
    EXPECT_EQ(seen, 1) << "opened with an advert ready, and no second log while it stays ready";
    // Readiness has to be lost and won again for a second log, which takes the count from 1 to 2.
    Partner->IsRewardLoadedReactive.SetValue(false);
    Frames(60);
    Partner->IsRewardLoadedReactive.SetValue(true);
    Frames(60);
    EXPECT_EQ(seen, 2) << "ready again";
    // The subscriber writes to the local counter by reference, so it must not outlive this test.
    logs.Dispose();
}

} // namespace
