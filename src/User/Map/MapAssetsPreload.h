#pragma once
// Loads a map's assets into the shared asset cache before its scene is built.
// Without paths, or without an asset loader (tools and tests), each load is
// done at once and reports its whole progress.

#include "engine/core/Promise.h"

#include <functional>
#include <string>
#include <vector>

class UserMap;

class MapAssetsPreload {
public:
    using Progress = std::function<void(float)>;

    MapAssetsPreload() = delete;

    // As engine objects.
    static engine::Promise<void> Templates(const std::vector<std::string>& paths, Progress onProgress);
    static engine::Promise<void> Sprites(const std::vector<std::string>& paths, Progress onProgress);

    // The sounds the map's quests play, so none waits for its download when the story plays it.
    static engine::Promise<void> QuestSounds(const UserMap& map, Progress onProgress);
    // Their asset paths, each once, in the quests' order.
    static std::vector<std::string> QuestSoundPaths(const UserMap& map);
};
