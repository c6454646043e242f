#pragma once
// Switches the game from one map to another: unloads the current map scene and
// the loaded assets, tells the server of the change of area, loads the new
// map's scene, makes the map kind on its "Map" node, initialises it and shows
// it. A load that fails rejects, leaves no map and opens the error screen
// whose button reloads the game.

#include "Map/MapBase.h"
#include "Map/MapKind.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>
#include <string>

class UserMap;

class MapLoader {
public:
    using Progress = std::function<void(float fraction)>;
    // A map's load steps, told to their handlers with the map concerned.
    using MapLoaded = engine::Event<const UserMap&>;

    // Attempts allowed for one catalogue scene load.
    static constexpr int maxLoadCount = 10;

    virtual ~MapLoader() = default;

    // Raised by BeforeChange with the map that comes (null for another player's).
    engine::Event<const UserMap*> MapChangeEvent;
    // Raised when the new map's Init has resolved, before the camera moves.
    MapLoaded MapLoadedEvent;
    // Raised when the map is made, initialised and its sounds are preloaded.
    MapLoaded MapAfterFullLoadEvent;

    virtual void BeforeChange(const UserMap* userMap);
    // Progress goes from 0 to 1: the scene, the map's initialisation and the
    // map's sounds each fill their own share.
    virtual engine::Promise<void> Load(MapKind kind, UserMap& userMap, Progress onProgress = nullptr);
    // Disposes the current map and unloads its scene; resolved once it is gone.
    virtual engine::Promise<void> UnloadCurrentMap();
    // Lets the old map's assets go; resolved a frame later, once the engine has dropped them.
    virtual engine::Promise<void> UnloadAssets();
    // Resolved with the scene's name once it is loaded beside the others.
    virtual engine::Promise<void> LoadMapScene(const UserMap& userMap, Progress onProgress);
    virtual engine::Promise<void> CreateMap(MapKind kind, UserMap& userMap, Progress onProgress);
    virtual engine::Promise<void> SendChangeAreaIntent(
        std::optional<std::string> fromArea, std::optional<std::string> fromUid, const UserMap& nextUserMap);
    // Forgets the handlers of MapChangeEvent and MapLoadedEvent.
    void ClearEvents();

    // The map now shown; null before the first load, during a load and after a failed one.
    MapBase* Current() const { return _current.Get(); }
    // The map is made, initialised and shown.
    bool IsMapShown() const { return _shown; }
    const std::optional<std::string>& MapScene() const { return _mapScene; }

    // The scene path of a player map: its location's scene when the content
    // catalogue has it, else its area's.
    static std::string ScenePathOf(const UserMap& userMap);

protected:
    // Ends a failed load: no map, the error screen up.
    virtual void OnLoadFailed(const std::exception_ptr& error);

private:
    engine::Handle<MapBase> _current;
    std::optional<std::string> _mapScene;
    bool _shown = false;
};
