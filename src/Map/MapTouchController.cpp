/*
 * Turns touches into actions on the current map. Awake subscribes to the base controller's events:
 * a press on a movable object shows arrows after a delay, a release clicks the object, a long
 * press asks to move it, and a release on a tile goes to the map and its expansion. The arrows'
 * state is held in _pressNumber, isDownAnimLoading and downAnim, which RemoveDownAnim resets
 * together. Waits and loads end later, so their callbacks hold handles and check that state before
 * they act.
 */
#include "Map/MapTouchController.h"

#include "GameLogger.h"
#include "Map/Editor/EditorController.h"
#include "Map/Expansions/MapHomeExpansion.h"
#include "Map/Expansions/MapSurfaceExpansions.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapPlaceholders.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"
#include "Utils/DeviceTypeChecker.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SortingGroup.h"

namespace {

// The expansion that is not bought under the cell of the farm map; null elsewhere.
MapHomeExpansion* LockedExpansionAt(MapBase* map, IsoCell cell)
{
    auto* home = dynamic_cast<MapHome*>(map);
    if (home == nullptr || home->Expansions == nullptr) {
        return nullptr;
    }
    MapHomeExpansion* expansion = home->Expansions->GetExpansionByTile(cell);
    return expansion != nullptr && !home->Expansions->IsTileAvailable(cell) ? expansion : nullptr;
}

} // namespace

float MapTouchController::ZOOM()
{
    return DeviceTypeChecker::GetDeviceType() == DeviceTypeChecker::DeviceType::Tablet ? 4.0f : 3.0f;
}

MapBase* MapTouchController::World() const { return dynamic_cast<MapBase*>(world.Get()); }

void MapTouchController::Awake()
{
    IsoBaseTouchController::Awake();
    // The handlers capture a raw this, so the subscriptions are kept for OnDestroy to dispose of
    // before the controller goes.
    _subscriptions.push_back(OnObjectDownEvent.Subscribe([this](IsoObject* isoObject) { OnObjectDown(isoObject); }));
    _subscriptions.push_back(OnObjectUpEvent.Subscribe([this](IsoObject* isoObject) { OnObjectUp(isoObject); }));
    _subscriptions.push_back(OnObjectLongClickEvent.Subscribe([this](IsoObject* isoObject) { OnObjectLongClick(isoObject); }));
    _subscriptions.push_back(OnTileUpEvent.Subscribe([this](IsoCell position, TileBaseType type) { OnTileUp(position, type); }));
}

void MapTouchController::OnDestroy()
{
    for (engine::Disposable& subscription : _subscriptions) {
        subscription.Dispose();
    }
    _subscriptions.clear();
    RemoveDownAnim();
    IsoBaseTouchController::OnDestroy();
}

// Ends the arrows at whichever stage they are: the new number makes a waiting delay do nothing, a
// load that arrives while the flag is false destroys its object, and arrows already shown are
// destroyed here.
void MapTouchController::RemoveDownAnim()
{
    ++_pressNumber;
    if (engine::GameObject* anim = downAnim.Get()) {
        engine::Object::Destroy(anim);
    }
    downAnim = {};
    isDownAnimLoading = false;
}

// A null map, a null object and an object without a model all give false. OnObjectLongClick relies
// on this when it dereferences its cast.
bool MapTouchController::CanMoveOnOwnMap(const MapBase* map, const IsoObject* isoObject)
{
    const auto* mapObject = dynamic_cast<const MapObject*>(isoObject);
    return map != nullptr && map->IsHome() && mapObject != nullptr && mapObject->UserMapObject != nullptr
        && mapObject->UserMapObject->CanMove();
}

void MapTouchController::OnObjectDown(IsoObject* isoObject)
{
    RemoveDownAnim();
    if (CanMoveOnOwnMap(World(), isoObject)) {
        ShowDownAnim(isoObject);
    }
}

void MapTouchController::ShowDownAnim(IsoObject* isoObject)
{
    if (!LongClickEnabled || downAnim || isDownAnimLoading) {
        return;
    }
    // Stays set through both the delay and the load, so a second call meanwhile does not start
    // another set of arrows.
    isDownAnimLoading = true;
    engine::Handle<MapTouchController> self(this);
    engine::Handle<IsoObject> target(isoObject);
    // The flag alone cannot tell presses apart. If press 5 is released (6) and a new press makes
    // it 7 with the flag set again, the callback of 5 sees 7 and does nothing.
    const int press = _pressNumber;
    // Real time: the hint comes as fast while the game runs slowed or paused.
    engine::Waits::UnscaledSeconds(DOWN_ANIM_DELAY).Then([self, target, press] {
        if (MapTouchController* controller = self.Get();
            controller != nullptr && controller->_pressNumber == press && controller->isDownAnimLoading) {
            controller->CreateArrows(target.Get());
        }
    });
}

void MapTouchController::CreateArrows(IsoObject* isoObject)
{
    MapBase* map = World();
    if (map == nullptr || isoObject == nullptr) {
        // Cleared on the way out, or ShowDownAnim would go on refusing until the next
        // RemoveDownAnim.
        isDownAnimLoading = false;
        return;
    }
    CreateArrowsUnder(map->GetGameObject(), isoObject, std::nullopt);
}

