/*
 * Builds tweened effects from small steps that reach the object or its content through handles, so
 * a step does nothing once its target is gone. The tweened effects pass through one player that
 * runs a clean-up when the sequence is killed and then resolves the promise. The clean-up undoes
 * what the effect left behind, such as the tap lock, a zero scale or the entry in the list of
 * jumping objects. A new effect should therefore put its restoring work there and not after the
 * call.
 */
#include "Map/ObjectAnimHelper.h"

#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/StoryObjectJungleComponent.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Entities/EntityStory.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// How far, in local units, the content dips below and then rises above its resting height.
constexpr float BOB_DOWN = 0.05f;
constexpr float BOB_UP = 0.012f;

using ContentHandle = engine::Handle<engine::GameObject>;

// Splits an effect's time over its three steps: 0.6 seconds gives 0.2 each. Zero or negative time
// gives 0, so no step gets a negative duration.
float PhaseTime(float time) { return time > 0.0f ? time / 3.0f : 0.0f; }

engine::Tween EffectHeightStep(const ContentHandle& content, float height, float duration)
{
    return engine::Tween::To(
        [content] { return content ? content->GetTransform().LocalPosition().y : 0.0f; },
        [content](float y) {
            if (content) {
                // Reads the whole position again and replaces only y, so changes made to x or z
                // meanwhile survive.
                engine::Vector3 position = content->GetTransform().LocalPosition();
                position.y = y;
                content->GetTransform().SetLocalPosition(position);
            }
        },
        height, duration);
}

engine::Tween EffectScaleStep(const ContentHandle& content, engine::Vector3 scale, float duration)
{
    return engine::Tween::To([content] { return content ? content->GetTransform().LocalScale() : engine::Vector3{}; },
        [content](engine::Vector3 value) {
            if (content) {
                content->GetTransform().SetLocalScale(value);
            }
        },
        scale, duration);
}

engine::Tween EffectAlphaStep(const engine::Handle<MapObject>& owner, float alpha, float duration)
{
    return engine::Tween::To([owner] { return owner ? owner->Alpha() : 0.0f; },
        [owner](float value) {
            if (owner) {
                owner->SetAlpha(value);
            }
        },
        alpha, duration);
}

void LockByAnim(MapObject& mapObject)
{
    mapObject.AddMapComponent<MapObjectLockKeysComponent>().AddKey(ObjectAnimHelper::LOCK_BY_ANIM_KEY);
}

// Takes a pointer because the object may be gone by the time an effect ends. It looks the
// component up without adding one, so releasing a lock never creates a component.
void UnlockByAnim(MapObject* mapObject)
{
    auto* keys = mapObject != nullptr ? mapObject->GetMapComponent<MapObjectLockKeysComponent>() : nullptr;
    if (keys != nullptr) {
        keys->RemoveKey(ObjectAnimHelper::LOCK_BY_ANIM_KEY);
    }
}

// Plays the sequence; the promise resolves when it ends or is killed, after
// `atEnd`. Its steps reach the object through handles, so it also ends when
// the object is gone meanwhile.
engine::Promise<void> PlayEffect(engine::Sequence sequence, std::function<void()> atEnd)
{
    engine::Promise<void> done;
    // Attached before Play, so a sequence that ends at once still runs it. The clean-up comes
    // before the resolve, so whoever waits on the promise finds the scale and lock already
    // restored.
    sequence.OnKill([done, atEnd = std::move(atEnd)]() mutable {
            atEnd();
            if (done.IsPending()) {
                done.Resolve();
            }
        })
        .Play();
    return done;
}

// y, y - 0.05, y + 0.012, y, each over t.
engine::Sequence Bob(const ContentHandle& content, float y, float t)
{
    return engine::Sequence::Create()
        .Append(EffectHeightStep(content, y - BOB_DOWN, t))
        .Append(EffectHeightStep(content, y + BOB_UP, t))
        .Append(EffectHeightStep(content, y, t));
}

// Narrow and tall, then wide and flat: a scale of 1 by 1 goes to 0.9 by 1.02, then to 1.05 by 0.9.
// It ends squashed, so the caller must append a third step that settles the scale.
engine::Sequence Squash(const ContentHandle& content, engine::Vector3 scale, float t)
{
    return engine::Sequence::Create()
        .Append(EffectScaleStep(content, {0.9f * scale.x, 1.02f * scale.y, scale.z}, t))
        .Append(EffectScaleStep(content, {1.05f * scale.x, 0.9f * scale.y, scale.z}, t));
}

} // namespace

// An object without an entity is treated as having an empty name and zero time, so it still gets
// an effect by its kind.
engine::Promise<void> ObjectAnimHelper::ByAnim(MapObjectStory& storyObject)
{
    const EntityStory* entity = storyObject.StoryEntity();
    const std::string name = entity != nullptr ? entity->RemoveAnim : std::string();
    const float time = entity != nullptr ? entity->RemoveTime : 0.0f;
    if (name.empty()) {
        return storyObject.GetMapComponent<StoryObjectJungleComponent>() != nullptr ? PumpAnim(storyObject, time)
                                                                                    : HideAnim(storyObject, time);
    }
    if (name == ANIM_TYPE_PUMP) {
        return PumpAnim(storyObject, time);
    }
    if (name == ANIM_TYPE_HIDE) {
        return HideAnim(storyObject, time);
    }
    if (name == ANIM_TYPE_NONE) {
        return NoneAnim(storyObject, time);
    }
    if (name == ANIM_TYPE_JUMP) {
        return JumpAnim(storyObject, time, 0.0f);
    }
    // The removal time isn't passed on here: the animation runs for its own length.
    return PlayAnim(storyObject, name);
}

