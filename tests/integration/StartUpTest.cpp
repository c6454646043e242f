// The client's start against the development server, as the executable runs
// it: the start-up scene makes the game, the loading chain registers a guest,
// takes the server's start-up answer, loads the main scene, the catalogue, the
// player and the texts, and the completion fades the preloader. A hard reload
// then loads again with the stored login.

#include "integration/DevServerProcess.h"

#include "game/GameLoopFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/GameTime.h"
#include "Game.h"
#include "GameLogger.h"
#include "GameReloader.h"
#include "GameScenes.h"
#include "GameServices.h"
#include "Localization/GameLocalization.h"
#include "Network/Queries/Files/FileLoader.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "BuildSettings/GameConsts.h"
#include "PreloaderScreen.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "User/UserData.h"
#include "Utils/Amf/FlashUidGetter.h"
#include "Utils/Utils.h"

#include "engine/io/AppFolders.h"
#include "engine/io/NetworkPoller.h"
#include "engine/io/Settings.h"
#include "engine/json/Parser.h"

#include "support/RunUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

class StartUpTest : public GameLoopFixture {
protected:
    StartUpTest()
        : _folder(std::filesystem::temp_directory_path() / ("start-up-" + std::to_string(std::random_device{}())))
        , _folders(_folder, _folder / "cache", engine::AppFolders::RepositoryData())
    {
        _server.Start();
        std::filesystem::create_directories(_folder);
        engine::Settings::Configure(_folder);
        Utils::SetDataFolder(_folder);
        FlashUidGetter::SetAppsDataFolder(_folder);
        GameConsts::SetServerEntryPoint(_server.BaseUrl());
        AssetsManager::Configure(_folders, [this](const std::string& url) { return _poller.HttpClient().Get(url); });
        _pollHook = _application.AddHook(engine::FramePhase::Network, [this] { _poller.Poll(); });
        GameScenes::Register(std::make_shared<GameServices>(_poller, _folder));
    }

    ~StartUpTest() override
    {
        if (Game::GameLogger != nullptr) {
            Game::GameLogger->StopLogging();
            Game::GameLogger->RemoveListeners();
        }
        engine::SceneManager::Reset();
        Game::GameLogger.reset();
        Game::User.reset();
        // Cached players must go before the process ends: the statics they reach on
        // release are gone by then.
        Game::AllUsers.reset();
        Game::Network.reset();
        Game::Social.reset();
        Game::Static.reset();
        Game::Localization.reset();
        Game::SessionKey.reset();
        Game::IsMainSceneLoaded = false;
        Game::IsLoaded.SetValue(false);
        GameConsts::SetServerEntryPoint(std::nullopt);
        GameTime::Reset();
        Utils::setMainContainer(nullptr);
        FileLoader::Free();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    bool RunUntil(const std::function<bool()>& done)
    {
        return test::RunUntil(done, [this] { Frame(); }, std::chrono::seconds(20));
    }

    // Loaded, and the completion chain has faded the preloader out.
    bool FullyLoaded() const
    {
        PreloaderScreen* preloader = Game::Preloader();
        return Game::IsLoaded.Value() && preloader != nullptr && !preloader->GetGameObject().ActiveSelf();
    }

    int RegisteredPlayers() const
    {
        std::ifstream file(_server.DataFolder() / "players.json");
        std::stringstream text;
        text << file.rdbuf();
        auto saved = engine::json::Parse(text.str());
        return saved && saved->contains("players") ? static_cast<int>((*saved)["players"].size()) : -1;
    }

    DevServerProcess _server;
    std::filesystem::path _folder;
    engine::AppFolders _folders;
    engine::NetworkPoller _poller;

private:
    engine::Disposable _pollHook;
};

TEST_F(StartUpTest, TheGameStartsAgainstTheServerAndAReloadKeepsTheStoredLogin)
{
    LogRecord log;
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([this] { return FullyLoaded(); }));

    ASSERT_NE(Game::User, nullptr);
    const std::string uid = Game::User->Uid();
    EXPECT_FALSE(uid.empty());
    EXPECT_EQ(engine::Settings::Instance().GetString("uid"), uid) << "the login is kept on the device";
    EXPECT_FALSE(engine::Settings::Instance().GetString("auth_key").empty());
    EXPECT_EQ(Game::Network->QueryManager->Server, _server.BaseUrl());
    EXPECT_EQ(Game::Network->QueryManager->Attempts, 2) << "the start-up answer was applied";
    ASSERT_NE(Game::Settings(), nullptr);
    EXPECT_EQ(Game::Settings()->DELAYED_EXIT_TIME, 600) << "the catalogue's settings record came";
    EXPECT_EQ(Game::Localize("item_10"), "Wheat") << "the texts of the locale came";
    EXPECT_TRUE(Game::SessionKey.has_value());
    EXPECT_TRUE(Game::IsMainSceneLoaded);
    EXPECT_NE(Game::Windows(), nullptr) << "the main scene's window stack was picked up";
    EXPECT_FALSE(Game::IsSskError());
    const auto errors = log.Texts(engine::LogLevel::Error);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(RegisteredPlayers(), 1);

    bool reloaded = false;
    GameReloader::Reload(false, true).Then([&] { reloaded = true; });
    ASSERT_TRUE(RunUntil([&] { return reloaded && FullyLoaded(); }));
    ASSERT_NE(Game::User, nullptr);
    EXPECT_EQ(Game::User->Uid(), uid) << "the stored login is used again";
    EXPECT_EQ(RegisteredPlayers(), 1) << "no second guest is registered";
    EXPECT_TRUE(Game::Network->QueryManager->IsValid);
}

} // namespace
