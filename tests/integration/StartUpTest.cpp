// The client's start against the development server, as the executable runs
// it: the start-up scene makes the game, the loading chain registers a guest,
// takes the server's start-up answer, loads the main scene, the catalogue, the
// player and the texts, and the completion fades the preloader. A hard reload
// then loads again with the stored login.

// The catalogue's settings record is named unqualified inside engine::json, so
// it must be declared before the device store of the same name.
#include "Static/Settings.h"

#include "integration/GameStartFixture.h"

#include "BuildSettings/GameConsts.h"
#include "Game.h"
#include "GameReloader.h"
#include "GameScenes.h"
#include "Localization/GameLocalization.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Static/StaticData.h"
#include "User/UserData.h"

#include "engine/io/Settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class StartUpTest : public GameStartFixture {
protected:
    StartUpTest() : GameStartFixture("start-up") {}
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
