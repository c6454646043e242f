// The chat screen's tabs against the development server, for the sample player
// in the sample community, each reached with a tap on its tab: the shown tab
// stands in the bar, the message input belongs to the messages tab alone, the
// notifications tab switched off says so and nothing else, and the journal's
// rows show their players' pictures; the item request window offers no fish
// tab while the fish storage is still to mend, and without tickets an advert
// ends the free request's wait. Headless screenshots of every tab.

#include "integration/ScreenScriptFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/General/UserView.h"
#include "UI/Screens/Chat/ChatJournalContent.h"
#include "UI/Screens/Chat/ChatJournalItemView.h"
#include "UI/Screens/Chat/ChatNotificationsContent.h"
#include "UI/Screens/Chat/ChatRequestItemWindow.h"
#include "UI/Screens/Chat/ChatScreen.h"
#include "UI/Screens/Chat/NewMessageView.h"
#include "UI/ControlElements/BasicButton.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class ChatTabsScriptTest : public ScreenScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    ChatTabsScriptTest() : ScreenScriptFixture("chat-tabs") {}

    static bool Shown(const engine::GameObject* node) { return node != nullptr && node->ActiveInHierarchy(); }
    template <typename Part>
    static bool Shown(const engine::Handle<Part>& part)
    {
        return part && part->GetGameObject().ActiveInHierarchy();
    }
    static std::string Shot(const std::string& name)
    {
        return (std::filesystem::temp_directory_path() / ("a7_chat_" + name + ".png")).string();
    }
};

TEST_P(ChatTabsScriptTest, EachTabStandsInTheBarAndShowsOnlyItsOwnParts)
{
    Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, "wait 1\ntap-ui chatButton\nwait 2\n"));
    ChatScreen* chat = Open<ChatScreen>();
    ASSERT_NE(chat, nullptr) << "the HUD's chat button opens the chat";
    ASSERT_NE(chat->newMessageView, nullptr);
    // The messages tab opens first; it is offered again once another is shown.
    for (int tab : {1, 2, 3, 4, 0}) {
        SCOPED_TRACE("tab " + std::to_string(tab));
        const std::string name = "tab" + std::to_string(tab);
        ASSERT_TRUE(Play(*screen.Host, view, "tap-ui inactiveTabPanel/" + name + "\nwait 1\nscreenshot " + Shot(name) + "\n"))
            << "every other tab is offered in the bar";
        EXPECT_TRUE(view.UiElementScreenRect("activeTabPanel/" + name).has_value()) << "the shown tab stands in the bar";
        EXPECT_FALSE(view.UiElementScreenRect("inactiveTabPanel/" + name).has_value());
        EXPECT_EQ(Shown(chat->newMessageView->buttonWrite), tab == ChatScreen::BM_MESSAGES)
            << "the message input sits in the messages tab";
    }

    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui inactiveTabPanel/tab4\nwait 1\n"));
    const ChatNotificationsContent* notifications = chat->chatNotificationsContent.Get();
    ASSERT_NE(notifications, nullptr);
    EXPECT_TRUE(Shown(notifications->disabledLabel)) << "the sample player's notifications are off";
    EXPECT_FALSE(Shown(notifications->isEmptyLabel)) << "off, the list is not said to be empty over the switched-off text";
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui chatNotificationsContent/lever\nwait 1\n"));
    EXPECT_FALSE(Shown(notifications->disabledLabel)) << "switched on";
    EXPECT_TRUE(Shown(notifications->isEmptyLabel)) << "the sample community has no notifications";
    ASSERT_TRUE(Play(*screen.Host, view, "check-window ChatScreen\n"));

    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui inactiveTabPanel/tab2\nwait 1\n"));
    const ChatJournalContent* journal = chat->chatJournalContent.Get();
    ASSERT_NE(journal, nullptr);
    ASSERT_FALSE(journal->Items.empty()) << "the sample race's members";
    for (const auto& row : journal->Items) {
        ASSERT_TRUE(row && row->userView);
        const engine::Image* avatar = row->userView->avatar.Get();
        ASSERT_NE(avatar, nullptr) << "a journal row shows its player's picture";
        EXPECT_TRUE(Shown(&avatar->GetGameObject()));
        EXPECT_TRUE(avatar->GetSprite().has_value()) << "a player without a picture shows a stand-in";
    }
    ASSERT_TRUE(Play(*screen.Host, view, "check-window ChatScreen\n"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ChatTabsScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}), ScreenSize::Name);

// The game loaded at 1024x768 for a scenario's player, played through scripts.
template <const char* Name, const char* Scenario>
class ChatOnScenario : public ScreenScriptFixture {
protected:
    ChatOnScenario() : ScreenScriptFixture(Name, Scenario) {}
    void SetUp() override { _screen = LoadAt({1024, 768}); }
    ::testing::AssertionResult Play(const std::string& script) { return ScreenScriptFixture::Play(*_screen.Host, _view, script); }

