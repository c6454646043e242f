/*
 * Turns the engine's focus and pause reports into one active state and runs the two reload chains.
 * A report enters OnActiveReport, waits a few frames, and UpdateActive then acts on it: going
 * inactive stamps the time and saves the log, coming back measures the absence and either starts a
 * reload or may send the online mark. Under an update lock a report changes just _realActive, and
 * releasing the last key brings _active in line with it. Each reload chain carries a ReloadScene
 * captured at its start, because the steps run over many frames and Game's own pointers may change
 * meanwhile.
 */
#include "GameReloader.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Controllers/IdleController.h"
#include "Core/GameTime.h"
#include "Core/Locker.h"
#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapLoader.h"
#include "Network/Logs/ServerLogs.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Session/PauseTimeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Mobile/Notifications/MobileNotifications.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "Platform/Mobile/Social/MobileSocialConnector.h"
#include "Static/Settings.h"
#include "Tutors/TutorController.h"
#include "UI/HUD/IHud.h"
#include "UI/MapLoaderView.h"
#include "UI/OffersController.h"
#include "UI/ServerWindowsController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/AllUsers.h"
#include "User/Chat/UserChat.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/Sockets/UserSockets.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"
#include "engine/render/ApplicationEvents.h"
#include "engine/scene/Handle.h"

#include <algorithm>

namespace {

// Frames between the engine's report and its effect, so that the focus and pause
// reports of one switch arrive before either is applied.
constexpr int REPORT_DELAY_FRAMES = 3;
// Both reloads wait this long between taking down what is on screen and touching the player's
// data.
constexpr int RELOAD_SETTLE_FRAMES = 5;
// The map loading screen's id for a reload.
constexpr int RELOAD_MAP_ID = 0;

void Write(const std::string& text) { engine::Log::Write(engine::LogLevel::Info, text); }

std::string TrueFalseText(bool value) { return value ? "True" : "False"; }

// `count` is taken after the change, so the line shows how many keys still hold the lock.
void LogLocks(std::string_view action, std::string_view key, std::size_t count)
{
    Write(std::string(action) + " " + std::string(key) + " " + std::to_string(count));
}

// What a reload started with: the objects present when it was called. The
// network is only watched: the request manager holds the promise of the last
// answers, whose chain holds this scene, so a strong hold would keep both alive
// for good when those answers never come.
struct ReloadScene {
    // A strong hold: the player model lives as long as the chain keeps the scene, even after
    // ForgetPlayers clears Game::User.
    std::shared_ptr<UserData> User = Game::User;
    std::weak_ptr<GameNetwork> Network = Game::Network;
    // Handles are tested at each use, so a view or locker destroyed during the reload makes its
    // step do nothing.
    engine::Handle<MapLoaderView> LoaderView = Game::MapLoaderView();
    engine::Handle<Locker> InputLocker = Game::Locker;

    // Looks the network up anew on each call and gives null once it is gone. The temporary hold
    // ends on return, so the pointer stays valid only while another owner keeps the network.
    QueryManager* Manager() const
    {
        const std::shared_ptr<GameNetwork> network = Network.lock();
        return network != nullptr ? network->QueryManager.get() : nullptr;
    }

    engine::Promise<void> ShowLoader() const
    {
        return LoaderView ? LoaderView->Show(RELOAD_MAP_ID) : engine::Promise<void>::Resolved();
    }

    engine::Promise<void> HideLoader() const
    {
        return LoaderView ? LoaderView->Hide() : engine::Promise<void>::Resolved();
    }

