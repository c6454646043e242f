// The chat screen against the development server, for the sample player in the
// sample community: the HUD's chat button opens it on the messages, the write
// button shows the input, and a typed text sent with the send button reaches
// the server ("cmmntchat") with the community's id. A headless screenshot of
// the screen with the sent message.

#include "integration/ScreenScriptFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/Screens/Chat/ChatScreen.h"
#include "UI/Screens/Chat/NewMessageView.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/UserData.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class ChatScreenScriptTest : public ScreenScriptFixture {
protected:
    ChatScreenScriptTest() : ScreenScriptFixture("chat-screen") {}
};

TEST_F(ChatScreenScriptTest, TheHudButtonOpensTheChatWhereATypedMessageIsSent)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    ASSERT_TRUE(Play(*host, view, "wait 1\nkey Escape\nwait 2\ntap-ui chatButton\nwait 2\n"));
    ChatScreen* screen = Open<ChatScreen>();
    ASSERT_NE(screen, nullptr) << "the HUD's chat button opens the chat";
    ASSERT_NE(screen->newMessageView, nullptr) << "the template brings the message input";

    const std::string text = "hello farm";
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "b156_chat.png";
    ASSERT_TRUE(Play(*host, view, "tap-ui buttonWrite\nwait 1\n" + Typed(text) + "tap-ui buttonSend\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("cmmntchat").empty(); }));
    ASSERT_TRUE(Play(*host, view, "wait 2\nscreenshot " + shot.string() + "\n"));
    const std::vector<engine::json::Value> sent = Sent("cmmntchat");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().value("text", ""), text) << sent.front().dump();
    const std::shared_ptr<UserCommunity> community = Game::User->Communities->Community();
    ASSERT_NE(community, nullptr);
    EXPECT_EQ(sent.front().value("id", ""), community->Id) << sent.front().dump();
    EXPECT_TRUE(screen->newMessageView->input->GetText().empty()) << "a sent text leaves the input";
    EXPECT_TRUE(render_test::Image(shot).Loaded());
}

} // namespace