    Screen _screen;
    GameInputScriptView _view;
};

constexpr char WITHOUT_COMMUNITY[] = "chat-without-community";
constexpr char NO_COMMUNITY_SCENARIO[] = "account-no-community";
constexpr char REQUEST_TABS[] = "chat-request-tabs";
constexpr char FISH_STORAGE_SCENARIO[] = "buildings-fish-storage";
// Without a community every tab explains itself, and the messages tab greets with a way to the community house.
using ChatWithoutCommunityScriptTest = ChatOnScenario<WITHOUT_COMMUNITY, NO_COMMUNITY_SCENARIO>;
constexpr char REQUEST_ADVERT[] = "chat-request-advert";
constexpr char REQUEST_ADVERT_SCENARIO[] = "chat-item-request-advert";
// A fish storage still to mend holds no fish to ask for.
using ChatRequestTabsScriptTest = ChatOnScenario<REQUEST_TABS, FISH_STORAGE_SCENARIO>;
// Without tickets, a free request still waiting can be hurried with an advert.
using ChatRequestAdvertScriptTest = ChatOnScenario<REQUEST_ADVERT, REQUEST_ADVERT_SCENARIO>;

TEST_F(ChatWithoutCommunityScriptTest, EveryTabReadsWholeAndTheGreetingOffersTheCommunityHouse)
{
    ASSERT_TRUE(Play("wait 1\ntap-ui chatButton\nwait 2\ncheck-window ChatScreen\n"));
    EXPECT_TRUE(_view.UiElementScreenRect("toCommunityButton").has_value()) << "the greeting leads to the community house";
    EXPECT_FALSE(_view.UiElementScreenRect("buttonWrite").has_value()) << "no one to write to";
    for (const char* tab : {"tab1", "tab2", "tab3", "tab4"}) {
        EXPECT_TRUE(Play(std::string("tap-ui inactiveTabPanel/") + tab + "\nwait 1\ncheck-window ChatScreen\n"))
            << tab;
    }
}

TEST_F(ChatRequestTabsScriptTest, TheItemRequestWindowOffersNoFishTabWhileTheFishStorageIsToMend)
{
    ASSERT_TRUE(Play("wait 3\ntap-ui chatButton\nwait 2\ntap-ui inactiveTabPanel/tab3\nwait 1\ntap-ui btnFreeRequest\nwait 1\n"));
    ASSERT_NE(Open<ChatRequestItemWindow>(), nullptr) << "the free request button opens the item request window";
    EXPECT_TRUE(_view.UiElementScreenRect("activeTabPanel/silo").has_value()) << "the silo's goods come first";
    EXPECT_TRUE(_view.UiElementScreenRect("inactiveTabPanel/shed").has_value());
    for (const char* bar : {"activeTabPanel/fish", "inactiveTabPanel/fish"}) {
        EXPECT_FALSE(_view.UiElementScreenRect(bar).has_value()) << bar;
    }
    ASSERT_TRUE(Play("tap-ui inactiveTabPanel/shed\nwait 1\ncheck-window ChatRequestItemWindow\n"));
    EXPECT_TRUE(_view.UiElementScreenRect("activeTabPanel/shed").has_value());
    EXPECT_FALSE(_view.UiElementScreenRect("activeTabPanel/fish").has_value()) << "nor does it come back with another tab";
}

TEST_F(ChatRequestAdvertScriptTest, AnAdvertEndsTheWaitOfTheFreeRequestAndOpensTheRequestWindow)
{
    ASSERT_TRUE(Play("wait 1\ntap-ui chatButton\nwait 2\ntap-ui inactiveTabPanel/tab3\nwait 1\ntap-ui btnFreeRequest\nwait 1\n"
                     "tap-ui itemView\nwait 1\ntap-ui btnRequest\nwait 3\ncheck-window ChatScreen\n"))
        << "the tapped free button, now waiting, reads on its grey";
    EXPECT_FALSE(_view.UiElementScreenRect("btnTicketRequest").has_value()) << "no tickets";
    ASSERT_TRUE(_view.UiElementScreenRect("btnAdvertisementRequest").has_value()) << "the free request waits";
    ASSERT_TRUE(Play("tap-ui btnAdvertisementRequest\nwait 8\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("cmmnt_request_speedup").empty(); }));
    EXPECT_EQ(Sent("cmmnt_request_speedup").front().value("adp_id", 0), 12) << "the communities' request point";
    EXPECT_NE(Open<ChatRequestItemWindow>(), nullptr) << "the wait over, the request window opens for a free request";
}

} // namespace
