/*
 * Remembers a uniform art scale and puts it back after the base's state update, except for the
 * helicopter, where the art's own scale is read instead.
 */
#include "Map/MapObjects/MapObjectEstate.h"

#include "Static/Entities/Entity.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/GameObject.h"

void MapObjectEstate::UpdateState()
{
    MapObjectLocation::UpdateState();
    UpdateContentScale(0.0f);
}

void MapObjectEstate::UpdateContentScale(float newScale)
{
    engine::GameObject* content = Content();
    const ::Entity* entity = UserMapObject != nullptr ? UserMapObject->Entity.get() : nullptr;
    if (entity != nullptr && entity->ModelId == HELICOPTER_MODEL_ID) {
        if (content != nullptr) {
            Scale = content->GetTransform().LocalScale().x;
        }
        return;
    }
    if (newScale == 1.0f) {
        return;
    }
    if (newScale != 0.0f) {
        Scale = newScale;
    }
    // After a call with 0.8, a call with 1 returns above and keeps 0.8, which the next state
    // update applies again.
    if (content != nullptr && Scale != 1.0f && Scale != 0.0f) {
        content->GetTransform().SetLocalScale({Scale, Scale, Scale});
    }
}
