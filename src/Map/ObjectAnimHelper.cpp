#include "Map/ObjectAnimHelper.h"

#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapObject.h"
#include "Utils/Utils.h"

#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace {

engine::Tween JumpStep(const engine::Handle<engine::GameObject>& content, float height, float duration)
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
        .Append(JumpStep(contentHandle, ground + JUMP_HEIGHT, time / 2.0f))
        .Append(JumpStep(contentHandle, ground, time / 2.0f))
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
