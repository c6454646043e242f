#pragma once
// The game as the targets of server answers meet it after start-up: a running
// application, the Game object with its event bus, the sample catalogue, a
// settings store and a cache folder of its own, a valid request manager and the player updater. Each input gets a new
// signed-in player "me", so that no input leaves its changes to the next.
// The log goes nowhere: the targets look for crashes, not for messages.

#include "Events/EventController.h"
#include "Game.h"
#include "Network/Queries/Files/FileLoader.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataResponse.h"
#include "Static/StaticData.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserRegisterData.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/NetworkPoller.h"
#include "engine/io/Settings.h"
#include "engine/json/Mapper.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

class FuzzGame {
public:
    // Starts the game on the first call.
    static void EnsureStarted()
    {
        static const bool started = Start();
        static_cast<void>(started);
    }

    // Every call makes the player anew.
    static UserData& FreshPlayer()
    {
        EnsureStarted();
        Game::User = std::make_shared<UserData>();
        Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), "me");
        Game::User->Init(Poller());
        return *Game::User;
    }

    // A new request manager that names a game server, as the start chain leaves
    // it; the requests of one input go with it, unsent, as nothing is polled.
    static void FreshNetwork()
    {
        EnsureStarted();
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Poller().HttpClient());
        Game::Network->QueryManager->Server = "http://127.0.0.1:9/";
    }

    // The cache folder FileLoader keeps the catalogue copies in, one a process.
    static const std::filesystem::path& CacheFolder()
    {
        static const std::filesystem::path folder = ProcessFolder() / "cache";
        return folder;
    }

    // The sample catalogue's files (the texts are not localisation files) as one "getfiles" answer line.
    static std::string SampleCatalogueLine()
    {
        std::string line = R"({"files":{)";
        bool first = true;
        for (const auto& entry : std::filesystem::directory_iterator(SampleFolder())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("lang_", 0) == 0) {
                continue;
            }
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            line += (first ? "\"" : ",\"") + name + R"(":{"data":)" + text + "}";
            first = false;
        }
        return line + "}}";
    }

private:
    static const std::filesystem::path& ProcessFolder()
    {
        static const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("farm-fuzz-" + std::to_string(getpid()));
        return folder;
    }

    static std::filesystem::path SampleFolder()
    {
        return std::filesystem::path(FARM_SOURCE_DIR) / "data" / "sample" / "static";
    }

    // Never polled: no request or push connection leaves the process.
    static engine::NetworkPoller& Poller()
    {
        static engine::NetworkPoller poller;
        return poller;
    }

    static bool Start()
    {
        engine::Log::AddSink([](engine::LogLevel, std::string_view) {});
        static engine::Application application;
        std::filesystem::create_directories(CacheFolder());
        FileLoader::Init(CacheFolder());
        engine::Settings::Configure(ProcessFolder());
        Game::Create();
        EventController::Create();
        Game::Static = std::make_shared<StaticData>();
        if (auto sample = engine::json::FromText<StaticDataResponse>(SampleCatalogueLine())) {
            Game::Static->LoadWithCrc(*sample);
        }
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Poller().HttpClient());
        Game::ServerDataUpdater = std::make_shared<ServerDataUpdater>();
        Game::IsLoaded.SetValue(true);
        std::atexit(Stop);
        return true;
    }

    // As the client does at quitting: the player goes while the event bus
    // still lives. The process's folder goes too, so replays leave nothing.
    static void Stop()
    {
        // Cached players too: released after the statics they reach, they met a dead event bus.
        Game::AllUsers.reset();
        Game::User.reset();
        Game::ServerDataUpdater.reset();
        Game::Network.reset();
        Game::Static.reset();
        std::error_code error;
        std::filesystem::remove_all(ProcessFolder(), error);
    }
};