    // The reload ends with the locker switched off and every key dropped.
    void ReleaseLocker() const
    {
        if (Locker* locker = InputLocker.Get()) {
            static_cast<engine::Component&>(*locker).SetEnabled(false);
            locker->ClearAllLocks();
        }
    }
};

// Without force, the queue is locked before the wait begins and the manager is invalidated only
// after the last answers are in. With force it is invalidated at once and the returned promise is
// already resolved. No manager counts as stopped.
engine::Promise<void> StopRequests(QueryManager* manager, bool forceReload)
{
    if (manager == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    if (forceReload) {
        manager->Invalidate();
        return engine::Promise<void>::Resolved();
    }
    manager->LockNewRequestsQueue();
    return manager->WaitForLastAnswers().Then([manager] { manager->Invalidate(); });
}

engine::Promise<void> CloseAllWindows()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->CloseAllScreensPromise(GameReloader::RELOARED_TAG, true)
                              : engine::Promise<void>::Resolved();
}

void DropGameObjects(const ReloadScene& scene)
{
    // Reload raised this flag at its start; the chain gets here only after the request step has
    // ended, so the wait is over.
    Game::WaitingForLastUpdates = false;
    // Works on the player captured at the start of the reload, not on whoever Game::User points to
    // by now.
    if (scene.User != nullptr && scene.User->Sockets != nullptr) {
        scene.User->Sockets->Dispose();
    }
    if (IHud* hud = Game::HudOperations(); hud != nullptr && hud->OffersController() != nullptr) {
        hud->OffersController()->Clear();
    }
    if (Game::ServerWindowsController != nullptr) {
        Game::ServerWindowsController->Dispose();
    }
    if (IdleController* idle = Game::Idle()) {
        idle->Free();
    }
}

engine::Promise<void> UnloadAssets()
{
    AssetsManager* assets = AssetsManager::Instance();
    return assets != nullptr && assets->Loader != nullptr ? assets->Loader->UnloadAll() : engine::Promise<void>::Resolved();
}

// The order matters: steps that read the old player come first, then the player and the services
// are reset, and the new load starts last on the emptied state.
void ForgetPlayers(const ReloadScene& scene, bool needChangeSsk)
{
    if (Game::MapLoader != nullptr) {
        Game::MapLoader->ClearEvents();
    }
    // Must run before Game::User is cleared, since it reaches the own community through that
    // pointer.
    GameReloader::ClearUsersData();
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(GameEvents::DeleteDataOnGameReload());
    }
    Game::User = nullptr;
    if (Game::Social != nullptr) {
        Game::Social->Free();
    }
    if (QueryManager* manager = scene.Manager()) {
        manager->ResetManager();
    }
    if (Game::Mobile != nullptr && Game::Mobile->Notifications != nullptr) {
        Game::Mobile->Notifications->ResetNotifications();
    }
    // Nothing here waits on StartLoad's result, so Reload's promise resolving does not by itself
    // tell that the new load is complete.
    if (Game* game = Game::Instance()) {
        game->StartLoad(needChangeSsk, false);
    }
}

} // namespace

void GameReloader::Awake()
{
    _subscriptions.Add(engine::ApplicationEvents::Focus.Subscribe([this](bool focus) { OnApplicationFocus(focus); }));
    _subscriptions.Add(engine::ApplicationEvents::Pause.Subscribe([this](bool pause) { OnApplicationPause(pause); }));
}

// The handlers added in Awake capture a bare `this`, so they have to go before the component does.
void GameReloader::OnDestroy() { _subscriptions.Dispose(); }

void GameReloader::OnApplicationFocus(bool focus)
{
    OnActiveReport(focus, "[RELOADER] ApplicationFocus = " + TrueFalseText(focus));
}

void GameReloader::OnApplicationPause(bool pause)
{
    // Pause is the opposite of active: a report of pause = true passes on active = false, while
    // the log line keeps the engine's own value.
    OnActiveReport(!pause, "[RELOADER] ApplicationPause = " + TrueFalseText(pause));
}

void GameReloader::OnActiveReport(bool active, const std::string& logLine)
{
    // Read now and captured by value, so the server log tells whether the lock was held when the
    // report came, not three frames later.
    const bool isLocked = IsUpdateLocked();
    Utils::NextFrame(REPORT_DELAY_FRAMES).Done([active, isLocked] { ServerLogs::SendTryActivateLog(active, isLocked); });
    // Recorded even under a lock; UpdateActiveAfterLock reads it to catch up once the keys are
    // gone.
    _realActive = active;
    if (isLocked || active == _active) {
        return;
    }
    GameTime::SetDirty();
    // The callback runs frames later, when this component may already be destroyed; the handle
    // then gives null and the report is dropped.
    engine::Handle<GameReloader> self(this);
    Utils::NextFrame(REPORT_DELAY_FRAMES).Done([self, active, logLine] {
        if (GameReloader* reloader = self.Get()) {
            reloader->_active = active;
            Write(logLine);
            reloader->UpdateActive();
        }
    });
}

// A key is held once however often it is locked: two UpdateLock calls with one key need a single
// UpdateUnlock. Callers that overlap therefore need different keys.
void GameReloader::UpdateLock(std::string_view key)
{
    if (std::find(_updateLockedByKey.begin(), _updateLockedByKey.end(), key) == _updateLockedByKey.end()) {
        _updateLockedByKey.emplace_back(key);
    }
    LogLocks("UpdateLock", key, _updateLockedByKey.size());
}

// Unlike UpdateLock, it writes no log line for a key already held. An empty key passes the check
// each time, because IsUpdateLockedByKey answers false for it, and UpdateLock then keeps it from
// being stored twice.
void GameReloader::UpdateLockOnce(std::string_view key)
{
    if (!IsUpdateLockedByKey(key)) {
        UpdateLock(key);
    }
}

