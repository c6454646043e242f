/*
 * Builds the global game state the order tests share and takes part of it down again. StartPlayer
 * loads the catalogue, then sets up the player's items, the checks and the clock; the destructor
 * drops the checks before the catalogue.
 */
#include "game/User/OrdersPlayerFixture.h"

#include "game/Static/CatalogueFixture.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Game.h"
#include "Static/StaticData.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "User/UserItems.h"

OrdersPlayerFixture::~OrdersPlayerFixture()
{
    Game::Checks.reset();
    Game::Static.reset();
}

void OrdersPlayerFixture::StartPlayer(
    const std::vector<std::pair<std::string, std::string>>& catalogue, const std::map<int, int>& counts)
{
    EventController::Create();
    Game::Static = std::make_shared<StaticData>();
    Game::Static->LoadWithCrc(*test::AnswerPart(catalogue));
    // Game::User is dereferenced here and not created, so it must already exist when StartPlayer
    // is called.
    Game::User->Init();
    Game::User->Items = std::make_shared<UserItems>(*Game::User);
    Game::User->Items->Update(&counts, 1);
    Game::Checks = std::make_shared<GameChecks>(_windows);
    GameTime::UpdateFromServer(NOW);
}

int OrdersPlayerFixture::Count(int itemId)
{
    return Game::User->Items->GetCount(itemId, false, 1);
}
