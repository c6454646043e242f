/*
 * Starts the watchdog on the game's main object and builds its report address from what is known
 * of the player at that moment. The address is passed once, at the start, so a later change of
 * user or network does not reach it.
 */
#include "Platform/Mobile/WatchDog/WatchDogController.h"

#include "BuildSettings/GameConsts.h"
#include "Game.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/io/DeviceInfo.h"
#include "engine/scene/GameObject.h"

#include <utility>
#include <vector>

void WatchDogController::InitWatchDog(std::int32_t timeoutInterval)
{
    Game* game = Game::Instance();
    if (game == nullptr) {
        return;
    }
    WatchDog = engine::Handle<VTROWatchDog>(&game->GetGameObject().AddComponent<VTROWatchDog>());
    WatchDog->Init(ReportUrl(), timeoutInterval);
}

std::string WatchDogController::ReportUrl()
{
    // Without a user or network the value is empty, but its key is still passed.
    const std::vector<std::pair<std::string, std::string>> query{
        {"uid", Game::User != nullptr ? Game::User->Uid() : std::string()},
        {"sn", Game::Social != nullptr ? Game::Social->Network.value_or("") : std::string()},
        {"ver", Game::AppVersion},
        {"osver", engine::DeviceInfo::OperatingSystem()},
    };
    return Utils::GetURL(GameConsts::ServerEntryPoint() + "anr_log.php", query);
}
