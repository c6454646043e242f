/*
 * Runs the shared life of an edit: it lifts the object out of normal map handling, shows a
 * placement grid under it and puts things back at the end. Derived constructors call Begin, which
 * subscribes to position changes; each change refreshes the grid and then tells the listeners of
 * OnUpdateEvent. Commit writes the pose to the user object before ending, while Cancel just ends.
 * An object that was never built leaves through RemoveUnbuiltObject instead. The object and the
 * grid are held by handles and looked up again at each use, because either may be destroyed during
 * the edit.
 */
#include "Map/Editor/MapObjectEditorWrapper.h"

#include "Core/BasePrefabs.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoRandomMovableLogic.h"
#include "IsoEngine/PathFinder.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjectTiles.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/ItemFCount.h"
#include "Static/Shop/ShopItemEntity.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SortingGroup.h"

#include <exception>

// Does not start the edit: Begin calls virtual methods, so it has to wait for the derived
// constructor.
MapObjectEditorWrapper::MapObjectEditorWrapper(::MapObject& mapObject) : MapObject(&mapObject) {}

MapObjectEditorWrapper::~MapObjectEditorWrapper()
{
    // Covers a wrapper dropped without Commit or Cancel. After End both calls have nothing left to
    // do.
    _positionSubscription.Dispose();
    DestroyGrid();
}

void MapObjectEditorWrapper::Begin()
{
    ::MapObject* object = MapObject.Get();
    // Subscribed before the rest, so a move made during the setup is already seen; until the grid
    // exists, its update does nothing.
    _positionSubscription = object->OnChangePositionEvent.Subscribe([this] { OnUpdate(); });
    SetMapObjectParams();
    object->OnStartEdit();
    CreateGrid();
    CheckMovingLogic();
}

void MapObjectEditorWrapper::SetMapObjectParams()
{
    ::MapObject& object = *MapObject;
    // The three settings hold for the length of the edit. Dynamic depth must be off for the fixed
    // -1 to stay; End turns it on again and takes the matrix flag from the entity.
    object.SetIsRepresentInMatrix(false);
    object.SetIsDynamicZIndex(false);
    object.SetZIndex(-1.0f);
    if (engine::SortingGroup* group = object.SortingGroup.Get()) {
        group->SetSortingOrder(EDIT_SORTING_ORDER);
    }
}

void MapObjectEditorWrapper::CreateGrid()
{
    MapBase* map = Map();
    const BasePrefabs* prefabs = Game::BasePrefabs.Get();
    if (map == nullptr || !map->ObjectsContainer || prefabs == nullptr || !prefabs->mapObjectTiles) {
        GameLogger::warning("[MapObjectEditorWrapper] No placement grid template");
        return;
    }
    engine::GameObject& copy = prefabs->mapObjectTiles->Instantiate(map->ObjectsContainer.Get());
    engine::Handle<::MapObjectTiles> grid = copy.GetComponent<::MapObjectTiles>();
    if (!grid) {
        GameLogger::warning("[MapObjectEditorWrapper] The placement grid template has no tiles");
        // The copy is already attached to the objects container, so it must be removed here or it
        // would stay on the map with nobody holding it.
        engine::Object::DestroyImmediate(&copy);
        return;
    }
    MapObjectTiles = grid;
    // The grid may load after the wrapper has gone, so the callback goes through _alive and not
    // through a bare this.
    grid->Init(MapObject.Get())
        .Then(_alive.Wrap([this] { UpdateActiveGrid(); }))
        .Catch([](const std::exception_ptr&) { GameLogger::warning("[MapObjectEditorWrapper] The placement grid did not load"); });
}

void MapObjectEditorWrapper::UpdateActiveGrid()
{
    if (::MapObjectTiles* grid = MapObjectTiles.Get()) {
        grid->SetActive(Fits(), true);
    }
}

bool MapObjectEditorWrapper::CanStore() const
{
    const ::MapObject* object = MapObject.Get();
    return object != nullptr && object->UserMapObject != nullptr && object->UserMapObject->Entity != nullptr
        && object->UserMapObject->Entity->Storable;
}

bool MapObjectEditorWrapper::CanRotate() const
{
    const ::MapObject* object = MapObject.Get();
    return object != nullptr && object->UserMapObject != nullptr && object->UserMapObject->Entity != nullptr
        && object->UserMapObject->Entity->Rotatable;
}

void MapObjectEditorWrapper::Cancel() { End(); }

void MapObjectEditorWrapper::Commit()
{
    ::MapObject* object = MapObject.Get();
    if (object != nullptr && object->UserMapObject != nullptr) {
        // The model takes the pose only here, so a cancelled edit leaves the user object's cell
        // and rotation as they were.
        object->UserMapObject->SetPosition({object->Position().x, object->Position().y});
        object->UserMapObject->IsRotated = object->IsRotated();
    }
    End();
}

