#pragma once
// The feature tutorials' hold of the player character: it stops walking and
// being touchable, faces forward, loops an animation and thinks aloud in the
// controller's thought bubble; the release closes that bubble and lets the
// character walk again.

#include "engine/core/Vector.h"

#include <functional>
#include <string>

class MapHome;

class TutorPlayerThoughts {
public:
    enum class Release {
        // "stay_1" looped.
        Looped,
        // "stay_1" once.
        Once,
        // Looped, and only for the home farm's own character.
        HomeOnly,
    };

    static constexpr const char* GREETING = "alarm_1";
    static constexpr const char* WORRY = "alarm_2";

    // The current map when it is the player's own farm.
    static MapHome* HomeMap();

    static constexpr float LOOK_ZOOM = 3.0f;
    static constexpr float LOOK_TIME = 1.0f;

    // The player character's local position; the origin without one.
    static engine::Vector3 PlayerPoint();
    // Zooms the camera to LOOK_ZOOM at the point over LOOK_TIME.
    static void LookAt(engine::Vector3 point);

    // Steps 1 to 3 of the hold; false without a player character.
    static bool Hold(const std::string& anim, bool touchOff = true);
    // Opens the bubble over the player; `onClose` runs on a tap on it.
    void Think(const std::string& key, std::function<void()> onClose);
    // Only while the bubble is open: closes it, then frees the character.
    void Free(Release release = Release::Looped);
    bool IsBubbleOpen() const { return _wasBubbleInited; }

private:
    bool _wasBubbleInited = false;
};