void MapTouchController::CreateArrowsUnder(engine::GameObject& parent, IsoObject* isoObject, std::optional<engine::Vector3> point)
{
    MapBase* map = World();
    if (map == nullptr) {
        isDownAnimLoading = false;
        return;
    }
    engine::Handle<MapTouchController> self(this);
    engine::Handle<IsoObject> target(isoObject);
    engine::Handle<engine::GameObject> under(&parent);
    map->AssetManagerLocal.Create("map_anim/replace_arrows", &parent)
        .Then([self, target, under, point](const engine::Handle<engine::GameObject>& anim) {
            MapTouchController* controller = self.Get();
            // The press ended or the controller went while the arrows were loading. Nobody else
            // holds the new object as the arrows on show, so it is destroyed here.
            if (controller == nullptr || !controller->isDownAnimLoading) {
                if (anim) {
                    engine::Object::Destroy(anim.Get());
                }
                return;
            }
            controller->isDownAnimLoading = false;
            controller->downAnim = anim ? anim : controller->ArrowsStandIn(under.Get(), target.Get());
            engine::GameObject* shown = controller->downAnim.Get();
            if (shown == nullptr || !target) {
                return;
            }
            shown->GetTransform().SetPosition(point.value_or(target->WorldPosition()));
            shown->AddComponent<engine::SortingGroup>().SetSortingOrder(DOWN_ANIM_SORTING_ORDER);
            // The placeholder shapes play nothing and stay until the next RemoveDownAnim, while
            // loaded arrows are removed when their animation ends.
            if (anim) {
                controller->PlayGrowOnce(*shown);
            }
        });
}

engine::Handle<engine::GameObject> MapTouchController::ArrowsStandIn(engine::GameObject* parent, const IsoObject* isoObject) const
{
    const MapBase* map = World();
    if (map == nullptr || map->TileMatrix == nullptr || parent == nullptr || isoObject == nullptr) {
        return {};
    }
    // Without their art the arrows are still shown, as shapes around the object's footprint.
    return &MapPlaceholders::CreateMoveArrows(*parent, map->TileMatrix->Grid(), isoObject->Size);
}

void MapTouchController::PlayGrowOnce(engine::GameObject& arrows)
{
    engine::Handle<MapTouchController> self(this);
    engine::Handle<engine::GameObject> played(&arrows);
    AnimationControllerFactory::CreateAnimationController(arrows).Play("grow").Finally([self, played] {
        MapTouchController* controller = self.Get();
        // Checks that these are still the arrows on show, so the end of an old animation does not
        // remove those of a newer press.
        if (controller != nullptr && played && controller->downAnim.Get() == played.Get()) {
            controller->RemoveDownAnim();
        }
    });
}

void MapTouchController::OnObjectUp(IsoObject* isoObject)
{
    RemoveDownAnim();
    auto* mapObject = dynamic_cast<MapObject*>(isoObject);
    GameLogger::debug("OnObjectUp " + (mapObject != nullptr ? mapObject->ToString() : std::string()));
    if (mapObject == nullptr || mapObject->UserMapObject == nullptr) {
        return;
    }
    // Asked before the object itself, so a release on anything standing on locked ground leads to
    // the expansion's click.
    if (MapHomeExpansion* expansion = LockedExpansionAt(World(), mapObject->Position())) {
        expansion->OnClick();
        return;
    }
    const UserMapObject& model = *mapObject->UserMapObject;
    const bool own = model.UserMap != nullptr && model.UserMap->IsOwnerCurrent();
    // Construction matters only on the current player's own map; elsewhere an unfinished object
    // takes a plain click. On the own map, time left opens the building panel, and zero goes
    // straight to SpeedUpBuild.
    if (!own || !model.IsUnderConstruction()) {
        mapObject->OnClick();
        return;
    }
    if (model.BuildTimeLeft() != 0) {
        MapObjectPanels::Instance().OpenVariablePanel(*mapObject, "BuildingBuildNew");
    } else {
        mapObject->SpeedUpBuild();
    }
}

void MapTouchController::OnObjectLongClick(IsoObject* isoObject)
{
    RemoveDownAnim();
    MapBase* map = World();
    if (map == nullptr || !map->IsHome()) {
        return;
    }
    GameLogger::debug("OnObjectLongClick");
    if (CanMoveOnOwnMap(map, isoObject)) {
        auto& mapObject = *dynamic_cast<MapObject*>(isoObject);
        // Sent before the editor starts the move, and sent even when the map has no editor.
        OnMoveObjectRequest.Invoke(mapObject);
        if (map->Editor != nullptr) {
            map->Editor->StartMoveObject(mapObject);
        }
    }
}

// A release outside the tiles is dropped before anything changes. The map hears of the tile first,
// then the expansion there gets its click whether bought or not, unlike in OnObjectUp, which looks
// for locked ones only.
void MapTouchController::OnTileUp(IsoCell position, TileBaseType)
{
    MapBase* map = World();
    if (map == nullptr || map->TileMatrix == nullptr || !map->TileMatrix->IsTileExist(position)) {
        return;
    }
    RemoveDownAnim();
    map->DispatchTileUp(position);
    if (auto* home = dynamic_cast<MapHome*>(map); home != nullptr && home->Expansions != nullptr) {
        if (MapHomeExpansion* expansion = home->Expansions->GetExpansionByTile(position)) {
            expansion->OnClick();
        }
    }
}
