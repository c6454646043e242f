// A link during the main tutorial, on the whole game: the account's other farm
// is taken without asking, its credentials replace the device's before
// "changeuid" is sent, and the game reloads.

#include "game/GameStartFixture.h"
#include "game/Network/Queries/ScriptedTransport.h"

#include "Network/Queries/Operations/Api/Login/GetSNUserInfoOperation.h"
#include "Platform/Adapter/Implements/MobileAdapter.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Mobile/Social/MobileSignInService.h"
#include "Platform/Mobile/Social/MobileSocialConnector.h"
#include "UI/Screens/ChooseFarmWindow.h"

#include "engine/io/Settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Value = engine::json::Value;

class MobileSocialConnectorTutorialTest : public GameStartFixture {
protected:
    MobileSocialConnectorTutorialTest()
    {
        BuildMainScene();
        UseSettings(Settings());
        // The player with "u1" and "k1" is set before the game starts; these are the credentials
        // that the link must replace.
        Game::User = MakePlayer("u1");
        Game::User->RegisterData->AuthKey = "k1";
        StartGame();
        Frames(40);
        // The network is swapped in only after the start has run its frames, so the start's own
        // traffic does not use up the scripted answers.
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Wire.Transport());
        Game::Network->QueryManager->Server = Wire.BaseUrl();
        Wire.SetDefault({200, "{}"});
        // Scripted answers arrive only when the transport is polled, so this hook moves them on in
        // the network phase of each frame.
        _poll = _application.AddHook(engine::FramePhase::Network, [this] { Wire.Poll(); });
    }
    ~MobileSocialConnectorTutorialTest() override
    {
        ChooseFarmWindow::Answerer = nullptr;
        MobileSocialConnector::UserLoadingPromise.reset();
        MobileSignInService::ResetAll();
        for (std::string_view key : {MobileAdapter::ADAPTER_KEY, UserRegisterData::UID_KEY, UserRegisterData::AUTH_KEY_KEY}) {
            engine::Settings::Instance().DeleteKey(key);
        }
        MobileAdapter::LoggedIn().SetValue(false);
    }

    test::ScriptedTransport Wire;

private:
    // Declared after Wire and so destroyed before it, because the hook's lambda polls Wire.
    engine::Disposable _poll;
};

TEST_F(MobileSocialConnectorTutorialTest, TheMainTutorialTakesTheAccountsFarmWithoutAsking)
{
    auto* tutor = dynamic_cast<RecordingTutor*>(Game::Tutor());
    ASSERT_NE(tutor, nullptr);
    tutor->MainTutor = true;
    bool asked = false;
    // Only notes the question and picks no answer; the link has to finish without one.
    ChooseFarmWindow::Answerer = [&](const GetSNUserInfoResponse&, const ChooseFarmWindow::Answers&) { asked = true; };
    if (Game::Social == nullptr) {
        Game::Social = std::make_shared<SocialNetwork>();
    }
    auto mobile = std::make_shared<MobileAdapter>(std::make_shared<SocialAdapterParams>());
    Game::Social->Adapter = mobile;
    mobile->ChangeAdapter("gsi");
    Frames(2);
    Wire.Push({200, "{}"});
    // The second answer is the lookup's; the one above it goes to the connect log's batch. "u7"
    // differs from the device's "u1", which outside the tutorial would bring up the farm choice.
    Wire.Push({200, Value{{"uid", "u7"}, {"akey", "k7"}, {"level", 9}}.dump()});

    // The test keeps no pointer to the connector, so the link must run on by itself over the
    // following frames.
    std::make_shared<MobileSocialConnector>()->Connect("gsi");
    Frames(200);

    EXPECT_FALSE(asked);
    std::optional<Value> changeUid;
    for (const auto& request : Wire.Requests()) {
        // The JSON begins after the first 32 characters of the body.
        const Value body = Value::parse(request.Body.substr(32));
        // A body without "requests" is a single command and is wrapped in an array, so that one
        // loop handles both forms.
        for (const Value& command : body.contains("requests") ? body["requests"] : Value::array({body})) {
            if (command.value("action", "") == "changeuid") {
                changeUid = body;
                // The uid stands in the body around the batch and "old_uid" in the command, so
                // both are merged into one object; on a shared key the command's value wins.
                changeUid->merge_patch(command);
            }
        }
    }
    ASSERT_TRUE(changeUid.has_value());
    EXPECT_EQ((*changeUid)["old_uid"], "u1");
    EXPECT_EQ((*changeUid)["uid"], "u7") << "sent with the account farm's credentials";
    EXPECT_EQ(engine::Settings::Instance().GetString(UserRegisterData::UID_KEY), "u7");
    EXPECT_EQ(engine::Settings::Instance().GetString(MobileAdapter::ADAPTER_KEY), "gsi");
}

} // namespace
