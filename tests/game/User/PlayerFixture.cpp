/*
 * Sets up a signed-in player in the global game state and undoes the parts that would leak into
 * the next test. The catalogue is loaded first because the player's level is looked up in it, and
 * IsLoaded is raised last, once user and network are in place.
 */
#include "game/User/PlayerFixture.h"

namespace test {

PlayerFixture::PlayerFixture()
{
    Load({{"items.json", R"({"items": {
            "0": {"id": 0, "#id": "Null"},
            "1": {"id": 1, "#id": "Money1"},
            "2": {"id": 2, "#id": "Money2"},
            "3": {"id": 3, "#id": "Exp"},
            "4": {"id": 4, "#id": "Egg"},
            "5": {"id": 5, "#id": "Shell", "type": "storyitem"},
            "6": {"id": 6, "#id": "Energy"}}})"},
        {"levels.json", R"({"1": {"id": 1, "exp": 100}, "2": {"id": 2, "exp": 200}})"}});
    Game::User = std::make_shared<UserData>();
    Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), "me");
    Game::User->Items = std::make_shared<UserItems>(*Game::User);
    Game::User->Level = Game::Static->GameLevels->Get(1);
    Game::Network = std::make_shared<GameNetwork>();
    Game::Network->Init(_http);
    Game::IsLoaded.SetValue(true);
}

PlayerFixture::~PlayerFixture()
{
    // These flags are global and outlive the fixture, so they are put back by hand.
    Game::IsLoaded.SetValue(false);
    Game::WaitingForLastUpdates = false;
    Game::Network.reset();
}

} // namespace test
