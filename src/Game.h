#pragma once
// The one long-lived game object and the service locator of the rest of the game.
// It also owns the main-thread queue: other threads hand their work to the main
// thread through it, and the game drains it completely once per frame.

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/core/Reactive.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class AdvertisingController;
class AllUsers;
class BasePrefabs;
class ConsentController;
class DataLoader;
class FloatingPanelsManager;
class GameChecks;
class GameConsts;
class GameLocalization;
class GameLogger;
class GameReloader;
class GameServices;
class IdleController;
class FarmEditorStaticData;
class IHud;
class IWatchDog;
class Loader;
class MapBase;
class MapLoader;
class MapLoaderView;
class PlatformMobile;
class PreloaderScreen;
class RateUsController;
class ServerWindowsController;
class Settings;
class StoryController;
class TutorController;
class UserMap;
class WatchDogController;
class WindowsController;
class GameNetwork;
class SessionData;
class HUD;
class Locker;
class ServerDataUpdater;
class SocialNetwork;
class SoundManager;
class StaticData;
class UserData;

namespace engine {
class Audio;
class RoutineRunner;
}

class Game : public engine::Component {
public:
    // Drag threshold in pixels at the reference density.
    static constexpr int BASE_THRESHOLD = 10;
    // Reference screen density, dots per inch.
    static constexpr int BASE_DPI = 96;

    // Switches that the server's start-up answer sets.
    static inline bool IsSimpleProductions = false;
    static inline int IntrioIndex = 1;
    static inline bool IsNewTouchOrder = false;
    static inline bool IsNeedProductionLoader = true;
    static inline bool IsSubscribeRenew = true;
    static inline bool DeleteCachedCatalogsIfError = true;
    static inline int MapHomeVersion = 1;
    static inline bool ShowConsent = true;
    static inline float TabletScale = 1.0f;
    static inline float PCScale = 1.0f;
    static inline bool IsNativeQuit = false;
    // Frame rate kept while a map loads.
    static inline int LOAD_MAP_TARGET_FPS = 10;

    static inline engine::Event<> ApplicationQuit;
    static inline engine::Event<> OnStartSoftLoad;
    static inline engine::Event<> OnFinishSoftLoad;
    // Raised the frame after the screen size changed.
    static inline engine::Event<> OnResize;

    // The session key of the last answer that carried one.
    static inline std::optional<int> SessionKey;
    // True from Init until the application quits.
    static inline bool Alive = false;
    static inline bool IsMainSceneLoaded = false;

    // The application's version, sent with every command as "ver".
    static inline std::string AppVersion = "1.0.0";
    // False while the game (re)loads, true once loading is complete.
    static inline engine::ReactiveProperty<bool> IsLoaded{false};
    // The signed-in player; null until the player's data has loaded.
    static inline std::shared_ptr<UserData> User;
    static inline std::shared_ptr<GameNetwork> Network;
    static inline std::shared_ptr<SocialNetwork> Social;
    static inline std::shared_ptr<::ServerDataUpdater> ServerDataUpdater;
    // The texts of the current language; null until the loading chain makes them.
    static inline std::shared_ptr<GameLocalization> Localization;
    // The game catalogue; a full load replaces it, a soft load merges into it.
    static inline std::shared_ptr<StaticData> Static;
    // The farm editor's catalogue; the loading chain makes it empty beside Static.
    static inline std::shared_ptr<FarmEditorStaticData> EditorStatic;
    // This run's unsent state; every full load makes it anew.
    static inline std::shared_ptr<SessionData> Session;
    // The sound manager on the game's root object; null until the loading chain adds it.
    static inline engine::Handle<::SoundManager> Sound;
    // The host's sound output; null (everything silent) until the host sets it.
    static inline engine::Audio* AudioOutput = nullptr;
    // True while a mini-game's window is open; the mini-game windows set it.
    static inline bool IsAtMiniGame = false;

    // The key's text with its parameters, or the key itself while there are no texts.
    static std::string Localize(std::optional<std::string_view> key, const std::vector<std::string>& parameters = {});
    // The scene's shared templates and materials; null until found in the scene.
    static inline engine::Handle<::BasePrefabs> BasePrefabs;
    // The heads-up display; null while there is none.
    static inline engine::Handle<::HUD> HUD;
    // The HUD's input locker; null while there is no HUD.
    static inline ::Locker* Locker = nullptr;

    // --- The locator's other slots, filled by the start-up and the loading chain

