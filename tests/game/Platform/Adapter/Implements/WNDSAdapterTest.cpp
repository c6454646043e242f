// The desktop-store adapter: the login state follows the stored token and is
// shared by every instance; the login itself always fails.

#include "game/Platform/Adapter/AdapterFixture.h"
#include "game/SceneUiFixture.h"

#include "Platform/Adapter/Implements/WNDSAdapter.h"
#include "Platform/Mobile/Notifications/NotificationsManager/IDesktopStoreNotifications.h"

#include "engine/io/Settings.h"

#include <gtest/gtest.h>

namespace {

class WNDSAdapterTest : public test::AdapterFixture {
protected:
    // Members are built before the constructor body runs, so _folder already exists when the
    // settings are pointed at it. This must happen before a test stores a token or makes an
    // adapter.
    WNDSAdapterTest() { engine::Settings::Configure(_folder.Path()); }

    std::shared_ptr<WNDSAdapter> Make() { return AbstractSocialAdapter::Create<WNDSAdapter>(Params()); }

private:
    ScratchFolder _folder;
};

TEST_F(WNDSAdapterTest, TheStoredTokenSignsInUntilLogout)
{
    engine::Settings::Instance().SetString(WNDSAdapter::WNDS_LOGIN_TOKEN, "tok-1");
    auto adapter = Make();
    EXPECT_EQ(adapter->SN(), "wnds");
    EXPECT_TRUE(adapter->IsLoggedIn().Value());
    EXPECT_EQ(adapter->AccessToken(), "tok-1");
    // The second adapter is made while the token is still stored, so its later signed-out state
    // can only come from the logout on the first.
    auto other = Make();
    adapter->Logout();
    EXPECT_FALSE(adapter->IsLoggedIn().Value());
    EXPECT_FALSE(other->IsLoggedIn().Value()) << "one login state for every instance";
    // After logout the token is absent, which differs from an empty string.
    EXPECT_EQ(adapter->AccessToken(), std::nullopt);
    EXPECT_FALSE(engine::Settings::Instance().HasKey(WNDSAdapter::WNDS_LOGIN_TOKEN));
    // An adapter made after the logout finds no stored key, so the state does not come back.
    EXPECT_FALSE(Make()->IsLoggedIn().Value());

    engine::Settings::Instance().SetString(WNDSAdapter::WNDS_LOGIN_TOKEN, "");
    EXPECT_FALSE(Make()->IsLoggedIn().Value()) << "an empty token is no login";
}

TEST_F(WNDSAdapterTest, LoginIsAlwaysRejected)
{
    auto adapter = Make();
    auto login = adapter->Login();
    ASSERT_TRUE(login.IsRejected());
    // The rejection carries a null exception pointer. Code handling it must check for null before
    // rethrowing, as std::rethrow_exception requires a non-null pointer.
    EXPECT_EQ(login.Error(), nullptr);
    // The profile is available even though the login failed.
    ASSERT_TRUE(adapter->GetProfile().IsResolved());
    // The desktop build's notifications reach the store through the current adapter.
    auto* store = dynamic_cast<IDesktopStoreNotifications*>(adapter.get());
    // The cast yields null if the adapter does not implement the interface, so the test has to
    // stop here before the pointer is used.
    ASSERT_NE(store, nullptr);
    store->CancelAllLocalNotifications();
    store->SendLocalNotification("ready", 1767225600, 3);
    EXPECT_TRUE(Page.CallsOf("onAdapterInit").empty()) << "ready only on the next frame";
    Frame();
    EXPECT_EQ(Page.CallsOf("onAdapterInit").size(), 1u);
}

} // namespace
