#pragma once
// Follows the application's focus and pause, decides whether the game counts as
// active, and reloads the game when it comes back after a long absence. It also
// runs the two reloads on request: the hard one, which drops the player's state,
// the map, the windows and the assets and loads everything anew, and the soft
// one, which keeps the objects and repeats the loading chain without the splash.
// Code that hands the screen to an SDK holds an update lock meanwhile, so that
// the focus changes this causes do not count. Lives on the Game's object.

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameReloader : public engine::Component {
public:
    // The tag under which a reload closes every window.
    static constexpr std::string_view RELOARED_TAG = "reloader";
    // An absence of at least this many seconds sends the online mark on return.
    static constexpr std::int64_t ONLINE_AFTER_SECONDS = 61;

    // Raised on becoming active, with the seconds spent inactive.
    engine::Event<std::int64_t> ApplicationFocusWithTime;
    engine::Event<> ApplicationFocus;
    engine::Event<> ApplicationUnFocus;

    bool Active() const { return _active; }

    // The engine's reports (ApplicationEvents): they change Active three frames
    // later, unless an update lock is held.
    void OnApplicationFocus(bool focus);
    void OnApplicationPause(bool pause);

    void UpdateLock(std::string_view key);
    void UpdateLockOnce(std::string_view key);
    // After the last lock goes, Active catches up with the engine's latest report.
    void UpdateUnlock(std::string_view key);
    void UpdateUnlockAll(std::string_view key);
    void ClearAllUpdateLocks();
    bool IsUpdateLocked() const { return !_updateLockedByKey.empty(); }
    // False for no key or an empty one.
    bool IsUpdateLockedByKey(std::optional<std::string_view> key) const;

    // Resolved at once while active, else at the next ApplicationFocus.
    engine::Promise<void> WaitActivate();

    // The hard reload; resolved when its chain has ended. `forceReload` stops
    // the request manager at once instead of waiting for the answers under way.
    static engine::Promise<void> Reload(bool needChangeSsk, bool forceReload);
    // The soft reload; resolved when its chain has ended.
    static engine::Promise<void> SoftReloadAfterDisable();
    // Drops the own community's members and the cache of other players.
    static void ClearUsersData();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Focus and pause share one road; the log names the report and its value.
    void OnActiveReport(bool active, const std::string& logLine);
    void UpdateActiveAfterLock();
    void UpdateActive();
    bool TryRunAutoReload();
    void TrySendOnline();
    std::int64_t Absence() const;

    std::int64_t _pauseTime = 0;
    bool _active = true;
    bool _realActive = true;
    std::vector<std::string> _updateLockedByKey;
    engine::CompositeDisposable _subscriptions;
};
