#pragma once
// The player's character held still while a feature tutorial thinks aloud
// beside it, and let go again; and the camera brought to it. Each works on
// the current map's character and does nothing without one.

#include "IsoEngine/IsoCell.h"

#include "engine/core/Vector.h"

#include <string>

class MapHome;
class MapObject;
class MapObjectPersComponent;

class TutorPersHold {
public:
    TutorPersHold() = delete;

    // How the release plays "stay_1".
    enum class Stay {
        Looped,
        Once,
        // Looped, and only for the home farm's own kind of character.
        HomeOnly,
    };

    static constexpr const char* GREETING = "alarm_1";
    static constexpr const char* WORRY = "alarm_2";
    static constexpr const char* STAY = "stay_1";
    static constexpr float CAMERA_ZOOM = 3.0f;
    static constexpr float CAMERA_TIME = 1.0f;

    // The current map when it is a home map (the player's or another's), else null.
    static MapHome* HomeMap();
    // The current map when it is the player's own home map, else null.
    static MapHome* OwnHomeMap();
    // The current map is the player's own farm.
    static bool IsOwnFarm();

    // The current map's character, or null.
    static MapObjectPersComponent* Player();
    static MapObject* PlayerObject();
    // Its local position; the origin without one.
    static engine::Vector3 PlayerPoint();
    // Its random walk is on.
    static bool IsWandering();
    // Random walk off, touch off unless `touchable`, turned back when
    // mirrored, and `anim` played looped.
    static void Freeze(const std::string& anim, bool touchable = false);
    // "stay_1", random walk and touch on; only while it is not wandering.
    static void Release(Stay stay = Stay::Looped);
    // Random walk and touch off, standing on the cell; null without the character.
    static MapObject* HoldAt(IsoCell cell);
    // Touch and random walk on, nothing played; null without the character.
    static MapObject* LetGo();

    // Zoom CAMERA_ZOOM over the point in CAMERA_TIME.
    static void CameraTo(engine::Vector3 point);
    // The same over its local position shifted on the two screen axes.
    static void CameraToPers(float dx, float dy);
    static void CameraToPers(float d) { CameraToPers(d, d); }
    // Over `seconds` at the map's default zoom.
    static void MoveCameraToPers(float seconds);
};
