/*
 * A list of held keys decides whether a scene runs, and a stored promise mirrors that for waiters.
 * The first key creates the promise and raises the start event; removing the last key queues a
 * check for the next frame, which resolves the promise and raises the end event.
 * WaitCutSceneEndAndRun waits on that promise and then asks again. The balloon and building skin
 * locks each use a promise of their own through the same helpers, where an empty field means
 * unlocked.
 */
#include "Map/Components/MapDeferredsComponent.h"

#include "GameLogger.h"
#include "Utils/Utils.h"

#include <algorithm>
#include <utility>

namespace {

engine::Promise<void> HeldOrResolved(const std::optional<engine::Promise<void>>& deferred)
{
    return deferred ? *deferred : engine::Promise<void>::Resolved();
}

// The field is cleared first: a waiter woken by the settling may lock again at once.
void ResolveAndClear(std::optional<engine::Promise<void>>& deferred)
{
    std::optional<engine::Promise<void>> held = std::exchange(deferred, std::nullopt);
    // A promise that has already settled is only dropped, not settled twice.
    if (held && held->IsPending()) {
        held->Resolve();
    }
}

void RejectAndClear(std::optional<engine::Promise<void>>& deferred)
{
    // Cleared before rejecting, as in ResolveAndClear, so a waiter that looks at the field again
    // finds it empty.
    std::optional<engine::Promise<void>> held = std::exchange(deferred, std::nullopt);
    if (held && held->IsPending()) {
        held->Reject();
    }
}

} // namespace

bool MapDeferredsComponent::HasCutSceneKey(const std::string& key) const
{
    return std::find(_cutSceneKeys.begin(), _cutSceneKeys.end(), key) != _cutSceneKeys.end();
}

void MapDeferredsComponent::startCutSceneByKey(const std::string& key)
{
    // Starts are not counted: a key started twice is stored once, and a single endCutSceneByKey
    // releases it.
    if (!HasCutSceneKey(key)) {
        _cutSceneKeys.push_back(key);
    }
    UpdateCutScene();
}

void MapDeferredsComponent::endCutSceneByKey(const std::string& key)
{
    if (const auto found = std::find(_cutSceneKeys.begin(), _cutSceneKeys.end(), key); found != _cutSceneKeys.end()) {
        _cutSceneKeys.erase(found);
        GameLogger::debug("Ended cut scene by key: " + key);
    }
    // Runs for an unknown key as well. While other keys are held the scene goes on; with none left
    // this queues the delayed end check.
    UpdateCutScene();
}

engine::Promise<void> MapDeferredsComponent::WaitCutSceneEndPromise() const { return HeldOrResolved(_cutSceneDeferred); }

engine::Promise<void> MapDeferredsComponent::WaitCutSceneEndAndRun(
    const std::string& cutSceneKey, const engine::Promise<void>& endCutScenePromise, bool needCutsceneIfAlreadyRun)
{
    if (IsDisposed) {
        return engine::Promise<void>::Rejected();
    }
    // Tested before IsCutScene, because a held key also makes that true and the call would then
    // wait for its own scene to end.
    if (HasCutSceneKey(cutSceneKey)) {
        if (!needCutsceneIfAlreadyRun) {
            GameLogger::debug("Cut scene already started by key: " + cutSceneKey + ", result: removed");
            return engine::Promise<void>::Rejected();
        }
        GameLogger::debug("Cut scene already started by key: " + cutSceneKey + ", result: starting");
        EndCutSceneWhenSettled(cutSceneKey, endCutScenePromise);
        return engine::Promise<void>::Resolved();
    }
    if (IsCutScene()) {
        // The wait can outlast the component, so the continuation tests this token before it
        // touches any member.
        std::weak_ptr<const bool> alive = _alive.Token();
        return WaitCutSceneEndPromise().Then([this, alive, cutSceneKey, endCutScenePromise, needCutsceneIfAlreadyRun] {
            if (alive.expired()) {
                return engine::Promise<void>::Rejected();
            }
            // Asks again from the top instead of starting directly. If B and C both wait for A,
            // the first to wake takes its key, and the other finds a scene running and waits once
            // more.
            return WaitCutSceneEndAndRun(cutSceneKey, endCutScenePromise, needCutsceneIfAlreadyRun);
        });
    }
    GameLogger::debug("Start cut scene by key: " + cutSceneKey);
    // No key is held here, but the previous scene's promise may still be pending for this frame.
    // The new key then joins that scene, and no second start event is raised.
    startCutSceneByKey(cutSceneKey);
    EndCutSceneWhenSettled(cutSceneKey, endCutScenePromise);
    return engine::Promise<void>::Resolved();
}

