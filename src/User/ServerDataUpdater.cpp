#include "User/ServerDataUpdater.h"

#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

void ServerDataUpdater::Update(const BaseApiResponse& response)
{
    if (Game::User == nullptr || Game::Network == nullptr || Game::Network->QueryManager == nullptr
        || !Game::Network->QueryManager->IsValid) {
        return;
    }
    Game* game = Game::Instance();
    if (NeedsNewerVersion(response)) {
        if (game != nullptr) {
            game->OnVersionError();
        }
        return;
    }
    if (IsSecondCopy(response)) {
        if (game != nullptr) {
            game->OnSskError();
        }
        return;
    }
    Updated.Invoke(response);
    if (response.DebugConsole) {
        Game::SetIsDebugConsole(*response.DebugConsole);
    }
    if (response.EnergyLogger) {
        Game::SetIsEnergyLogger(*response.EnergyLogger);
    }
}

bool ServerDataUpdater::NeedsNewerVersion(const BaseApiResponse& response)
{
    return !response.Version.empty() && !Utils::CheckValidVersion(response.Version);
}

bool ServerDataUpdater::IsSecondCopy(const BaseApiResponse& response)
{
    return response.Ssk && !response.Fstssk && Game::IsLoaded.Value() && Game::SessionKey
        && *Game::SessionKey != *response.Ssk;
}
