#pragma once
// The one long-lived game object and the service locator of the rest of the game.
// It also owns the main-thread queue: other threads hand their work to the main
// thread through it, and the game drains it completely once per frame.

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Reactive.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class GameLocalization;
class GameNetwork;
class Locker;
class ServerDataUpdater;
class SocialNetwork;
class UserData;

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

    // The key's text with its parameters, or the key itself while there are no texts.
    static std::string Localize(std::optional<std::string_view> key, const std::vector<std::string>& parameters = {});
    // The HUD's input locker; null while there is no HUD.
    static inline ::Locker* Locker = nullptr;

    // Made by Create; public only for the scene's AddComponent.
    Game() = default;

    // The one Game, made on the first call on an object that survives scene loads.
    // Needs a running application, whose frames drain the main-thread queue.
    static Game& Create();
    // The Game, or null before Create.
    static Game* Instance();
    // The thread the Game was created on; none before that.
    static std::optional<std::thread::id> MainThread();

    // Kept for a debug switch that is always off.
    static bool CheatHideDebug() { return false; }
    static void SetCheatHideDebug(bool) {}

    // On the main thread `action` runs before this returns, and what it throws
    // reaches the caller; elsewhere (or before the Game exists) it is queued for
    // the next drain. An empty action is refused with std::invalid_argument.
    static void ExecuteOnMainThread(std::function<void()> action);
    // Always queued for the next drain, even on the main thread.
    static void ExecuteOnUpdate(std::function<void()> action);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Once per frame, in the main-thread-queue phase of the application.
    void OnFrame();
    void CheckScreenSize();
    static bool IsMainThread();
    static void Append(std::function<void()> action);
    // Runs queued actions, including those added meanwhile, until the queue is
    // empty; an action that throws ends the drain and leaves the rest queued.
    static void DrainMainThreadActions();

    static inline engine::Handle<Game> _instance;
    static inline std::atomic<std::thread::id> _mainThread{};
    // Re-entrant, so that actions run by the drain may queue more. It is held
    // while actions run: an action must not wait for a thread that is queuing.
    static inline std::recursive_mutex _mainThreadLock;
    static inline std::deque<std::function<void()>> _mainThreadActions;

    engine::Vector2 _lastScreenSize;
    engine::Disposable _frameHook;
};
