#pragma once
// What the automatic taps and the camera focus of story objects ask of the game:
// whether the player holds an object's items, whether a cut scene, the balloon
// or a window keeps the map busy, and the short camera move onto an object.

#include "engine/core/Promise.h"

#include <exception>

class EntityStory;
class MapBase;
class MapObject;
class MapObjectRemoveTaskComponent;
class UserQuestsLocation;

class StoryAutoTriggers {
public:
    static constexpr float CAMERA_SECONDS = 0.3f;

    StoryAutoTriggers() = delete;

    // None when the object is not a story object.
    static const EntityStory* EntityOf(const MapObject& mapObject);
    // Every item the object asks for, once, in its map's area; opens nothing.
    static bool HasItemsOf(const MapObject& mapObject);
    // No remove task, or its task is completed or in an available quest.
    static bool IsTaskOpen(const MapObjectRemoveTaskComponent* removeTask);
    // The quest list that holds the remove task's quest; none without one.
    static UserQuestsLocation* QuestsOf(const MapObjectRemoveTaskComponent* removeTask);
    // A cut scene runs or the balloon is out.
    static bool IsCutScene(const MapBase* map);
    static bool IsWindowOpen();
    // Resolved once no window is open.
    static engine::Promise<void> WhenWindowsClosed();
    // Resolved once the map has no cut scene, no balloon and no open window at
    // the same time; rejected when the map goes first.
    static engine::Promise<void> WhenMapFree(MapBase* map);
    // A wait that ended because its map went carries no error and is not logged.
    static void LogFailure(const char* what, const std::exception_ptr& error);
    // Resolved at once without a camera.
    static engine::Promise<void> MoveCameraTo(MapObject& mapObject);
};
