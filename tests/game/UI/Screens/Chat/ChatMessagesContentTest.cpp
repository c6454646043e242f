// The chat tab's pooled list: where it opens, what re-showing it does, new
// messages at the bottom and above, the pool's bound and its reused views'
// pin buttons, the pinned message, elapsed times and the greeting without a
// community.

#include "game/UI/Screens/Chat/ChatViewsFixture.h"

#include "UI/Screens/Chat/ChatMessagesContent.h"
#include "UI/Screens/Chat/MessageComponentAvatar.h"
#include "UI/Screens/Chat/MessageComponentPinned.h"
#include "User/Communities/UserCommunities.h"
#include "User/UserData.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the pooled message list through the wheel, the jump button and the chat's events, and
// compares the views with the chat's messages. A test usually fills the chat, saves the time up to
// which messages were seen, then calls Open(), which places the list by that time. The first
// Open() builds and wires the nodes, and later calls only run Init() again, which stands for
// re-showing the tab. A case that needs a new list must therefore destroy Content and set it to
// null first. The factory, bubble and scroll are made once per test and shared by the lists opened
// in it.
class ChatMessagesContentTest : public test::ChatViewsFixture {
protected:
    ChatMessagesContentTest() : Factory(MakeFactory()), Bubble(MakeBubble()), Scroll(MakeScroll()) {}

    ChatMessagesContent& Open(bool withChat = true)
    {
        // Fields are wired before the Init() below, which expects them in place. Later calls skip
        // this block, so the list keeps its views and scroll position.
        if (Content == nullptr) {
            engine::GameObject& node = engine::GameObject::Create("ChatMessagesContent", Canvas);
            Content = &node.AddComponent<ChatMessagesContent>();
            Content->scroll = Scroll.GetComponent<ScrollViewDynamic>();
            Content->chatContent = &engine::RectTransform::Ensure(*WindowLayout::Node(Scroll, "content"));
            engine::GameObject& pinned = uitest::MakeBox("pinnedMessageContainer", *Canvas, {400, 560}, {600, 80});
            Content->pinnedMessageContainer = &engine::RectTransform::Ensure(pinned);
            engine::GameObject& jump = uitest::MakeBox("lastMsgContainer", *Canvas, {700, 60}, {160, 60});
            engine::GameObject& button = uitest::MakeImage("btnScrollDown", jump, {80, 30}, {150, 50});
            // The button's caption lives in this child; JumpText() reads the unread count from it.
            engine::GameObject::Create("text", &button).AddComponent<engine::Text>();
            Content->lastMsgContainer = &jump;
            Content->btnScrollDown = WindowLayout::ButtonAt(jump, "btnScrollDown");
            Content->newMessageView = &uitest::MakeBox("newMessageView", *Canvas, {400, 20}, {600, 40});
        }
        // A null chat stands for a player without a community.
        Content->Init(withChat ? Communities().Chat : nullptr, &Factory, &Bubble);
        Frame();
        return *Content;
    }
    // 1 is the top of the loaded content and 0 the bottom, which need not be the first or last
    // message of the chat.
    float Position() const { return Scroll.GetComponent<ScrollViewDynamic>()->VerticalNormalizedPosition(); }
    // Rolls the wheel `steps` towards the top (negative: the bottom), a frame a step.
    void Wheel(int steps)
    {
        // The list answers a scroll in the next frame, so each step gets its own; several steps in
        // one frame would not let it add views in between.
        for (int i = 0; i < std::abs(steps); ++i) {
            Scroll.GetComponent<ScrollViewDynamic>()->OnScroll({0, steps > 0 ? 1.0f : -1.0f});
            Frame();
        }
    }
    void ToTop()
    {
        // Both conditions are needed: the first message can be loaded while still above the
        // viewport, and the position can reach the top while earlier messages are not loaded yet.
        // The limit of 200 ends the loop if the list stops moving.
        for (int i = 0; i < 200 && (Content->FirstShownIndex() > 0 || Position() < 0.999f); ++i) {
            Wheel(1);
        }
    }
    std::string JumpText() const { return Content->btnScrollDown->Text(); }
    bool JumpShown() const { return Content->lastMsgContainer->ActiveSelf(); }
    // The list's own invariant: the views show the chat's messages from the first index to the last, in order.
    void ExpectShowsItsRange() const
    {
        std::vector<std::string> wanted;
        for (int i = Content->FirstShownIndex(); i <= Content->LastShownIndex(); ++i) {
            // at() throws on an index outside the chat's messages, so a wrong range fails the test
            // instead of reading past the end.
            wanted.push_back(Chat().AllMessages.at(static_cast<std::size_t>(i))->Text());
        }
        EXPECT_EQ(ShownTexts(Content->Items()), wanted);
    }

