/*
 * Brings the single game object to life, keeps its per-frame work going and tears it down at quit.
 * Creation with services fills the static slots other code reads, then Init builds the controllers
 * and starts the load. An application hook calls back once per frame to notice a new screen size
 * and to run actions queued from other threads. The static accessors turn a missing Game, HUD or
 * catalogue into null, so callers must check. The slots must be filled before loading begins, and
 * at quit disposal must come before the pointers are released.
 */
#include "Game.h"

#include "Core/Controllers/ForestEventController.h"
#include "Core/Controllers/SubmarineEventController.h"
#include "Core/GameTime.h"
#include "Core/Sound/SoundManager.h"
#include "GameLogger.h"
#include "GameReloader.h"
#include "GameServices.h"
#include "Localization/GameLocalization.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Map/Story/StoryController.h"
#include "User/MiniGames/MiniGameEventSteps.h"
#include "User/Offers/UserOfferMiniGameForest.h"
#include "User/Offers/UserOfferMiniGameSubmarine.h"
#include "Network/Logs/ServerLogs.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Session/ServerDeviceInfo.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Platform/Mobile/Advertising/ConsentController.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "Platform/Mobile/RateUs/RateUsController.h"
#include "Platform/Mobile/WatchDog/WatchDogController.h"
#include "PreloaderScreen.h"
#include "Static/StaticData.h"
#include "Tutors/TutorController.h"
#include "Core/Controllers/IdleController.h"
#include "UI/ControlElements/Loader.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/IHud.h"
#include "UI/MapLoaderView.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/UpdateAvailableWindow.h"
#include "UI/ServerWindowsController.h"
#include "Map/Components/MapObjectRemoveTaskComponent.h"
#include "UI/Screens/Story/StoryNotAvailableScreen.h"
#include "User/AllUsers.h"
#include "User/DataLoader/DataLoader.h"
#include "User/GameChecks.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Screen.h"
#include "engine/io/DeviceInfo.h"
#include "engine/io/Settings.h"
#include "engine/render/ApplicationEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace {

// Sizes closer than this (squared distance) count as the same size.
constexpr float SAME_SIZE_EPSILON = 1e-10f;
constexpr std::string_view DEBUG_CONSOLE_KEY = "debug_console";

void Debug(const std::string& text) { engine::Log::Write(engine::LogLevel::Debug, text); }

std::string TrueFalse(bool value) { return value ? "True" : "False"; }

std::string LocalTimeText()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own struct, so a call on another thread can't overwrite the
    // result as it could with localtime's shared buffer.
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %I:%M:%S", &local);
    return text;
}

// Rounds to one decimal, so 45.678 becomes "45.7". snprintf bounds the write, so a huge value is
// cut to 31 characters rather than overrunning the buffer.
std::string OneDecimal(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

} // namespace

Game::Game() = default;

Game::~Game() = default;

// Makes the object and its component but starts no loading; that is left to the overload with
// services. A later call returns the existing Game, and a missing application throws before any
// object is created.
Game& Game::Create()
{
    if (Game* game = Instance()) {
        return *game;
    }
    if (engine::Application::Current() == nullptr) {
        throw std::logic_error("[Game] Create needs a running application");
    }
    engine::GameObject& object = engine::GameObject::Create("Game");
    engine::SceneManager::DontDestroyOnLoad(object);
    Game& game = object.AddComponent<Game>();
    _instance = &game;
    return game;
}

Game* Game::Instance() { return _instance.Get(); }

std::optional<std::thread::id> Game::MainThread()
{
    // A default-constructed id belongs to no running thread, so it serves as the mark for "no Game
    // yet" and is mapped to an empty optional.
    std::thread::id thread = _mainThread.load();
    return thread == std::thread::id() ? std::nullopt : std::optional(thread);
}

std::string Game::Localize(std::optional<std::string_view> key, const std::vector<std::string>& parameters)
{
    // Without texts the parameters are ignored and the key comes back as it is; a missing key
    // gives an empty string.
    if (!Localization) {
        return std::string(key.value_or(""));
    }
    return Localization->Localize(key, parameters);
}

void Game::ExecuteOnMainThread(std::function<void()> action)
{
    if (!action) {
        throw std::invalid_argument("[Game] ExecuteOnMainThread needs an action");
    }
    // Running at once can overtake earlier work: if a worker has queued A and the main thread then
    // passes B, B runs before A. Use ExecuteOnUpdate where queue order matters. Before Awake the
    // stored id matches no thread, so even the main thread queues.
    if (IsMainThread()) {
        action();
        return;
    }
    Append(std::move(action));
}

