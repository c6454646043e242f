/*
 * Supplies the default makers for the logger, the controllers and the data loader. Smart-pointer
 * results pass to the caller, while the three Create methods call static functions and hand
 * nothing back. The logger is wired through callbacks that look up the game's network and user at
 * the moment of each call, so it can be made before either exists.
 */
#include "GameServices.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Controllers/IdleController.h"
#include "Core/Sound/SoundEnvironmentManager.h"
#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Platform/Mobile/Advertising/ConsentController.h"
#include "Platform/Mobile/RateUs/RateUsController.h"
#include "Platform/Mobile/WatchDog/WatchDogController.h"
#include "Tutors/TutorController.h"
#include "User/DataLoader/DataLoaderMobile.h"
#include "User/UserData.h"

#include "engine/io/NetworkPoller.h"

GameServices::GameServices(engine::NetworkPoller& poller, std::filesystem::path persistentFolder)
    : _poller(poller)
    , _persistentFolder(std::move(persistentFolder))
{
}

std::shared_ptr<GameLogger> GameServices::MakeLogger()
{
    GameLogger::Context context;
    // Each call makes a separate QueryManager on the poller's shared client, aimed at the given
    // url and owned by the caller. The lambda captures this, so the services object must still
    // exist whenever the logger asks for an uploader.
    context.MakeCrashUploader = [this](const std::string& url) -> std::unique_ptr<ILogUploader> {
        auto uploader = std::make_unique<QueryManager>(_poller.HttpClient());
        uploader->Server = url;
        return uploader;
    };
    // The pointer is borrowed from Game::Network, and is null while there is no network.
    context.GameUploader = []() -> ILogUploader* {
        return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    };
    // No value means there is no user to ask, which differs from a user whose CrashLog is false.
    context.PlayerCrashLog = []() -> std::optional<bool> {
        return Game::User != nullptr ? std::optional(Game::User->CrashLog) : std::nullopt;
    };
    context.WatchDog = []() -> IWatchDog* { return Game::WatchDog(); };
    return std::make_shared<GameLogger>(_persistentFolder, std::move(context));
}

std::unique_ptr<ConsentController> GameServices::MakeConsentController() { return std::make_unique<ConsentController>(); }

void GameServices::CreateEventBus() { EventController::Create(); }

void GameServices::CreateAssetsManager() { AssetsManager::Create(); }

void GameServices::CreateSoundEnvironment() { SoundEnvironmentManager::Create(); }

std::unique_ptr<AdvertisingController> GameServices::MakeAdvertisingController()
{
    return std::make_unique<AdvertisingController>();
}

std::unique_ptr<WatchDogController> GameServices::MakeWatchDogController()
{
    return std::make_unique<WatchDogController>();
}

std::unique_ptr<RateUsController> GameServices::MakeRateUsController() { return std::make_unique<RateUsController>(); }

std::shared_ptr<DataLoader> GameServices::MakeDataLoader(bool needChangeSsk, std::function<void()> onMainSceneLoaded)
{
    // Passes this object itself, so makers called through it reach a subclass's overrides.
    return std::make_shared<DataLoaderMobile>(*this, needChangeSsk, std::move(onMainSceneLoaded));
}

std::unique_ptr<TutorController> GameServices::MakeTutorController() { return std::make_unique<TutorController>(); }

std::unique_ptr<IdleController> GameServices::MakeIdleController() { return std::make_unique<IdleController>(); }
