/*
 * Keeps a countdown in step with the user's current code and replaces the code once it has
 * expired. Init binds and fills the widgets, then starts a one-second timer; each tick either
 * redraws the code with its time left or stops the timer and requests a new code. The answer goes
 * into the shared user data first, and OnUpdate then reads the code back from there and restarts
 * the timer. The timer is stopped while a request is out, which keeps requests from piling up.
 */
#include "UI/Screens/MobileCodeWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Logs/ServerLogs.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Account/GetMobileCodeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Web/ExternalInterface.h"
#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MobileCode/UserMobileCode.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <utility>

namespace {

constexpr const char* CODE_PANEL = "Content/Panel/";

template <class T>
engine::Handle<T> CodePart(const engine::GameObject& root, const std::string& name)
{
    // A missing node gives an empty handle instead of an error, so callers test the handle before
    // they use it.
    engine::GameObject* found = root.Find(CODE_PANEL + name);
    return found != nullptr ? engine::Handle<T>(found->GetComponent<T>()) : engine::Handle<T>();
}

std::shared_ptr<UserMobileCode> CurrentMobileCode()
{
    return Game::User != nullptr ? Game::User->MobileCode : nullptr;
}

void ShowText(const engine::Handle<engine::Text>& text, const std::string& value)
{
    if (text) {
        text->SetText(value);
    }
}

// False without a social adapter; an adapter with no network set is compared as an empty name.
bool IsGameNetwork(std::string_view sn)
{
    return Game::Social != nullptr && Game::Social->Network.value_or("") == sn;
}

} // namespace

MobileCodeWindow* MobileCodeWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr
        ? windows->ScreenChange<MobileCodeWindow>(false, [](MobileCodeWindow& window) { window.Init(); }, true)
        : nullptr;
}

void MobileCodeWindow::Init()
{
    ServerLogs::GooglePlayButtonAction("ms3");
    ServerLogs::AppStoreButtonAction("ms3");
    const engine::GameObject& root = GetGameObject();
    const std::pair<engine::Handle<engine::Text>*, const char*> texts[] = {{&titleText, "titleText"},
        {&textCodeDesc, "textCodeDesc"}, {&topText, "topText"}, {&text0, "text0"}, {&text0_or, "text0_or"},
        {&text0_gplay, "text0_gplay"}, {&text0_appstore, "text0_appstore"}, {&text1, "text1"}, {&text2, "text2"},
        {&textCode, "textCode"}, {&textTimeLeft, "textTimeLeft"}};
    for (const auto& [handle, name] : texts) {
        *handle = CodePart<engine::Text>(root, name);
    }
    // textCode and textTimeLeft are bound above but have no key here, because OnTimer and OnUpdate
    // write them.
    const std::pair<engine::Handle<engine::Text>*, const char*> keys[] = {{&titleText, "code_window_title"},
        {&textCodeDesc, "code_window_desc"}, {&topText, "code_window_top"}, {&text0, "code_window_text_0"},
        {&text0_or, "code_window_text_0_or"}, {&text0_gplay, "game_name_android_ru"},
        {&text0_appstore, "game_name_fb_2"}, {&text1, "code_window_text_1"}, {&text2, "code_window_text_2"}};
    for (const auto& [handle, key] : keys) {
        ShowText(*handle, Game::Localize(key));
    }
    _mobileCode = CurrentMobileCode();
    btnGp = CodePart<engine::Button>(root, "btnGp");
    btnAppstore = CodePart<engine::Button>(root, "btnAppstore");
    btnOK = CodePart<engine::Button>(root, "btnOK");
    btnMailRu = CodePart<engine::Button>(root, "btnMailRu");
    for (auto [button, store, image] : {std::tuple{btnGp, "googlePlay", GOOGLE_PLAY_IMG},
             std::tuple{btnAppstore, "appStore", APPSTORE_IMG}}) {
        if (!button) {
            continue;
        }
        // The callback owns its copy of the store name, since it runs long after this loop's
        // variables are gone.
        button->OnClick().Subscribe([this, store = std::string(store)](engine::Unit) { OnMobileClick(store); });
        if (auto* picture = button->GetGameObject().GetComponent<engine::Image>()) {
            IconPlacer::LoadFromAssets(picture, std::string(image), false).Done();
        }
    }
    if (engine::Handle<engine::Button> closeButton = CodePart<engine::Button>(root, "closeButton")) {
        closeButton->OnClick().Subscribe([this](engine::Unit) { Close(); });
    }
    // The timer must start before the OnTimer call below. With an expired code that call disposes
    // of the timer and sends a request; a timer started afterwards would send a second request on
    // its next tick.
    StartTimer();
    if (btnOK) {
        btnOK->GetGameObject().SetActive(IsGameNetwork(SocialNetwork::ODNOKLASSNIKI));
    }
    if (btnMailRu) {
        btnMailRu->GetGameObject().SetActive(IsGameNetwork(SocialNetwork::MOJMIR));
    }
    // Fills the code and the time at once rather than after the first second.
    OnTimer();
}

