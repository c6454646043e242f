// The chat screen as the player meets it: the tab it opens on, the view times
// its tabs save, the message input and its kept draft, the outside tap that
// closes it, the tabs without a community, the screen made anew when the
// player's community changes, and what the own-notices tab lists.

#include "game/UI/Screens/Chat/ChatViewsFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/TabPanel.h"
#include "UI/Screens/Chat/ChatJournalContent.h"
#include "UI/Screens/Chat/ChatMessagesContent.h"
#include "UI/Screens/Chat/ChatNotificationsContent.h"
#include "UI/Screens/Chat/ChatScreen.h"
#include "UI/Screens/Chat/NewMessageView.h"
#include "UI/Screens/Chat/NotificationViewFactory.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageInviteServer.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageNoticeServer.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageNotificationServer.h"
#include "User/Chat/CommunityInvite.h"
#include "User/Chat/CommunityNotice.h"
#include "User/Chat/CommunityNotification.h"
#include "User/Chat/CommunityRequest.h"
#include "UI/Screens/Chat/RequestViewFactory.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/core/Unit.h"
#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The chat panel covers the left 600 of the 800-wide screen; this point lies over nothing.
constexpr engine::Vector2 OUTSIDE{760, 300};
// The panel is 600 wide and centred on this point, so it spans x from 0 to 600 and OUTSIDE at x
// 760 misses it.
constexpr engine::Vector2 ON_PANEL{300, 300};

// Registers a builder for the screen's template, opens the screen through a WindowsController and
// acts on it with button clicks, typed text or pointer frames. The start tab and the message draft
// are static and meant to pass from one screen to the next, which several tests rely on, so the
// fixture resets both before and after a test. Opening and closing take frames, so the helpers run
// some before a test looks at the result.
class ChatScreenTest : public test::ChatViewsFixture {
protected:
    ChatScreenTest()
    {
        ChatScreen::START_BOOKMARK = ChatScreen::BM_MESSAGES;
        NewMessageView::ResetSavedText();
        // The builder fills a new root when the screen's template is asked for, so a test that
        // opens the screen twice gets fresh nodes for the second one. It has to be registered
        // before the first Open.
        engine::Resources::Register("Windows/ChatScreen", [this](engine::GameObject& root) { Build(root); });
        engine::GameObject& windows = engine::GameObject::Create("Windows", Canvas);
        Stretch(windows);
        Windows = &windows.AddComponent<WindowsController>();
        // Role 4 is an ordinary member; the test of join requests sets other roles itself.
        Members(4);
    }
    ~ChatScreenTest() override
    {
        // A test may end on another tab or with a draft left over, and neither should reach the
        // tests that follow.
        ChatScreen::START_BOOKMARK = ChatScreen::BM_MESSAGES;
        NewMessageView::ResetSavedText();
    }

    // With the anchors in opposite corners and no size delta, the node covers its parent whatever
    // size that has.
    static void Stretch(engine::GameObject& node)
    {
        engine::RectTransform& frame = engine::RectTransform::Ensure(node);
        frame.SetAnchors({0, 0}, {1, 1});
        frame.SetSizeDelta({0, 0});
        frame.SetAnchoredPosition({0, 0});
    }