    MessageViewFactory& Factory;
    ChatUserGotoBubble& Bubble;
    engine::GameObject& Scroll;
    // Null until the first Open(); tests that destroy the list set it back to null, or Open()
    // would use a dead node.
    ChatMessagesContent* Content = nullptr;
};

TEST_F(ChatMessagesContentTest, ElapsedTimesShowTwoUnitsOnlyUnderThreeHoursAndOnTheSecondDay)
{
    struct Case {
        std::int64_t seconds;
        const char* shown;
    };
    // The cases sit on the edges. 60 seconds is still "just now". 10'799 is 2h 59m 59s and shows
    // both units, while 10'860 is 3h 1m and drops the minute. 90'000 is exactly 25 hours and shows
    // only the day, one second more adds the hour, and 176'400, or 49 hours, drops it again.
    for (const Case& c : {Case{60, "just now"}, Case{61, "1m ago"}, Case{10'799, "2h 59m ago"}, Case{10'860, "3h ago"},
             Case{90'000, "1d ago"}, Case{90'001, "1d 1h ago"}, Case{176'400, "2d ago"}}) {
        SCOPED_TRACE(c.seconds);
        ChatBaseMessageView& view = MessageViewLayout::Attach(engine::GameObject::Create("view", Canvas), ChatMessageViewType::FriendMessage);
        view.timeText = &engine::GameObject::Create("timeText", &view.GetGameObject()).AddComponent<engine::Text>();
        auto message = std::make_shared<UserMessage>();
        message->SetTime(static_cast<std::int32_t>(NOW - c.seconds));
        view.Init(message, "Ann");
        view.UpdateTime(NOW, "just now", " ago");
        EXPECT_EQ(view.timeText->GetText(), c.shown);
    }
    // 600 seconds are 10 whole minutes.
    EXPECT_EQ(ChatBaseMessageView::GetOfflineText(600), "away 10m");
}

TEST_F(ChatMessagesContentTest, TheListOpensAtTheFirstUnreadMessage)
{
    struct Case {
        const char* name;
        int count;
        int readUpTo; // messages already seen
        bool atTop;
        int first;
    };
    for (const Case& c : {Case{"all read", 30, 30, false, 30 - 6}, Case{"none read", 30, 0, true, 0},
             Case{"fewer than fit", 4, 0, true, 0}}) {
        SCOPED_TRACE(c.name);
        Chat().AllMessages.clear();
        Messages(c.count);
        // Message i is taken to be stamped NOW - 900 + i. With 30 read this gives NOW - 871, the
        // time of the last one; with 0 read it gives NOW - 901, just before the first.
        Chat().SaveChatMessagesViewTime(static_cast<std::int32_t>(NOW - 900 + c.readUpTo - 1));
        if (Content != nullptr) {
            // Destroyed at once, so Open() builds a new list and the opening rule is tested rather
            // than the re-showing one.
            engine::Object::DestroyImmediate(&Content->GetGameObject());
            Content = nullptr;
        }
        ChatMessagesContent& list = Open();
        EXPECT_EQ(list.MessageAmountOnScreen(), 6) << "600 / 148, and two more";
        EXPECT_EQ(list.FirstShownIndex(), c.first);
        // Even with 30 messages only 6 views exist on opening; with 4 there is one view per
        // message.
        EXPECT_EQ(list.Items().size(), static_cast<std::size_t>(std::min(c.count, 6)));
        // The last message is loaded if all of them fit in the six views, or if the list opened at
        // the bottom.
        EXPECT_EQ(list.IsShowedLastMessage(), c.count <= 6 || !c.atTop);
        // Four messages take 4 * 148 = 592 of the 600 available, so nothing scrolls and the
        // position says nothing.
        if (c.count > 6) {
            EXPECT_FLOAT_EQ(Position(), c.atTop ? 1.0f : 0.0f);
        }
        ExpectShowsItsRange();
    }
}

TEST_F(ChatMessagesContentTest, ScrollingEndToEndKeepsTheViewsWithinThePool)
{
    Messages(60);
    // A view time of NOW marks all messages as read, so the list opens at the bottom.
    Chat().SaveChatMessagesViewTime(static_cast<std::int32_t>(NOW));
    ChatMessagesContent& list = Open();
    ASSERT_TRUE(list.IsShowedLastMessage());
    std::size_t most = 0;
    for (int i = 0; i < 200 && list.FirstShownIndex() > 0; ++i) {
        Wheel(1);
        // The peak is taken after each step, since a passing excess would not show in the final
        // count.
        most = std::max(most, list.Items().size());
    }
    EXPECT_EQ(list.FirstShownIndex(), 0) << "the wheel reaches the first message";
    ExpectShowsItsRange();
    EXPECT_FALSE(list.IsShowedLastMessage());
    EXPECT_TRUE(JumpShown()) << "away from the last message the jump button shows";
    // The viewport and 170 beyond each edge hold at most (600 + 2 * 170) / 148 + 2 messages.
    EXPECT_LE(most, 9u);
    EXPECT_LE(Factory.CreatedViews(), 12) << "views leaving the list are reused, not made anew";

    // The jump goes from message 0 straight to 59, so the loaded range has to be replaced, not
    // extended step by step.
    Content->btnScrollDown->onClick().OnNext(engine::Unit{});
    Frame();
    EXPECT_TRUE(list.IsShowedLastMessage());
    EXPECT_EQ(list.LastShownIndex(), 59);
    EXPECT_FLOAT_EQ(Position(), 0.0f);
    ExpectShowsItsRange();
}

TEST_F(ChatMessagesContentTest, AMessageAddedAboveLeavesTheVisibleOnesInPlace)
{
    Messages(30);
    Chat().SaveChatMessagesViewTime(static_cast<std::int32_t>(NOW));
    ChatMessagesContent& list = Open();
    // 24 is the first index on opening, 30 - 6. The loop stops as soon as earlier messages are
    // added.
    for (int i = 0; i < 40 && list.FirstShownIndex() == 24; ++i) {
        // The last view's place on screen right after the wheel, before the list answers the move.
        Scroll.GetComponent<ScrollViewDynamic>()->OnScroll({0, 1});
        // The last view is watched because it stays loaded while earlier ones are added above it.
        ChatBaseMessageView* watched = list.Items().back().Get();
        const float before = watched->GetTransform().Position().y;
        Frame();
        // The places are compared only when this frame added messages. The wheel has already moved
        // the view before `before` was read, so any further shift would come from the added
        // height.
        if (list.FirstShownIndex() < 24) {
            ASSERT_TRUE(watched->GetGameObject().ActiveInHierarchy());
            EXPECT_NEAR(watched->GetTransform().Position().y, before, 0.01f);
        }
    }
    // Without this check the test would pass even if no message had been added and no place
    // compared.
    EXPECT_LT(list.FirstShownIndex(), 24) << "rolling up brought earlier messages";
    ExpectShowsItsRange();
}

TEST_F(ChatMessagesContentTest, ReShowingJumpsToTheBottomForOneToThreeUnreadMessages)
{
    // The values lie on both sides of the rule's limits: 0 and 4 must stay, 1 and 3 must jump.
    for (const int unread : {0, 1, 3, 4}) {
        SCOPED_TRACE(unread);
        Chat().AllMessages.clear();
        if (Content != nullptr) {
            engine::Object::DestroyImmediate(&Content->GetGameObject());
            Content = nullptr;
        }
        Messages(30);
        Chat().SaveChatMessagesViewTime(static_cast<std::int32_t>(NOW));
        ChatMessagesContent& list = Open();
        ToTop();
        ASSERT_EQ(list.FirstShownIndex(), 0);
        for (int i = 0; i < unread; ++i) {
            // These times are later than the saved view time, so the messages count as unread.
            NewMessage("u8", "new" + std::to_string(i), NOW + 1 + i);
        }
        EXPECT_EQ(list.NewMessageCount(), unread) << "while reading older ones new messages are only counted";
        EXPECT_EQ(list.FirstShownIndex(), 0);
        // Content still exists, so this re-shows the same list and `list` stays valid.
        Open();
        const bool jumped = unread >= 1 && unread <= 3;
        EXPECT_EQ(list.IsShowedLastMessage(), jumped);
        // With at least 30 messages and six views, the first and the last message cannot be loaded
        // together. A jump with 3 unread ends at index 32 and leaves index 0 behind.
        EXPECT_EQ(list.FirstShownIndex() == 0, !jumped);
        ExpectShowsItsRange();
    }
}

TEST_F(ChatMessagesContentTest, ANewMessageIsAddedAtTheBottomButOnlyCountedHigherUp)
{
    Messages(30);
    Chat().SaveChatMessagesViewTime(static_cast<std::int32_t>(NOW));
    ChatMessagesContent& list = Open();
    NewMessage("u8", "hello", NOW + 1);
    Frame();
    // Indexes start at 0, so the 31st message has index 30.
    EXPECT_EQ(list.LastShownIndex(), 30);
    EXPECT_EQ(ShownTexts(list.Items()).back(), "hello");
    EXPECT_TRUE(list.IsShowedLastMessage());
    EXPECT_FLOAT_EQ(Position(), 0.0f) << "the list stays at the bottom";

    ToTop();
    NewMessage("u8", "one", NOW + 2);
    NewMessage("u8", "two", NOW + 3);
    // Only "one" and "two" are counted; "hello" was shown on arrival at the bottom.
    EXPECT_EQ(list.NewMessageCount(), 2);
    EXPECT_EQ(JumpText(), "2 new");
    EXPECT_EQ(list.FirstShownIndex(), 0);
    ExpectShowsItsRange();
}

TEST_F(ChatMessagesContentTest, AMessageShownTwiceIsRefusedAndLogged)
{
    Messages(3);
    ChatMessagesContent& list = Open();
    LogRecord log;
    // The event is raised by hand with a message the list already shows, as if the chat had
    // reported it twice.
    Chat().OnNewMessageReceived.Invoke(Chat().AllMessages.back());
    EXPECT_EQ(list.Items().size(), 3u);
    const auto errors = log.Texts(engine::LogLevel::Error);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        // The logged Russian line says that the message being added is already in the chat. It is
        // matched word for word, so a change of its wording in the list must be repeated here.
        return line.find("Пытаемся добавить в чат сообщение, которое там уже есть!") != std::string::npos;
    })) << "logged";
}

