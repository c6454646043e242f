// The parts a message view may carry: the online windows, the repeat count,
// the long press copy, the collapsible pinned text, the item request's give
// and take, and the go-to bubble.

#include "game/UI/Screens/Chat/ChatViewsFixture.h"

#include "Network/Queries/ServerObjects/Community/ChatMessageRequestServer.h"
#include "Platform/Clipboard.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/HoldPress.h"
#include "UI/Screens/Chat/MessageComponentCopyToClipboard.h"
#include "UI/Screens/Chat/MessageComponentCount.h"
#include "UI/Screens/Chat/MessageComponentHintBase.h"
#include "UI/Screens/Chat/MessageComponentOnline.h"
#include "UI/Screens/Chat/MessageComponentOnlineRole.h"
#include "UI/Screens/Chat/MessageComponentRequestController.h"
#include "UI/Screens/Chat/MessageComponentSize.h"
#include "Static/Items/Items.h"
#include "User/Chat/CommunityItemRequest.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Builds one message view per case from a snippet of child nodes, fetches the part under test from
// that view and drives it directly. Results are read back from labels, active flags, the
// clipboard, the log or the commands the fixture's server received. View() supplies the view, and
// Request() with RequestParts() supply the data and the nodes for the give and take tests. Times
// are set relative to NOW, so a request's state depends on the offsets a test passes.
class ChatMessageComponentsTest : public test::ChatViewsFixture {
protected:
    // The snippets written out in this class begin with a comma because they continue a list of
    // nodes that the template has already started. The returned reference belongs to the node on
    // the canvas, so it must not be used once that node is destroyed.
    ChatBaseMessageView& View(const std::string& children, ChatMessageViewType type = ChatMessageViewType::FriendMessage)
    {
        engine::GameObject& made = ViewTemplate("Chat/Test", children, type).Instantiate(Canvas);
        Frame();
        return *made.GetComponent<ChatBaseMessageView>();
    }

    // A request of `uid` for 3 apples with `collected` given, ending `endsIn` seconds from now.
    static std::shared_ptr<CommunityItemRequest> Request(const std::string& uid, int collected, int endsIn)
    {
        ChatMessageRequestServer record;
        record.stm = static_cast<int>(NOW - 100);
        // A negative `endsIn` makes a request that is already over: with -10 it ran from NOW - 100
        // to NOW - 10. With 3600 it is still open.
        record.etm = static_cast<int>(NOW + endsIn);
        record.item = APPLE;
        record.cnt = 3;
        // With nothing collected the data field keeps its default. Otherwise "u8" is the one
        // giver, so 2 collected becomes "u8:2".
        if (collected > 0) {
            record.data = "u8:" + std::to_string(collected);
        }
        return std::make_shared<CommunityItemRequest>(uid, 0, record);
    }

    static std::string RequestParts()
    {
        // The info text starts inactive, so a test that later finds it active knows the controller
        // switched it on.
        return R"(, {"name": "box"}, {"name": "requestButton", "image": {"color": [1, 1, 1, 1]}, "button": true,
            "children": [{"name": "text", "text": {"value": "", "size": 16}}]},
            {"name": "txtHaveCount", "text": {"value": "", "size": 16}}, {"name": "progress"},
            {"name": "progressText", "text": {"value": "", "size": 16}},
            {"name": "infoText", "active": false, "text": {"value": "", "size": 16}})";
    }
};

TEST_F(ChatMessageComponentsTest, OnlineMarksFollowTheirWindows)
{
    ChatBaseMessageView& view = View(FriendParts());
    auto& role = *view.GetComponent<MessageComponentOnlineRole>();
    auto& mark = view.GetGameObject().AddComponent<MessageComponentOnline>();
    // Both parts now write to the same image, so the mark's result has to be read before the role
    // part is updated. At 91 seconds the mark hides the image and the role part then shows it
    // again.
    mark.onlineImage = role.onlineImage;
    role.Init("Elder");
    struct Case {
        std::int64_t ago;
        bool markShown;      // the 90-second mark
        const char* roleText; // the 300-second role line
    };
    // Both limits are inclusive: 90 and 300 still count as online, 91 and 301 do not. The away
    // text uses whole minutes, so 301 / 60 gives 5m.
    for (const Case& c : {Case{0, true, "Elder"}, Case{90, true, "Elder"}, Case{91, false, "Elder"},
             Case{300, false, "Elder"}, Case{301, false, "Elder away 5m"}}) {
        SCOPED_TRACE(c.ago);
        // The first case passes a last-seen time of 0 instead of NOW, and both parts must take
        // that 0 as online.
        mark.UpdateOnline(NOW, c.ago == 0 ? 0 : NOW - c.ago);
        EXPECT_EQ(mark.onlineImage->ActiveSelf(), c.markShown);
        role.UpdateOnline(NOW, c.ago == 0 ? 0 : NOW - c.ago);
        EXPECT_EQ(role.roleLabel->GetText(), c.roleText);
        EXPECT_EQ(role.onlineImage->ActiveSelf(), std::string(c.roleText) == "Elder");
    }
}