    // The screen's nodes over the whole canvas, as its template lays them out.
    void Build(engine::GameObject& root)
    {
        // The screen finds its parts itself: apart from those of the messages tab, no fields are
        // set here. The node names match the members that the tests read, such as loneTitle and
        // communityName, so they have to stay in step with the screen.
        Stretch(root);
        uitest::MakeImage("panel", root, ON_PANEL, {600, 600});
        engine::GameObject& tabs = uitest::MakeBox("inactiveTabPanel", root, {300, 580}, {600, 40});
        // The tabs sit at x 60, 180, 300, 420 and 540, inside the 600-wide panel. Tests pick a
        // tab's button by its bookmark number, so the order of the nodes matters.
        for (int i = 0; i < 5; ++i) {
            uitest::MakeImage("tab" + std::to_string(i), tabs, {60.0f + 120.0f * static_cast<float>(i), 580}, {100, 40});
        }
        for (const char* name : {"messagesAlarm", "noticesAlarm", "itemRequestsAlarm", "notificationsAlarm"}) {
            uitest::MakeBox(name, root, {10, 10}, {10, 10});
        }
        for (const char* name : {"loneTitle", "loneDescription"}) {
            engine::GameObject::Create(name, &root).AddComponent<engine::Text>();
        }
        engine::GameObject& header = uitest::MakeBox("communityContent", root, {300, 540}, {600, 40});
        engine::GameObject::Create("communityName", &header).AddComponent<engine::Text>();
        // These two nodes carry no content component, unlike the other tabs, which get theirs
        // here.
        engine::GameObject::Create("chatMyNoticesContent", &root);
        engine::GameObject::Create("chatRequestsContent", &root);
        engine::GameObject::Create("chatJournalContent", &root).AddComponent<ChatJournalContent>();
        engine::GameObject::Create("chatNotificationsContent", &root).AddComponent<ChatNotificationsContent>();

        engine::GameObject& messagesNode = engine::GameObject::Create("chatMessagesContent", &root);
        Stretch(messagesNode);
        auto& messages = messagesNode.AddComponent<ChatMessagesContent>();
        engine::GameObject& scroll = MakeScroll();
        scroll.SetParent(&messagesNode, false);
        // The messages tab gets its references by hand, with its content taken from inside the
        // scroll view that MakeScroll builds.
        messages.scroll = scroll.GetComponent<ScrollViewDynamic>();
        messages.chatContent = &engine::RectTransform::Ensure(*WindowLayout::Node(scroll, "content"));
        messages.pinnedMessageContainer = &engine::RectTransform::Ensure(uitest::MakeBox("pinned", messagesNode, {300, 560}, {600, 80}));
        engine::GameObject& input = uitest::MakeBox("NewMessageView", root, {300, 20}, {600, 40});
        uitest::MakeImage("buttonWrite", input, {40, 20}, {60, 40});
        uitest::MakeImage("buttonSend", input, {560, 20}, {60, 40});
        engine::GameObject& field = uitest::MakeImage("input", input, {300, 20}, {400, 40});
        engine::GameObject::Create("text", &field).AddComponent<engine::Text>();

        MakeBubble().GetGameObject().SetParent(&root);
        // The bubble has to be under the root before it can be found there by its first name. It
        // is then renamed to the name used in the screen's layout.
        WindowLayout::Node(root, "ChatUserGotoBubble")->SetName("gotoBubble");
        MakeFactory(&root);
        root.AddComponent<NotificationViewFactory>();
        root.AddComponent<RequestViewFactory>();
    }

    ChatScreen& Open()
    {
        ChatScreen* screen = ChatScreen::Of(*Windows);
        EXPECT_NE(screen, nullptr);
        Frame();
        return *screen;
    }
    ChatScreen* OpenScreen() const { return Windows->GetOpenWindow<ChatScreen>(); }
    // The whole chain of parents counts, so a node that is active itself but lies under a hidden
    // tab is not shown. A missing node counts as not shown too.
    static bool Shown(const engine::GameObject* node) { return node != nullptr && node->ActiveInHierarchy(); }
    static bool Shown(const engine::Component* view) { return view != nullptr && Shown(&view->GetGameObject()); }
    static engine::InputField& Input(const ChatScreen& screen) { return *screen.newMessageView->input; }
    // A closing window stays for some frames, so without the wait OpenScreen could still return it
    // and the next Open would not start clean.
    void CloseAndSettle(ChatScreen& screen)
    {
        screen.Close();
        Frames(40);
    }
    // The input is hidden until the write button is pressed, so that press comes before the
    // typing.
    void Type(ChatScreen& screen, const std::string& text)
    {
        screen.newMessageView->buttonWrite->onClick().OnNext(engine::Unit{});
        Input(screen).TypeText(text);
    }
    // Plays a tap over three frames: the press at the first point, the release at the second, then
    // a frame with neither. Down and Up are cleared by hand because the pointer keeps what it was
    // given, and a flag left set would count as a new press or release in the next frame.
    void PressAndRelease(engine::Vector2 from, engine::Vector2 to)
    {
        Pointer.At(from);
        Pointer.Down = true;
        Frame();
        Pointer.Down = false;
        Pointer.At(to);
        Pointer.Up = true;
        Frame();
        Pointer.Up = false;
        Frame();
    }

