// The settings page: the login controls by the build's offers and the
// connection, the sound and music switches written through the player's
// settings, the user id copied bare, the links and the community groups, and
// the notifications button hidden with nothing to set.

#include "game/GameStartFixture.h"
#include "game/UI/FloatingTextHud.h"

#include "Localization/GameLocalization.h"
#include "Platform/Adapter/Implements/CodeMobileAdapter.h"
#include "Platform/Adapter/Implements/MobileAdapter.h"
#include "Platform/Adapter/SocialAdapterParams.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Clipboard.h"
#include "Platform/SystemBrowser.h"
#include "UI/Screens/Settings/SettingsNotifyWindow.h"
#include "UI/Screens/Settings/SettingsWindow.h"
#include "UI/Utils/FloatingText.h"
#include "User/Notifications/UserNotification.h"
#include "User/Notifications/UserNotifications.h"
#include "User/UserSettings.h"

#include "engine/io/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Controls = std::vector<std::string_view>;

class SettingsWindowTest : public GameStartFixture {
protected:
    SettingsWindowTest()
    {
        BuildMainScene();
        Settings settings;
        settings.PRIVACY_POLICY = Settings::Links{{"url", "https://example.org/privacy"}};
        // The terms get a title but no url, and the only community link is for "vk". The links
        // test relies on both gaps to show that a missing address opens nothing.
        settings.TOS = Settings::Links{{"title", "terms"}};
        settings.SOCIAL_GROUP_LINKS = {{"vk", "https://example.org/vk-group"}};
        UseSettings(settings);
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
        UseNetwork();
        // The list of opened pages is static, so it is emptied before the test and once more in
        // the destructor.
        SystemBrowser::Clear();
    }
    ~SettingsWindowTest() override { SystemBrowser::Clear(); }

    // The window is looked up in the window system after two frames instead of being taken from
    // Of(), so the result is null unless it really is open.
    SettingsWindow* Open()
    {
        SettingsWindow::Of();
        Frames(2);
        return Windows->GetOpenWindow<SettingsWindow>();
    }
    static engine::GameObject* Find(const SettingsWindow& window, std::string_view name)
    {
        // A std::function, because a plain lambda cannot call itself by name. The search goes
        // depth first from the window's own node and returns the first match, or null.
        std::function<engine::GameObject*(engine::GameObject&)> search = [&](engine::GameObject& node) -> engine::GameObject* {
            if (node.Name() == name) {
                return &node;
            }
            for (engine::GameObject* child : node.Children()) {
                if (engine::GameObject* found = search(*child)) {
                    return found;
                }
            }
            return nullptr;
        };
        return search(window.GetGameObject());
    }
    // A node that is not in the tree counts as not shown, just like an inactive one. Only the
    // node's own flag is asked, not those of its parents.
    static bool Shown(const SettingsWindow& window, std::string_view name)
    {
        engine::GameObject* node = Find(window, name);
        return node != nullptr && node->ActiveSelf();
    }
    // Sends the click straight into the button's stream, with no pointer involved. The name must
    // belong to a node that carries a Button.
    static void Click(const SettingsWindow& window, std::string_view name)
    {
        Find(window, name)->GetComponent<engine::Button>()->OnClick().OnNext({});
    }
};

TEST(SettingsWindowLogin, TheLoginControlsFollowTheOffersAndTheConnection)
{
    struct Case {
        const char* Name;
        SettingsWindow::LoginFlags Flags;
        bool Connected;
        Controls Shown;
    };
    // The two Android cases differ in the last two arguments alone, so every difference between
    // their expected lists comes from those.
    const auto android = [](bool rus) { return SettingsWindow::LoginFlagsOf(false, true, false, true, rus, rus); };
    const Case cases[] = {
        {"Russian interface", android(true), false,
            {"btnGoogleSignInSmallLogin", "btnVkRusLogin", "btnOkRusLogin", "btnMmRusLogin", "btnGooglePlayGamesRusLogin",
                "autorizetext"}},
        {"other interfaces", android(false), false,
            {"btnGooglePlayGamesEngNonIosLogin", "btnGoogleSignInBigLogin", "autorizetext"}},
        {"connected", android(false), true, {"btnSnLogout"}},
        {"apple and huawei, not Russian", SettingsWindow::LoginFlagsOf(true, false, true, true, false, false), false,
            {"btnAppleEngIosLogin", "btnGoogleSignInSmallLogin", "btnHuaweiSignInSmallLogin", "autorizetext"}},
    };
    for (const Case& c : cases) {
        // Whole lists are compared, so the order of the names counts as well as which ones are
        // there.
        EXPECT_EQ(SettingsWindow::VisibleLoginControls(c.Flags, true, c.Connected), c.Shown) << c.Name;
    }
    // The second argument outranks the third: with no connection offered even a connected player
    // gets no logout button.
    EXPECT_TRUE(SettingsWindow::VisibleLoginControls(android(true), false, true).empty()) << "no connection offered";
    // The sixth argument alone is enough to ask for the vk login.
    EXPECT_TRUE(SettingsWindow::LoginFlagsOf(false, false, false, false, false, true).needVk);
}

