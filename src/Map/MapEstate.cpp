/*
 * Fits the estate's renderer, touch controller, factory and editor onto the base map and hooks
 * into its loading and model updates. Init adds the map components after the base has loaded;
 * InitAfter subscribes to new regions, starts quests or hides characters, places the camera and
 * then hands over to the base. The last opened region is not stored here but read from the model
 * each time, and locks, camera and asset loading all work from it.
 */
#include "Map/MapEstate.h"

#include "Estate/BubbleGroupControllerComponent.h"
#include "Estate/BubbleTimersComponent.h"
#include "IsoEngine/IsoEstateRenderer.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapQuestComponent.h"
#include "Map/Editor/EstateEditorController.h"
#include "Map/MapEstateTouchController.h"
#include "Map/MapObjectEstateFactory.h"
#include "Map/MapObjects/MapObjectEstate.h"
#include "Static/Entities/Entity.h"
#include "User/Estate/UserMapEstate.h"
#include "User/Estate/UserMapEstateCameraComponent.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Estate/UserMapEstateRegionComponent.h"
#include "User/Estate/UserMapEstateRegionsComponent.h"
#include "User/Estate/UserMapLevelComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMapObjectEstate.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestsLocation.h"

#include <memory>

UserMapEstate* MapEstate::EstateUserMap() const { return dynamic_cast<UserMapEstate*>(&UserMap()); }

EstateEditorController* MapEstate::EstateEditor() const { return dynamic_cast<EstateEditorController*>(Editor.get()); }

void MapEstate::CreateRenderer() { SetRenderer<IsoEstateRenderer>().TakeMapSize(UserMap()); }

void MapEstate::CreateTouchController() { SetTouchController<MapEstateTouchController>(); }

void MapEstate::CreateFactory() { Factory = std::make_unique<MapObjectEstateFactory>(*this); }

void MapEstate::CreateEditor() { Editor = std::make_unique<EstateEditorController>(*this); }

engine::Promise<void> MapEstate::Init(Progress onProgress)
{
    // The promise can settle after the map is gone, so the continuation holds a handle and checks
    // it instead of capturing this.
    engine::Handle<MapEstate> self(this);
    return MapBase::Init(std::move(onProgress)).Then([self] {
        if (MapEstate* map = self.Get()) {
            map->AddEstateComponents();
        }
    });
}

void MapEstate::AddEstateComponents()
{
    AddMapComponent<MapQuestComponent>();
    AddMapComponent<BubbleGroupControllerComponent>();
    // Finds the controller through the component list, so it must follow the line that adds it;
    // any earlier it would quietly do nothing.
    UpdateLockRegions();
    AddMapComponent<BubbleTimersComponent>();
    AddMapComponent<MapDeferredsComponent>();
}

void MapEstate::UpdateLockRegions()
{
    if (auto* groups = GetMapComponent<BubbleGroupControllerComponent>()) {
        groups->UpdateLockRegions(GetLastOpenedRegion());
    }
}

engine::Promise<void> MapEstate::InitAfter()
{
    ListenToNewRegions();
    StartQuestsOrHide();
    SetZoomAndCameraPositionToRegion(GetLastOpenedRegion());
    return MapBase::InitAfter();
}

void MapEstate::ListenToNewRegions()
{
    auto* events = UserMap().GetUserMapComponent<UserMapEstateEventsComponent>();
    // Disposed before the null check: a repeated call leaves one subscription, and a model without
    // the events component leaves none.
    _newRegionListener.Dispose();
    if (events == nullptr) {
        return;
    }
    engine::Handle<MapEstate> self(this);
    _newRegionListener = events->estateNewRegion.Subscribe([self](int region) {
        if (MapEstate* map = self.Get()) {
            map->OnNewRegion(region);
        }
    });
}

void MapEstate::StartQuestsOrHide()
{
    // The return keeps quests from starting on somebody else's estate. Hiding covers the objects
    // that exist at this moment, not ones created afterwards.
    if (!IsHome()) {
        HideNpcAndBubbles();
        return;
    }
    if (const auto* quests = UserMap().GetUserMapComponent<UserMapQuestComponent>(); quests != nullptr && quests->UserQuests != nullptr) {
        quests->UserQuests->TryRunNext();
    }
}

