/*
 * Derives one visible result, whether the layer's object is active, from the held keys and a
 * switch. Lock, Unlock, ClearAllLocks and SetEnabled change that state and then call UpdateLayer,
 * which reads it through IsLocked. Awake ties the clearing to map loads and OnDestroy ends that
 * tie.
 */
#include "Core/Locker.h"

#include "Game.h"
#include "Map/MapLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace {

void WriteDebug(std::string_view action, std::string_view key, std::size_t count)
{
    engine::Log::Write(engine::LogLevel::Debug,
        std::string(action) + " " + std::string(key) + " " + std::to_string(count));
}

} // namespace

void Locker::Lock(std::string_view key)
{
    // A second Lock("def") adds nothing, so a single Unlock("def") releases both holders.
    if (std::find(_lockedByKey.begin(), _lockedByKey.end(), key) == _lockedByKey.end()) {
        _lockedByKey.emplace_back(key);
    }
    UpdateLayer();
    WriteDebug("Lock", key, _lockedByKey.size());
}

void Locker::Unlock(std::string_view key, bool)
{
    std::erase(_lockedByKey, key);
    UpdateLayer();
    WriteDebug("Unlock", key, _lockedByKey.size());
}

bool Locker::IsLocked() const { return _enabled && !_lockedByKey.empty(); }

bool Locker::IsLockedByKey(std::string_view key) const
{
    return !key.empty() && std::find(_lockedByKey.begin(), _lockedByKey.end(), key) != _lockedByKey.end();
}

void Locker::ClearAllLocks(const UserMap*)
{
    _lockedByKey.clear();
    UpdateLayer();
}

void Locker::SetEnabled(bool enabled)
{
    // The keys stay listed while disabled, so enabling again raises the layer if one is still
    // held.
    _enabled = enabled;
    UpdateLayer();
}

// Subscribed here, not at start: the layer switches itself off while unlocked,
// before a start would come.
void Locker::Awake()
{
    if (Game::MapLoader != nullptr) {
        _mapLoaded = Game::MapLoader->MapLoadedEvent.Subscribe([this](const UserMap& map) { ClearAllLocks(&map); });
    }
    UpdateLayer();
}

void Locker::OnDestroy()
{
    // The handler captures a raw `this`, so the subscription must not outlive the component.
    _mapLoaded.Dispose();
    if (Game::Locker == this) {
        Game::Locker = nullptr;
    }
}

void Locker::UpdateLayer() { GetGameObject().SetActive(IsLocked()); }
