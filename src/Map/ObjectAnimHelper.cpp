#include "Map/ObjectAnimHelper.h"

#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapObject.h"
#include "Utils/Utils.h"

#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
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

} // namespace

engine::Promise<void> ObjectAnimHelper::ByAnim(MapObjectStory& /*mapObject*/) { return Utils::NextFrame(); }

engine::Promise<void> ObjectAnimHelper::JumpAnim(MapObject& mapObject, float time, float waitTime)
{
    auto* keys = mapObject.GetMapComponent<MapObjectLockKeysComponent>();
    engine::GameObject* content = mapObject.Content();
    if (content == nullptr || (keys != nullptr && keys->HasKey(LOCK_KEY))) {
        return engine::Promise<void>::Resolved();
    }
    mapObject.AddMapComponent<MapObjectLockKeysComponent>().AddKey(LOCK_KEY);
    const engine::Handle<engine::GameObject> contentHandle(content);
    const engine::Handle<MapObject> owner(&mapObject);
    const float ground = content->GetTransform().LocalPosition().y;
    engine::Promise<void> done;
    engine::Sequence::Create()
        .AppendInterval(waitTime)
        .Append(ContentJumpStep(contentHandle, ground + JUMP_HEIGHT, time / 2.0f))
        .Append(ContentJumpStep(contentHandle, ground, time / 2.0f))
        .OnKill([owner, done]() mutable {
            if (MapObject* object = owner.Get()) {
                if (auto* lockKeys = object->GetMapComponent<MapObjectLockKeysComponent>()) {
                    lockKeys->RemoveKey(LOCK_KEY);
                }
            }
            if (done.IsPending()) {
                done.Resolve();
            }
        })
        .Play();
    return done;
}

engine::Promise<void> ObjectAnimHelper::ShowAnim(MapObject& mapObject, float time)
{
    mapObject.SetAlpha(0.0f);
    return FadeTo(mapObject, 1.0f, time);
}

engine::Promise<void> ObjectAnimHelper::HideAnim(MapObject& mapObject, float time) { return FadeTo(mapObject, 0.0f, time); }

engine::Promise<void> ObjectAnimHelper::FadeTo(MapObject& mapObject, float alpha, float time)
{
    if (time <= 0.0f) {
        mapObject.SetAlpha(alpha);
        return engine::Promise<void>::Resolved();
    }
    const engine::Handle<MapObject> owner(&mapObject);
    engine::Promise<void> done;
    engine::Tween::To([owner] { return owner ? owner->Alpha() : 0.0f; },
        [owner](float value) {
            if (owner) {
                owner->SetAlpha(value);
            }
        },
        alpha, time)
        .SetLink(mapObject.LifeToken())
        .OnKill([done]() mutable {
            if (done.IsPending()) {
                done.Resolve();
            }
        });
    return done;
}
