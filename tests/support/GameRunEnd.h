#pragma once
// Ends a run of the whole game in a process that starts another after it: its
// scenes go and the game's class-wide state is put back, so that the next run
// starts as on a new device.

#include "BuildSettings/GameConsts.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "Core/GameTime.h"
#include "Game.h"
#include "GameLogger.h"
#include "Localization/GameLocalization.h"
#include "Map/Story/StoryController.h"
#include "Network/Queries/Files/FileLoader.h"
#include "User/Sockets/UserSockets.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/SceneManager.h"

#include <optional>

namespace test {

inline void EndGameRun()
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
    // The platform cancels its notifications on release, which must happen while their stand-in lives.
    Game::Mobile.reset();
    Game::Static.reset();
    Game::Localization.reset();
    Game::SessionKey.reset();
    Game::IsMainSceneLoaded = false;
    // The next run's player has loaded no island yet.
    StoryController::UserLoadedAreas.clear();
    // A start that failed before its player had push channels leaves their settings read.
    UserSockets::ResetSettings();
    Game::IsLoaded.SetValue(false);
    GameConsts::SetServerEntryPoint(std::nullopt);
    GameTime::Reset();
    // The stored choice is read once per run; the next run's device starts without it.
    AssetsManager::SetFAST_LOAD(false);
    Utils::setMainContainer(nullptr);
    FileLoader::Free();
}

} // namespace test