TEST_F(ChatMessagesContentTest, APooledViewPinnedSendsOneCommandAndTheRightToPinShowsTheButtons)
{
    Members(1);
    Messages(30);
    Chat().SaveChatMessagesViewTime(static_cast<std::int32_t>(NOW));
    ChatMessagesContent& list = Open();
    // Going to the top and back sends views through the pool, so the one picked below has been set
    // up more than once. A click handler kept from an earlier set-up would send a second command.
    ToTop();
    Content->btnScrollDown->onClick().OnNext(engine::Unit{});
    Frame();
    ChatBaseMessageView* reused = list.Items().back().Get();
    ASSERT_NE(reused, nullptr);
    auto* pin = reused->GetComponent<MessageComponentPinned>();
    ASSERT_TRUE(pin->pinButton->GetGameObject().ActiveSelf()) << "the leader may pin";
    pin->pinButton->onClick().OnNext(engine::Unit{});
    Settle();
    EXPECT_EQ(SentCount("cmmntfixmsg"), 1) << "each set-up leaves one click handler";
    EXPECT_NE(_server.Requests().back().Body.find("\"m29\""), std::string::npos) << "the plain message goes with its text";

    // Made an elder, the player sees no pin buttons from the next added view on.
    Members(3);
    NewMessage("u8", "later", NOW + 5);
    Frame();
    // All loaded views are checked, not only the one just added, because the older ones were set
    // up while the player could still pin.
    for (const auto& view : list.Items()) {
        EXPECT_FALSE(view->GetComponent<MessageComponentPinned>()->pinButton->GetGameObject().ActiveSelf());
    }
}

