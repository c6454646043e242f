// The notifications tab: like help merged into one view with its count, a
// different kind breaking the run, nothing from before the player joined, the
// lever, the remembered place (an empty list stays at the bottom) and a
// notice whose record names no community.

#include "game/UI/Screens/Chat/ChatViewsFixture.h"

#include "Network/Queries/ServerObjects/Community/ChatMessageNoticeServer.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageNotificationServer.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Chat/ChatNotificationsContent.h"
#include "UI/Screens/Chat/MessageComponentCount.h"
#include "UI/Screens/Chat/NotificationViewFactory.h"
#include "User/Chat/CommunityNotice.h"
#include "User/Chat/CommunityNotification.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Fills the chat's notification list before opening the tab and checks how the tab groups the
// entries, hides them and restores its place. Notification() only stores a record, so a tab that
// is already open learns of it when the test raises the chat's event. Tab() builds a scroll list
// with real layout parts, then initialises the tab and runs a frame. The first-draw flag and the
// remembered place are static and pass from one tab to the next, which the reopening test relies
// on and the constructor resets.
class ChatNotificationsContentTest : public test::ChatViewsFixture {
protected:
    ChatNotificationsContentTest()
    {
        Members(4);
        ChatNotificationsContent::isFirstDraw = true;
        ChatNotificationsContent::lastVerticalPosFromTop = 0;
        // The lever changes this user setting, so it is switched on to have the list visible at
        // the start.
        Game::User->Settings->SetIsChatNotificationOn(true);
        Factory = &MakeNotificationFactory();
    }
    ~ChatNotificationsContentTest() override { ChatNotificationsContent::isFirstDraw = true; }

    // A notification of `type` by `uid` for "u8" at `time`.
    static void Notification(int type, const std::string& uid, std::int64_t time)
    {
        ChatMessageNotificationServer record;
        record.Time = static_cast<int>(time);
        record.Type = type;
        record.Uid1 = uid;
        record.Uid2 = "u8";
        // "stranger" is no member of the community, which lets a test check that unknown ids are
        // left out of the text.
        record.Friends = std::vector<std::string>{uid, "u8", "stranger"};
        Chat().AllNotification.push_back(std::make_shared<CommunityNotification>(record));
    }

    ChatNotificationsContent& Tab()
    {
        engine::GameObject& node = uitest::MakeImage("ChatNotificationsContent", *Canvas, {400, 300}, {600, 600});
        engine::GameObject& view = uitest::MakeImage("scroll", node, {300, 300}, {600, 600});
        auto& scroll = view.AddComponent<engine::ScrollRect>();
        scroll.SetHorizontal(false);
        engine::GameObject& content = engine::GameObject::Create("content", &view);
        engine::RectTransform& rect = engine::RectTransform::Ensure(content);
        // Anchored and pivoted at the top edge, the content grows downwards as views are added.
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
        // The layout leaves each view's height alone, and the fitter below sizes the content to
        // their sum, which sets how far the list can scroll.
        layout.SetChildControlHeight(false);
        layout.SetChildForceExpandHeight(false);
        content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        scroll.SetContent(&rect);
        auto& tab = node.AddComponent<ChatNotificationsContent>();
        tab.scroll = &scroll;
        tab.disabledLabel = &engine::GameObject::Create("disabledLabel", &node).AddComponent<engine::Text>();
        tab.isEmptyLabel = &engine::GameObject::Create("isEmptyLabel", &node).AddComponent<engine::Text>();
        tab.lever = &uitest::MakeImage("lever", node, {20, 20}, {40, 40}).AddComponent<BasicButton>();
        // All fields are set before Init(). The null stands for the go-to bubble, which these
        // tests do not use.
        tab.Init(Communities().Chat, Factory, nullptr);
        Frame();
        return tab;
    }
    static std::string CountOf(const ChatBaseMessageView& view)
    {
        const auto* count = view.GetComponent<MessageComponentCount>();
        // "?" means there is no count part at all, while an empty text means a single
        // notification.
        return count != nullptr && count->label ? count->label->GetText() : "?";
    }

    NotificationViewFactory* Factory = nullptr;
};