// The event's region number is ignored and the level component is asked instead. With region 3 the
// last one opened, the assets of region 4 are requested; a failed load is swallowed and leaves the
// updated locks as they are.
void MapEstate::OnNewRegion(int)
{
    UpdateLockRegions();
    if (const UserMapEstate* estate = EstateUserMap()) {
        estate->LoadAdditionalAssets(GetLastOpenedRegion() + 1).Catch([](const std::exception_ptr&) {});
    }
}

int MapEstate::GetLastOpenedRegion() const
{
    const auto* level = UserMap().GetUserMapComponent<UserMapLevelComponent>();
    return level != nullptr ? level->GetLastOpenedRegion() : 0;
}

void MapEstate::SetZoomAndCameraPositionToRegion(int regionId)
{
    IsoViewPort* viewPort = ViewPort.Get();
    if (viewPort == nullptr) {
        return;
    }
    const auto* regions = UserMap().GetUserMapComponent<UserMapEstateRegionsComponent>();
    const UserMapEstateRegionComponent* region = regions != nullptr ? regions->GetRegion(regionId) : nullptr;
    if (region == nullptr) {
        viewPort->ZoomAndMove(1.0f, IsoCell{0, 0}, 0.0f).Catch([](const std::exception_ptr&) {});
        return;
    }
    const engine::Vector2 point = region->GetCameraPosition();
    viewPort->ZoomAndMove(region->CameraZoom, engine::Vector3{point.x, point.y, 0.0f}, 0.0f).Catch([](const std::exception_ptr&) {});
}

void MapEstate::HideNpcAndBubbles()
{
    for (MapObject* object : MapObjects()) {
        const auto* estate = dynamic_cast<MapObjectEstate*>(object);
        // Any missing link, from a scene object of another kind to a model without an entity,
        // gives null and leaves the object as it was.
        const Entity* entity = estate != nullptr && estate->UserMapObject != nullptr ? estate->UserMapObject->Entity.get() : nullptr;
        if (entity != nullptr && (entity->Type == "npc" || entity->Type == "bubble")) {
            object->SetIsShowed(false);
        }
    }
}

void MapEstate::OnUserMapObjectUpdated(const MapEvents::UserMapObjectUpdate& e)
{
    const auto estateObject = std::dynamic_pointer_cast<UserMapObjectEstate>(e.UserMapObject);
    if (estateObject == nullptr) {
        MapBase::OnUserMapObjectUpdated(e);
        return;
    }
    if (Disposed) {
        return;
    }
    MapObject* shown = ShownEstateObject(estateObject);
    // An object of another map is ignored unless this scene still shows it. That exception lets
    // the update of a removed object, already detached from the map, reach its scene object.
    if (estateObject->UserMap != &UserMap() && shown == nullptr) {
        return;
    }
    // A shown estate object is refreshed in place, and one neither shown nor removed is created. A
    // removed one that is not shown is left alone, so a late event cannot bring it back.
    if (auto* estate = dynamic_cast<MapObjectEstate*>(shown)) {
        estate->UpdateByUserMapObject(estateObject, false, true);
    } else if (shown == nullptr && !estateObject->IsRemoved) {
        CreateMapObject(estateObject, true);
    }
}

MapObject* MapEstate::ShownEstateObject(const std::shared_ptr<UserMapObjectEstate>& model) const
{
    if (model->UserMap == &UserMap()) {
        return GetByUserMapObject(*model);
    }
    // A removed object has left its map: only the scene object of that very model counts.
    for (MapObject* object : MapObjects()) {
        if (object->UserMapObject == model) {
            return object;
        }
    }
    return nullptr;
}

void MapEstate::OnDestroy()
{
    // Ended first, so no region event reaches the handler while the base tears the map down.
    _newRegionListener.Dispose();
    MapBase::OnDestroy();
}
