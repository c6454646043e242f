/*
 * Copies a scale from a user model record to the local transform of the art. Creation, a new
 * value, a new binding and rebuilt content all end in UpdateAfterContent, which reads the value
 * afresh, so the component keeps no copy of its own. A bound record takes precedence over the
 * owner's, for reading and for writing.
 */
#include "Map/Components/MapObjectScaleComponent.h"

#include "Map/MapObject.h"
#include "Static/Entities/Entity.h"
#include "User/Map/Components/UserMapObjectScaleComponent.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

float MapObjectScaleComponent::Scale() const
{
    const UserMapObjectScaleComponent* userScale = UserScale();
    return userScale != nullptr ? userScale->Scale : 1.0f;
}

void MapObjectScaleComponent::SetScale(float scale)
{
    UserMapObjectScaleComponent* userScale = UserScale();
    if (userScale == nullptr || userScale->Scale == scale) {
        return;
    }
    userScale->Scale = scale;
    UpdateAfterContent();
}

void MapObjectScaleComponent::AddBindMapObject(const std::shared_ptr<::UserMapObject>& record)
{
    _bindUserMapObject = record;
    UpdateAfterContent();
}

void MapObjectScaleComponent::Create()
{
    MapObjectAbstractComponent::Create();
    UpdateAfterContent();
}

void MapObjectScaleComponent::UpdateAfterContent()
{
    if (MapObject == nullptr || MapObject->Disposed || IsDestroyed() || MapObject->Content() == nullptr) {
        return;
    }
    const ::UserMapObject* own = UserMapObject();
    // The test looks at the owner's own record, not at a bound one. For this model the art keeps
    // its scale, although SetScale still stores the value.
    if (own != nullptr && own->Entity != nullptr && own->Entity->ModelId == "estate_helicopter") {
        return;
    }
    const float scale = Scale();
    MapObject->Content()->GetTransform().SetLocalScale({scale, scale, scale});
}

UserMapObjectScaleComponent* MapObjectScaleComponent::UserScale() const
{
    // The binding is weak, so once the bound record is gone the owner's own takes over again.
    std::shared_ptr<::UserMapObject> bound = _bindUserMapObject.lock();
    ::UserMapObject* record = bound != nullptr ? bound.get() : UserMapObject();
    return record != nullptr ? &record->AddUserMapComponent<UserMapObjectScaleComponent>() : nullptr;
}
