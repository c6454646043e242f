// The own-notices tab: like help given to the player merged into one card with
// its count, help the player gave never shown, a late older notification
// left out, and the page-turn sound when the list starts to move.

#include "game/Core/Sound/SoundRecorder.h"
#include "game/UI/Screens/Chat/ChatViewsFixture.h"

#include "Network/Queries/ServerObjects/Community/ChatMessageNotificationServer.h"
#include "UI/Screens/Chat/ChatMyNoticeContent.h"
#include "UI/Screens/Chat/MessageComponentCount.h"
#include "UI/Screens/Chat/NotificationViewFactory.h"
#include "User/Chat/CommunityNotification.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Feeds help notifications straight into the tab with QueueMessageLast() and checks which become
// cards, which merge and which are dropped. Help() makes the records, while Tab() builds and
// initialises a tab with an empty list. The first-draw flag and the remembered place are static
// and outlive a tab, so the constructor resets them before a test opens one.
class ChatMyNoticeContentTest : public test::ChatViewsFixture {
protected:
    ChatMyNoticeContentTest()
    {
        Members(4);
        ChatMyNoticeContent::isFirstDraw = true;
        ChatMyNoticeContent::lastVerticalPosFromTop = 0;
        Factory = &MakeNotificationFactory();
    }
    ~ChatMyNoticeContentTest() override { ChatMyNoticeContent::isFirstDraw = true; }

    // Help of `type` by `uid` to the player at `time`.
    static std::shared_ptr<CommunityNotification> Help(int type, const std::string& uid, std::int64_t time)
    {
        ChatMessageNotificationServer record;
        record.Time = static_cast<int>(time);
        record.Type = type;
        // The first id is the helper and the second the one helped; "u42" is the player. Passing
        // "u42" as `uid` makes help the player gave.
        record.Uid1 = uid;
        record.Uid2 = "u42";
        record.Friends = std::vector<std::string>{"u42"};
        return std::make_shared<CommunityNotification>(record);
    }
    ChatMyNoticeContent& Tab()
    {
        engine::GameObject& node = uitest::MakeImage("chatMyNoticesContent", *Canvas, {400, 300}, {600, 600});
        engine::GameObject& scroll = MakeScroll();
        scroll.SetParent(&node, false);
        auto& tab = node.AddComponent<ChatMyNoticeContent>();
        tab.scroll = scroll.GetComponent<engine::ScrollRect>();
        // The tab gets no go-to bubble and has to work without one.
        tab.Init(Communities().Chat, Factory, nullptr);
        return tab;
    }
    static std::string CountOf(const ChatBaseMessageView& view)
    {
        const auto* count = view.GetComponent<MessageComponentCount>();
        // "?" tells a card without a count part from one whose label is empty because it stands
        // for a single message.
        return count != nullptr && count->label ? count->label->GetText() : "?";
    }

    NotificationViewFactory* Factory = nullptr;
};

TEST_F(ChatMyNoticeContentTest, LikeHelpMakesOneCardAndThePlayersOwnOrALateOlderOneNone)
{
    ChatMyNoticeContent& tab = Tab();
    // Entry time of the player; notifications from before it are not shown.
    const std::int64_t entered = NOW - 1000;
    tab.QueueMessageLast(Help(CommunityNotification::TYPE_TREE_HELP, "u7", NOW - 300), entered);
    tab.QueueMessageLast(Help(CommunityNotification::TYPE_TREE_HELP, "u7", NOW - 200), entered);
    ASSERT_EQ(tab.Items().size(), 1u);
    EXPECT_EQ(CountOf(*tab.Items()[0]), "x2");
    EXPECT_EQ(tab.Items()[0]->Message->Time(), NOW - 200) << "the card shows the newest";

    tab.QueueMessageLast(Help(CommunityNotification::TYPE_TRAIN_HELP, "u42", NOW - 150), entered);
    EXPECT_EQ(tab.Items().size(), 1u) << "help the player gave is no notice for the player";
    // NOW - 250 is after the entry time but before the last card's NOW - 200, so its age against
    // that card alone rules it out.
    tab.QueueMessageLast(Help(CommunityNotification::TYPE_TRAIN_HELP, "u8", NOW - 250), entered);
    EXPECT_EQ(tab.Items().size(), 1u) << "older than the last card";
    tab.QueueMessageLast(Help(CommunityNotification::TYPE_TRAIN_HELP, "u8", NOW - 1100), entered);
    EXPECT_EQ(tab.Items().size(), 1u);
    tab.QueueMessageLast(Help(CommunityNotification::TYPE_TRAIN_HELP, "u8", NOW - 100), entered);
    ASSERT_EQ(tab.Items().size(), 2u);
    EXPECT_EQ(CountOf(*tab.Items()[1]), "") << "another kind starts its own card";

    const auto shown = std::static_pointer_cast<UserCommonMessage>(tab.Items()[1]->Message);
    // The very object the second card shows is queued again and must not make a third card.
    tab.QueueMessageLast(shown, entered);
    EXPECT_EQ(tab.Items().size(), 2u) << "a message already shown";
}

TEST_F(ChatMyNoticeContentTest, AReopenedEmptyTabStaysAtTheBottom)
{
    // A place 300 from the top is remembered, but an empty list has no height to scroll. Dividing
    // by that zero height would give a position that is not finite, hence the isfinite check.
    ChatMyNoticeContent::lastVerticalPosFromTop = 300;
    ChatMyNoticeContent& tab = Tab();
    tab.ScrollToPreviousPosition();
    const float position = tab.scroll->VerticalNormalizedPosition();
    EXPECT_TRUE(std::isfinite(position));
    EXPECT_FLOAT_EQ(position, 0.0f);
}

TEST_F(ChatMyNoticeContentTest, StartingToDragTheListTurnsAPageAndATapDoesNot)
{
    const test::SoundRecorder sounds{"book_page_turning"};
    Tab();
    Frame();
    const engine::Vector2 centre{400, 300};
    Events().PointerDown(centre);
    Events().PointerUp(centre);
    Frames(30);
    EXPECT_EQ(sounds.Played("book_page_turning"), 0) << "a tap";

    Events().PointerDown(centre);
    // Each offset is measured from the centre, so the pointer travels 60 in all, in three moves
    // that belong to one drag.
    for (float dy : {20.0f, 40.0f, 60.0f}) {
        Events().PointerMove(centre + engine::Vector2{0, dy});
    }
    Events().PointerUp(centre + engine::Vector2{0, 60});
    Frames(30);
    // The recorder has been counting since before the tap, so 1 is the total for both gestures.
    EXPECT_EQ(sounds.Played("book_page_turning"), 1) << "once per drag, when it starts";
}

} // namespace
