#pragma once
// Loads a player map as a kind of map scene and shows it. The map scenes are
// not built yet: a load makes the shown map at once and reports it complete.

#include "Map/MapBase.h"
#include "Map/MapKind.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <functional>
#include <memory>

class UserMap;

class MapLoader {
public:
    using Progress = std::function<void(float fraction)>;

    virtual ~MapLoader() = default;

    // Raised by BeforeChange with the map that comes (null for another player's).
    engine::Event<const UserMap*> MapChangeEvent;
    // Raised once each time a map has been made, before its load resolves.
    engine::Event<const UserMap&> MapLoadedEvent;

    virtual void BeforeChange(const UserMap* userMap);
    // Logs "[MapLoader] Start load {area id} map", shows the map as the kind and
    // reports progress from 0 to 1; resolved once it is shown.
    virtual engine::Promise<void> Load(MapKind kind, UserMap& userMap, Progress onProgress = nullptr);
    // Disposes the current map; resolved once it is gone.
    virtual engine::Promise<void> UnloadCurrentMap();
    // Forgets the handlers of both events.
    void ClearEvents();

    // The map now shown; null before the first load and after an unload.
    MapBase* Current() const { return _current.get(); }

private:
    std::unique_ptr<MapBase> _current;
};
