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

void Component::SyncLifecycle()
{
    // A hook may destroy this component; the handle tells when to stop.
    Handle<Component> self(this);
    if (!_awoken && _gameObject->ActiveInHierarchy() && !_destroying) {
        _awoken = true;
        Awake();
        if (!self) {
            return;
        }
    }
    bool wanted = _enabled && _gameObject->ActiveInHierarchy() && !_destroying;
    if (wanted == _enabledDelivered) {
        return;
    }
    _enabledDelivered = wanted;
    if (!wanted) {
        OnDisable();
        return;
    }
    OnEnable();
    if (self && CanStart() && !_startQueued) {
        _startQueued = true;
        SceneManager::QueueStart(*this);
    }
}

void Component::RunStart()
{
    _startQueued = false;
    if (!CanStart()) {
        return;
    }
    _started = true;
    Start();
}

void Component::ScheduleDestroy()
{
    if (this == &_gameObject->GetTransform()) {
        Log::Write(LogLevel::Error, "A transform cannot be destroyed; destroy its object instead: " + Name());
        return;
    }
    if (_destroyQueued || _destroying) {
        return;
    }
    _destroyQueued = true;
    SceneManager::QueueDestroy(*this);
}

void Component::DestroyNow()
{
    if (_destroying || _gameObject->_destroying) {
        return;
    }
    if (this == &_gameObject->GetTransform()) {
        Log::Write(LogLevel::Error, "A transform cannot be destroyed; destroy its object instead: " + Name());
        return;
    }
    Handle<Component> self(this);
    _destroying = true;
    SyncLifecycle();
    if (self && _awoken) {
        OnDestroy();
    }
    if (self) {
        _gameObject->RemoveComponent(*this);
    }
}

} // namespace engine
