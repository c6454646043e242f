#pragma once
// A game loop with a request manager whose transport is scripted in game time
// (or, for the few tests that need the wire, a scripted server on 127.0.0.1):
// frames poll the transport, the signed-in player and adapter are set, the error
// screens and the player-state hand-over are recorded.

#include "game/GameLoopFixture.h"
#include "game/Network/Queries/ScriptedHttpServer.h"
#include "game/Network/Queries/ScriptedTransport.h"
#include "support/RunUntil.h"

#include "Core/GameTime.h"
#include "Core/Locker.h"
#include "Game.h"
#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/IQueryErrorScreens.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/RoutineRunner.h"
#include "engine/io/Http.h"
#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// Every call the request manager makes on the screens, by name, with the key or kind.
class RecordingErrorScreens : public IQueryErrorScreens {
public:
    bool Preloader = false;
    std::vector<std::string> Calls;
    std::function<void()> LastButton;
    std::optional<std::string> LastKey;
    std::optional<QueryErrorType> LastPreloaderKind;

    bool HasPreloader() const override { return Preloader; }
    void ShowPreloaderConnectionError(std::function<void()> onReload, QueryErrorType errorType, const std::string&) override
    {
        Calls.push_back("preloader " + std::string(ToString(errorType)));
        LastPreloaderKind = errorType;
        LastButton = std::move(onReload);
    }
    void MoveWindowsHolderToTop() override { Calls.emplace_back("holder top"); }
    void MoveWindowsHolderBack() override { Calls.emplace_back("holder back"); }
    void OpenConnectionErrorWindow(std::optional<std::string> key, std::function<void()> callback) override
    {
        Calls.push_back("window " + key.value_or("serverNotAvailable"));
        LastKey = key;
        LastButton = std::move(callback);
    }
    void AllowNewWindows() override { Calls.emplace_back("allow windows"); }
    void Reload(bool needChangeSsk, bool forceReload) override
    {
        Calls.push_back(std::string("reload ") + (needChangeSsk ? "ssk" : "same-ssk") + (forceReload ? " forced" : ""));
    }

    // Presses the button of the last window or preloader error.
    void Press()
    {
        auto button = LastButton;
        button();
    }
};

class QueryManagerFixture : public GameLoopFixture {
protected:
    enum class Wire { Scripted, Loopback };

    explicit QueryManagerFixture(Wire wire = Wire::Scripted)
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

    ~QueryManagerFixture() override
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

    QueryManager& Manager() { return *Game::Network->QueryManager; }

    Locker& UseLocker()
    {
        Locker& locker = engine::GameObject::Create("HUD").AddComponent<Locker>();
        Game::Locker = &locker;
        return locker;
    }

    // Steps frames until `done` holds; a failure tells what the manager had sent and shown by then.
    ::testing::AssertionResult RunUntil(const std::function<bool()>& done, std::string_view awaited = "the condition",
        std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        return test::RunUntil(done, [this] { Frame(); }, limit, awaited, [this] { return Seen(); });
    }

    std::string Seen() const
    {
        const test::HttpScript& script = _loopback != nullptr ? static_cast<const test::HttpScript&>(*_loopback) : _server;
        std::string seen = std::to_string(script.Count()) + " requests sent; screens:";
        for (const auto& call : _screens->Calls) {
            seen += " [" + call + "]";
        }
        return seen;
    }

    // Steps frames for a while so that anything still to happen has happened.
    void Settle(int frames = 40)
    {
        for (int i = 0; i < frames; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // The JSON after the 32-digit signature of a recorded body.
    static engine::json::Value SentJson(const test::ReceivedHttpRequest& request)
    {
        return engine::json::Value::parse(request.Body.substr(32));
    }

    // The scripted game server; the loopback one in Wire::Loopback.
    test::ScriptedTransport _server;
    std::unique_ptr<test::ScriptedHttpServer> _loopback;
    std::unique_ptr<engine::Http> _http;
    engine::RoutineRunner _host{_application};
    std::shared_ptr<RecordingErrorScreens> _screens = std::make_shared<RecordingErrorScreens>();
    std::vector<BaseApiResponse> Updated;

private:
    engine::Disposable _pollHook;
    engine::Disposable _updates;
};