    // The logger, made once with the Game when it is made with services.
    static inline std::shared_ptr<::GameLogger> GameLogger;
    static inline std::shared_ptr<GameConsts> Consts;
    static inline std::shared_ptr<PlatformMobile> Mobile;
    // Made with the Game.
    static inline std::shared_ptr<::AllUsers> AllUsers;
    static inline std::shared_ptr<GameChecks> Checks;
    static inline std::shared_ptr<::StoryController> StoryController;
    static inline std::shared_ptr<::MapLoader> MapLoader;
    static inline std::shared_ptr<::ServerWindowsController> ServerWindowsController;
    // Set at the start of either reload; the hard reload clears it once its last
    // answers are in. Meanwhile drops that arrive before loading completed are not reported.
    static inline bool WaitingForLastUpdates = false;
    // The in-game debug console's object, when the scene has one, and whether it may show at all.
    static inline engine::Handle<engine::GameObject> DebugConsole;
    static inline bool NeedDebugConsole = true;

    // Null while there is no catalogue.
    static const ::Settings* Settings();
    // The reloader on the Game's object, which Init adds; null before.
    static ::GameReloader* GameReloader();
    // Made by Init; null before.
    static ::AdvertisingController* AdvertisingController();
    // The game counts as active (in the foreground); true without a reloader.
    static bool Active();
    // A version or second-copy failure has been shown; false without a Game.
    static bool IsSskError();
    // The map now shown; null without one.
    static MapBase* Map();
    // A map is shown and it is a story island.
    static bool IsAtStory();
    // Found in the main scene; null while there is none.
    static WindowsController* Windows();
    static FloatingPanelsManager* FloatingPanels();
    static PreloaderScreen* Preloader();
    // Below the HUD: its map loading screen and spinner; null without HUD.
    static ::MapLoaderView* MapLoaderView();
    static ::Loader* Loader();
    // The HUD's operations; null while the HUD does not offer them.
    static IHud* HudOperations();
    // Made anew with each main scene; null before.
    static TutorController* Tutor();
    static IdleController* Idle();
    static ::DataLoader* DataLoader();
    // The watchdog once the server started it; null before.
    static IWatchDog* WatchDog();
    // Made by Init; null before.
    static ::WatchDogController* WatchDogController();
    static RateUsController* RateUs();

    // The stored switch "debug_console" (an integer above 0), read once and then remembered.
    static bool IsDebugConsole();
    static void SetIsDebugConsole(bool value);
    // Shows the console's object exactly when it may show and the switch is on.
    static void UpdateDebugConsole();
    static void SetIsEnergyLogger(bool value);
    static bool IsEnergyLogger() { return _isEnergyLogger; }

    // The sound manager's friends-farm entry and exit sounds; silent without one.
    static void PlaySoundFarmIn();
    static void PlaySoundFarmOut();
    // Opens the store page of the game.
    static void UpdateBuild();
    // The map loading screen's progress.
    static void SetProgress(float percent);
    // Logs how, then ends the application.
    static void Quit();

    // Made by Create; public only for the scene's AddComponent.
    Game();
    ~Game() override;

    // The one Game, made on the first call on an object that survives scene loads.
    // Needs a running application, whose frames drain the main-thread queue.
    // Without services the Game is only the main-thread queue's host (as the
    // tests of single parts use it); with them it starts the game (Init).
    static Game& Create();
    static Game& Create(std::shared_ptr<GameServices> services);
    // The Game, or null before Create.
    static Game* Instance();
    // The thread the Game was created on; none before that.
    static std::optional<std::thread::id> MainThread();
    // The advert SDK's consent, made by Init; null before it.
    ::ConsentController* Consent() const { return _consentController.get(); }

    // Kept for a debug switch that is always off.
    static bool CheatHideDebug() { return false; }
    static void SetCheatHideDebug(bool) {}

    // On the main thread `action` runs before this returns, and what it throws
    // reaches the caller; elsewhere (or before the Game exists) it is queued for
    // the next drain. An empty action is refused with std::invalid_argument.
    static void ExecuteOnMainThread(std::function<void()> action);
    // Always queued for the next drain, even on the main thread.
    static void ExecuteOnUpdate(std::function<void()> action);

    // --- Loading (Game.Load.cpp)

    // A full load: the preloader, then the loading chain, then OnLoadComplete.
    void StartLoad(bool needChangeSsk, bool needSplash);
    // What runs once the loading chain has ended, whether or not it succeeded.
    void OnLoadComplete();
    engine::Promise<void> CheckGDPR();
    void CheckConsent();
    void StartSupportAnswerRequest();

    // --- Soft load and map switching (Game.Maps.cpp)

