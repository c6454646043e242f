#pragma once
// A game set up against a development server of its own: guest network "dev",
// a fresh player, the request manager pointed at the server and the file cache
// in a temporary folder. Commands are awaited by running frames.

#include "integration/DevServerProcess.h"

#include "game/GameLoopFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/Files/FileLoader.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Login/RegisterOperation.h"
#include "Network/Queries/Operations/Api/StaticData/StaticDataOperation.h"
#include "Network/Queries/QueryManager.h"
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

class DevServerSessionFixture : public GameLoopFixture {
protected:
    explicit DevServerSessionFixture(const std::string& cacheName)
        : _cache(std::filesystem::temp_directory_path() / (cacheName + "-" + std::to_string(std::random_device{}())))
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

    ~DevServerSessionFixture() override
    {
        Game::Network.reset();
        Game::User.reset();
        // Cached players must go before the process ends: the statics they reach on
        // release are gone by then.
        Game::AllUsers.reset();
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

    ::testing::AssertionResult RunUntil(const std::function<bool()>& done)
    {
        return test::RunUntil(done, [this] { Frame(); }, std::chrono::seconds(15));
    }

    // A guest account; its uid and key become the player's.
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

    // One "getfiles" round for every catalogue file of the network.
    StaticDataOperation::ResponseList RequestCatalogue()
    {
        auto operation = std::make_shared<StaticDataOperation>(StaticDataFiles::Files(*Game::Social->Network));
        return Await(Manager().RequestWithMultiResponse(operation, true));
    }

    DevServerProcess _server;
    engine::Http _http;
    engine::RoutineRunner _host{_application};
    std::filesystem::path _cache;

private:
    engine::Disposable _pollHook;
};
