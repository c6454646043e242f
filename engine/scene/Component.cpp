/*
 * Works out from stage, enabled flag and object activity which lifecycle hooks are due, and
 * delivers them. State changes end in SyncLifecycle, which compares the wanted state with the one
 * last delivered, so repeated calls deliver nothing twice. Starts, queued destruction and
 * membership of the update list go through SceneManager.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace engine {

Transform& Component::GetTransform() const
{
    return _gameObject->GetTransform();
}

const std::string& Component::Name() const
{
    return _gameObject->Name();
}

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    SyncLifecycle();
}

void Component::SetWantsUpdates(bool wanted)
{
    _wantsUpdates = wanted;
    SyncUpdating();
}

void Component::SyncLifecycle()
{
    // A hook may destroy this component; the handle tells when to stop.
    Handle<Component> self(this);
    if (_stage == Stage::Created && _gameObject->ActiveInHierarchy()) {
        _stage = Stage::Awake;
        Awake();
        if (!self) {
            return;
        }
    }
    bool wanted = _enabled && _gameObject->ActiveInHierarchy() && _stage != Stage::Destroying;
    if (wanted == _enabledDelivered) {
        return;
    }
    // Recorded before the hook runs, so a hook that changes the enabled state compares against the
    // new value.
    _enabledDelivered = wanted;
    SyncUpdating();
    if (!wanted) {
        OnDisable();
        return;
    }
    OnEnable();
    // OnEnable may have destroyed or disabled the component, and one that has already started
    // fails CanStart.
    if (self && CanStart()) {
        // Queued again after a disable and enable in one frame; the start runs once.
        SceneManager::QueueStart(*this);
    }
}

void Component::RunStart()
{
    // The component may have been disabled or started since it was queued.
    if (!CanStart()) {
        return;
    }
    _stage = Stage::Started;
    // Updates need the Started stage, so the list can be joined only from here on.
    SyncUpdating();
    Start();
}

void Component::SyncUpdating()
{
    bool wanted = ShouldUpdate();
    if (wanted == _updating) {
        return;
    }
    _updating = wanted;
    if (wanted) {
        SceneManager::JoinUpdates(*this);
    } else {
        SceneManager::LeaveUpdates(*this);
    }
}

void Component::ScheduleDestroy()
{
    if (this == &_gameObject->GetTransform()) {
        Log::Write(LogLevel::Error, "A transform cannot be destroyed; destroy its object instead: " + Name());
        return;
    }
    if (_stage == Stage::Destroying) {
        return;
    }
    SceneManager::QueueDestroy(*this);
}

void Component::DestroyNow()
{
    if (_stage == Stage::Destroying || _gameObject->_destroying) {
        return;
    }
    if (this == &_gameObject->GetTransform()) {
        Log::Write(LogLevel::Error, "A transform cannot be destroyed; destroy its object instead: " + Name());
        return;
    }
    Handle<Component> self(this);
    // Read before the stage is overwritten, since OnDestroy is due only to a component that has
    // woken.
    bool woken = HasWoken();
    _stage = Stage::Destroying;
    // The Destroying stage makes the wanted state false, so OnDisable comes before OnDestroy if
    // the component was active.
    SyncLifecycle();
    if (self && woken) {
        OnDestroy();
    }
    // Either hook may already have ended the component, so the handle is asked again before
    // removal.
    if (self) {
        _gameObject->RemoveComponent(*this);
    }
}

} // namespace engine