// An unknown key removes nothing, yet the line is logged and the catch-up check still runs.
void GameReloader::UpdateUnlock(std::string_view key)
{
    if (auto found = std::find(_updateLockedByKey.begin(), _updateLockedByKey.end(), key);
        found != _updateLockedByKey.end()) {
        _updateLockedByKey.erase(found);
    }
    LogLocks("UpdateUnlock", key, _updateLockedByKey.size());
    UpdateActiveAfterLock();
}

void GameReloader::UpdateUnlockAll(std::string_view key)
{
    std::erase(_updateLockedByKey, key);
    LogLocks("UpdateUnlockAll", key, _updateLockedByKey.size());
    UpdateActiveAfterLock();
}

void GameReloader::ClearAllUpdateLocks()
{
    _updateLockedByKey.clear();
    UpdateActiveAfterLock();
}

bool GameReloader::IsUpdateLockedByKey(std::optional<std::string_view> key) const
{
    // An empty key given to UpdateLock is stored and counts for IsUpdateLocked, though this lookup
    // never finds it.
    return key && !key->empty() && std::find(_updateLockedByKey.begin(), _updateLockedByKey.end(), *key) != _updateLockedByKey.end();
}

engine::Promise<void> GameReloader::WaitActivate()
{
    if (_active) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> activated;
    // The handler needs its own id to remove itself, but Add returns the id only after the handler
    // has been built; the shared slot is filled in between.
    auto id = std::make_shared<engine::Event<>::HandlerId>();
    *id = ApplicationFocus.Add([this, activated, id]() mutable {
        ApplicationFocus.RemoveId(*id);
        Utils::ResolveOnce(activated);
    });
    return activated;
}

// Does nothing while another key is held or when the state already matches. A focus lost and
// regained entirely under the lock thus raises no event and sets no pause time.
void GameReloader::UpdateActiveAfterLock()
{
    if (IsUpdateLocked() || _active == _realActive) {
        return;
    }
    engine::Handle<GameReloader> self(this);
    Game::ExecuteOnMainThread([self] {
        if (GameReloader* reloader = self.Get()) {
            // Reads _realActive when the queued call runs, so a report that came in after the
            // unlock is taken into account.
            reloader->_active = reloader->_realActive;
            Write("[RELOADER] UpdateActiveAfterLock = " + TrueFalseText(reloader->_active));
            reloader->UpdateActive();
        }
    });
}

void GameReloader::UpdateActive()
{
    if (!_active) {
        // Start of the absence. It is not cleared on return and stays until the next time the game
        // goes inactive.
        _pauseTime = GameTime::Now();
        // Mobile systems may end a background app without another call, so the session's log is
        // saved now.
        if (Game::GameLogger != nullptr) {
            Game::GameLogger->Save();
        }
        ApplicationUnFocus.Invoke();
        return;
    }
    // Sent before TryRunAutoReload, because a hard reload locks the request queue. The empty Catch
    // keeps a failed request from becoming an unhandled rejection, which the logger listens for.
    if (_pauseTime > 0 && Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::make_shared<PauseTimeOperation>(_pauseTime))
            .Catch([](const std::exception_ptr&) {});
    }
    if (!TryRunAutoReload()) {
        TrySendOnline();
    }
    MobileSocialConnector::ReloadUserInfo();
    // Both events are raised even when a reload has just begun; listeners then find Game::IsLoaded
    // already false.
    ApplicationFocus.Invoke();
    ApplicationFocusWithTime.Invoke(Absence());
}

// Meaningful on the way back from inactivity: later calls keep growing, and before the first pause
// the result is the whole game time.
std::int64_t GameReloader::Absence() const { return GameTime::Now() - _pauseTime; }

// Returns true when a reload has been started, not when it has ended; false lets the caller go on
// to the online mark. The early refusals each log their reason.
bool GameReloader::TryRunAutoReload()
{
    if (Game::IsSskError()) {
        Write("[RELOADER] Game.IsSskError");
        return false;
    }
    const Settings* settings = Game::Settings();
    if (settings == nullptr) {
        Write("[RELOADER] Game.Settings == null");
        return false;
    }
    // Both reloads set IsLoaded to false as they start, so coming back in the middle of one does
    // not start a second on top of it.
    if (!Game::IsLoaded.Value()) {
        Write("[RELOADER] !Game.Instance.IsLoaded.Value");
        return false;
    }
    if (_pauseTime == 0) {
        Write("[RELOADER] _pauseTime == 0");
        return false;
    }
    const std::int64_t now = GameTime::Now();
    const std::int64_t absence = now - _pauseTime;
    Write("[RELOADER] Current Time: " + std::to_string(now) + ", Pause Time: " + std::to_string(_pauseTime)
        + ", Delta Time: " + std::to_string(absence) + ". Delayed exit time: "
        + std::to_string(settings->DELAYED_EXIT_TIME) + ".");
    // The limit itself still counts as a short absence: with a setting of 300, 300 seconds changes
    // nothing and 301 reloads. A setting of 0 or less turns the automatic reload off.
    if (settings->DELAYED_EXIT_TIME < 1 || absence <= settings->DELAYED_EXIT_TIME) {
        return false;
    }
    Write("[RELOADER] RunAutoReload app was inactive for " + std::to_string(absence) + " sec");
    if (settings->SOFT_REBOOT) {
        SoftReloadAfterDisable().Done();
    } else {
        Reload(false, false).Done();
    }
    return true;
}