    // The loading chain again without the splash, keeping the objects; resolved
    // once its completion chain has run.
    engine::Promise<void> StartSoftLoad();
    // A null player means the current one. The first four are refused with a
    // rejected promise while the map loading screen is up.
    engine::Promise<void> GoToUserFarm(const UserData* user = nullptr);
    engine::Promise<void> GoToUserZoo(const UserData* user = nullptr);
    engine::Promise<void> GoToUserIslandMap(int mapId);
    engine::Promise<void> GoToUserEstate(const UserData* user, int mapId);
    engine::Promise<void> LoadMap(int mapId, const UserData* user = nullptr);
    engine::Promise<void> LoadMap(UserMap& userMap);
    // `jsonData` is the editor's location data as JSON text.
    engine::Promise<void> GoToEditorMap(const std::string& jsonData);
    engine::Promise<void> GoToTestMap(const std::string& jsonData);
    engine::Promise<void> GoToEditorMap(UserMap& userMap);
    engine::Promise<void> TestEditorMap(UserMap& userMap);
    void HideByEditor();
    void ShowByEditor();

    // --- Failures the server reports (Game.cpp)

    // The server asks for a newer client.
    void OnVersionError();
    // The server holds another session key: a second copy of the game runs.
    void OnSskError();

    // The engine's quit hook: raises ApplicationQuit, ends Alive, disposes and
    // releases the players and the logger.
    void OnApplicationQuit();
    // Disposes the player's data, the logger (which saves the session's log) and the network.
    virtual void Dispose();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The frames a loading chain waits before it completes, and between two checks.
    static constexpr int FRAMES_BEFORE_COMPLETION = 3;
    static constexpr int FRAMES_BETWEEN_CHECKS = 10;

    // Once per frame, in the main-thread-queue phase of the application.
    void OnFrame();
    void CheckScreenSize();
    static bool IsMainThread();
    // The players and the logger reach the event bus and the engine log when
    // released: they go at quit, while those exist, not among the statics at exit.
    static void ReleaseAtQuit();
    static void Append(std::function<void()> action);
    // Runs queued actions in order until none is left, those queued meanwhile
    // included. An action that throws ends the drain and leaves the rest queued.
    static void DrainMainThreadActions();
    // The oldest queued action, or an empty one when none is left.
    static std::function<void()> TakeAction();

    static inline engine::Handle<Game> _instance;
    static inline std::atomic<std::thread::id> _mainThread{};
    // Held only to queue or take an action, never while one runs, so a worker
    // that posts (a log line, say) never waits for a drain.
    static inline std::mutex _mainThreadLock;
    static inline std::deque<std::function<void()>> _mainThreadActions;

    engine::Vector2 _lastScreenSize;
    engine::Disposable _frameHook;

    // --- Start-up (Game.cpp, Game.Load.cpp, Game.Maps.cpp)

    void Init();
    void LogGameStarted() const;
    // Looks up what the current scene offers; the soft form keeps a debug console
    // and a social network already held.
    void PreInit(bool soft);
    void MainSceneLoaded(bool soft);
    // Resolved when the preloader's splash is gone (at once without a preloader).
    engine::Promise<void> InitializePreloader(bool needSplash);
    engine::Promise<void> MakeDataLoader(bool needChangeSsk, bool soft);
    void OnSoftLoadComplete();
    // The steps both completions share, from the consent checks on.
    engine::Promise<void> RunChecksAfterLoad();
    engine::Promise<void> FinishAfterLoad(bool soft);
    engine::Promise<void> ShowMapLoader(int mapId) const;
    engine::Promise<void> HideMapLoader() const;
    static void ClosePanels();
    static engine::Promise<void> FriendInfo(const UserData& user);
    static const UserData& CurrentOr(const UserData* user);
    engine::Promise<void> LoadEditorMap(UserMap& userMap, bool test);
    // The switches' steps after the refusal check; what they throw, their callers log.
    void LoadIslandMap(int mapId, engine::Promise<void> result);
    engine::Promise<void> LoadEstate(const UserData& target, int mapId);

    static inline bool _isEnergyLogger = false;
    static inline std::optional<bool> _lastIsDebugConsole;

    std::shared_ptr<GameServices> _services;
    bool _wasSskError = false;
    std::unique_ptr<::ConsentController> _consentController;
    std::unique_ptr<::AdvertisingController> _advertisingController;
    std::unique_ptr<::WatchDogController> _watchDogController;
    std::unique_ptr<::RateUsController> _rateUsController;
    std::unique_ptr<::TutorController> _tutorController;
    std::unique_ptr<::IdleController> _idleController;
    std::shared_ptr<::DataLoader> _dataLoader;
    std::optional<engine::Promise<void>> _consentPromise;
    engine::Handle<::WindowsController> _windows;
    engine::Handle<::FloatingPanelsManager> _floatingPanels;
    engine::Handle<::PreloaderScreen> _preloader;
    engine::Disposable _lowMemoryHandler;
    // Where the shared waits and routines run (Utils' host).
    std::unique_ptr<engine::RoutineRunner> _routineHost;
};
