// The native advert test window shows the AdMob partner's shared advert and
// registers its five parts with the SDK.

#include "game/User/Ad/AdvertFixture.h"

#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/FakeAdvertSdk.h"
#include "Platform/Mobile/Advertising/NativeAdTestWindow.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

class NativeAdTestWindowTest : public test::AdvertFixture {
protected:
    NativeAdTestWindowTest() : test::AdvertFixture(nullptr, true) {}
};

} // namespace

TEST_F(NativeAdTestWindowTest, ItShowsTheSharedAdvertWithItsFallbacksAndRegistersFiveParts)
{
    AdmobAdvertising::NativeAd = engine::json::Value{{"headline", "Grow more"}, {"advertiser", "Farm Co"}};
    NativeAdTestWindow* window = NativeAdTestWindow::Of();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->adHeadline->GetText(), "Grow more");
    EXPECT_EQ(window->adAdvertiser->GetText(), "Farm Co");
    EXPECT_EQ(window->adCallToAction->GetText(), "Test action text");
    EXPECT_EQ(FakeAdvertSdk::Instance().CallsOf("admob", "register_native_object").size(), 5u);
}
