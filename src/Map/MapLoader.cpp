#include "Map/MapLoader.h"

#include "Static/Areas/Area.h"
#include "User/Map/UserMap.h"

#include "engine/core/Log.h"

#include <string>

void MapLoader::BeforeChange(const UserMap* userMap) { MapChangeEvent.Invoke(userMap); }

engine::Promise<void> MapLoader::Load(MapKind kind, UserMap& userMap, Progress onProgress)
{
    engine::Log::Write(engine::LogLevel::Debug, "[MapLoader] Start load " + std::to_string(userMap.Area().Id) + " map");
    _current = std::make_unique<MapBase>(userMap, kind);
    if (onProgress) {
        onProgress(1.0f);
    }
    MapLoadedEvent.Invoke(userMap);
    return engine::Promise<void>::Resolved();
}

engine::Promise<void> MapLoader::UnloadCurrentMap()
{
    _current.reset();
    return engine::Promise<void>::Resolved();
}

void MapLoader::ClearEvents()
{
    MapChangeEvent.Clear();
    MapLoadedEvent.Clear();
}
