/*
 * Spreads the icons of a component's finished contracts evenly between the component's two
 * contract points. Init hangs the placer on the map object, copies both points and starts the
 * tick, which finds the component through the map object and passes its slots to Refresh.
 * UpdatePositions turns the points into world positions around the object and then into the
 * canvas's local space.
 */
#include "UI/ContractFinishIconPlacerComp.h"

#include "Map/Components/MapObjectProductionComponent.h"
#include "Map/MapObject.h"
#include "User/Map/Components/UserMapObjectProductionComponent.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void ContractFinishIconPlacerComp::Init(MapObjectProductionComponent* component)
{
    update.Dispose();
    ::MapObject* owner = component != nullptr ? component->MapObject : nullptr;
    // Stored before the null check, so a call without an owner also drops the earlier object and
    // later taps do nothing.
    mapObj = owner;
    if (owner == nullptr) {
        return;
    }
    AttachTo(owner->GetGameObject());
    // Both points have to be in place before StartUpdates, as its first tick may lay out icons at
    // once.
    vectorStart = component->GetContractsFromPoint;
    vectorEnd = component->GetContractsToPoint;
    // Looked up at each tick: the component may go before its map object.
    engine::Handle<::MapObject> target(owner);
    StartUpdates([this, target] {
        if (::MapObject* alive = target.Get()) {
            OnUpdate(alive->GetMapComponent<MapObjectProductionComponent>());
        }
    });
    if (UserMapObjectProductionComponent* model = component->UserComponent()) {
        UpdateSlotCount(SlotList(model->Slots.begin(), model->Slots.end()));
    }
}

void ContractFinishIconPlacerComp::OnUpdate(MapObjectProductionComponent* component)
{
    UserMapObjectProductionComponent* model = component != nullptr ? component->UserComponent() : nullptr;
    if (model != nullptr) {
        Refresh(SlotList(model->Slots.begin(), model->Slots.end()));
    }
}

void ContractFinishIconPlacerComp::UpdatePositions()
{
    // Runs ahead of the early return, so that icons are hidden even when none is left to lay out.
    const std::size_t finished = ShowFinishedIcons();
    if (finished == 0 || canvasRect == nullptr || !mapObj) {
        return;
    }
    const engine::Transform& canvas = canvasRect->GetTransform();
    const engine::Vector3 start = canvas.InverseTransformPoint(MapObjWorldPosAngle(vectorStart));
    const engine::Vector3 end = canvas.InverseTransformPoint(MapObjWorldPosAngle(vectorEnd));
    // Three finished icons give 2 steps and shares of 0, 0.5 and 1, so the last one reaches the
    // end. A single icon stays at the start.
    const float steps = finished > 1 ? static_cast<float>(finished - 1) : 1.0f;
    std::size_t k = 0;
    for (const auto& [known, icon] : images) {
        // Hidden icons are passed over without advancing k, so they leave no gap in the line.
        if (!icon || !icon->GetGameObject().ActiveSelf()) {
            continue;
        }
        const float share = static_cast<float>(k++) / steps;
        icon->GetTransform().SetLocalPosition(
            {start.x + share * (end.x - start.x), start.y + share * (end.y - start.y), start.z + share * (end.z - start.z)});
    }
}

void ContractFinishIconPlacerComp::OnClick()
{
    if (::MapObject* obj = mapObj.Get()) {
        obj->OnClick();
    }
}

engine::Vector3 ContractFinishIconPlacerComp::MapObjWorldPosAngle(engine::Vector2 point) const
{
    const ::MapObject* obj = mapObj.Get();
    if (obj == nullptr) {
        return {};
    }
    const engine::Vector3 world = obj->GetTransform().Position();
    // For an object at (10, 5) the point (2, 1) gives (12, 6) upright and (8, 6) rotated; y is
    // never mirrored here.
    return {world.x + (NotRotated() ? point.x : -point.x), world.y + point.y, world.z};
}

engine::Vector3 ContractFinishIconPlacerComp::MapObjWorldPosScale(engine::Vector2 point) const
{
    const ::MapObject* obj = mapObj.Get();
    if (obj == nullptr) {
        return {};
    }
    const engine::Transform& transform = obj->GetTransform();
    const engine::Vector3 world = transform.Position();
    const engine::Vector3 scale = transform.LocalScale();
    // Only the sign of the scale counts, not its size: with a scale of -3 in x, a point at x = 2
    // still moves the position by -2.
    return {world.x + (scale.x < 0 ? -point.x : point.x), world.y + (scale.y < 0 ? -point.y : point.y), world.z};
}

bool ContractFinishIconPlacerComp::NotRotated() const
{
    const ::MapObject* obj = mapObj.Get();
    return obj == nullptr || !obj->IsRotated();
}
