#include "User/ServerDataUpdater.h"

#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "User/UserData.h"

void ServerDataUpdater::Update(const BaseApiResponse& response)
{
    if (Game::User == nullptr || Game::Network == nullptr || Game::Network->QueryManager == nullptr
        || !Game::Network->QueryManager->IsValid) {
        return;
    }
    Updated.Invoke(response);
}
