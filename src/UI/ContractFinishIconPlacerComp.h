#pragma once
// The icons of the finished contracts of a map object whose production is a
// component: one icon per slot, the finished ones spread over the whole
// contract line of the component in order of creation. A tap on an icon acts
// as a tap on the map object.

#include "UI/ContractFinishIconPlacerBase.h"

#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

class MapObjectProductionComponent;

class ContractFinishIconPlacerComp : public ContractFinishIconPlacerBase {
public:
    using UiPanelBase::Init;
    // Hangs the placer under the component's map object and starts the refresh.
    void Init(MapObjectProductionComponent* component);
    void OnUpdate(MapObjectProductionComponent* component);
    void UpdatePositions() override;
    void OnClick() override;

    // The map object's world position moved by the local point, mirrored in x when the object is rotated.
    engine::Vector3 MapObjWorldPosAngle(engine::Vector2 point) const;
    engine::Vector3 MapObjWorldPos(engine::Vector2 point) const { return MapObjWorldPosAngle(point); }
    // The map object's world position moved by the local point, mirrored on each
    // axis whose scale of the object's transform is negative.
    engine::Vector3 MapObjWorldPosScale(engine::Vector2 point) const;
    bool NotRotated() const;

protected:
    using UiPanelBase::OnUpdate;

private:
    engine::Handle<::MapObject> mapObj;
    engine::Vector2 vectorStart{};
    engine::Vector2 vectorEnd{};
};
