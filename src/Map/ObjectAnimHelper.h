#pragma once
// Short tweened effects on map objects, each returning a promise that
// resolves when it has finished (also when its object is destroyed
// meanwhile): the squash-and-shrink pump, fading out and in, a timed pause,
// a jump, and the object's own animation. Most hold the lock key "obj_anim"
// on the object while they run, which keeps it from reacting to taps.

#include "engine/core/Promise.h"

#include <string>
#include <vector>

class MapObject;
class MapObjectStory;

class ObjectAnimHelper {
public:
    static constexpr const char* LOCK_BY_ANIM_KEY = "obj_anim";
    static constexpr const char* ANIM_TYPE_PUMP = "pump";
    static constexpr const char* ANIM_TYPE_HIDE = "hide";
    static constexpr const char* ANIM_TYPE_NONE = "none";
    static constexpr const char* ANIM_TYPE_BLOW = "blow";
    static constexpr const char* ANIM_TYPE_JUMP = "jump";

    ObjectAnimHelper() = delete;

    // The removal effect of the object's entity over its removal time: an
    // empty name pumps a jungle object and hides the rest; an unknown name
    // ("blow" too) plays the object's own animation of that name.
    static engine::Promise<void> ByAnim(MapObjectStory& storyObject);
    // Bobs and squashes the content, shrinks it to nothing and sets it back to
    // the base scale at the end.
    static engine::Promise<void> PumpAnim(MapObject& mapObject, float time);
    // Fades to transparent, then sets the object fully visible again; 0 seconds only makes it visible.
    static engine::Promise<void> HideAnim(MapObject& mapObject, float time);
    // From transparent to fully visible; 0 seconds makes it visible at once.
    static engine::Promise<void> ShowAnim(MapObject& mapObject, float time);
    // Only the lock, for that time.
    static engine::Promise<void> NoneAnim(MapObject& mapObject, float time);
    // Bobs and squashes the content back to its base scale, after waitTime
    // seconds; an object that jumps already, or has no content, is skipped.
    // The delay does not reserve the object, and no lock is taken.
    static engine::Promise<void> JumpAnim(MapObject& mapObject, float time, float waitTime);
    // The object's own animation, once; resolved when it is missing.
    static engine::Promise<void> PlayAnim(MapObject& mapObject, const std::string& animName);

private:
    static inline std::vector<const MapObject*> _jumpObjects;
};