TEST_F(SettingsWindowTest, AConnectedPlayerSeesOnlyTheLogoutButton)
{
    SettingsWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(*window, "autorizetext"));
    EXPECT_FALSE(Shown(*window, "btnSnLogout"));
    for (const char* facebook : {"btnFacebookEngNonIosLogin", "btnFacebookEngIosLogin", "btnFacebookRusLogin"}) {
        EXPECT_FALSE(Shown(*window, facebook)) << facebook;
    }
    // Sets the connected state directly, so no network login has to run.
    window->ApplyLoginState(true);
    EXPECT_TRUE(Shown(*window, "btnSnLogout"));
    EXPECT_FALSE(Shown(*window, "autorizetext"));
    EXPECT_FALSE(Shown(*window, "btnGoogleSignInBigLogin"));
    EXPECT_TRUE(Find(*window, "inner")->ActiveSelf()) << "the inner picture is no network's icon";
}

// The platform and the locale pick which login buttons show: those shown sit
// side by side in the middle of their row, with no place kept for the others.
TEST_F(SettingsWindowTest, TheShownLoginButtonsSitCentredInTheirRow)
{
    SettingsWindow* window = Open();
    ASSERT_NE(window, nullptr);
    engine::GameObject* row = Find(*window, "snButtonsContainer");
    ASSERT_NE(row, nullptr);
    // Corner 0 is the lower left and corner 2 the upper right, so their x values are the node's
    // left and right edges. The cast is needed because Ensure takes a node it may change.
    const auto span = [](const engine::GameObject& node) {
        const auto corners = engine::RectTransform::Ensure(const_cast<engine::GameObject&>(node)).WorldCorners();
        return std::pair{corners[0].x, corners[2].x};
    };
    const auto [rowLeft, rowRight] = span(*row);
    const float middle = (rowLeft + rowRight) * 0.5f;
    // Measures the row anew at each call, since the set of active buttons changes after
    // ApplyLoginState below.
    const auto shownSpan = [&] {
        std::vector<std::pair<float, float>> spans;
        for (engine::GameObject* button : row->Children()) {
            if (button->ActiveSelf()) {
                spans.push_back(span(*button));
            }
        }
        return spans;
    };
    const std::vector<std::pair<float, float>> shown = shownSpan();
    ASSERT_GE(shown.size(), 2U);
    // Relies on the row's children standing from left to right: each shown button must start
    // beyond the end of the one before it.
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GT(shown[i].first, shown[i - 1].second) << "button " << i << " overlaps the one before it";
    }
    // Both sides are minus half the width of the group when it is centred. In a row from 0 to 600
    // with buttons from 200 to 400, the middle is 300 and each side gives -100; the tolerance of
    // one percent would be 6.
    EXPECT_NEAR(shown.front().first - middle, middle - shown.back().second, (rowRight - rowLeft) * 0.01f)
        << "the buttons span " << shown.front().first << " to " << shown.back().second << " in a row centred at " << middle;
    window->ApplyLoginState(true);
    const std::vector<std::pair<float, float>> logout = shownSpan();
    ASSERT_EQ(logout.size(), 1U);
    EXPECT_NEAR((logout[0].first + logout[0].second) * 0.5f, middle, (rowRight - rowLeft) * 0.01f);
}

