#pragma once
// The loading chain of the game: each step returns a promise and the next one
// starts when it has resolved. The platform loader (DataLoaderMobile) puts the
// steps together; the chain's progress, 0 to 100, shows on the preloader. A
// loader serves one load and keeps itself alive while its chain runs.

#include "PreloaderScreen.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class GameServices;

class DataLoader : public std::enable_shared_from_this<DataLoader> {
public:
    using MainSceneLoaded = std::function<void()>;

    // `needChangeSsk` asks the player-info request for a new session key; the
    // main-scene hook runs once, when the main scene is there.
    DataLoader(GameServices& services, bool needChangeSsk, MainSceneLoaded onMainSceneLoaded);
    virtual ~DataLoader() = default;
    DataLoader(const DataLoader&) = delete;
    DataLoader& operator=(const DataLoader&) = delete;

    // Sets the preloader, runs the main-scene hook at once when the main scene
    // is already loaded, and makes the base objects.
    virtual engine::Promise<void> Load(PreloaderScreen* preloader);
    // The same without making anything: the objects of the last load stay.
    virtual engine::Promise<void> SoftLoad(PreloaderScreen* preloader);

    void SetPreloader(PreloaderScreen* preloader);
    int Progress() const { return _progress; }
    // Shown on the preloader, which never goes back.
    void SetProgress(int value);

protected:
    // The steps, in the order the chains use them.
    engine::Promise<void> CreateBase();
    engine::Promise<void> RegisterUser(std::optional<std::string> advertisingId, std::optional<std::string> oldUid,
        std::optional<std::string> oldAuthKey);
    engine::Promise<void> GetBackendServer();
    // Rejected, with no exception, once a version or second-copy failure is on record.
    static engine::Promise<void> CheckSSK();
    engine::Promise<void> LoadMainScene(float start, float end);
    engine::Promise<void> LoadStaticWithCRC();
    engine::Promise<void> GetUserInfo(std::optional<std::string> advertisingId);
    engine::Promise<void> LoadLocalization();
    engine::Promise<void> InitMobilePlatform();
    engine::Promise<void> LoadMap();

    // Sets the preloader and runs the main-scene hook when the main scene is already loaded.
    void BeginLoad(PreloaderScreen* preloader);
    // Runs the main-scene hook once and forgets it.
    void CallMainSceneLoaded();

private:
    void InitLocale();
    void LoadMainSceneAttempt(engine::Promise<void> done, float start, float end);
    void ShowUid();

    GameServices& _services;
    engine::Handle<PreloaderScreen> _preloader;
    bool _needChangeSsk;
    MainSceneLoaded _onMainSceneLoaded;
    int _progress = 0;
};
