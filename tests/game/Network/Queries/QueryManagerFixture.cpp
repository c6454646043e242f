#include "game/Network/Queries/QueryManagerFixture.h"

#include "Core/GameTime.h"
#include "Core/Locker.h"
#include "Network/Queries/BaseApiRequest.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

#include <thread>

void RecordingErrorScreens::ShowPreloaderConnectionError(
    std::function<void()> onReload, QueryErrorType errorType, const std::string&)
{
    Calls.push_back("preloader " + std::string(ToString(errorType)));
    LastPreloaderKind = errorType;
    LastButton = std::move(onReload);
}

void RecordingErrorScreens::MoveWindowsHolderToTop()
{
    Calls.emplace_back("holder top");
}

void RecordingErrorScreens::MoveWindowsHolderBack()
{
    Calls.emplace_back("holder back");
}

void RecordingErrorScreens::OpenConnectionErrorWindow(std::optional<std::string> key, std::function<void()> callback)
{
    Calls.push_back("window " + key.value_or("serverNotAvailable"));
    LastKey = key;
    LastButton = std::move(callback);
}

void RecordingErrorScreens::AllowNewWindows()
{
    Calls.emplace_back("allow windows");
}

void RecordingErrorScreens::Reload(bool needChangeSsk, bool forceReload)
{
    Calls.push_back(std::string("reload ") + (needChangeSsk ? "ssk" : "same-ssk") + (forceReload ? " forced" : ""));
}

void RecordingErrorScreens::Press()
{
    auto button = LastButton;
    button();
}

QueryManagerFixture::QueryManagerFixture(Wire wire)
{
    Game::Create();
    Utils::setMainContainer(&_host);
    GameTime::Reset();
    if (wire == Wire::Loopback) {
        _loopback = std::make_unique<test::ScriptedHttpServer>();
        _http = std::make_unique<engine::Http>();
    }
    _pollHook = _application.AddHook(engine::FramePhase::Network, [this] {
        _server.Poll();
        if (_http != nullptr) {
            _http->Poll();
        }
    });
    Game::User = std::make_shared<UserData>();
    Game::User->RegisterData = std::make_shared<UserRegisterData>();
    Game::User->RegisterData->Uid = "u42";
    Game::User->RegisterData->AuthKey = "secret-auth";
    Game::Social = std::make_shared<SocialNetwork>();
    Game::Social->Network = "gpg";
    Game::IsLoaded.SetValue(true);
    Game::Network = std::make_shared<GameNetwork>();
    if (_http != nullptr) {
        Game::Network->Init(*_http);
    } else {
        Game::Network->Init(_server.Transport());
    }
    Manager().Server = _loopback != nullptr ? _loopback->BaseUrl() : _server.BaseUrl();
    Manager().ErrorScreens = _screens;
    Game::ServerDataUpdater = std::make_shared<ServerDataUpdater>();
    _updates = Game::ServerDataUpdater->Updated.Subscribe(
        [this](const BaseApiResponse& response) { Updated.push_back(response); });
}

QueryManagerFixture::~QueryManagerFixture()
{
    Game::Network.reset();
    Game::ServerDataUpdater.reset();
    Game::User.reset();
    Game::Social.reset();
    Game::Locker = nullptr;
    Game::IsLoaded.SetValue(false);
    Game::SessionKey.reset();
    BaseApiRequest::GetLastWindow = nullptr;
    Utils::setMainContainer(nullptr);
    GameTime::Reset();
}

Locker& QueryManagerFixture::UseLocker()
{
    Locker& locker = engine::GameObject::Create("HUD").AddComponent<Locker>();
    Game::Locker = &locker;
    return locker;
}

::testing::AssertionResult QueryManagerFixture::RunUntil(
    const std::function<bool()>& done, std::string_view awaited, std::chrono::milliseconds limit)
{
    return test::RunUntil(done, [this] { Frame(); }, limit, awaited, [this] { return Seen(); });
}

std::string QueryManagerFixture::Seen() const
{
    const test::HttpScript& script = _loopback != nullptr ? static_cast<const test::HttpScript&>(*_loopback) : _server;
    std::string seen = std::to_string(script.Count()) + " requests sent; screens:";
    for (const auto& call : _screens->Calls) {
        seen += " [" + call + "]";
    }
    return seen;
}

void QueryManagerFixture::Settle(int frames)
{
    for (int i = 0; i < frames; ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

engine::json::Value QueryManagerFixture::SentJson(const test::ReceivedHttpRequest& request)
{
    return engine::json::Value::parse(request.Body.substr(32));
}
