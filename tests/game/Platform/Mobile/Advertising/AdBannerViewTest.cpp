// The HUD's banner view over a scripted partner: where it asks for a banner,
// the rectangle it reserves, when it shows the banner and reports the show,
// and the retry after a failed load.

#include "game/User/Ad/AdvertFixture.h"

#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Mobile/Advertising/AdBannerView.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace banner_test {

// Stand for the submarine game's window and any other window by their class names.
class SubmarineGameWindow : public AbstractWindow {};
class OtherWindow : public AbstractWindow {};

// Records what the view asks of its partner. Loading and destroying go on to the base, so the
// base's banner state still advances, while showing and hiding are only counted and do not reach
// it.
class BannerPartner : public test::ScriptedPartner {
public:
    void LoadBannerAd(AdSizeType size, AdPosition position) override
    {
        Loads.push_back(position);
        Sizes.push_back(size);
        AbstractMobileAdvertising::LoadBannerAd(size, position);
    }
    void BannerShow() override { ++Shows; }
    void BannerHide() override { ++Hides; }
    void BannerDestroy() override
    {
        ++Destroys;
        AbstractMobileAdvertising::BannerDestroy();
    }

    std::vector<AdPosition> Loads;
    std::vector<AdSizeType> Sizes;
    int Shows = 0;
    int Hides = 0;
    int Destroys = 0;
};

class AdBannerViewTest : public test::AdvertFixture {
protected:
    static constexpr int SUBMARINE_POINT = 107;

    // Order matters in this setup: the partner, its advert point, the settings and the screen size
    // are all in place before Attach creates the view. The tests then need only open a window and
    // ask for a banner.
    AdBannerViewTest() : test::AdvertFixture(nullptr, true)
    {
        UseNetwork();
        Partner = &Game::Instance()->GetGameObject().AddComponent<BannerPartner>();
        Partner->Inited = true;
        Partner->BannerUnitId = "bn-1";
        Partner->BannerParams = {{"unit", engine::json::Value("bn-1")}};
        // The same name, "banner", registers the partner here and ties it to the advert point on
        // the next line.
        Controller().Partners["banner"] = engine::Handle<AbstractMobileAdvertising>(Partner);
        AddPartner(AddPoint(SUBMARINE_POINT, "banner"), "banner");
        UseBannerSettings(AdSizeType::Standard);
        engine::Screen::SetSize(1280, 720);
        Canvas = &uitest::MakeCanvas("HudCanvas");
        engine::GameObject& node = uitest::MakeBox("AdBanner", *Canvas, {0, 0}, {0, 0});
        uitest::MakeBox("bannerRect", node, {0, 0}, {300, 0});
        View = AdBannerView::Attach(&node);
        _reports = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            // Other operations pass through the same queue, so only those with this tag in their
            // text are kept. The request is stored in its written form, which lets the tests check
            // the fields of the report itself.
            if (operation->ToString().find("[adprtntr]") != std::string::npos) {
                Reports.push_back(operation->RequestObject()->Write());
            }
        });
    }
    // The subscription's handler uses this object, so it is disposed of first. The screen size is
    // shared state and is reset for the tests that follow.
    ~AdBannerViewTest() override
    {
        _reports.Dispose();
        engine::Screen::SetSize(0, 0);
    }

    // Copies the current settings, changes only the banner fields and installs the copy. The tests
    // step around these two delays: 2 s before a show and 5 s before another load.
    static void UseBannerSettings(AdSizeType size)
    {
        Settings settings = *Game::Settings();
        settings.BannerType = size;
        settings.BannerShowDellay = 2.0f;
        settings.BannerReloadDelay = 5;
        UseSettings(settings);
    }

    template <class Window>
    Window& Open()
    {
        engine::GameObject& node = uitest::MakeBox("window", *Canvas, {0, 0}, {100, 100});
        Window& window = node.AddComponent<Window>();
        // The view decides by the window on top, so the new window has to be pushed and not merely
        // created.
        Game::Windows()->Push(window);
        return window;
    }

    // Read from the live canvas, so the expected heights do not assume that the canvas is as tall
    // as the screen.
    float CanvasHeight() const { return Canvas->GetComponent<engine::Canvas>()->GetRectTransform().LocalRect().height; }
    float RectHeight() const { return View->BannerRect()->LocalRect().height; }
    bool RectShown() const { return View->BannerRect()->GetGameObject().ActiveSelf(); }
    int ShowReports() const { return static_cast<int>(Reports.size()); }
    // The cast drops the fraction of a frame and two frames are added, so slightly more than the
    // asked time passes and a delay just below it has surely ended.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 2); }

    BannerPartner* Partner = nullptr;
    engine::GameObject* Canvas = nullptr;
    AdBannerView* View = nullptr;
    // The written show reports, in order.
    std::vector<engine::json::Value> Reports;

private:
    engine::Disposable _reports;
};

} // namespace banner_test

using banner_test::AdBannerViewTest;
using Position = AbstractMobileAdvertising::AdPosition;

TEST_F(AdBannerViewTest, OnAFarmWithoutTheSubmarineGameNothingIsAsked)
{
    // No window has been opened, so the request is refused before any load reaches the partner.
    EXPECT_FALSE(View->RequestBanner());
    EXPECT_TRUE(Partner->Loads.empty());
    EXPECT_FALSE(RectShown());
    EXPECT_FALSE(View->IsBannerLoaded);
}