void Game::ExecuteOnUpdate(std::function<void()> action)
{
    if (!action) {
        throw std::invalid_argument("[Game] ExecuteOnUpdate needs an action");
    }
    Append(std::move(action));
}

void Game::Awake()
{
    _mainThread = std::this_thread::get_id();
    if (engine::Application* application = engine::Application::Current()) {
        // The hook captures this, so it must not outlive the Game; OnDestroy disposes it for that
        // reason.
        _frameHook = application->AddHook(engine::FramePhase::MainThreadQueue, [this] { OnFrame(); });
    }
}

void Game::OnDestroy()
{
    _frameHook.Dispose();
    _lowMemoryHandler.Dispose();
    if (_routineHost != nullptr) {
        // Utils holds a raw pointer to the routine host, which dies with this object, so it is
        // cleared first. The check leaves the container alone when this Game never set one, as
        // when it was made without services.
        Utils::setMainContainer(nullptr);
    }
    // Set by Init for this game only.
    UserOfferMiniGameSubmarine::Controller.reset();
    UserOfferMiniGameForest::Controller.reset();
    // From here on ExecuteOnMainThread queues instead of running at once. The queue is static, so
    // actions still waiting stay in it after the Game is gone.
    _mainThread = std::thread::id();
}

void Game::OnFrame()
{
    CheckScreenSize();
    DrainMainThreadActions();
}

