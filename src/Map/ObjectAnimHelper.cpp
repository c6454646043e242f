#include "Map/ObjectAnimHelper.h"

#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapObject.h"
#include "Utils/Utils.h"

#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace {

engine::Tween ContentJumpStep(const engine::Handle<engine::GameObject>& content, float height, float duration)
{
    return engine::Tween::To(
        [content] { return content ? content->GetTransform().LocalPosition().y : 0.0f; },
        [content](float y) {
            if (content) {
                engine::Vector3 position = content->GetTransform().LocalPosition();
                position.y = y;
                content->GetTransform().SetLocalPosition(position);
            }
        },
        height, duration);
}

engine::Tween ObjectAlphaStep(const engine::Handle<MapObject>& owner, float alpha, float duration)
{
    return engine::Tween::To(
        [owner] { return owner ? owner->Alpha() : 0.0f; },
        [owner](float value) {
            if (owner) {
                owner->SetAlpha(value);
            }
        },
        alpha, duration);
}

engine::Tween ContentScaleStep(const engine::Handle<engine::GameObject>& content, engine::Vector3 scale, float duration)
{
    return engine::Tween::To(
        [content] { return content ? content->GetTransform().LocalScale() : engine::Vector3{}; },
        [content](engine::Vector3 value) {
            if (content) {
                content->GetTransform().SetLocalScale(value);
            }
        },
        scale, duration);
}

// Holds "obj_anim" on the object while the sequence plays; the promise
// resolves when it ends or is killed.
engine::Promise<void> PlayLockedObjectSequence(MapObject& mapObject, engine::Sequence sequence)
{
    mapObject.AddMapComponent<MapObjectLockKeysComponent>().AddKey(ObjectAnimHelper::LOCK_KEY);
    const engine::Handle<MapObject> owner(&mapObject);
    engine::Promise<void> done;
    sequence
        .OnKill([owner, done]() mutable {
            if (MapObject* object = owner.Get()) {
                if (auto* lockKeys = object->GetMapComponent<MapObjectLockKeysComponent>()) {
                    lockKeys->RemoveKey(ObjectAnimHelper::LOCK_KEY);
                }
            }
            if (done.IsPending()) {
                done.Resolve();
            }
        })
        .Play();
    return done;
}

engine::Promise<void> FadeObjectTo(MapObject& mapObject, float alpha, float time)
{
    if (time <= 0.0f) {
        mapObject.SetAlpha(alpha);
        return engine::Promise<void>::Resolved();
    }
    return PlayLockedObjectSequence(mapObject, engine::Sequence::Create().Append(ObjectAlphaStep(engine::Handle<MapObject>(&mapObject), alpha, time)));
}

} // namespace

engine::Promise<void> ObjectAnimHelper::ShowAnim(MapObject& mapObject, float time)
{
    mapObject.SetAlpha(0.0f);
    return FadeObjectTo(mapObject, 1.0f, time);
}

engine::Promise<void> ObjectAnimHelper::HideAnim(MapObject& mapObject, float time) { return FadeObjectTo(mapObject, 0.0f, time); }

engine::Promise<void> ObjectAnimHelper::PumpAnim(MapObject& mapObject, float time)
{
    engine::GameObject* content = mapObject.Content();
    if (content == nullptr) {
        return engine::Waits::Seconds(time);
    }
    const engine::Handle<engine::GameObject> contentHandle(content);
    const engine::Vector3 scale = content->GetTransform().LocalScale();
    return PlayLockedObjectSequence(mapObject,
        engine::Sequence::Create()
            .Append(ContentScaleStep(contentHandle, scale * PUMP_SCALE, time / 2.0f))
            .Append(ContentScaleStep(contentHandle, scale, time / 2.0f)));
}

engine::Promise<void> ObjectAnimHelper::ByAnim(MapObjectStory& /*mapObject*/) { return Utils::NextFrame(); }

engine::Promise<void> ObjectAnimHelper::JumpAnim(MapObject& mapObject, float time, float waitTime)
{
    auto* keys = mapObject.GetMapComponent<MapObjectLockKeysComponent>();
    engine::GameObject* content = mapObject.Content();
    if (content == nullptr || (keys != nullptr && keys->HasKey(LOCK_KEY))) {
        return engine::Promise<void>::Resolved();
    }
    const engine::Handle<engine::GameObject> contentHandle(content);
    const float ground = content->GetTransform().LocalPosition().y;
    return PlayLockedObjectSequence(mapObject,
        engine::Sequence::Create()
            .AppendInterval(waitTime)
            .Append(ContentJumpStep(contentHandle, ground + JUMP_HEIGHT, time / 2.0f))
            .Append(ContentJumpStep(contentHandle, ground, time / 2.0f)));
}