void MapObjectEditorWrapper::End()
{
    if (::MapObject* object = MapObject.Get()) {
        const auto& entity = object->UserMapObject != nullptr ? object->UserMapObject->Entity : nullptr;
        // An object without an entity counts as represented; otherwise the entity decides.
        object->SetIsRepresentInMatrix(entity == nullptr || entity->IsRepresentInMatrix());
        object->SetIsDynamicZIndex(true);
    }
    _positionSubscription.Dispose();
    DestroyGrid();
    if (::MapObject* object = MapObject.Get()) {
        if (engine::SortingGroup* group = object->SortingGroup.Get()) {
            group->SetSortingOrder(object->SortingOrder());
        }
    }
    CheckMovingLogic();
    // Listeners are dropped before OnFinishEdit, so nothing that call sets off reaches them.
    OnUpdateEvent.Clear();
    if (::MapObject* object = MapObject.Get()) {
        object->OnFinishEdit();
    }
}

std::optional<ItemCount> MapObjectEditorWrapper::GetPrice() const { return std::nullopt; }

void MapObjectEditorWrapper::OnUpdate()
{
    // The grid goes first because an override may store the verdict there that CanCommit returns,
    // and listeners should read the new one.
    UpdateActiveGrid();
    OnUpdateEvent.Invoke();
}

IsoCell MapObjectEditorWrapper::GetPositionForNextPlace() const
{
    const ::MapObject* object = MapObject.Get();
    MapBase* map = Map();
    if (object == nullptr || map == nullptr) {
        return {};
    }
    const IsoCell anchor = object->Position();
    for (const IsoCell direction : PathFinder::PRIORITIES) {
        // Steps one whole footprint, so the next object sits beside this one without overlap. With
        // an anchor at (10, 4) and a size of 2 by 3, direction (1, 0) gives (12, 4) and (0, 1)
        // gives (10, 7). The first cell that fits wins, in the order of PRIORITIES; if none does,
        // the anchor is returned.
        const IsoCell candidate{anchor.x + direction.x * object->Width(), anchor.y + direction.y * object->Height()};
        if (map->CanAddChild(*object, candidate)) {
            return candidate;
        }
    }
    return anchor;
}

void MapObjectEditorWrapper::CheckMovingLogic()
{
    const ::MapObject* object = MapObject.Get();
    if (auto* random = object != nullptr ? dynamic_cast<IsoRandomMovableLogic*>(object->MovableLogic()) : nullptr) {
        random->SetIsRandomMoving(false);
    }
}

void MapObjectEditorWrapper::CancelWithoutMatrixUpdate()
{
    // Unlike End, this leaves the matrix flag, depth and sorting order as the edit set them, which
    // suits an object about to be removed.
    _positionSubscription.Dispose();
    DestroyGrid();
    OnUpdateEvent.Clear();
    if (::MapObject* object = MapObject.Get()) {
        object->OnFinishEdit();
    }
}

MapBase* MapObjectEditorWrapper::Map() const
{
    const ::MapObject* object = MapObject.Get();
    return object != nullptr ? object->Container() : nullptr;
}

bool MapObjectEditorWrapper::Fits() const
{
    const ::MapObject* object = MapObject.Get();
    const MapBase* map = Map();
    return object != nullptr && map != nullptr && map->CanAddChild(*object, object->Position());
}

void MapObjectEditorWrapper::TurnObject()
{
    if (::MapObject* object = MapObject.Get()) {
        object->Rotate();
        // Sets the same cell again so that the position handling runs for the turned object.
        object->SetPosition(object->Position(), true, true);
    }
}

void MapObjectEditorWrapper::RemoveUnbuiltObject()
{
    // The edit is closed while the object still exists, so it gets its OnFinishEdit before it is
    // removed.
    CancelWithoutMatrixUpdate();
    ::MapObject* object = MapObject.Get();
    if (object == nullptr) {
        return;
    }
    if (MapBase* map = Map()) {
        map->RemoveChild(*object);
    } else {
        // Without a map there is no parent to remove it from, so the game object is destroyed
        // directly.
        engine::Object::Destroy(&object->GetGameObject());
    }
}

std::optional<ItemCount> MapObjectEditorWrapper::PriceOf(const ShopItemEntity* shopItem)
{
    std::optional<ItemFCount> price = shopItem != nullptr ? shopItem->Price() : std::nullopt;
    return price ? std::optional<ItemCount>(*price) : std::nullopt;
}

void MapObjectEditorWrapper::DestroyGrid()
{
    if (::MapObjectTiles* grid = MapObjectTiles.Get()) {
        engine::Object::DestroyImmediate(&grid->GetGameObject());
    }
    // Clearing the handle makes a second call harmless; End and the destructor both come here.
    MapObjectTiles = {};
}
