/*
 * Lays the icons of a building's finished contracts along the line between two points of that
 * building. Init binds the building and starts a periodic tick, which copies the model's slots and
 * hands them to Refresh; that calls UpdatePositions when what is shown is out of date. The number
 * of icons sets the spacing, while the model's sorted list of completed contracts sets the order.
 */
#include "UI/ContractFinishIconPlacer.h"

#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectAttraction.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectProduction.h"
#include "User/Map/Production/UserMapObjectProduction.h"

#include "engine/core/ReusedVector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void ContractFinishIconPlacer::Init(MapObjectProduction* building)
{
    production = building;
    update.Dispose();
    if (building == nullptr) {
        canvasRect = &engine::RectTransform::Ensure(GetGameObject());
        return;
    }
    AttachTo(building->GetGameObject());
    // Has to be set before StartUpdates, whose immediate first tick may already create icons of
    // this size.
    _iconSize = dynamic_cast<MapObjectAttraction*>(building) != nullptr ? ATTRACTION_ICON_SIZE : ICON_SIZE;
    engine::Handle<MapObjectProduction> target(building);
    StartUpdates([this, target] {
        if (MapObjectProduction* alive = target.Get()) {
            OnUpdate(*alive);
        }
    });
    // Needed although the first tick has already refreshed: after a switch to another building
    // with as many slots, Refresh sees equal counts and may keep the old icons, while this call
    // replaces them.
    UserMapObjectProduction* model = building->ProductionModel();
    if (model != nullptr && !IsOthersAttraction(*building)) {
        UpdateSlotCount(SlotList(model->Slots.begin(), model->Slots.end()));
    }
}

bool ContractFinishIconPlacer::IsOthersAttraction(const MapObjectProduction& building)
{
    return dynamic_cast<const MapObjectAttraction*>(&building) != nullptr && !MapObjectFeatures::IsOwnerCurrent(building);
}

void ContractFinishIconPlacer::OnUpdate(MapObjectProduction& building)
{
    if (IsOthersAttraction(building)) {
        return;
    }
    if (UserMapObjectProduction* model = building.ProductionModel()) {
        // Four times a second for every building: the list's storage is kept.
        static engine::ReusedVector<SlotList::value_type> reused;
        auto slots = reused.Take();
        slots->assign(model->Slots.begin(), model->Slots.end());
        Refresh(*slots);
    }
}

void ContractFinishIconPlacer::UpdatePositions()
{
    const std::size_t finished = ShowFinishedIcons();
    MapObjectProduction* building = production.Get();
    UserMapObjectProduction* model = building != nullptr ? building->ProductionModel() : nullptr;
    if (finished == 0 || model == nullptr || canvasRect == nullptr) {
        return;
    }
    const engine::Transform& canvas = canvasRect->GetTransform();
    const engine::Vector3 from = canvas.InverseTransformPoint(building->GetWorldContractsFromPointWithRotation());
    const engine::Vector3 to = canvas.InverseTransformPoint(building->GetWorldContractsToPointWithRotation());
    // Spaced as if every slot were finished, so the line fills from its start.
    const float steps = static_cast<float>(std::max<std::size_t>(images.size(), 2) - 1);
    UserMapObjectProduction::SlotList order = model->GetCompletedSortedContracts();
    std::reverse(order.begin(), order.end());
    for (std::size_t k = 0; k < order.size(); ++k) {
        // A contract without a live icon still uses up its k, so its place on the line stays
        // empty.
        if (engine::Image* icon = IconOf(order[k])) {
            const float share = static_cast<float>(k) / steps;
            icon->GetTransform().SetLocalPosition({from.x + share * (to.x - from.x), from.y + share * (to.y - from.y), from.z});
            icon->GetGameObject().SetAsLastSibling();
        }
    }
}

void ContractFinishIconPlacer::OnClick()
{
    ::MapObject* obj = production.Get();
    MapBase* map = obj != nullptr ? obj->Container() : nullptr;
    IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
    // A map without a view port lets the tap through, while a building without a map swallows it.
    if (obj != nullptr && map != nullptr && (viewPort == nullptr || !viewPort->IsDrag())) {
        obj->OnClick();
    }
}
