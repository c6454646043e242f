#include "game/Platform/Mobile/MobilePlatformFixture.h"

#include "BuildSettings/GameConsts.h"
#include "Network/Queries/Operations/ServerEventsHandler.h"
#include "Platform/Mobile/Analytics/MobileAnalytics.h"
#include "Platform/Mobile/Notifications/MobileNotifications.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "Platform/Mobile/Purchases/StoreIAP.h"
#include "Platform/SystemBrowser.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class PlatformMobileTest : public test::MobilePlatformFixture {
protected:
    ~PlatformMobileTest() override
    {
        Game::Mobile.reset();
        ServerEventsHandler::HandleServerEvents = nullptr;
        SystemBrowser::Clear();
    }
};

TEST_F(PlatformMobileTest, TheServicesAreCreatedWithTheComponent)
{
    PlatformMobile platform;
    // The cast also proves which purchase adapter is chosen, where the other services are merely
    // checked for presence.
    EXPECT_NE(std::dynamic_pointer_cast<StoreIAP>(platform.Purchases), nullptr);
    EXPECT_NE(platform.Analytics, nullptr);
    EXPECT_NE(platform.Notifications, nullptr);
    EXPECT_NE(platform.Share, nullptr);
    EXPECT_NE(platform.InstallRef, nullptr);
}

TEST_F(PlatformMobileTest, ASecondInitOnlyResendsThePushToken)
{
    PlatformMobile platform;
    platform.Init();
    EXPECT_EQ(AppsFlyerServiceStandIn::Inits, 1);
    EXPECT_EQ(PushMessagingStandIn::PermissionRequests, 1);
    EXPECT_EQ(PushMessagingStandIn::TokenRequests, 1);
    EXPECT_EQ(Game::User->RegisterData->FirebaseCloudMessagingToken(), PushMessagingStandIn::DEFAULT_TOKEN);

    // Clearing the partner's own guard makes the test strict: if the second Init started the
    // analytics again, nothing in the partner would hold it back and the count would become 2.
    AppsFlyerPartner::_wasInited = false;
    platform.Init();
    EXPECT_EQ(AppsFlyerServiceStandIn::Inits, 1) << "the analytics are not started again";
    EXPECT_EQ(PushMessagingStandIn::PermissionRequests, 1);
    EXPECT_EQ(PushMessagingStandIn::TokenRequests, 2);
    EXPECT_EQ(Logged(engine::LogLevel::Info, "[MobileNotifications] Firebase Messaging Initialized Only Token").size(), 1U);
}

TEST_F(PlatformMobileTest, WithoutAPackageTheStorePagesAreTheGamesOwn)
{
    const std::string own = GameConsts::GetAppId();
    SystemBrowser::Clear(); // what earlier tests of this process opened
    PlatformMobile platform;
    platform.GoToStore();
    platform.GoToStore("com.other.game");

    EXPECT_EQ(SystemBrowser::Opened(),
        (std::vector<std::string>{"market://details?id=" + own, "market://details?id=com.other.game"}));
    // Sharing gives a web address that works on other devices too, while GoToStore uses the market
    // scheme; both fall back to the game's own id.
    EXPECT_EQ(PlatformMobile::ShareUrl(), "https://play.google.com/store/apps/details?id=" + own);
    EXPECT_EQ(PlatformMobile::ShareUrl("com.other.game"), "https://play.google.com/store/apps/details?id=com.other.game");
}

TEST_F(PlatformMobileTest, TheRequestLayerHandsEventsToTheRunningPlatformOnly)
{
    // Creating the platform is enough to install the handler; Init is not called here.
    Game::Mobile = std::make_shared<PlatformMobile>();
    ASSERT_TRUE(ServerEventsHandler::HandleServerEvents);
    ServerEventsHandler::Events events;
    events["af_event"] = engine::json::Value::parse(R"([{"ev_name": "level_up"}])");
    ServerEventsHandler::HandleServerEvents(events);
    EXPECT_EQ(AppsFlyerServiceStandIn::Events.size(), 1U);

    Game::Mobile.reset();
    // The handler must stay callable once the platform is gone and drop the events, so the count
    // remains 1.
    ServerEventsHandler::HandleServerEvents(events);
    EXPECT_EQ(AppsFlyerServiceStandIn::Events.size(), 1U);
}

} // namespace
