#pragma once
// The client started as the executable starts it, against a development
// server of its own: a device folder per test, the content system fetching
// through the test's poller, and the start-up scene registered. The game's
// class-wide state is put back after each test.

#include "integration/DevServerProcess.h"

#include "game/GameLoopFixture.h"

#include "BuildSettings/GameConsts.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "Core/GameTime.h"
#include "Game.h"
#include "GameLogger.h"
#include "GameScenes.h"
#include "GameServices.h"
#include "Localization/GameLocalization.h"
#include "Map/Story/StoryController.h"
#include "Network/Queries/Files/FileLoader.h"
#include "PreloaderScreen.h"
#include "User/Sockets/UserSockets.h"
#include "User/UserData.h"
#include "Utils/Amf/FlashUidGetter.h"
#include "Utils/Utils.h"

#include "engine/core/Promise.h"
#include "engine/io/AppFolders.h"
#include "engine/io/NetworkPoller.h"
#include "engine/io/Settings.h"
#include "engine/json/Parser.h"
#include "engine/render/InputScriptPlayer.h"
#include "engine/scene/SceneManager.h"

#include "support/GameRunEnd.h"
#include "support/RunUntil.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>

class GameStartFixture : public GameLoopFixture {
protected:
    static constexpr float SCRIPT_FRAME = 0.1f;

    // `scenario`, when given, names the sample scenario the server starts its new player in.
    explicit GameStartFixture(const std::string& name, const std::string& scenario = {})
        : _folder(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(std::random_device{}())))
        , _folders(_folder, _folder / "cache", engine::AppFolders::RepositoryData())
    {
        _server.Start(scenario.empty() ? DevServerProcess::Options() : DevServerProcess::Options{{"--scenario", scenario}, {}});
        // The loader keeps the first folder it is given; a test before this one may have left it on its own.
        FileLoader::Free();
        std::filesystem::create_directories(_folder);
        engine::Settings::Configure(_folder);
        Utils::SetDataFolder(_folder);
        FlashUidGetter::SetAppsDataFolder(_folder);
        GameConsts::SetServerEntryPoint(_server.BaseUrl());
        AssetsManager::Configure(_folders, [this](const std::string& url) { return _poller.HttpClient().Get(url); });
        _pollHook = _application.AddHook(engine::FramePhase::Network, [this] { _poller.Poll(); });
        GameScenes::Register(std::make_shared<GameServices>(_poller, _folder));
    }

    ~GameStartFixture() override
    {
        test::EndGameRun();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    ::testing::AssertionResult RunUntil(const std::function<bool()>& done)
    {
        return test::RunUntil(done, [this] { Frame(); }, std::chrono::seconds(20));
    }

    // Runs frames until the input script ends. Its waits are game time and a
    // drawn frame is slow under the sanitizers, so it steps in long frames,
    // still short enough for taps and tweens to land one by one.
    ::testing::AssertionResult RunScript(const engine::InputScriptPlayer& script)
    {
        const ::testing::AssertionResult ended = test::RunUntil(
            [&script] { return script.IsFinished(); }, [this] { Frame(SCRIPT_FRAME); }, std::chrono::seconds(60),
            "the input script");
        if (!ended) {
            return ::testing::AssertionFailure() << ended.message() << "; " << script.Unfinished();
        }
        if (script.Error().has_value()) {
            return ::testing::AssertionFailure() << *script.Error();
        }
        return ::testing::AssertionSuccess();
    }

    // Loaded, and the completion chain has faded the preloader out.
    static bool FullyLoaded()
    {
        PreloaderScreen* preloader = Game::Preloader();
        return Game::IsLoaded.Value() && preloader != nullptr && !preloader->GetGameObject().ActiveSelf();
    }

    // Runs frames until the travel settles; whether it resolved.
    bool Settle(engine::Promise<void> travel)
    {
        std::optional<bool> resolved;
        travel.Done([&resolved] { resolved = true; }, [&resolved](const std::exception_ptr&) { resolved = false; });
        EXPECT_TRUE(RunUntil([&] { return resolved.has_value(); }));
        return resolved.value_or(false);
    }
    // Starts the game and runs it until it is fully loaded.
    void Load()
    {
        engine::SceneManager::LoadScene(std::string(GameScenes::START));
        ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));
    }

    int RegisteredPlayers() const
    {
        std::ifstream file(_server.DataFolder() / "players.json");
        std::stringstream text;
        text << file.rdbuf();
        auto saved = engine::json::Parse(text.str());
        return saved && saved->contains("players") ? static_cast<int>((*saved)["players"].size()) : -1;
    }

    // The player's farm items as the server saved them; -1 while it has none.
    int Saved(int itemId) const
    {
        std::ifstream file(_server.DataFolder() / "players.json");
        std::stringstream text;
        text << file.rdbuf();
        auto saved = engine::json::Parse(text.str());
        if (!saved || !saved->contains("players") || (*saved)["players"].empty()) {
            return -1;
        }
        const auto& items = (*saved)["players"][0]["record"]["items"];
        const std::string key = std::to_string(itemId);
        return items.contains(key) ? items[key].get<int>() : 0;
    }

    // Until the server has saved what `saved` checks, then half a second more
    // for its answer to reach the client and be applied.
    ::testing::AssertionResult UntilAnswered(const std::function<bool()>& saved)
    {
        ::testing::AssertionResult done = RunUntil(saved);
        if (!done) {
            return done;
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        return RunUntil([until] { return std::chrono::steady_clock::now() >= until; });
    }

    DevServerProcess _server;
    std::filesystem::path _folder;
    engine::AppFolders _folders;
    engine::NetworkPoller _poller;

private:
    engine::Disposable _pollHook;
};
