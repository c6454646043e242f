/*
 * Carries an object's scale between its server record and the field, with 1 standing for an absent
 * value.
 */
#include "User/Map/Components/UserMapObjectScaleComponent.h"

#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"

void UserMapObjectScaleComponent::Update(const ServerUserMapObject& objData) { Scale = objData.Scale.value_or(1.0f); }

void UserMapObjectScaleComponent::ToObject(ServerUserMapObject& objData) const
{
    if (Scale != 1.0f) {
        objData.Scale = Scale;
    }
}