TEST_F(ChatMessageComponentsTest, TheCountShowsFromTwo)
{
    ChatBaseMessageView& view = View(R"(, {"name": "count", "text": {"value": "", "size": 16}})");
    auto& count = *view.GetComponent<MessageComponentCount>();
    // A single message gets an empty label, not "x1".
    for (const auto& [n, shown] : {std::pair{1, ""}, std::pair{2, "x2"}, std::pair{3, "x3"}}) {
        count.SetCount(n);
        EXPECT_EQ(count.label->GetText(), shown) << n;
    }
}

TEST_F(ChatMessageComponentsTest, APressHeldOneSecondCopiesTheTextOnce)
{
    ChatBaseMessageView& view = View(FriendParts());
    auto message = std::make_shared<UserMessage>();
    message->text = "Seeds at noon";
    view.Init(message, "Ann");
    Frame();
    auto* press = view.GetComponent<HoldPress>();
    ASSERT_NE(press, nullptr) << "the copy part listens to a held press";
    auto* copy = view.GetComponent<MessageComponentCopyToClipboard>();
    engine::PointerEventData data;
    // The clipboard outlives a single test, so it is emptied first; text left there earlier would
    // spoil the check for an empty one.
    Clipboard::SetText("");

    press->OnPointerDown(data);
    EXPECT_FLOAT_EQ(copy->tintCanvas->Alpha(), MessageComponentCopyToClipboard::TINTED_ALPHA);
    Seconds(0.9f);
    press->OnPointerUp(data);
    // By now 1.4 seconds have passed since the press began, so an empty clipboard shows that the
    // release stopped the timer and not just that time was short.
    Seconds(0.5f);
    EXPECT_EQ(Clipboard::Text(), "") << "a press under a second copies nothing";
    EXPECT_FLOAT_EQ(copy->tintCanvas->Alpha(), MessageComponentCopyToClipboard::NORMAL_ALPHA);

    press->OnPointerDown(data);
    Seconds(1.0f);
    Frame();
    EXPECT_EQ(Clipboard::Text(), "Seeds at noon");
    // Emptied while the press is still held: two more seconds would fill it again if the copy
    // repeated.
    Clipboard::SetText("");
    Seconds(2.0f);
    press->OnPointerUp(data);
    EXPECT_EQ(Clipboard::Text(), "") << "once per press";
}

TEST_F(ChatMessageComponentsTest, APinnedTextOverFortyStartsCollapsed)
{
    for (const float height : {40.0f, 41.0f}) {
        SCOPED_TRACE(height);
        // Each text now reports this height whatever it says, so the string does not matter. The
        // measure has to be in place before Init(), which decides from it whether to collapse.
        engine::Text::SetMeasure([height](std::string_view, float, float width) { return engine::Vector2{width, height}; });
        ChatBaseMessageView& view = View(R"(, {"name": "btnContainer", "children": [
            {"name": "minBtn", "image": {"color": [1, 1, 1, 1]}, "button": true},
            {"name": "maxBtn", "image": {"color": [1, 1, 1, 1]}, "button": true}]})");
        auto& size = *view.GetComponent<MessageComponentSize>();
        size.Init();
        // The comparison is strict: 40 stays open without buttons, 41 collapses.
        const bool large = height > MessageComponentSize::TEXT_HEIGHT_MIN;
        EXPECT_EQ(size.btnContainer->ActiveSelf(), large);
        EXPECT_EQ(size.Collapsed(), large);
        if (large) {
            EXPECT_TRUE(size.maxBtn->GetGameObject().ActiveSelf()) << "collapsed, it offers to expand";
            EXPECT_FALSE(size.minBtn->GetGameObject().ActiveSelf());
            size.maxBtn->onClick().OnNext(engine::Unit{});
            EXPECT_FALSE(size.Collapsed());
            EXPECT_TRUE(size.minBtn->GetGameObject().ActiveSelf());
        }
        // The measure is shared by all texts, so it is reset here or later tests would keep this
        // fixed height.
        engine::Text::SetMeasure(nullptr);
    }
}