TEST_F(AdBannerViewTest, TheSubmarineGameLoadsAtTheTopAndShowsAfterTheDelayWithOneReport)
{
    Open<banner_test::SubmarineGameWindow>();
    ASSERT_TRUE(View->RequestBanner());
    EXPECT_EQ(Partner->Loads, std::vector<Position>{Position::Top});
    EXPECT_FALSE(RectShown()) << "nothing is reserved before the banner loads";

    // No frame runs between this event and the checks below: the view must react to the load
    // within the call itself.
    Partner->OnBannerLoaded(AbstractMobileAdvertising::Params{});
    EXPECT_TRUE(View->IsBannerLoaded);
    EXPECT_TRUE(RectShown());
    ASSERT_GT(CanvasHeight(), 0.0f);
    // A standard banner takes 50 units of an 800-unit canvas, one sixteenth of the height. A
    // canvas 720 high would reserve 45.
    EXPECT_FLOAT_EQ(RectHeight(), CanvasHeight() / 800.0f * 50.0f);
    EXPECT_EQ(Partner->Shows, 0) << "the show waits for the delay";

    Seconds(2.5f);
    EXPECT_EQ(Partner->Shows, 1);
    ASSERT_EQ(ShowReports(), 1);
    // The default of 0 differs from the expected point, so a report without an id fails here too.
    EXPECT_EQ(Reports[0].value("id", 0), SUBMARINE_POINT) << Reports[0].dump();
    EXPECT_EQ(Reports[0]["adp_params"].value("unit", ""), "bn-1") << "the partner's banner parameters go with it";
}

TEST_F(AdBannerViewTest, ABannerAlreadyLoadedIsShownWithoutANewLoad)
{
    Open<banner_test::SubmarineGameWindow>();
    // The qualified call skips the counting override: the base reaches the loaded state while
    // Loads stays empty, so an entry there could only come from the view.
    Partner->AbstractMobileAdvertising::LoadBannerAd(AdSizeType::Standard, Position::Top);
    Partner->OnBannerLoaded(AbstractMobileAdvertising::Params{});

    ASSERT_TRUE(View->RequestBanner());
    EXPECT_TRUE(Partner->Loads.empty());
    EXPECT_TRUE(View->IsBannerLoaded);
    EXPECT_TRUE(View->IsShowPending());
}

TEST_F(AdBannerViewTest, AWindowOverTheGameHidesTheBannerAtOnceAndItsCloseShowsItAgainWithANewReport)
{
    Open<banner_test::SubmarineGameWindow>();
    View->RequestBanner();
    Partner->OnBannerLoaded(AbstractMobileAdvertising::Params{});
    Seconds(2.5f);
    ASSERT_EQ(ShowReports(), 1);

    // The view may have hidden the banner before this point, so only the increase counts.
    const int hides = Partner->Hides;
    Open<banner_test::OtherWindow>();
    EXPECT_EQ(Partner->Hides, hides + 1);
    // Longer than the 2 s show delay, so a show still pending behind the other window would have
    // fired by now.
    Seconds(2.5f);
    EXPECT_EQ(Partner->Shows, 1) << "hidden while the other window is on top";

    // The submarine window is on top again. The banner must wait out a fresh delay and send a
    // second report, although it was not loaded again.
    Game::Windows()->CloseTopScreen();
    Seconds(2.5f);
    EXPECT_EQ(Partner->Shows, 2);
    EXPECT_EQ(ShowReports(), 2);
}

TEST_F(AdBannerViewTest, TheRectangleTakesEachSizesHeight)
{
    const struct {
        AdSizeType Size;
        float Height;
        // The height of the canvas that Height is measured against: 100 of 1440 on a canvas 720
        // high gives 50.
        int Canvas;
    } cases[] = {
        {AdSizeType::Standard, 50, 800},
        {AdSizeType::AnchoredAdaptive, 100, 1440},
        {AdSizeType::SmartBanner, 0, 1980},
        {AdSizeType::Mrec, 0, 1980},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(static_cast<int>(item.Size));
        UseBannerSettings(item.Size);
        EXPECT_EQ(AdBannerView::GetBannerCanvasHeight(), item.Canvas);
        EXPECT_FLOAT_EQ(View->GetBannerHeight(), CanvasHeight() / static_cast<float>(item.Canvas) * item.Height);
    }
    // Shown and tall are separate matters: a size with height 0 still activates the rectangle, but
    // reserves no space.
    UseBannerSettings(AdSizeType::Mrec);
    Open<banner_test::SubmarineGameWindow>();
    View->RequestBanner();
    Partner->OnBannerLoaded(AbstractMobileAdvertising::Params{});
    EXPECT_TRUE(RectShown());
    EXPECT_FLOAT_EQ(RectHeight(), 0.0f);
}

TEST_F(AdBannerViewTest, AFailedLoadDestroysTheBannerAndAsksAgainAfterTheReloadDelay)
{
    Open<banner_test::SubmarineGameWindow>();
    View->RequestBanner();
    Partner->OnBannerLoadFailed("no fill");
    EXPECT_EQ(Partner->Destroys, 1);
    EXPECT_TRUE(Partner->BannerWasDestroyed);

    // With a reload delay of 5 s, about 4 s must bring no second load and about 5.5 s must.
    Seconds(4.0f);
    EXPECT_EQ(Partner->Loads.size(), 1u);
    Seconds(1.5f);
    EXPECT_EQ(Partner->Loads.size(), 2u);
}

TEST_F(AdBannerViewTest, ADisabledViewDoesNotAskAgainAfterAFailure)
{
    Open<banner_test::SubmarineGameWindow>();
    View->RequestBanner();
    // Disabled after the request but before the failure, so the first load is still counted and
    // only the retry must be missing.
    View->SetEnabled(false);
    Partner->OnBannerLoadFailed("no fill");
    Seconds(6.0f);
    EXPECT_EQ(Partner->Loads.size(), 1u);
}