void Game::CheckScreenSize()
{
    engine::Vector2 size(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
    // Sizes are whole pixels, so a change of a single pixel already gives a squared distance of 1,
    // far above the threshold.
    if ((size - _lastScreenSize).SqrMagnitude() < SAME_SIZE_EPSILON) {
        return;
    }
    // Stored before the event is scheduled, so one change schedules one event and the next frame
    // compares against the new size.
    _lastScreenSize = size;
    Utils::NextFrame().Done([] {
        // Checked when the next frame comes, not when the change is seen, so a handler added in
        // between is still called. The lambda captures nothing and so doesn't depend on the Game
        // still existing.
        if (OnResize.HasHandlers()) {
            OnResize.Invoke();
        }
    });
}

bool Game::IsMainThread() { return std::this_thread::get_id() == _mainThread.load(); }

void Game::Append(std::function<void()> action)
{
    std::lock_guard lock(_mainThreadLock);
    _mainThreadActions.push_back(std::move(action));
}

void Game::DrainMainThreadActions()
{
    // An empty function ends the loop, which is why both public entry points refuse empty actions:
    // one in the queue would look like its end. An action that queues itself again through
    // ExecuteOnUpdate each time it runs would keep this loop from ending within the frame.
    while (std::function<void()> action = TakeAction()) {
        action();
    }
}

std::function<void()> Game::TakeAction()
{
    // The lock ends with this method, before the caller runs the action. The mutex isn't
    // recursive, so an action that queues another one would deadlock if the lock were still held.
    std::lock_guard lock(_mainThreadLock);
    if (_mainThreadActions.empty()) {
        return {};
    }
    std::function<void()> action = std::move(_mainThreadActions.front());
    _mainThreadActions.pop_front();
    return action;
}

// --- Start-up

Game& Game::Create(std::shared_ptr<GameServices> services)
{
    // When a Game already exists, the services passed in are dropped and Init doesn't run a second
    // time.
    if (Game* game = Instance()) {
        return *game;
    }
    if (services == nullptr) {
        throw std::invalid_argument("[Game] Create needs its services");
    }
    if (GameLogger == nullptr) {
        Debug("Create Logger");
        // The logger has to be made before the services are moved into the Game below, since the
        // local pointer is null after that.
        GameLogger = services->MakeLogger();
    }
    Game& game = Create();
    // Init reads _services throughout, so they must be in place before it is called.
    game._services = std::move(services);
    // Inside Game the plain name means the static slot, which hides the class of the same name;
    // the leading :: selects the class.
    AllUsers = std::make_shared<::AllUsers>();
    Checks = std::make_shared<GameChecks>();
    StoryController = std::make_shared<::StoryController>();
    ServerDataUpdater = std::make_shared<::ServerDataUpdater>();
    MapLoader = std::make_shared<::MapLoader>();
    ServerWindowsController = std::make_shared<::ServerWindowsController>();
    // A waiting story object explains itself through the story screens.
    MapObjectRemoveTaskComponent::NotAvailableStoryWindow = StoryNotAvailableScreen::Opener();
    // Must be false before Init starts the load, because the failure handlers use it to tell
    // loading from play.
    IsLoaded.SetValue(false);
    NeedDebugConsole = true;
    LOAD_MAP_TARGET_FPS = 10;
    game.Init();
    return game;
}

void Game::Init()
{
    if (_consentController == nullptr) {
        // Kept if already present, unlike the other controllers, which Init replaces each time it
        // runs.
        _consentController = _services->MakeConsentController();
    }
    Alive = true;
    if (engine::Application* application = engine::Application::Current()) {
        _routineHost = std::make_unique<engine::RoutineRunner>(*application);
        // The new host is registered at once, so shared waits started later in Init have somewhere
        // to run.
        Utils::setMainContainer(_routineHost.get());
    }
    // Drops any earlier subscription first, so running Init again can't report one low-memory
    // signal twice.
    _lowMemoryHandler.Dispose();
    _lowMemoryHandler = engine::ApplicationEvents::LowMemory.Subscribe([] { ServerLogs::OnLowMemory(); });
    _services->CreateEventBus();
    GameLogger->AddListeners();
    _services->CreateAssetsManager();
    _services->CreateSoundEnvironment();
    _advertisingController = _services->MakeAdvertisingController();
    _watchDogController = _services->MakeWatchDogController();
    GameLogger->StartLogging();
    // GameReloader() finds this component by looking it up on the object, so no separate pointer
    // is kept.
    GetGameObject().AddComponent<::GameReloader>();
    _rateUsController = _services->MakeRateUsController();
    GameTime::Init();
    // Each event's HUD entry runs its steps through the event's controller.
    UserOfferMiniGameSubmarine::Controller = SubmarineEventController::Steps();
    UserOfferMiniGameForest::Controller = ForestEventController::Steps();
    // Comes after the controllers, clock and event steps are set up, so the loading chain can rely
    // on them.
    StartLoad(true, true);
    if (engine::EventSystem* eventSystem = engine::EventSystem::Current()) {
        // Scales the drag distance with pixel density so that it stays about the same physical
        // length: 96 dpi gives 10 pixels, and 320 dpi gives 33 after the fraction is cut off.
        eventSystem->SetPixelDragThreshold(static_cast<int>(engine::Screen::Dpi() * BASE_THRESHOLD / BASE_DPI));
    }
    LogGameStarted();
}

void Game::LogGameStarted() const
{
    const ServerDeviceInfo device = ServerDeviceInfo::Current(_services->DeviceIdFile());
    // A vector of pairs rather than a map, so the lines are logged in the order written here.
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"Time", LocalTimeText()},
        {"Version", AppVersion},
        {"SystemLanguage", device.SystemLanguage},
        {"Current culture", engine::DeviceInfo::LocaleName()},
        {"Platform", device.Platform},
        {"BatteryLevel", OneDecimal(device.BatteryLevel * 100.0f)},
        {"OperatingSystem", device.OperatingSystem},
        {"OperatingSystemFamily", device.OperatingSystemFamily},
        {"DeviceModel", device.DeviceModel},
        {"DeviceName", device.DeviceName},
        {"ProcessorType", device.ProcessorType},
        {"ProcessorCount", std::to_string(device.ProcessorCount)},
        {"MaxTextureSize", std::to_string(device.MaxTextureSize)},
        {"SystemMemorySize", std::to_string(device.SystemMemorySize)},
        {"GraphicsDeviceID", std::to_string(device.GraphicsDeviceID)},
        {"GraphicsDeviceName", device.GraphicsDeviceName},
        {"GraphicsMemorySize", std::to_string(device.GraphicsMemorySize)},
        {"InstallerName", device.InstallerName},
    };
    std::string text = "GameStarted";
    for (const auto& [label, value] : lines) {
        // Joined into one text, so the report is a single log entry that other threads' messages
        // can't split.
        text += "\r\n" + label + ": " + value;
    }
    Debug(text);
}

// --- Locator

const ::Settings* Game::Settings() { return Static != nullptr ? Static->Settings.get() : nullptr; }

::AdvertisingController* Game::AdvertisingController()
{
    // The controllers are members of the Game, not static slots, so these accessors go through
    // Instance. Null can therefore mean either no Game or a controller that hasn't been made; the
    // Game keeps ownership of what is returned.
    Game* game = Instance();
    return game != nullptr ? game->_advertisingController.get() : nullptr;
}

