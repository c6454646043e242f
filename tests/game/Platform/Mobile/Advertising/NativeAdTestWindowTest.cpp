// The native advert test window shows the AdMob partner's shared advert and
// registers its five parts with the SDK.

#include "game/User/Ad/AdvertFixture.h"

#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/FakeAdvertSdk.h"
#include "Platform/Mobile/Advertising/NativeAdTestWindow.h"
#include "Platform/Mobile/Advertising/NativeAdView.h"
#include "Platform/Mobile/Advertising/UserAdType.h"
#include "UI/Screens/Newspaper/NewspaperWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Newspaper/UserNewspaper.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

class NativeAdTestWindowTest : public test::AdvertFixture {
protected:
    NativeAdTestWindowTest() : test::AdvertFixture(nullptr, true) {}
};

} // namespace

TEST_F(NativeAdTestWindowTest, ItShowsTheSharedAdvertWithItsFallbacksAndRegistersFiveParts)
{
    // The advert is a static shared by all users of the partner class, so it is set before the
    // window is opened. It has no call to action, which makes that text fall back to "Test action
    // text" while the other two come from the advert.
    AdmobAdvertising::NativeAd = engine::json::Value{{"headline", "Grow more"}, {"advertiser", "Farm Co"}};
    NativeAdTestWindow* window = NativeAdTestWindow::Of();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->adHeadline->GetText(), "Grow more");
    EXPECT_EQ(window->adAdvertiser->GetText(), "Farm Co");
    EXPECT_EQ(window->adCallToAction->GetText(), "Test action text");
    EXPECT_EQ(FakeAdvertSdk::Instance().CallsOf("admob", "register_native_object").size(), 5u);
}

TEST_F(NativeAdTestWindowTest, TheNewspapersAdvertPlaceShowsTheSharedAdvert)
{
    auto& admob = Game::Instance()->GetGameObject().AddComponent<AdmobAdvertising>();
    // The partner is marked as started by hand instead of through settings, so the test depends on
    // no SDK start.
    admob.Inited = true;
    AdmobAdvertising::NativeAd = engine::json::Value{{"headline", "Grow more"}};
    // The key has to match the partner name given to the newspaper's point below, because that
    // name links the point to this component.
    Controller().Partners["admob"] = engine::Handle<AbstractMobileAdvertising>(&admob);
    AddPartner(AddPoint(UserAdType::AD_NATIVE_BANNER_NEWSPAPER, "nbanner"), "admob");
    Game::User->Newspaper = std::make_shared<UserNewspaper>();
    NewspaperWindow* window =
        Game::Windows()->ScreenChange<NewspaperWindow>(false, [](NewspaperWindow& paper) { paper.Init(); }, false);
    ASSERT_NE(window, nullptr);
    // The place is looked up by its node name in the window's layout, so renaming the node breaks
    // this test.
    const engine::GameObject* place = WindowLayout::Node(window->GetGameObject(), "_nativeAd");
    ASSERT_NE(place, nullptr);
    EXPECT_TRUE(place->ActiveSelf());
    const auto* view = place->GetComponent<NativeAdView>();
    ASSERT_NE(view, nullptr) << "the place holds the advert's view";
    // A view can also be filled without an advert, so being inited is not enough: the advert
    // itself must be there too.
    ASSERT_TRUE(view->Ad().has_value());
    EXPECT_TRUE(view->IsInited());
}
