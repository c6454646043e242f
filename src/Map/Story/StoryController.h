#pragma once
// Loads the data of story locations. The story subsystem is not built yet: a
// location has no data to load, editor location data cannot be read, and an
// accepted end task leads nowhere.

#include "engine/core/Promise.h"

#include <functional>
#include <string>

class UserMap;
class UserStory;
class UserTaskLocation;

class StoryController {
public:
    using Progress = std::function<void(float fraction)>;

    virtual ~StoryController() = default;

    // Loads the location's data, reporting progress from 0 to 1.
    virtual engine::Promise<void> LoadLocationData(UserStory& location, Progress onProgress = nullptr);
    // Makes or updates a player map from the editor's location data (JSON text).
    virtual engine::Promise<UserMap*> EditorLoad(const std::string& jsonData);
    // The server accepted the location's end task; the story goes on from it.
    virtual void OnEndTaskComplete(UserStory& location, UserTaskLocation& task);
};