void MobileCodeWindow::StartTimer()
{
    _timer.Dispose();
    _timer = Utils::ForEachSecond([this] { OnTimer(); });
}

// No code counts as an expired one. A positive result therefore also proves that _mobileCode is
// set, which OnTimer relies on when it reads the code.
std::int64_t MobileCodeWindow::TimeLeft() const { return _mobileCode != nullptr ? _mobileCode->TimeLeft() : 0; }

void MobileCodeWindow::OnTimer()
{
    const std::int64_t left = TimeLeft();
    if (left > 0) {
        if (textCode && textCode->GetText() != _mobileCode->Code) {
            textCode->SetText(_mobileCode->Code);
        }
        ShowText(textTimeLeft, Game::Localize("code_window_time_left", {TextFormatting::GetNumericTime(left, true, true)}));
        return;
    }
    ShowText(textTimeLeft, "loading...");
    // Stopped before the request, or each further second without an answer would ask again.
    // OnUpdate starts it anew.
    _timer.Dispose();
    GetCode();
}

void MobileCodeWindow::GetCode()
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr) {
        return;
    }
    engine::Handle<MobileCodeWindow> self(this);
    queries->RequestPromise(std::make_shared<GetMobileCodeOperation>(), true)
        .Done(
            [self](const std::shared_ptr<BaseApiResponse>& answer) {
                // The user data takes the new code even if the window has gone in the meantime;
                // only the redraw below needs the window.
                if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                    Game::ServerDataUpdater->Update(*answer);
                }
                if (self) {
                    self->OnUpdate();
                }
            },
            // The request layer reports the failure; the window keeps "loading...".
            [](const std::exception_ptr&) {});
}

void MobileCodeWindow::OnUpdate()
{
    // Measured on the old code, so it has to come before _mobileCode is replaced.
    _lastTimeLeft = TimeLeft();
    _mobileCode = CurrentMobileCode();
    // The countdown resumes unless the time was 0 before and is still 0. An old 0 and a new 600
    // differ, so it resumes; 600 and 600 are equal but not 0, so it resumes too. With 0 and 0 the
    // timer stays stopped and the no-code text appears.
    if (_lastTimeLeft != TimeLeft() || _lastTimeLeft != 0) {
        StartTimer();
        OnTimer();
        return;
    }
    GameLogger::warning("incorrect time in MobileCode. next query wil be after 10 min");
    ShowText(textCode, Game::Localize("code_window_mobile_no_code"));
    ShowText(textTimeLeft, "");
}

// Any name other than "googlePlay" is treated as the App Store. Where the external interface is
// not available, the click is logged and the window closes, but no page is opened.
void MobileCodeWindow::OnMobileClick(const std::string& store)
{
    Close();
    const bool googlePlay = store == "googlePlay";
    if (googlePlay) {
        ServerLogs::GooglePlayButtonAction("mc3");
    } else {
        ServerLogs::AppStoreButtonAction("mc3");
    }
    if (ExternalInterface::IsAvailable()) {
        ExternalInterface::CallFromIframe(googlePlay ? "goToGooglePlay" : "goToAppStore", {engine::json::Value(-1)});
    }
}

void MobileCodeWindow::Close()
{
    _timer.Dispose();
    AbstractWindow::Close();
}

void MobileCodeWindow::OnShowPlaySound()
{
    if (Game::Sound != nullptr) {
        Game::Sound->PlaySoundProhibited();
    }
}
