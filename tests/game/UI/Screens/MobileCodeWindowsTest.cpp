// The two windows of the login by code: the web side's code with its
// countdown and new code at expiry, its store buttons, and the phone side's
// field, hint, confirm button and the server's answer to a typed code.

#include "game/GameStartFixture.h"
#include "game/Localization/FakeLocalizationServices.h"
#include "game/Network/Queries/ScriptedTransport.h"

#include "Core/GameTime.h"
#include "Localization/GameLocalization.h"
#include "Network/Queries/Operations/Api/Account/GetOKUserInfoOperation.h"
#include "Platform/Web/ExternalInterface.h"
#include "Platform/Web/HostPageStandIn.h"
#include "Platform/Adapter/Implements/CodeMobileAdapter.h"
#include "Platform/Adapter/Implements/MobileAdapter.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "UI/HUD/HudTutorConnectPanel.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/MobileCodeDeviceWindow.h"
#include "UI/Screens/MobileCodeWindow.h"
#include "User/MobileCode/UserMobileCode.h"
#include "Utils/TextFormatting.h"

#include "engine/core/Unit.h"
#include "engine/io/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using Value = engine::json::Value;

// Runs the started game on a clock, a transport and a host page that the test controls. Answers
// arrive while frames run, so a test queues them with Wire.Push, triggers the request and then
// lets frames pass before it checks.
class MobileCodeWindowsTest : public GameStartFixture {
protected:
    static constexpr int FRAMES_A_SECOND = 50;

    MobileCodeWindowsTest()
    {
        BuildMainScene();
        UseSettings(Settings());
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
        GameTime::Reset();
        // The lambda reads Clock at each call, so a test moves the time by changing the member and
        // calling SetDirty, as Seconds does.
        GameTime::SetDeviceClock([this] { return Clock; });
        GameTime::SetDirty();
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Wire.Transport());
        Game::Network->QueryManager->Server = Wire.BaseUrl();
        // A request with no queued answer gets an empty object, so traffic a test doesn't care
        // about still completes.
        Wire.SetDefault({200, "{}"});
        // Polling is tied to the Network phase of a frame: without Frames after a request, its
        // answer isn't delivered.
        _poll = _application.AddHook(engine::FramePhase::Network, [this] { Wire.Poll(); });
        ExternalInterface::SetPage(&Page);
        _texts = {{"code_window_time_left", "Time left: @1"}};
        Game::Localization = std::make_shared<GameLocalization>(_localizationServices);
        Game::Localization->Load(&_texts);
    }
    // The page, the localization and the clock are globals that were given members of this fixture
    // or a lambda holding this. They are cleared here, while those members still exist.
    ~MobileCodeWindowsTest() override
    {
        ExternalInterface::SetPage(nullptr);
        Game::Localization.reset();
        GameTime::Reset();
    }

    // Moves the clock one second at a time with frames between, so code that works each second
    // sees every step instead of one jump. Seconds(66) runs 66 * 50 = 3300 frames.
    void Seconds(int count)
    {
        for (int i = 0; i < count; ++i) {
            ++Clock;
            GameTime::SetDirty();
            Frames(FRAMES_A_SECOND);
        }
    }
    static std::string TextAt(const AbstractWindow& window, const std::string& name)
    {
        engine::GameObject* node = window.GetGameObject().Find("Content/Panel/" + name);
        auto* text = node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    // The files and game commands sent so far, by name.
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> sent;
        for (const auto& request : Wire.Requests()) {
            const std::string path = request.Target.substr(0, request.Target.find('?'));
            const std::string file = path.substr(path.rfind('/') + 1);
            // The JSON begins after the first 32 characters of the body. This runs for every
            // request, so a shorter body would make substr throw, whichever file it went to.
            const Value body = Value::parse(request.Body.substr(32));
            if (file != "api.php") {
                sent.push_back(file);
                continue;
            }
            // A body with "requests" carries several commands; any other body is itself one
            // command and is wrapped in an array so that the same loop handles both.
            for (const Value& command : body.contains("requests") ? body["requests"] : Value::array({body})) {
                // The name is the action, followed by a space and the act if there is one. Count
                // compares the whole string, so a command with an act isn't found by its action
                // alone.
                sent.push_back(command.value("action", "") + (command.contains("act") ? " " + command["act"].get<std::string>() : ""));
            }
        }
        return sent;
    }
    // Counts from the start of the test, not since the last call, so an unchanged number later on
    // means nothing more was sent.
    long Count(const std::string& name) const
    {
        const std::vector<std::string> sent = Sent();
        return std::count(sent.begin(), sent.end(), name);
    }
    // The expiry is a moment in game time, not a duration; callers add the seconds to
    // GameTime::Now().
    static void GiveCode(const std::string& code, std::int64_t expiry)
    {
        Game::User->MobileCode->Update(ServerUser::MobileCodeData{code, expiry});
    }

    test::ScriptedTransport Wire;
    HostPageStandIn Page;
    std::int64_t Clock = 1'700'000'000;

