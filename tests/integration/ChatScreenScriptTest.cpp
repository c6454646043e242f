// The chat screen against the development server, for the sample player in the
// sample community: the HUD's chat button opens it on the messages, the write
// button shows the input, and a typed text sent with the send button reaches
// the server ("cmmntchat") with the community's id, as does one sent with
// Return; each comes back once, on the community's channel, and shows once in
// the list. On the requests tab the free request button opens the item request
// window, where a chosen item is asked for ("cmmnt_request_send"). Headless
// screenshots of the messages, the requests tab and the item request window.

#include "integration/ScreenScriptFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/Screens/Chat/ChatBaseMessageView.h"
#include "UI/Screens/Chat/ChatMessagesContent.h"
#include "UI/Screens/Chat/ChatRequestItemWindow.h"
#include "UI/Screens/Chat/ChatScreen.h"
#include "UI/Screens/Chat/NewMessageView.h"
#include "Static/Items/Item.h"
#include "User/Chat/UserChat.h"
#include "User/Chat/UserMessage.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/UserData.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// One test plays script text against a headless host and, after each step, compares what the
// server received (Sent), what the user's chat data holds and what the screen's views show. The
// stages share one host, one script view and one running game, so each starts from the state the
// last one left: the requests part needs the chat screen opened at the start. The two static
// helpers count messages by exact text, which lets a duplicate appear as 2 instead of passing as
// present.
class ChatScreenScriptTest : public ScreenScriptFixture {
protected:
    ChatScreenScriptTest() : ScreenScriptFixture("chat-screen") {}

    // Null entries are skipped. The count serves both as a polling condition (above 0 once the
    // message has arrived) and as the final check for exactly one.
    static int HeldMessages(const std::string& text)
    {
        const std::vector<std::shared_ptr<UserMessage>>& all = Game::User->Chat->AllMessages;
        return static_cast<int>(std::count_if(
            all.begin(), all.end(), [&text](const auto& message) { return message != nullptr && message->Text() == text; }));
    }
    // A row counts only if its handle is set, its object is active and it carries a message; the
    // tests run in that order, so nothing null is dereferenced.
    static int ShownMessages(const ChatScreen& screen, const std::string& text)
    {
        const std::vector<engine::Handle<ChatBaseMessageView>>& views = screen.chatMessagesContent->Items();
        return static_cast<int>(std::count_if(views.begin(), views.end(), [&text](const auto& view) {
            return view && view->GetGameObject().ActiveSelf() && view->Message != nullptr && view->Message->Text() == text;
        }));
    }
};

TEST_F(ChatScreenScriptTest, TheHudButtonOpensTheChatWhereATypedMessageIsSent)
{
    // Declared before the subscription below, so that at the end of the test the subscription is
    // destroyed first, while the host still exists.
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    ASSERT_TRUE(Play(*host, view, "wait 1\ntap-ui chatButton\nwait 2\n"));
    ChatScreen* screen = Open<ChatScreen>();
    ASSERT_NE(screen, nullptr) << "the HUD's chat button opens the chat";
    ASSERT_NE(screen->newMessageView, nullptr) << "the template brings the message input";

    const std::string text = "hello farm";
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "b156_chat.png";
    // Scripts hold one command per line, and the next command is appended straight after
    // Typed(text), so that text has to bring its own final newline.
    ASSERT_TRUE(Play(*host, view, "tap-ui buttonWrite\nwait 1\n" + Typed(text) + "tap-ui buttonSend\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("cmmntchat").empty(); }));
    ASSERT_TRUE(UntilAnswered([&text] { return HeldMessages(text) > 0; })) << "the channel brings the message back";
    const std::string second = "more beans";
    // The second text is typed only after the first has come back, which fixes the order:
    // sent.front() below is "hello farm".
    ASSERT_TRUE(Play(*host, view, "tap-ui buttonWrite\nwait 1\n" + Typed(second) + "key Return\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([&second] { return HeldMessages(second) > 0; }));
    // The polling above stops at the first copy; this further wait leaves time for a second one to
    // arrive and turn the counts into 2.
    ASSERT_TRUE(Play(*host, view, "wait 2\nscreenshot " + shot.string() + "\n"));
    for (const std::string& message : {text, second}) {
        SCOPED_TRACE(message);
        EXPECT_EQ(HeldMessages(message), 1) << "the sender gets its message once";
        EXPECT_EQ(ShownMessages(*screen, message), 1);
    }
    const std::vector<engine::json::Value> sent = Sent("cmmntchat");
    // Fatal on a mismatch, because front() on an empty vector is undefined.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent.front().value("text", ""), text) << sent.front().dump();
    const std::shared_ptr<UserCommunity> community = Game::User->Communities->Community();
    ASSERT_NE(community, nullptr);
    EXPECT_EQ(sent.front().value("id", ""), community->Id) << sent.front().dump();
    EXPECT_TRUE(screen->newMessageView->input->GetText().empty()) << "a sent text leaves the input";
    EXPECT_TRUE(render_test::Image(shot).Loaded());

    const std::filesystem::path requestsShot = std::filesystem::temp_directory_path() / "b156_chat_requests.png";
    const std::filesystem::path windowShot = std::filesystem::temp_directory_path() / "b156_chat_request_window.png";
    // The tab is captured before the button is tapped, so the item request window is not yet over
    // it.
    ASSERT_TRUE(Play(*host, view, "tap-ui tab3\nwait 2\nscreenshot " + requestsShot.string() + "\ntap-ui btnFreeRequest\nwait 2\n"));
    ChatRequestItemWindow* window = Open<ChatRequestItemWindow>();
    ASSERT_NE(window, nullptr) << "the free request button opens the item request window";
    ASSERT_FALSE(window->ShownItems().empty()) << "the sample's silo goods that may be asked for";
    // Copied out now because the request is expected to close the window, after which the pointer
    // must not be used.
    const int firstItem = window->ShownItems().front()->Id;
    // The screenshot sits between choosing the item and sending, the last moment the window is
    // still open.
    ASSERT_TRUE(Play(*host, view, "tap-ui itemView\nwait 1\nscreenshot " + windowShot.string() + "\ntap-ui btnRequest\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("cmmnt_request_send").empty(); }));
    const std::vector<engine::json::Value> asked = Sent("cmmnt_request_send");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front().value("item_id", 0), firstItem) << asked.front().dump();
    // A missing count reads as the default 0 and fails here too.
    EXPECT_GT(asked.front().value("item_cnt", 0), 0) << asked.front().dump();
    EXPECT_EQ(Open<ChatRequestItemWindow>(), nullptr) << "the request closes the window";
    EXPECT_TRUE(render_test::Image(requestsShot).Loaded());
    EXPECT_TRUE(render_test::Image(windowShot).Loaded());
}

} // namespace
