#pragma once
// The player's character held still while a feature tutorial thinks aloud
// beside it, and let go again; and the camera brought to it. Each works on
// the current map's character and does nothing without one.

#include <string>

class MapHome;
class MapObject;
class MapObjectPersComponent;

class TutorPersHold {
public:
    TutorPersHold() = delete;

    // The current map when it is a home map (the player's or another's), else null.
    static MapHome* HomeMap();
    // The current map is the player's own farm.
    static bool IsOwnFarm();

    // The current map's character, or null.
    static MapObjectPersComponent* Player();
    static MapObject* PlayerObject();
    // Its random walk is on.
    static bool IsWandering();
    // Random walk off, touch off unless `touchable`, turned back when
    // mirrored, and `anim` played looped.
    static void Freeze(const std::string& anim, bool touchable = false);
    // "stay_1", random walk and touch on; only while it is not wandering.
    static void Release(bool loop = true);
    // Zoom 3 over its local position shifted by `d` on both axes, in 1 second.
    static void CameraToPers(float d);
    // Over `seconds` at the map's default zoom.
    static void MoveCameraToPers(float seconds);

    static constexpr const char* STAY = "stay_1";
    static constexpr float CAMERA_ZOOM = 3.0f;
    static constexpr float CAMERA_TIME = 1.0f;
};