// The chat's templates carry no base picture: a sender without one of their
// own shows the initials of the name, not an empty box, and not the name under
// them either, as the message writes it beside them.
TEST_F(ChatMessagesContentTest, SendersWithoutAPictureShowTheInitialsOfTheirNames)
{
    Members(1);
    Messages(1);
    NewMessage("u8", "later", NOW - 10);
    ChatMessagesContent& list = Open();
    std::vector<std::string> shown;
    for (const auto& view : list.Items()) {
        const auto* avatar = view->GetComponent<MessageComponentAvatar>();
        ASSERT_NE(avatar, nullptr);
        const auto& sprite = avatar->avatar->GetSprite();
        ASSERT_TRUE(sprite) << view->text->GetText();
        const auto standIn = engine::SpriteStandIn::FromPath(sprite->PicturePath);
        shown.push_back(view->text->GetText() + ":" + (standIn ? standIn->Label : sprite->PicturePath));
        // An empty Name means the picture carries the initials alone.
        EXPECT_TRUE(standIn && standIn->Name.empty()) << view->text->GetText();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"m0:An", "later:Bo"}));
}

TEST_F(ChatMessagesContentTest, ThePinnedMessageTakesItsRoomAndUnpinsForTheLeaderOnly)
{
    Members(1);
    Messages(10);
    ChatMessagesContent& list = Open();
    ChatMessageServer record;
    record.Time = static_cast<int>(NOW - 100);
    record.SenderId = "u7";
    record.Text = "Pinned words";
    Chat().UpdatePinnedMessage(&record);
    Frame();
    ChatBaseMessageView* pinned = list.PinnedMessageView();
    ASSERT_NE(pinned, nullptr);
    EXPECT_EQ(pinned->GetViewType(), ChatMessageViewType::FriendMessagePinned);
    // The list's viewport gives up the height of one view to the pinned message above it.
    EXPECT_FLOAT_EQ(Scroll.GetComponent<ScrollViewDynamic>()->Viewport().LocalRect().height, VIEWPORT_HEIGHT - VIEW_HEIGHT);
    pinned->GetComponent<MessageComponentPinned>()->pinButton->onClick().OnNext(engine::Unit{});
    Settle();
    EXPECT_NE(_server.Requests().back().Body.find(R"("msg":{})"), std::string::npos) << "unpinning sends an empty message";

    // The click above only sends the command; the view goes when the chat reports that nothing is
    // pinned, which this call stands for.
    Chat().UpdatePinnedMessage(nullptr);
    EXPECT_EQ(list.PinnedMessageView(), nullptr);
    EXPECT_FLOAT_EQ(Scroll.GetComponent<ScrollViewDynamic>()->Viewport().LocalRect().height, VIEWPORT_HEIGHT);
}

TEST_F(ChatMessagesContentTest, WithoutACommunityOnlyTheGreetingShows)
{
    ChatMessagesContent& list = Open(false);
    ASSERT_EQ(list.Items().size(), 1u);
    ChatBaseMessageView& greeting = *list.Items().front();
    EXPECT_EQ(greeting.text->GetText(), "Welcome");
    EXPECT_EQ(greeting.userName->GetText(), "Community");
    EXPECT_TRUE(greeting.ToCommunityContainer()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(list.newMessageView->ActiveSelf());
    EXPECT_FALSE(list.lastMsgContainer->ActiveSelf());
    greeting.toCommunityButton->onClick().OnNext(engine::Unit{});
    Frame();
    // The total is checked, so neither opening the greeting nor the click may send anything.
    EXPECT_EQ(_server.Requests().size(), 0u) << "with no community building on the map the button does nothing";
}

} // namespace