::GameReloader* Game::GameReloader()
{
    Game* game = Instance();
    return game != nullptr ? game->GetGameObject().GetComponent<::GameReloader>() : nullptr;
}

bool Game::Active()
{
    ::GameReloader* reloader = GameReloader();
    return reloader == nullptr || reloader->Active();
}

bool Game::IsSskError()
{
    Game* game = Instance();
    return game != nullptr && game->_wasSskError;
}

MapBase* Game::Map() { return MapLoader != nullptr ? MapLoader->Current() : nullptr; }

bool Game::IsAtStory()
{
    const MapBase* map = Map();
    return map != nullptr && map->IsStory();
}

WindowsController* Game::Windows()
{
    Game* game = Instance();
    return game != nullptr ? game->_windows.Get() : nullptr;
}

FloatingPanelsManager* Game::FloatingPanels()
{
    Game* game = Instance();
    return game != nullptr ? game->_floatingPanels.Get() : nullptr;
}

PreloaderScreen* Game::Preloader()
{
    Game* game = Instance();
    return game != nullptr ? game->_preloader.Get() : nullptr;
}

::MapLoaderView* Game::MapLoaderView()
{
    if (!HUD) {
        return nullptr;
    }
    if (::MapLoaderView* own = HUD->GetComponentInChildren<::MapLoaderView>(true)) {
        return own;
    }
    // The curtain stands in the layers over the HUD, so that it covers what they hold too.
    engine::GameObject* layers = HUD->hudTopLayer ? HUD->hudTopLayer->Parent() : nullptr;
    return layers != nullptr ? layers->GetComponentInChildren<::MapLoaderView>(true) : nullptr;
}

::Loader* Game::Loader() { return HUD ? HUD->GetComponentInChildren<::Loader>(true) : nullptr; }

// A dynamic_cast of null is null, so a missing HUD and a HUD that doesn't implement IHud look the
// same to the caller.
IHud* Game::HudOperations() { return dynamic_cast<IHud*>(HUD.Get()); }

TutorController* Game::Tutor()
{
    Game* game = Instance();
    return game != nullptr ? game->_tutorController.get() : nullptr;
}

IdleController* Game::Idle()
{
    Game* game = Instance();
    return game != nullptr ? game->_idleController.get() : nullptr;
}

::DataLoader* Game::DataLoader()
{
    Game* game = Instance();
    return game != nullptr ? game->_dataLoader.get() : nullptr;
}

IWatchDog* Game::WatchDog()
{
    ::WatchDogController* controller = WatchDogController();
    // There are two ways to get null here: no controller yet, or a controller whose watchdog isn't
    // there.
    return controller != nullptr ? controller->WatchDog.Get() : nullptr;
}

::WatchDogController* Game::WatchDogController()
{
    Game* game = Instance();
    return game != nullptr ? game->_watchDogController.get() : nullptr;
}

RateUsController* Game::RateUs()
{
    Game* game = Instance();
    return game != nullptr ? game->_rateUsController.get() : nullptr;
}

// --- Switches

bool Game::IsDebugConsole()
{
    // An empty optional means the store hasn't been read. A stored 1 gives true, while 0 or a
    // missing key gives false. After that the store isn't read again, so change the switch through
    // SetIsDebugConsole.
    if (!_lastIsDebugConsole) {
        const auto& store = engine::Settings::Instance();
        _lastIsDebugConsole = store.HasKey(DEBUG_CONSOLE_KEY) && store.GetInt(DEBUG_CONSOLE_KEY) > 0;
    }
    return *_lastIsDebugConsole;
}

void Game::SetIsDebugConsole(bool value)
{
    engine::Settings::Instance().SetInt(DEBUG_CONSOLE_KEY, value ? 1 : 0);
    // The remembered value must be updated before the next call, which decides from it and not
    // from the store.
    _lastIsDebugConsole = value;
    UpdateDebugConsole();
}

void Game::UpdateDebugConsole()
{
    if (engine::GameObject* console = DebugConsole.Get()) {
        // Both conditions are needed: with NeedDebugConsole false the console stays hidden even if
        // the stored switch is 1.
        console->SetActive(NeedDebugConsole && IsDebugConsole());
    }
}

