// The start of a session against the development server: guest registration,
// the start-up answer, the catalogue files with the device's cache, and the
// player's state.

#include "integration/DevServerProcess.h"

#include "game/GameLoopFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/Files/FileLoader.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Login/RegisterOperation.h"
#include "Network/Queries/Operations/Api/Session/BackendServerStep.h"
#include "Network/Queries/Operations/Api/StaticData/StaticDataOperation.h"
#include "Network/Queries/Operations/Api/User/UserInfoOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/RoutineRunner.h"
#include "engine/io/Http.h"

#include "support/RunUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

class SessionRoadTest : public GameLoopFixture {
protected:
    SessionRoadTest()
        : _cache(std::filesystem::temp_directory_path() / ("session-road-" + std::to_string(std::random_device{}())))
    {
        _server.Start();
        Game::Create();
        Utils::setMainContainer(&_host);
        GameTime::Reset();
        _pollHook = _application.AddHook(engine::FramePhase::Network, [this] { _http.Poll(); });
        Game::Social = std::make_shared<SocialNetwork>();
        Game::Social->Network = "dev";
        Game::User = std::make_shared<UserData>();
        Game::User->RegisterData = std::make_shared<UserRegisterData>();
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(_http);
        Manager().Server = _server.BaseUrl();
        std::filesystem::create_directories(_cache);
        FileLoader::Free();
        FileLoader::Init(_cache);
    }

    ~SessionRoadTest() override
    {
        Game::Network.reset();
        Game::User.reset();
        Game::Social.reset();
        Game::SessionKey.reset();
        Utils::setMainContainer(nullptr);
        GameTime::Reset();
        FileLoader::Free();
        std::error_code ignored;
        std::filesystem::remove_all(_cache, ignored);
    }

    QueryManager& Manager() { return *Game::Network->QueryManager; }

    template <class T>
    T Await(engine::Promise<T> promise)
    {
        std::optional<T> result;
        promise.Then([&](const T& value) { result = value; });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return result.value_or(T{});
    }

    bool RunUntil(const std::function<bool()>& done)
    {
        return test::RunUntil(done, [this] { Frame(); }, std::chrono::seconds(15));
    }

    void Register()
    {
        auto answer = Await(Manager().RequestPromise(
            std::make_shared<RegisterOperation>(Game::Social->Network, std::nullopt, std::nullopt, std::nullopt), true));
        ASSERT_NE(answer, nullptr);
        ASSERT_FALSE(answer->uid.empty());
        ASSERT_FALSE(answer->auth_key.empty());
        Game::User->RegisterData->Uid = answer->uid;
        Game::User->RegisterData->AuthKey = answer->auth_key;
    }

    StaticDataOperation::ResponseList LoadCatalogue()
    {
        auto operation = std::make_shared<StaticDataOperation>(StaticDataFiles::Files(*Game::Social->Network));
        return Await(Manager().RequestWithMultiResponse(operation, true));
    }

    static const StaticDataFiles::Entry<StaticDataFiles::Json>* Items(const StaticDataOperation::ResponseList& lines)
    {
        for (const auto& line : lines) {
            if (line->Files.ItemsJson) {
                return &line->Files.ItemsJson;
            }
        }
        return nullptr;
    }

    DevServerProcess _server;
    engine::Http _http;
    engine::RoutineRunner _host{_application};
    std::filesystem::path _cache;

private:
    engine::Disposable _pollHook;
};

TEST_F(SessionRoadTest, RegisterStartUpCatalogueAndPlayer)
{
    Register();

    std::vector<std::string> sockets;
    BackendServerStep::Targets targets;
    targets.StartSockets = [&](const GetServerResponse& answer) {
        for (const auto& [id, server] : answer.Msrv.Servers) {
            sockets.push_back(id + " " + server.Host + ":" + std::to_string(server.Port));
        }
    };
    std::optional<bool> started;
    BackendServerStep::GetBackendServer(Manager(), targets)
        .Then([&] { started = true; }, [&](const std::exception_ptr&) { started = false; });
    ASSERT_TRUE(RunUntil([&] { return started.has_value(); }));
    ASSERT_TRUE(*started);
    EXPECT_EQ(Manager().Server, _server.BaseUrl());
    EXPECT_EQ(Manager().Attempts, 2);
    EXPECT_EQ(sockets, std::vector<std::string>{"dev 127.0.0.1:" + std::to_string(_server.TcpPort())});

    auto fresh = LoadCatalogue();
    ASSERT_NE(Items(fresh), nullptr);
    ASSERT_TRUE((*Items(fresh))->Data);
    const auto items = *(*Items(fresh))->Data;
    const std::int64_t itemsCrc = FileLoader::GetCrc("items.json", true);
    EXPECT_NE(itemsCrc, 0);
    EXPECT_NE(FileLoader::GetCrc("sett.json", true), 0);

    // A new start: every cached copy is current, so the data comes from the cache.
    FileLoader::Free();
    FileLoader::Init(_cache);
    auto cached = LoadCatalogue();
    ASSERT_NE(Items(cached), nullptr);
    EXPECT_EQ((*Items(cached))->Data, items);
    EXPECT_EQ(FileLoader::GetCrc("items.json", true), itemsCrc);

    auto info = Await(Manager().RequestPromise(std::make_shared<UserInfoOperation>(true, std::nullopt), true));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->Error.empty()) << info->Error;
    ASSERT_TRUE(info->Users);
    EXPECT_TRUE(info->Users->contains(*Game::User->RegisterData->Uid));
    EXPECT_TRUE(Game::SessionKey.has_value());
    EXPECT_TRUE(Manager().IsValid);
}

} // namespace