    WindowsController* Windows = nullptr;
};

TEST_F(ChatScreenTest, OpensOnTheMessagesFirstAndThenOnTheTabShownAtTheLastClose)
{
    ChatScreen& first = Open();
    EXPECT_EQ(first.CurrentBookmark(), ChatScreen::BM_MESSAGES);
    EXPECT_TRUE(Shown(first.chatMessagesContent.Get()));
    EXPECT_TRUE(Shown(first.communityContent.Get()));
    EXPECT_EQ(first.communityName->GetText(), Communities().Community()->Name);

    // The click goes through the tab's own button, so the link from button to bookmark is tested
    // as well.
    first.inactiveTabPanel->buttons[ChatScreen::BM_NOTIFICATIONS]->onClick().OnNext(engine::Unit{});
    EXPECT_TRUE(Shown(first.chatNotificationsContent.Get()));
    EXPECT_FALSE(Shown(first.chatMessagesContent.Get()));
    CloseAndSettle(first);
    // The first screen must really be gone, or the second Open could prove nothing about what is
    // remembered between screens.
    ASSERT_EQ(OpenScreen(), nullptr);

    ChatScreen& second = Open();
    EXPECT_EQ(second.CurrentBookmark(), ChatScreen::BM_NOTIFICATIONS);
    EXPECT_TRUE(Shown(second.chatNotificationsContent.Get()));
    EXPECT_FALSE(Shown(second.chatMessagesContent.Get()));
}

TEST_F(ChatScreenTest, TouchingTheShownTabAgainSavesNoViewTime)
{
    ChatScreen& screen = Open();
    screen.OnBookmarkClick(ChatScreen::BM_MY_NOTICES);
    ASSERT_EQ(Game::User->Settings->ChatNoticesViewTime(), NOW) << "showing the tab saves its time";

    // With the clock 60 seconds on, a save made by the second touch would show as NOW + 60 instead
    // of NOW.
    GameTime::SetDeviceClock([] { return NOW + 60; });
    GameTime::SetDirty();
    screen.OnBookmarkClick(ChatScreen::BM_MY_NOTICES);
    EXPECT_EQ(Game::User->Settings->ChatNoticesViewTime(), NOW);

    screen.OnBookmarkClick(ChatScreen::BM_JOURNAL);
    EXPECT_EQ(Game::User->Settings->ChatNoticesViewTime(), NOW + 60) << "leaving the tab saves its time again";
}

TEST_F(ChatScreenTest, SendsEveryTextButTheEmptyOneAndHidesTheInput)
{
    struct Case {
        std::string text;
        int sent;
    };
    // Three spaces are sent as they are, so the text is not trimmed before it is tested for being
    // empty.
    for (const Case& c : std::vector<Case>{{"   ", 1}, {"", 0}, {"hello", 1}}) {
        SCOPED_TRACE("\"" + c.text + "\"");
        ChatScreen& screen = Open();
        // The count of sent queries grows over the cases, so each case compares with the count it
        // started from.
        const int before = SentCount("cmmntchat");
        Type(screen, c.text);
        EXPECT_TRUE(Shown(&Input(screen)));
        EXPECT_EQ(screen.newMessageView->buttonSend->ButtonEnabled(), !c.text.empty());
        // Submit comes from the field and not from the send button, so the empty text has to be
        // refused here as well, even though its button is already disabled.
        Input(screen).Submit();
        Settle();
        EXPECT_EQ(SentCount("cmmntchat") - before, c.sent);
        EXPECT_FALSE(Shown(&Input(screen)));
        // The field is emptied even when nothing was sent.
        EXPECT_EQ(Input(screen).GetText(), "");
        CloseAndSettle(screen);
    }
}