// The code login runs under "mscode", which has no icon of its own: the
// logout button shows the web network the code reached.
TEST_F(SettingsWindowTest, ACodeLoginShowsTheIconOfItsWebNetwork)
{
    auto& store = engine::Settings::Instance();
    // The stored adapter is the one shared by two networks, and the second key says which of them
    // the code reached. The icon must follow that second key, so "mm" shows and "ok" does not.
    store.SetString(MobileAdapter::ADAPTER_KEY, std::string(SocialNetwork::OKMM));
    store.SetString(CodeMobileAdapter::SnKey, "mm");
    Game::Social = std::make_shared<SocialNetwork>();
    Game::Social->Adapter = std::make_shared<MobileAdapter>(std::make_shared<SocialAdapterParams>());
    Frames(3);
    SettingsWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->ApplyLoginState(true);
    EXPECT_TRUE(Shown(*window, "mm"));
    EXPECT_FALSE(Shown(*window, "ok"));
    EXPECT_FALSE(Shown(*window, "gsi"));
    // The store and the logged-in flag belong to the whole process, so they are put back for the
    // tests that follow.
    store.DeleteKey(MobileAdapter::ADAPTER_KEY);
    store.DeleteKey(CodeMobileAdapter::SnKey);
    MobileAdapter::LoggedIn().SetValue(false);
}

TEST_F(SettingsWindowTest, TheMusicSwitchSwapsItsButtonsThenStoresTheSetting)
{
    // Set before the window opens, so that the button it starts with is known.
    Game::User->Settings->SetIsMusic(true);
    SettingsWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Shown(*window, "musicOnBtn"));
    EXPECT_FALSE(Shown(*window, "musicOffBtn"));
    // The button named "On" is the one shown while music plays, and clicking it turns the music
    // off.
    Click(*window, "musicOnBtn");
    EXPECT_FALSE(Game::User->Settings->IsMusic());
    EXPECT_FALSE(Shown(*window, "musicOnBtn"));
    EXPECT_TRUE(Shown(*window, "musicOffBtn"));
    Click(*window, "musicOffBtn");
    EXPECT_TRUE(Game::User->Settings->IsMusic());
}

TEST_F(SettingsWindowTest, TheUidLinksAndGroups)
{
    // The player's list decides which group buttons show, so it is filled before the window is
    // opened.
    Game::User->Settings->SettingsSnGroups = {"vk"};
    SettingsWindow* window = Open();
    ASSERT_NE(window, nullptr);
    int floated = 0;
    InstallFloatingTextHud(engine::GameObject::Create("Canvas"), floated);
    Click(*window, "copyUidButton");
    EXPECT_EQ(Clipboard::Text(), Game::User->Uid()) << "without the label's prefix";
    const auto* copied = Find(*window, "copyUidButton")->GetComponentInChildren<FloatingText>(true);
    // Done ahead of the ASSERT, which may leave the test, so that no later test finds this HUD.
    // The text hangs under the button and can still be read.
    Game::HUD = nullptr;
    ASSERT_NE(copied, nullptr) << "the copy is confirmed over the button";
    EXPECT_EQ(copied->Text(), Game::Localize("copied_to_clipboard"));

    Click(*window, "privPolText");
    Click(*window, "liceseText");
    // Two clicks, one page: the privacy link has a url and the terms have a title only.
    EXPECT_EQ(SystemBrowser::Opened(), std::vector<std::string>{"https://example.org/privacy"}) << "terms have no url";

    EXPECT_TRUE(Shown(*window, "snGroupContainer"));
    EXPECT_TRUE(Shown(*window, "btnSnVkGroup"));
    EXPECT_FALSE(Shown(*window, "btnSnOkGroup"));
    Click(*window, "btnSnVkGroup");
    EXPECT_EQ(SystemBrowser::Opened().back(), "https://example.org/vk-group");
    // The "ok" button is hidden, so its handler is called directly. The count stays at two, the
    // privacy page and the vk group.
    window->OnSnGroupBtnClick("ok");
    EXPECT_EQ(SystemBrowser::Opened().size(), 2U) << "no link, no page";
}

TEST_F(SettingsWindowTest, TheNotificationsButtonOpensItsWindowOnlyWithSomethingToSet)
{
    // An empty set of notifications, not a missing one, is what hides the button here.
    Game::User->Notifications = std::make_shared<UserNotifications>();
    SettingsWindow* empty = Open();
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(Shown(*empty, "notifyBtn"));
    EXPECT_EQ(Find(*empty, "topButtonsContainer")->GetTransform().LocalPosition(), engine::Vector3(0, 138, 0));
    // The first window has to be gone before the second Open(), which looks up an open window by
    // its type.
    empty->Close();
    Frames(2);

    // A single notification with default values is enough to bring the button back.
    Game::User->Notifications->Notifications.push_back(std::make_shared<UserNotification>());
    SettingsWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Shown(*window, "notifyBtn"));
    Click(*window, "notifyBtn");
    EXPECT_NE(Windows->GetOpenWindow<SettingsNotifyWindow>(), nullptr);
}

} // namespace
