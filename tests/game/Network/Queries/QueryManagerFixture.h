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
    void ShowPreloaderConnectionError(std::function<void()> onReload, QueryErrorType errorType, const std::string&) override;
    void MoveWindowsHolderToTop() override;
    void MoveWindowsHolderBack() override;
    void OpenConnectionErrorWindow(std::optional<std::string> key, std::function<void()> callback) override;
    void AllowNewWindows() override;
    void Reload(bool needChangeSsk, bool forceReload) override;

    // Presses the button of the last window or preloader error.
    void Press();
};

class Locker;

class QueryManagerFixture : public GameLoopFixture {
protected:
    enum class Wire { Scripted, Loopback };

    explicit QueryManagerFixture(Wire wire = Wire::Scripted);
    ~QueryManagerFixture() override;

    QueryManager& Manager() { return *Game::Network->QueryManager; }

    Locker& UseLocker();

    // Steps frames until `done` holds; a failure tells what the manager had sent and shown by then.
    ::testing::AssertionResult RunUntil(const std::function<bool()>& done, std::string_view awaited = "the condition",
        std::chrono::milliseconds limit = std::chrono::seconds(10));

    std::string Seen() const;

    // Steps frames for a while so that anything still to happen has happened.
    void Settle(int frames = 40);

    // The JSON after the 32-digit signature of a recorded body.
    static engine::json::Value SentJson(const test::ReceivedHttpRequest& request);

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