TEST_F(ChatScreenTest, KeepsAnUnsentTextForTheNextScreen)
{
    ChatScreen& first = Open();
    Type(first, "half a thought");
    CloseAndSettle(first);

    ChatScreen& second = Open();
    EXPECT_EQ(Input(second).GetText(), "half a thought");
    EXPECT_FALSE(Shown(&Input(second))) << "the input waits for the write button";
    second.newMessageView->buttonWrite->onClick().OnNext(engine::Unit{});
    // The kept draft enables the send button without further typing, just as typed text would.
    EXPECT_TRUE(second.newMessageView->buttonSend->ButtonEnabled());
    second.newMessageView->buttonSend->onClick().OnNext(engine::Unit{});
    Settle();
    EXPECT_EQ(SentCount("cmmntchat"), 1);
    // Sending also drops the kept draft, so the next screen would start with an empty input.
    EXPECT_EQ(NewMessageView::SavedText(), "");
}

TEST_F(ChatScreenTest, ClosesOnlyOnATapThatStartsAndEndsOutsideTheInterface)
{
    struct Case {
        const char* what;
        engine::Vector2 from;
        engine::Vector2 to;
        bool closes;
    };
    // The one case that closes the screen comes last. The mixed cases show that neither the press
    // nor the release alone decides it.
    for (const Case& c : {Case{"panel to outside", ON_PANEL, OUTSIDE, false}, Case{"outside to panel", OUTSIDE, ON_PANEL, false},
             Case{"on the panel", ON_PANEL, ON_PANEL, false}, Case{"outside", OUTSIDE, OUTSIDE, true}}) {
        SCOPED_TRACE(c.what);
        // The screen stays open after a tap that does not close it, and the next case goes on with
        // it.
        if (OpenScreen() == nullptr) {
            Open();
        }
        PressAndRelease(c.from, c.to);
        Frames(40);
        EXPECT_EQ(OpenScreen() == nullptr, c.closes);
    }
}

TEST_F(ChatScreenTest, WithoutACommunityEachTabShowsItsTitleAndText)
{
    // An empty id puts the player in no community. It is applied before Open, so the screen is
    // made in that state from the start.
    Own(R"({"id": ""})");
    struct Case {
        int bookmark;
        std::string title;
        std::string description;
    };
    ChatScreen& screen = Open();
    EXPECT_FALSE(Shown(screen.communityContent.Get()));
    // The messages tab is the one the screen opens on, so it comes last: by then another tab is
    // shown and the touch is a real change. The checks after the loop also need it to be the
    // current tab.
    for (const Case& c : std::vector<Case>{{ChatScreen::BM_MY_NOTICES, "chat_notice_title", "chat_notice_empty"},
             {ChatScreen::BM_JOURNAL, "chat_protocol_title", "chat_protocol_is_empty_community"},
             {ChatScreen::BM_ITEM_REQUESTS, "chat_item_requests_title", "chat_item_requests_is_empty_community"},
             {ChatScreen::BM_NOTIFICATIONS, "chat_notifications_title", "chat_notifications_empty"},
             {ChatScreen::BM_MESSAGES, "community", ""}}) {
        SCOPED_TRACE(c.title);
        screen.OnBookmarkClick(c.bookmark);
        EXPECT_TRUE(Shown(screen.loneTitle.Get()));
        EXPECT_EQ(screen.loneTitle->GetText(), Utils::Localize(c.title));
        // An empty description in the table means that the description node is hidden, not that it
        // shows an empty text.
        EXPECT_EQ(Shown(screen.loneDescription.Get()), !c.description.empty());
        if (!c.description.empty()) {
            EXPECT_EQ(screen.loneDescription->GetText(), Utils::Localize(c.description));
        }
        EXPECT_FALSE(Shown(screen.communityContent.Get()));
        EXPECT_FALSE(Shown(screen.chatNotificationsContent.Get()));
        EXPECT_FALSE(Shown(screen.chatJournalContent.Get()));
    }
    EXPECT_TRUE(Shown(screen.chatMessagesContent.Get())) << "the messages tab shows the greeting";
    EXPECT_FALSE(Shown(screen.newMessageView.Get()));
}

