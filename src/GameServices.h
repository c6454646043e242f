#pragma once
// What the game object makes of its neighbours while it starts and loads: the
// logger, the controllers of Game.Init in their order, the loading chain of
// each (re)load and the controllers made anew with each main scene. Each maker
// gives this build's form (a stand-in where the subsystem is not built yet);
// tests record or script them by overriding.

#include "engine/core/Promise.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace engine {
class NetworkPoller;
}

class AdvertisingController;
class ConsentController;
class DataLoader;
class GameLogger;
class IdleController;
class RateUsController;
class TutorController;
class WatchDogController;

class GameServices {
public:
    // Every transfer and push channel runs on `poller`, which must outlive the
    // game; logs and the device's id live under `persistentFolder`.
    GameServices(engine::NetworkPoller& poller, std::filesystem::path persistentFolder);
    virtual ~GameServices() = default;
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    engine::NetworkPoller& Poller() const { return _poller; }
    const std::filesystem::path& PersistentFolder() const { return _persistentFolder; }
    // The file that keeps the device's id across starts.
    std::filesystem::path DeviceIdFile() const { return _persistentFolder / "device.id"; }

    virtual std::shared_ptr<GameLogger> MakeLogger();

    virtual std::unique_ptr<ConsentController> MakeConsentController();
    virtual void CreateEventBus();
    virtual void CreateAssetsManager();
    virtual void CreateSoundEnvironment();
    virtual std::unique_ptr<AdvertisingController> MakeAdvertisingController();
    virtual std::unique_ptr<WatchDogController> MakeWatchDogController();
    virtual std::unique_ptr<RateUsController> MakeRateUsController();

    virtual std::shared_ptr<DataLoader> MakeDataLoader(bool needChangeSsk, std::function<void()> onMainSceneLoaded);

    virtual std::unique_ptr<TutorController> MakeTutorController();
    virtual std::unique_ptr<IdleController> MakeIdleController();

private:
    engine::NetworkPoller& _poller;
    std::filesystem::path _persistentFolder;
};