void GameReloader::TrySendOnline()
{
    // 60 seconds away sends nothing, 61 does.
    if (Game::Settings() == nullptr || Game::User == nullptr || Absence() < ONLINE_AFTER_SECONDS) {
        return;
    }
    Game::User->SendOnline(false);
    if (Game::User->Sockets != nullptr) {
        Game::User->Sockets->CheckConnection();
    }
}

engine::Promise<void> GameReloader::Reload(bool needChangeSsk, bool forceReload)
{
    Write("[RELOADER] Start Reload Game");
    Game::IsLoaded.SetValue(false);
    Game::WaitingForLastUpdates = true;
    auto scene = std::make_shared<const ReloadScene>();
    // Begins at once, alongside the loader's appearance. The first Then joins the two, so nothing
    // is torn down before the loader is shown and the requests have stopped.
    engine::Promise<void> requestStep = StopRequests(scene->Manager(), forceReload);
    return scene->ShowLoader()
        .Then([requestStep] { return requestStep; })
        .Then([scene] {
            DropGameObjects(*scene);
            return CloseAllWindows();
        })
        .Then([] {
            // Looked up when the step runs, not at the start; a missing controller gives a
            // resolved promise and the chain moves on.
            TutorController* tutor = Game::Tutor();
            return tutor != nullptr ? tutor->Dispose() : engine::Promise<void>::Resolved();
        })
        .Then([] {
            return Game::MapLoader != nullptr ? Game::MapLoader->UnloadCurrentMap() : engine::Promise<void>::Resolved();
        })
        .Then([] {
            ServerLogs::RemoveListeners();
            return UnloadAssets();
        })
        .Then([] {
            if (IHud* hud = Game::HudOperations()) {
                hud->DestroyContent();
            }
            return Utils::NextFrame(RELOAD_SETTLE_FRAMES);
        })
        .Then([scene, needChangeSsk] {
            ForgetPlayers(*scene, needChangeSsk);
            return scene->HideLoader();
        })
        .Then([scene] { scene->ReleaseLocker(); });
}

// Unlike Reload, it neither locks the request queue nor waits for answers, and it leaves the map
// and the assets loaded; the request manager is just reset once the player model has been
// unloaded.
engine::Promise<void> GameReloader::SoftReloadAfterDisable()
{
    Write("[RELOADER] Start Soft Game Reload");
    Game::IsLoaded.SetValue(false);
    Game::WaitingForLastUpdates = true;
    auto scene = std::make_shared<const ReloadScene>();
    return scene->ShowLoader()
        .Then([] { return CloseAllWindows(); })
        .Then([] { return Utils::NextFrame(RELOAD_SETTLE_FRAMES); })
        .Then([scene] {
            if (scene->User != nullptr) {
                scene->User->OnUndload();
            }
            if (QueryManager* manager = scene->Manager()) {
                manager->ResetManager();
            }
            UserSockets::SetEnabled();
            if (scene->User != nullptr && scene->User->Chat != nullptr) {
                scene->User->Chat->OnSoftGameReload();
            }
            Game* game = Game::Instance();
            // The promise is passed on, so the loader stays up until the soft load has ended.
            return game != nullptr ? game->StartSoftLoad() : engine::Promise<void>::Resolved();
        })
        .Then([scene] { return scene->HideLoader(); })
        // A failed soft load leaves its error on screen, which must take input.
        .Finally([scene] { scene->ReleaseLocker(); });
}

// With no player the community part is skipped, but the cache of other players is still dropped.
void GameReloader::ClearUsersData()
{
    // The communities are shared by every player model and outlive the reload:
    // the own one lets go of its members' models here.
    if (Game::User != nullptr && Game::User->Communities != nullptr) {
        // The local shared pointer keeps the community alive while Free runs.
        if (const std::shared_ptr<UserCommunity> community = Game::User->Communities->Community()) {
            community->Free(true);
        }
    }
    if (Game::AllUsers != nullptr) {
        Game::AllUsers->Dispose();
    }
}