TEST_F(ChatScreenTest, LeavingTheCommunityWhileOpenMakesTheScreenAnew)
{
    ChatScreen& first = Open();
    ASSERT_TRUE(first.IsInCommunity());
    // The community is lost while the screen is open. The test does not close or open anything
    // itself; the frames that follow give the screen time to be replaced.
    Own(R"({"id": ""})");
    Frames(40);
    ChatScreen* second = OpenScreen();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, &first);
    EXPECT_FALSE(second->IsInCommunity());
}

TEST_F(ChatScreenTest, TheNoticesListJoinRequestsForThoseWhoMayAnswerAndInvitationsWithTheirNotice)
{
    // The expected order follows from the times: the notice at 1699999910, the c9 invitation at
    // 1699999930, the help at NOW - 60 = 1699999940 and this request at NOW - 40 = 1699999960. The
    // c8 invitation at 1699999920 would come second, but no notice names its community.
    Chat().SetNewRequest("u500", static_cast<std::int32_t>(NOW - 40));
    for (const char* record : {R"({"tm": 1699999930, "cid": "c9"})", R"({"tm": 1699999920, "cid": "c8"})"}) {
        const auto invite = engine::json::FromText<ChatMessageInviteServer>(record);
        // An assertion that ends the test is needed, because the parsed value is dereferenced
        // right after it.
        ASSERT_TRUE(invite.has_value()) << record;
        Chat().AllInvites.push_back(std::make_shared<CommunityInvite>(*invite));
    }
    const auto notice = engine::json::FromText<ChatMessageNoticeServer>(
        R"({"tm": 1699999910, "type": 3, "cmmnt": {"id": "c9", "nm": "Growers"}})");
    ASSERT_TRUE(notice.has_value());
    Chat().AllNotice.push_back(std::make_shared<CommunityNotice>(*notice));
    // A community summary takes its id from where it is listed, not from the record.
    ASSERT_TRUE(Chat().AllNotice.back()->Community.has_value());
    Chat().AllNotice.back()->Community->Id = "c9";
    // The two help records differ in Friends alone: one names u42, the player, and the other u8,
    // so just the first belongs in the player's list.
    for (const char* friends : {"u42", "u8"}) {
        ChatMessageNotificationServer record;
        record.Time = static_cast<int>(NOW - 60);
        record.Type = CommunityNotification::TYPE_TREE_HELP;
        record.Uid1 = "u7";
        record.Friends = std::vector<std::string>{friends};
        Chat().AllNotification.push_back(std::make_shared<CommunityNotification>(record));
    }
    struct Case {
        const char* name;
        int role;
        std::vector<std::string> kinds;
    };
    // The records stay the same for both roles. The leader with role 1 sees the join request at
    // the end, and the member with role 4 gets the same list without it.
    for (const Case& c : {Case{"a leader", 1, {"notice", "invite c9", "help", "request"}},
             Case{"an ordinary member", 4, {"notice", "invite c9", "help"}}}) {
        SCOPED_TRACE(c.name);
        // The role is set before the screen opens, so that the list is made with the right to
        // answer that goes with it.
        Members(c.role);
        ChatScreen& screen = Open();
        std::vector<std::string> kinds;
        for (const auto& message : screen.GetAllNotices()) {
            // The list mixes several message types behind one base, so each entry is told by its
            // cast. A type not tested for here would add no word to kinds and so would go
            // unnoticed.
            if (const auto* invite = dynamic_cast<const CommunityInvite*>(message.get())) {
                kinds.push_back("invite " + invite->CommunityId);
                EXPECT_TRUE(invite->CommunityBySearch.has_value()) << "it takes its notice's community";
            } else if (dynamic_cast<const CommunityRequest*>(message.get()) != nullptr) {
                kinds.push_back("request");
            } else if (dynamic_cast<const CommunityNotice*>(message.get()) != nullptr) {
                kinds.push_back("notice");
            } else if (dynamic_cast<const CommunityNotification*>(message.get()) != nullptr) {
                kinds.push_back("help");
            }
        }
        EXPECT_EQ(kinds, c.kinds) << "oldest first; the help to another member and the invitation without its notice left out";
        CloseAndSettle(screen);
    }
}

} // namespace