TEST_F(ChatMessageComponentsTest, AnOwnRequestIsTakenOncePerView)
{
    ChatBaseMessageView& view = View(RequestParts());
    auto& controller = *view.GetComponent<MessageComponentRequestController>();
    controller.Setup(Request(Game::User->Uid(), 2, -10));
    EXPECT_EQ(controller.progressText->GetText(), "2/3");
    EXPECT_TRUE(controller.button->ButtonEnabled()) << "the time is over and something was given";
    controller.button->onClick().OnNext(engine::Unit{});
    // The second click comes before Settle() lets the first command finish, so the view itself
    // must refuse it.
    controller.button->onClick().OnNext(engine::Unit{});
    Settle();
    EXPECT_EQ(SentCount("cmmnt_request_get_items"), 1);
}

TEST_F(ChatMessageComponentsTest, AnotherMembersRequestNeedsTheItemAndShowsWhenItIsFull)
{
    ChatBaseMessageView& view = View(RequestParts());
    auto& controller = *view.GetComponent<MessageComponentRequestController>();
    const auto request = Request("u7", 1, 3600);
    controller.Setup(request);
    EXPECT_FALSE(controller.button->ButtonEnabled()) << "the player has no apple";
    // One of 3 apples is given, so 2 are missing, and the player holds 0 of them.
    EXPECT_EQ(controller.progressText->GetText(), "0/2") << "what the player has of what is still missing";

    Game::User->Items->Set(*Game::Static->Items->Get(APPLE), 1, 4);
    // The controller shares this request object, so the change reaches it without another Setup().
    // With 3 of 3 given nothing is missing, hence "4/0" below.
    request->CollectedCount = 3;
    controller.Refresh();
    EXPECT_EQ(controller.progressText->GetText(), "4/0");
    EXPECT_TRUE(controller.infoText->GetGameObject().ActiveSelf());
    EXPECT_EQ(controller.infoText->GetText(), "Full");
    EXPECT_FALSE(controller.progress->GetGameObject().ActiveSelf());
}

TEST_F(ChatMessageComponentsTest, AnExpiredRequestLeavesAtTheNextRefreshUnlessSomethingWaitsToBeTaken)
{
    for (const int collected : {0, 1}) {
        SCOPED_TRACE(collected);
        ChatBaseMessageView& view = View(RequestParts());
        // A handle can be asked whether its node still exists. After the frame below, `view` and
        // `controller` may refer to destroyed objects, so they are touched only if it does.
        engine::Handle<engine::GameObject> node(&view.GetGameObject());
        auto& controller = *view.GetComponent<MessageComponentRequestController>();
        controller.Setup(Request(Game::User->Uid(), collected, -10));
        controller.Refresh();
        Frame();
        // With 0 collected the node is gone; with 1 the own request stays, as that item can still
        // be taken.
        EXPECT_EQ(static_cast<bool>(node), collected > 0);
        if (node) {
            EXPECT_TRUE(controller.button->ButtonEnabled());
        }
    }
}

TEST_F(ChatMessageComponentsTest, TheGoToBubbleOpensForRealPlayersAndHidesOnAPressElsewhere)
{
    Members(4);
    ChatUserGotoBubble& bubble = MakeBubble();
    ChatBaseMessageView& view = View(FriendParts());
    // Recording starts before the empty Init(), so the one warning it logs is caught.
    LogRecord log;
    bubble.Init(nullptr, nullptr);
    EXPECT_FALSE(bubble.Shown());
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);

    auto* hint = view.GetComponent<MessageComponentHintBase>();
    hint->Init(&bubble, Communities().Community()->GetUserData("u7"));
    hint->hintButton->onClick().OnNext(engine::Unit{});
    EXPECT_TRUE(bubble.Shown());
    EXPECT_EQ(bubble.button->Text(), "Visit");
    // This point lies away from the bubble; a press on the bubble itself is not covered by this
    // check.
    PressAt({20, 20});
    EXPECT_FALSE(bubble.Shown()) << "a press elsewhere hides it";
}

} // namespace
