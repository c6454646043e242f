/*
 * Puts one dynamite on the map, lets taps move it, and ends in a blast or a removal. The factory
 * adds the object to the map before it constructs the wrapper, because the constructor needs that
 * map for the cut scene, the camera and the tap subscription. A position change reaches
 * UpdateActiveGrid through the base, which stores the verdict that CanCommit returns. Commit and
 * Cancel both pass through End, which releases the cut scene and the taps. What follows the blast
 * runs from a promise and does not use the wrapper.
 */
#include "Map/Editor/MapObjectDynamiteWrapper.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/Components/StoryObjectDynamiteComponent.h"
#include "Map/Editor/DynamiteCells.h"
#include "Map/MapBase.h"
#include "Map/MapObjectTiles.h"
#include "Map/MapObjects/MapObjectDynamite.h"
#include "Map/RolePlayer/CommandControllers/BaseCommandController.h"
#include "Static/Areas/Areas.h"
#include "Static/Expedition/Expedition.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace {

constexpr float DYNAMITE_CAMERA_SECONDS = 1.0f;

int IslandBombForce()
{
    return Game::Static != nullptr && Game::Static->Expedition != nullptr ? Game::Static->Expedition->Force : 0;
}

} // namespace

std::unique_ptr<MapObjectDynamiteWrapper> MapObjectDynamiteWrapper::of(MapBase& world, std::function<void()> onBlow)
{
    auto& dynamite = world.CreateIsoObject<MapObjectDynamite>({1, 1});
    dynamite.AddMapComponent<StoryObjectDynamiteComponent>();
    world.AddChild(dynamite, true);
    return std::make_unique<MapObjectDynamiteWrapper>(dynamite, std::move(onBlow));
}

MapObjectDynamiteWrapper::MapObjectDynamiteWrapper(MapObjectDynamite& mapObject, std::function<void()> onBlow)
    : MapObjectEditorWrapper(mapObject), _onBlow(std::move(onBlow))
{
    // Called here and not in the base constructor, where the virtual calls inside it would not
    // reach this class's overrides.
    Begin();
    // Dereferenced unchecked: the dynamite must already have a map, which the factory ensures by
    // adding it as a child first.
    MapBase& map = *Map();
    map.AddMapComponent<MapDeferredsComponent>().startCutSceneByKey(BALLOON_LOCK_KEY);
    const IsoCell cell = DynamiteCells(map).GetDynamitePosition();
    if (IsoViewPort* viewPort = map.ViewPort.Get()) {
        viewPort->ZoomAndMove(viewPort->Zoom(), cell, DYNAMITE_CAMERA_SECONDS);
    }
    // Comes after Begin, whose subscription to position changes is then in place to refresh the
    // grid for the starting cell.
    mapObject.SetPosition(cell, true, true);
    if (IsoBaseTouchController* touch = map.TouchController.Get()) {
        // The handler captures the raw wrapper, so the subscription must not outlive it; End and
        // the destructor both dispose of it.
        _tileClick = touch->OnTileUpEvent.Subscribe([this](IsoCell tile, TileBaseType type) { OnTileClick(tile, type); });
    }
}

MapObjectDynamiteWrapper::~MapObjectDynamiteWrapper() { _tileClick.Dispose(); }

MapObjectDynamite* MapObjectDynamiteWrapper::Dynamite() const { return dynamic_cast<MapObjectDynamite*>(MapObject.Get()); }

StoryObjectDynamiteComponent* MapObjectDynamiteWrapper::Component() const
{
    MapObjectDynamite* dynamite = Dynamite();
    return dynamite != nullptr ? dynamite->GetMapComponent<StoryObjectDynamiteComponent>() : nullptr;
}

void MapObjectDynamiteWrapper::UpdateActiveGrid()
{
    const MapObjectDynamite* dynamite = Dynamite();
    const MapBase* map = Map();
    // The verdict is kept, not recomputed in CanCommit, so it is as fresh as the last update. A
    // missing object or map makes it false.
    _isActive = dynamite != nullptr && map != nullptr && DynamiteCells(*map).CanBlowAt(dynamite->Position());
    if (StoryObjectDynamiteComponent* component = Component()) {
        if (_isActive) {
            component->UpdateBlowedUpObjects(IslandBombForce(), true);
        } else {
            component->HideBlowedUpObjects();
        }
    }
    if (::MapObjectTiles* grid = MapObjectTiles.Get()) {
        grid->SetActive(_isActive, false);
    }
}

void MapObjectDynamiteWrapper::Cancel()
{
    // The base calls the virtual End, so the cut scene, the taps and the grid are released before
    // the object leaves the map.
    MapObjectEditorWrapper::Cancel();
    RemoveDynamite();
}

void MapObjectDynamiteWrapper::Commit()
{
    // Ends the edit before the component is checked, so the early return below still leaves the
    // edit closed, with no bomb taken and no blast.
    MapObjectEditorWrapper::Commit();
    StoryObjectDynamiteComponent* component = Component();
    const MapBase* map = Map();
    if (component == nullptr || map == nullptr) {
        return;
    }
    TakeIslandBomb(map->Id());
    // The wrapper goes with the edit; what runs after the blast holds only handles.
    const engine::Handle<::MapObject> dynamite = MapObject;
    component->Blow(nullptr).Then([onBlow = _onBlow, dynamite] {
        if (onBlow) {
            onBlow();
        }
        // The walk must be ordered before the removal, since it reads the dynamite's map and cell.
        MovePersToBomb(dynamite.Get());
        if (::MapObject* object = dynamite.Get()) {
            object->RemoveFromParent();
        }
    });
}

void MapObjectDynamiteWrapper::End()
{
    // The map is reached through the edited object, so this needs the object to be still there.
    if (MapBase* map = Map()) {
        map->AddMapComponent<MapDeferredsComponent>().endCutSceneByKey(BALLOON_LOCK_KEY);
    }
    MapObjectEditorWrapper::End();
    _tileClick.Dispose();
}

void MapObjectDynamiteWrapper::OnTileClick(IsoCell cell, TileBaseType)
{
    if (::MapObject* dynamite = MapObject.Get()) {
        dynamite->SetPosition(cell, true, true);
    }
}

void MapObjectDynamiteWrapper::MovePersToBomb(::MapObject* dynamite)
{
    MapBase* map = dynamite != nullptr ? dynamite->Container() : nullptr;
    MapObjectPersComponent* player = map != nullptr ? map->PlayerComponent() : nullptr;
    BaseCommandController* commands = player != nullptr ? player->CommandController() : nullptr;
    // A character with a current command keeps it; the walk never replaces one.
    if (commands != nullptr && commands->CurrentCommand() == nullptr) {
        commands->GoTo(dynamite->Position());
    }
}

void MapObjectDynamiteWrapper::TakeIslandBomb(int areaId)
{
    const std::shared_ptr<Item> bomb = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->IslandBomb() : nullptr;
    if (bomb == nullptr || Game::User == nullptr || Game::User->Items == nullptr) {
        return;
    }
    // Counted over the island and the main stock, so taken from whichever holds it.
    const int area = bomb->UserAmount(areaId, false) >= 1 ? areaId : Areas::FARM;
    // With 2 bombs counted for the island, one is taken there; with 0, the removal goes to the
    // FARM area.
    Game::User->Items->RemoveItems(*bomb, 1, area, true);
}

void MapObjectDynamiteWrapper::RemoveDynamite()
{
    if (::MapObject* dynamite = MapObject.Get()) {
        dynamite->RemoveFromParent();
    }
}