void MapDeferredsComponent::LockByBalloon()
{
    // A second lock keeps the existing promise, since replacing it would strand those already
    // waiting on it. One unlock releases them all.
    if (!_balloonArrivedDeferred) {
        _balloonArrivedDeferred = engine::Promise<void>();
    }
}

void MapDeferredsComponent::UnlockByBalloon() { ResolveAndClear(_balloonArrivedDeferred); }

engine::Promise<void> MapDeferredsComponent::WaitBalloonOutPromise() const { return HeldOrResolved(_balloonArrivedDeferred); }

void MapDeferredsComponent::LockBuildSkin()
{
    // Repeated locks share one promise here too, so they need no matching number of unlocks.
    if (!_lockBuildDeferred) {
        _lockBuildDeferred = engine::Promise<void>();
    }
}

void MapDeferredsComponent::UnlockBuildSkin() { ResolveAndClear(_lockBuildDeferred); }

engine::Promise<void> MapDeferredsComponent::WaitUnlockBuildSkinPromise() const { return HeldOrResolved(_lockBuildDeferred); }

void MapDeferredsComponent::Destroy()
{
    RejectAndClear(_cutSceneDeferred);
    RejectAndClear(_balloonArrivedDeferred);
    RejectAndClear(_lockBuildDeferred);
    MapAbstractComponent::Destroy();
}

void MapDeferredsComponent::UpdateCutScene()
{
    if (IsCutScene()) {
        // Read by the delayed check to learn whether a key was taken again after the last one was
        // released.
        _cutSceneRealStarted = true;
        // A promise still held means the last end has not taken effect: ending "a" and starting
        // "b" in one frame raises neither event. The promise is made before the event, so a
        // listener that asks to wait gets a pending one.
        if (!_cutSceneDeferred) {
            _cutSceneDeferred = engine::Promise<void>();
            OnStartCutScene.Invoke();
        }
        return;
    }
    _cutSceneRealStarted = false;
    // A scene starting within the frame continues this one.
    Utils::NextFrame().Then(_alive.Wrap([this] { EndCutSceneIfStillOver(); }));
}

void MapDeferredsComponent::EndCutSceneIfStillOver()
{
    // Several ends in one frame queue several checks; the first clears the promise and the rest
    // stop here, so the end event is raised once.
    if (_cutSceneRealStarted || IsDisposed || !_cutSceneDeferred) {
        return;
    }
    ResolveAndClear(_cutSceneDeferred);
    OnEndCutScene.Invoke();
}

void MapDeferredsComponent::EndCutSceneWhenSettled(const std::string& key, const engine::Promise<void>& endCutScenePromise)
{
    // A scene that fails still ends: its key must not hold the map in a cut scene for good.
    std::weak_ptr<const bool> alive = _alive.Token();
    // The key is copied, as the promise may settle long after the caller's string has gone.
    auto end = [this, alive, key] {
        if (!alive.expired() && !IsDisposed) {
            endCutSceneByKey(key);
        }
    };
    endCutScenePromise.Then(end, [end](const std::exception_ptr&) { end(); });
}