private:
    // Declared after Wire and so destroyed before it, which ends the polling hook while the
    // transport it uses is still there.
    engine::Disposable _poll;
    FakeLocalizationServices _localizationServices;
    GameLocalization::Texts _texts;
};

TEST_F(MobileCodeWindowsTest, TheCodeCountsDownAndExactlyOneNewCodeIsAskedForAtExpiry)
{
    GiveCode("QX7-22M", GameTime::Now() + 65);
    MobileCodeWindow* window = MobileCodeWindow::Of();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextAt(*window, "textCode"), "QX7-22M") << "shown at once";
    const std::string first = TextAt(*window, "textTimeLeft");
    // The expected text goes through the same formatter as the window's, so the test fixes the 65
    // seconds and the place of @1 but not the look of the time.
    EXPECT_EQ(first, "Time left: " + TextFormatting::GetNumericTime(65, true, true));
    Seconds(1);
    EXPECT_NE(TextAt(*window, "textTimeLeft"), first) << "the countdown moves each second";
    EXPECT_EQ(Count("infokeyprofile"), 0);

    Wire.Push({200, "{}"});
    Wire.Push({200, "{}"});
    // With the second above this makes 67 seconds, two past the expiry at 65, so a request
    // repeated on each second after it would show up in the count.
    Seconds(66);
    EXPECT_EQ(Count("infokeyprofile"), 1) << "the expired code asks once";
    EXPECT_EQ(TextAt(*window, "textCode"), Game::Localize("code_window_mobile_no_code"))
        << "an answer without a new expiry ends the countdown";
    EXPECT_EQ(TextAt(*window, "textTimeLeft"), "");
    Seconds(3);
    EXPECT_EQ(Count("infokeyprofile"), 1);
}