TEST_F(ChatNotificationsContentTest, LikeHelpMergesIntoOneViewUntilAnotherKindComes)
{
    Notification(CommunityNotification::TYPE_TREE_HELP, "u7", NOW - 1100); // before the player joined
    Notification(CommunityNotification::TYPE_TREE_HELP, "u7", NOW - 300);
    Notification(CommunityNotification::TYPE_TREE_HELP, "u7", NOW - 200);
    Notification(CommunityNotification::TYPE_TREE_HELP, "u7", NOW - 100);
    Notification(CommunityNotification::TYPE_TASK_NORMAL, "u7", NOW - 90);
    Notification(CommunityNotification::TYPE_TREE_HELP, "u7", NOW - 80);
    ChatNotificationsContent& tab = Tab();
    // Six records give three views: the first is older than the joining time, the next three
    // merge, the task stands alone, and the last tree help starts a new view.
    ASSERT_EQ(tab.Items().size(), 3u);
    EXPECT_EQ(CountOf(*tab.Items()[0]), "x3") << "the three like ones since the player joined";
    EXPECT_EQ(tab.Items()[0]->Message->Time(), NOW - 100) << "showing the newest time";
    EXPECT_EQ(tab.Items()[0]->text->GetText(), "Ann helped the tree") << "named members only; a stranger is skipped";
    EXPECT_EQ(CountOf(*tab.Items()[1]), "");
    EXPECT_EQ(CountOf(*tab.Items()[2]), "") << "a different kind broke the run";

    Notification(CommunityNotification::TYPE_TREE_HELP, "u7", NOW - 70);
    // The new record joins the last view, making it "x2". The first view is of the same kind but
    // is no longer the end of the list.
    Chat().OnNewNotificationReceived.Invoke(Chat().AllNotification.back());
    EXPECT_EQ(tab.Items().size(), 3u);
    EXPECT_EQ(CountOf(*tab.Items()[2]), "x2");
}

TEST_F(ChatNotificationsContentTest, TheLeverHidesTheListAndTheEmptyLabelTellsAnEmptyOne)
{
    ChatNotificationsContent& tab = Tab();
    EXPECT_TRUE(tab.isEmptyLabel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tab.disabledLabel->GetGameObject().ActiveSelf());
    tab.lever->onClick().OnNext(engine::Unit{});
    EXPECT_FALSE(Game::User->Settings->IsChatNotificationOn()) << "the setting is kept";
    EXPECT_FALSE(tab.scroll->GetGameObject().ActiveSelf());
    EXPECT_TRUE(tab.disabledLabel->GetGameObject().ActiveSelf());
    // The list is still empty, but while it is switched off only the disabled label shows, so the
    // two labels never overlap.
    EXPECT_FALSE(tab.isEmptyLabel->GetGameObject().ActiveSelf());
    tab.lever->onClick().OnNext(engine::Unit{});
    EXPECT_TRUE(tab.scroll->GetGameObject().ActiveSelf());
    EXPECT_TRUE(tab.isEmptyLabel->GetGameObject().ActiveSelf());
}

TEST_F(ChatNotificationsContentTest, AReopenedEmptyTabStaysAtTheBottom)
{
    // Opening the first tab clears the first-draw flag, so the second one takes the path that
    // restores the remembered place.
    ChatNotificationsContent& first = Tab();
    engine::Object::DestroyImmediate(&first.GetGameObject());
    ChatNotificationsContent& second = Tab();
    EXPECT_FALSE(ChatNotificationsContent::isFirstDraw);
    const float position = second.scroll->VerticalNormalizedPosition();
    // With no content the scrollable height is zero, and a place worked out by dividing by it
    // would not be finite.
    EXPECT_TRUE(std::isfinite(position));
    EXPECT_FLOAT_EQ(position, 0.0f);
}

TEST_F(ChatNotificationsContentTest, ANoticeWithoutItsCommunityShowsWithoutASenderName)
{
    ChatMessageNoticeServer record;
    record.Time = static_cast<int>(NOW - 50);
    record.Text = "You were removed";
    const auto notice = std::make_shared<CommunityNotice>(record);
    ASSERT_FALSE(notice->Community.has_value());
    // The view comes directly from the factory, without a tab. The community is an empty optional
    // here, so the name has to be left blank instead of being read from it.
    ChatBaseMessageView* view = Factory->CreateNoticeView(notice, Canvas);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->userName->GetText(), "");
}

} // namespace
