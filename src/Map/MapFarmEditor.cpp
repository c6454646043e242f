/*
 * Builds the parts of the editor's map to suit the user map it holds: the area decides the
 * renderer and the bubble component, while the model's class decides the object factory. Init lets
 * MapBase finish first and then adds the road and bubble components in a continuation.
 * CreatePlayer gives the figure a model of its own, and SetPlayerPosition later moves figure and
 * model together to the location's start.
 */
#include "Map/MapFarmEditor.h"

#include "Estate/BubbleGroupControllerComponent.h"
#include "IsoEngine/IsoEstateRenderer.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/Components/MapPersMarkComponent.h"
#include "Map/Components/MapRoadsComponent.h"
#include "Map/Editor/FarmEditor/FarmEditorEditorController.h"
#include "Map/Editor/FarmEditor/MapEditorDragAndMoveTouchController.h"
#include "Map/LocationObjectBuilder.h"
#include "Map/MapObjectEstateFactory.h"
#include "Map/MapObjectPartyFactory.h"
#include "Map/MapObjectPlayer.h"
#include "Map/MapObjectStoryFactory.h"
#include "Static/Areas/Area.h"
#include "User/Estate/UserMapEstate.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/Components/UserMapStoryPlayerComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMapParty.h"
#include "User/Map/UserMapStory.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Tilemap.h"

#include <memory>

namespace {

bool IsFirstEstate(const MapBase& map) { return map.UserMap().Area().IsEstate(); }

} // namespace

void MapFarmEditor::CreateRenderer()
{
    // The area decides here and in Init, but CreateFactory goes by the model's class, so a new
    // kind of estate has to satisfy both tests to get renderer, bubbles and factory alike.
    if (IsFirstEstate(*this)) {
        SetRenderer<IsoEstateRenderer>().TakeMapSize(UserMap());
        return;
    }
    MapBase::CreateRenderer();
}

void MapFarmEditor::CreateEditor() { Editor = std::make_unique<FarmEditorEditorController>(*this); }

void MapFarmEditor::CreateTouchController() { SetTouchController<MapEditorDragAndMoveTouchController>(); }

FarmEditorEditorController* MapFarmEditor::EditorOfFarm() const { return dynamic_cast<FarmEditorEditorController*>(Editor.get()); }

MapEditorDragAndMoveTouchController* MapFarmEditor::DragTouchController() const
{
    return dynamic_cast<MapEditorDragAndMoveTouchController*>(TouchController.Get());
}

void MapFarmEditor::CreateFactory()
{
    ::UserMap& model = UserMap();
    // The first cast that succeeds wins. A model class that derives from another one tested here
    // must come before its base, or it would get the base's factory.
    if (dynamic_cast<UserMapParty*>(&model) != nullptr) {
        Factory = std::make_unique<MapObjectPartyFactory>(*this);
    } else if (dynamic_cast<UserMapEstate*>(&model) != nullptr) {
        Factory = std::make_unique<MapObjectEstateFactory>(*this);
    } else if (dynamic_cast<UserMapStory*>(&model) != nullptr) {
        Factory = std::make_unique<MapObjectStoryFactory>(*this);
    } else {
        MapBase::CreateFactory();
    }
}

engine::Promise<void> MapFarmEditor::Init(Progress onProgress)
{
    // The continuation can run after the map has gone, so it holds a handle and tests it instead
    // of capturing this.
    engine::Handle<MapFarmEditor> self(this);
    return MapBase::Init(std::move(onProgress)).Then([self] {
        MapFarmEditor* map = self.Get();
        if (map == nullptr) {
            return;
        }
        map->CreateRoads();
        if (IsFirstEstate(*map)) {
            map->AddMapComponent<BubbleGroupControllerComponent>();
        }
    });
}

void MapFarmEditor::CreateRoads()
{
    // A missing grid, roads object or tile map ends the search with null, and the map then simply
    // has no road component.
    const engine::GameObject* grid = GetGameObject().Find("Grid");
    const engine::GameObject* roads = grid != nullptr ? grid->Find("Roads") : nullptr;
    if (engine::Tilemap* tilemap = roads != nullptr ? roads->GetComponent<engine::Tilemap>() : nullptr) {
        AddMapComponent<MapRoadsComponent>().Init(*tilemap);
    }
}

void MapFarmEditor::CreatePlayer()
{
    auto& player = CreateIsoObject<MapObjectPlayer>({1, 1});
    AddChild(player);
    std::shared_ptr<::UserMapObject> model = LocationObjectBuilder::PlayerModel(*this);
    // The component has to be on the model before PlacePlayer, because the pointer is moved away
    // there and is empty afterwards.
    model->AddUserMapComponent<UserMapStoryPlayerComponent>();
    LocationObjectBuilder::PlacePlayer(*this, player, std::move(model));
    // The model names the object after the fake entity; the figure is "Player".
    player.GetGameObject().SetName("Player");
    player.AddMapComponent<MapPersMarkComponent>();
    player.AddMapComponent<MapObjectPersComponent>();
}

void MapFarmEditor::SetPlayerPosition()
{
    MapObject* player = Player.Get();
    if (player == nullptr || player->UserMapObject == nullptr) {
        return;
    }
    const auto start = UserMap().AddMapComponent<UserMapLocationStatic>().StartPosition;
    // Model and figure take the same cell, so that neither is left at its former place.
    player->UserMapObject->SetPosition({start.x, start.y});
    player->SetPosition({start.x, start.y}, true, true);
}
