#pragma once
// Short animations of map objects that scripts and removals wait for. While
// one plays, its object holds the lock key "obj_anim".

#include "engine/core/Promise.h"

class MapObject;
class MapObjectStory;

class ObjectAnimHelper {
public:
    static constexpr const char* LOCK_KEY = "obj_anim";
    static constexpr float JUMP_HEIGHT = 0.3f;

    ObjectAnimHelper() = delete;

    // Resolved when the object's removal animation has played: on the next
    // frame, as the removal clips are part of the objects' art.
    static engine::Promise<void> ByAnim(MapObjectStory& mapObject);
    // After waitTime seconds the object's content jumps up and lands within
    // time seconds. An object already animating, or without content, is skipped
    // (resolved at once).
    static engine::Promise<void> JumpAnim(MapObject& mapObject, float time, float waitTime);
    // Sets alpha 0 and fades to 1 over time seconds (alpha 1 at once for no time).
    static engine::Promise<void> ShowAnim(MapObject& mapObject, float time);
    // Fades from the current alpha to 0 over time seconds.
    static engine::Promise<void> HideAnim(MapObject& mapObject, float time);

private:
    // Resolved at the fade's end, or when the object goes first.
    static engine::Promise<void> FadeTo(MapObject& mapObject, float alpha, float time);
};