TEST_F(MobileCodeWindowsTest, AStoreButtonClosesTheWindowAndSendsThePageMinusOne)
{
    const struct {
        const char* button;
        const char* function;
    } cases[] = {{"btnGp", "goToGooglePlay"}, {"btnAppstore", "goToAppStore"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        GiveCode("QX7-22M", GameTime::Now() + 600);
        MobileCodeWindow* window = MobileCodeWindow::Of();
        ASSERT_NE(window, nullptr);
        window->GetGameObject().Find(std::string("Content/Panel/") + c.button)->GetComponent<engine::Button>()->OnClick().OnNext(engine::Unit{});
        Frames(30);
        EXPECT_EQ(Windows->GetOpenWindow<MobileCodeWindow>(), nullptr);
        const auto calls = Page.CallsOf(c.function);
        // Calls are looked up by function name and each button has its own, so the second case
        // also finds exactly one although the page is shared.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].Arguments, std::vector<Value>{Value(-1)});
    }
}

class MobileCodeDeviceWindowTest : public MobileCodeWindowsTest {
protected:
    MobileCodeDeviceWindow* Open()
    {
        // Joins uid, akey and sn with spaces, a missing one as an empty string. Answers staying
        // empty means the window never handed over an account.
        MobileCodeDeviceWindow* window = MobileCodeDeviceWindow::Of(true, [this](const GetOKUserInfoResponse& answer) {
            Answers.push_back(answer.uid.value_or("") + " " + answer.akey.value_or("") + " " + answer.sn.value_or(""));
        });
        Frames(30);
        return window;
    }
    // The field is activated first because that clears the hint, which is ordinary text in the
    // field; leaving it afterwards ends the edit as a player would.
    static void Type(MobileCodeDeviceWindow& window, const std::string& text)
    {
        window.Input()->ActivateInputField();
        window.Input()->TypeText(text);
        window.Input()->DeactivateInputField();
    }

    std::vector<std::string> Answers;
};

TEST_F(MobileCodeDeviceWindowTest, TheHintComesBackWhenTheFieldIsEmptiedAndOnlyATypedCodeCanBeConfirmed)
{
    MobileCodeDeviceWindow* window = Open();
    ASSERT_NE(window, nullptr);
    const std::string hint = Game::Localize("code_window_mobile_default_text");
    EXPECT_EQ(window->Input()->GetText(), hint);
    EXPECT_FALSE(window->Confirm()->IsInteractable()) << "the hint is no code";

    window->Input()->ActivateInputField();
    EXPECT_EQ(window->Input()->GetText(), "") << "taking the field clears the hint";
    window->Input()->TypeText("AB");
    EXPECT_TRUE(window->Confirm()->IsInteractable());
    // Two deletions for the two typed letters leave the field empty, and the hint is checked after
    // the field is left.
    window->Input()->DeleteBackward();
    window->Input()->DeleteBackward();
    window->Input()->DeactivateInputField();
    EXPECT_EQ(window->Input()->GetText(), hint);
    EXPECT_FALSE(window->Confirm()->IsInteractable());

    window->Input()->ActivateInputField();
    EXPECT_EQ(window->Input()->GetText(), "") << "the hint shown again clears again";
}

TEST_F(MobileCodeDeviceWindowTest, AWrongCodeShowsTheNoticeAndTheWindowStaysForAnotherTry)
{
    // A code is accepted only with both uid and akey: the first answer lacks both, the other two
    // lack one each.
    for (const char* answer : {"{}", R"({"uid": "w1"})", R"({"akey": "k1"})"}) {
        SCOPED_TRACE(answer);
        MobileCodeDeviceWindow* window = Open();
        ASSERT_NE(window, nullptr);
        Type(*window, "WRONG");
        Wire.Push({200, answer});
        window->OnClick();
        Frames(30);
        EXPECT_TRUE((Windows->GetOpenWindow<MobileCodeDeviceWindow>() != nullptr));
        EXPECT_TRUE((Windows->GetOpenWindow<InfoScreen>() != nullptr));
        EXPECT_TRUE(Answers.empty());
        // Closes the notice and the code window of this round, so the checks of the next round
        // can't be met by leftovers.
        Windows->CloseAllScreensPromise("test", true).Done();
        Frames(30);
    }
    EXPECT_EQ(Count("authpkey.php"), 3);
}

TEST_F(MobileCodeDeviceWindowTest, ACorrectCodeClosesTheWindowAndHandsOverTheWebAccount)
{
    MobileCodeDeviceWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Type(*window, "QX7-22M");
    Wire.Push({200, R"({"uid": "w1", "akey": "k1", "sn": "ok"})"});
    window->OnClick();
    Frames(30);
    EXPECT_EQ(Answers, std::vector<std::string>{"w1 k1 ok"});
    EXPECT_FALSE((Windows->GetOpenWindow<MobileCodeDeviceWindow>() != nullptr));
    // The request carries the current player's uid, u1, along with the typed code; w1 comes back
    // in the answer as the web account.
    const Value sent = Value::parse(Wire.Requests().back().Body.substr(32));
    EXPECT_EQ(sent["pkey"], "QX7-22M");
    EXPECT_EQ(sent["uid"], "u1");
}

TEST_F(MobileCodeDeviceWindowTest, TheAccountPanelsCodeLoginStoresTheWebAccountAndSwitchesToTheCodeKind)
{
    // The settings are shared beyond this test, which is why the keys written by the login are
    // deleted at the end.
    auto& store = engine::Settings::Instance();
    auto mobile = std::make_shared<MobileAdapter>(std::make_shared<SocialAdapterParams>());
    if (Game::Social == nullptr) {
        Game::Social = std::make_shared<SocialNetwork>();
    }
    Game::Social->Adapter = mobile;
    auto& panel = engine::GameObject::Create("TutorConnectPanel").AddComponent<HudTutorConnectPanel>();
    panel.Init();
    panel.OnSnClick("mm", true);
    Frames(30);
    auto* window = Windows->GetOpenWindow<MobileCodeDeviceWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->ByHudTutorConnectPanel());
    EXPECT_EQ(mobile->SN(), "vk") << "nothing changes before the code is answered";

    Type(*window, "QX7-22M");
    Wire.Push({200, R"({"uid": "w1", "akey": "k1", "sn": "mm"})"});
    window->OnClick();
    Frames(30);
    EXPECT_EQ(store.GetString(UserRegisterData::CodeUidKey), "w1");
    EXPECT_EQ(store.GetString(UserRegisterData::CodeAuthKey), "k1");
    // The adapter now reports the code kind, while the network named in the answer, mm, is kept in
    // the child adapter's CurSn.
    ASSERT_EQ(mobile->SN(), "mscode");
    EXPECT_EQ(dynamic_cast<CodeMobileAdapter&>(*mobile->ChildAdapter()).CurSn, "mm");
    for (std::string_view key : {UserRegisterData::CodeUidKey, UserRegisterData::CodeAuthKey, MobileAdapter::ADAPTER_KEY,
             CodeMobileAdapter::SnKey}) {
        store.DeleteKey(key);
    }
    // LoggedIn is reached through the class, not through this adapter, so its value would outlast
    // the test if it weren't set back.
    MobileAdapter::LoggedIn().SetValue(false);
}

} // namespace