engine::Promise<void> ObjectAnimHelper::PumpAnim(MapObject& mapObject, float time)
{
    engine::GameObject* content = mapObject.Content();
    if (content == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    LockByAnim(mapObject);
    const float t = PhaseTime(time);
    const ContentHandle handle(content);
    const engine::Vector3 scale = content->GetTransform().LocalScale();
    // Runs beside the squash as a sequence of its own. Both take three steps of t, so they end
    // together, but the promise and the clean-up follow only the squash.
    Bob(handle, content->GetTransform().LocalPosition().y, t).Play();
    const engine::Handle<MapObject> owner(&mapObject);
    return PlayEffect(Squash(handle, scale, t).Append(EffectScaleStep(handle, {0.0f, 0.0f, 0.0f}, t)),
        [owner, handle] {
            // Without this the content would stay at zero scale and be invisible if the object is
            // kept after the effect.
            if (owner && handle) {
                handle->GetTransform().SetLocalScale(owner->BaseScale());
            }
            UnlockByAnim(owner.Get());
        });
}

// Since the object is fully visible again when the promise resolves, a caller that wants it gone
// must remove or hide it right then, or it reappears.
engine::Promise<void> ObjectAnimHelper::HideAnim(MapObject& mapObject, float time)
{
    if (time <= 0.0f) {
        mapObject.SetAlpha(1.0f);
        return engine::Promise<void>::Resolved();
    }
    LockByAnim(mapObject);
    const engine::Handle<MapObject> owner(&mapObject);
    return PlayEffect(engine::Sequence::Create().Append(EffectAlphaStep(owner, 0.0f, time)), [owner] {
        if (MapObject* object = owner.Get()) {
            object->SetAlpha(1.0f);
        }
        UnlockByAnim(owner.Get());
    });
}

engine::Promise<void> ObjectAnimHelper::ShowAnim(MapObject& mapObject, float time)
{
    if (time <= 0.0f) {
        mapObject.SetAlpha(1.0f);
        return engine::Promise<void>::Resolved();
    }
    // The tween takes its start from the current alpha, so this must come first; a visible object
    // would otherwise have nothing to fade in.
    mapObject.SetAlpha(0.0f);
    LockByAnim(mapObject);
    const engine::Handle<MapObject> owner(&mapObject);
    return PlayEffect(engine::Sequence::Create().Append(EffectAlphaStep(owner, 1.0f, time)),
        [owner] { UnlockByAnim(owner.Get()); });
}

engine::Promise<void> ObjectAnimHelper::NoneAnim(MapObject& mapObject, float time)
{
    LockByAnim(mapObject);
    const engine::Handle<MapObject> owner(&mapObject);
    return PlayEffect(engine::Sequence::Create().AppendInterval(time), [owner] { UnlockByAnim(owner.Get()); });
}

engine::Promise<void> ObjectAnimHelper::JumpAnim(MapObject& mapObject, float time, float waitTime)
{
    engine::GameObject* content = mapObject.Content();
    if (content == nullptr || std::find(_jumpObjects.begin(), _jumpObjects.end(), &mapObject) != _jumpObjects.end()) {
        return engine::Promise<void>::Resolved();
    }
    const engine::Handle<MapObject> owner(&mapObject);
    if (waitTime > 0.0f) {
        // The wait keeps a handle, not the reference, because the object may be destroyed
        // meanwhile. Calling again with no wait repeats the content and jumping checks, so of two
        // delayed jumps the later one is skipped if the first is still running.
        return engine::Waits::Seconds(waitTime).Then([owner, time] {
            MapObject* object = owner.Get();
            return object != nullptr ? JumpAnim(*object, time, 0.0f) : engine::Promise<void>::Resolved();
        });
    }
    _jumpObjects.push_back(&mapObject);
    const float t = PhaseTime(time);
    const ContentHandle handle(content);
    Bob(handle, content->GetTransform().LocalPosition().y, t).Play();
    // This address is only compared, never dereferenced, so the entry can be erased even after the
    // object is destroyed. A handle would be null by then and leave the entry behind, and a new
    // object at the same address would never jump.
    const MapObject* jumping = &mapObject;
    // Scales from the base scale and not the current one, so repeated jumps don't add up to a
    // drift in size.
    return PlayEffect(Squash(handle, mapObject.BaseScale(), t).Append(EffectScaleStep(handle, mapObject.BaseScale(), t)),
        [jumping] { std::erase(_jumpObjects, jumping); });
}

// Takes no lock, so the object isn't kept from reacting to taps by this effect.
engine::Promise<void> ObjectAnimHelper::PlayAnim(MapObject& mapObject, const std::string& animName)
{
    AbstractAnimationController* controller = mapObject.AnimationController.Get();
    if (controller == nullptr || !controller->HasAnimation(animName)) {
        return engine::Promise<void>::Resolved();
    }
    return controller->Play(animName, false);
}