void Game::SetIsEnergyLogger(bool value)
{
    if (value == _isEnergyLogger) {
        return;
    }
    Debug("EnergyLogger updated " + TrueFalse(_isEnergyLogger));
    _isEnergyLogger = value;
}

// --- Small operations

void Game::PlaySoundFarmIn()
{
    if (::SoundManager* sound = Sound.Get()) {
        sound->PlaySoundFriendsFarmIn();
    }
}

void Game::PlaySoundFarmOut()
{
    if (::SoundManager* sound = Sound.Get()) {
        sound->PlaySoundFriendsFarmOut();
    }
}

void Game::UpdateBuild()
{
    // The store page opens even before the loading chain has made the platform services.
    if (Mobile != nullptr) {
        Mobile->GoToStore();
    } else {
        PlatformMobile().GoToStore();
    }
}

void Game::SetProgress(float percent)
{
    if (::MapLoaderView* view = MapLoaderView()) {
        view->SetProgress(percent);
    }
}

void Game::Quit()
{
    engine::Log::Write(engine::LogLevel::Info, "Application quit. IsNativeQuit: " + TrueFalse(IsNativeQuit));
    // There is no native quit helper off Android: the engine ends the
    // application either way, so that quitting never silently does nothing.
    if (engine::Application* application = engine::Application::Current()) {
        application->Quit();
    }
}

// --- Failures the server reports

void Game::OnVersionError()
{
    // The flag is shared with OnSskError, so once either failure has been shown, later reports of
    // both kinds are ignored.
    if (_wasSskError) {
        return;
    }
    engine::Log::Write(engine::LogLevel::Warning, "!!!WRONG MOBILE VERSION!!!");
    // During loading only the preloader is told and the flag stays clear, so another report after
    // loading can still open the window.
    if (IsLoaded.Value()) {
        UpdateAvailableWindow::Of(false);
        _wasSskError = true;
    }
    if (PreloaderScreen* preloader = Preloader()) {
        preloader->OnVersionError();
    }
}

void Game::OnSskError()
{
    if (_wasSskError) {
        return;
    }
    engine::Log::Write(engine::LogLevel::Warning, "!!!WRONG SESSION KEY!!!");
    // A report during loading is logged and otherwise dropped. The flag stays clear, so the next
    // report after loading is still shown.
    if (!IsLoaded.Value()) {
        return;
    }
    if (InfoScreen* screen = InfoScreen::Of("attention", "second_game_copy", false, true, true)) {
        screen->AddButton(ButtonPrefab::GreenSquareButtonWithText, Localize("ok")).FinishAddingButtons();
        // Quitting hangs on the window's close promise rather than on the button, so the game ends
        // once the window has closed.
        screen->ClosePromise().Done([] { Quit(); });
    }
    // Set even when no window could be made, so repeated server answers don't try again.
    _wasSskError = true;
}

// --- Quit

void Game::OnApplicationQuit()
{
    // Raised first, while Alive is still true and the player, network and logger still exist, so
    // handlers can use them.
    if (ApplicationQuit.HasHandlers()) {
        ApplicationQuit.Invoke();
    }
    Alive = false;
    // Must precede the release below, which empties the User and GameLogger slots that Dispose
    // works on.
    Dispose();
    ReleaseAtQuit();
    // Written straight to the engine log, so it works although the game's own logger has already
    // been released.
    Debug("Application Quit");
}

void Game::ReleaseAtQuit()
{
    // The cached players let go of what they hold, the current player among
    // it (a stall's buyer, a contest's rival): no ring outlives the run.
    if (AllUsers != nullptr) {
        AllUsers->Dispose();
    }
    // The quest screens' last quest holds its tasks, whose listeners must
    // leave the event bus while it still stands, not at the process's exit.
    if (Session != nullptr) {
        // Only the quest reference is dropped here; the session object itself stays in its slot.
        Session->LastFocusQuest.reset();
    }
    // Resetting a slot gives up this reference only; an object shared elsewhere lives on until its
    // last holder lets go.
    User.reset();
    AllUsers.reset();
    GameLogger.reset();
}

void Game::Dispose()
{
    // Each slot is checked because quitting can come before loading has filled them. The objects
    // are disposed but the slots keep their pointers; ReleaseAtQuit empties those of the player
    // and the logger, while Network stays set.
    if (User != nullptr) {
        User->Dispose();
    }
    if (GameLogger != nullptr) {
        GameLogger->Dispose();
    }
    if (Network != nullptr) {
        Network->Dispose();
    }
}
