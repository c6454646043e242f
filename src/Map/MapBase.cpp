/*
 * Runs a map's life in the scene, from its user model to its destruction. Awake sets up the editor
 * and touch control; Init then builds the scene objects in slices spread over frames, preloads
 * entities, places the player and starts the sound. After that, model events keep the scene in
 * step by updating, adding or removing objects. SetUserMap must come before Init, because the
 * creation steps use the user map without a test. Work that outlives a frame holds the map through
 * a handle, so it stops once the map is gone.
 */
#include "Map/MapBase.h"

#include "Game.h"
#include "GameLogger.h"
#include "Events/EventController.h"
#include "IsoEngine/IsoQuadRenderer.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/Components/MapObjectPrettyRemoveComponent.h"
#include "Map/Components/MapTopSurfaceComponent.h"
#include "Map/Editor/EditorController.h"
#include "Map/DynamicLoadObjectCorrector.h"
#include "Map/MapObject.h"
#include "Map/MapObjectFactory.h"
#include "Map/MapObjects/MapObjectBorder.h"
#include "Map/MapPlaceholders.h"
#include "Map/MapTouchController.h"
#include "Static/Areas/Area.h"
#include "Static/Settings.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/Components/UserMapPersComponent.h"
#include "User/Map/UserMap.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/HeapGrowth.h"
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ShapeRenderer.h"

#include <stdexcept>

namespace {

// At once, unless a pretty-remove component takes the removal over.
void RemoveRemovedObject(MapBase& map, MapObject& shown)
{
    // With the component present the object is still a child after this call, so callers must not
    // count on it being gone.
    if (auto* pretty = shown.GetMapComponent<MapObjectPrettyRemoveComponent>()) {
        pretty->PrettyRemove();
    } else {
        map.RemoveChild(shown);
    }
}

} // namespace

// The objects the loop works on are copied at its start, so model events that
// add children meanwhile do not disturb it.
struct MapBase::CreationLoop {
    std::vector<std::shared_ptr<::UserMapObject>> Objects;
    // Index of the next object to make; it is all a later slice needs to resume.
    std::size_t Next = 0;
    // Progress one object is worth: 0.25 for four objects, 0 for an empty list.
    float Share = 0;
    float Done = 0;
    std::function<void(float)> Report;
    DynamicLoadObjectCorrector Corrector{Game::LOAD_MAP_TARGET_FPS};
    // Handed out by CreateObjects at the start and settled by whichever slice ends the work.
    engine::Promise<void> Finished;
};

MapBase::MapBase() = default;

MapBase::~MapBase() = default;

// Keeps a plain pointer, so the user map must outlive this map or be replaced in time.
void MapBase::SetUserMap(::UserMap& userMap, MapKind kind)
{
    _userMap = &userMap;
    _kind = kind;
}

std::string MapBase::OwnerUid() const { return _userMap != nullptr ? _userMap->OwnerUid() : std::string(); }

int MapBase::Id() const { return _userMap != nullptr ? _userMap->Area().Id : 0; }

// False while no user is loaded, so an unowned map does not pass for the player's own.
bool MapBase::IsHome() const { return Game::User != nullptr && _userMap != nullptr && _userMap->OwnerUid() == Game::User->Uid(); }

bool MapBase::IsFarm() const { return _userMap != nullptr && _userMap->Area().IsFarm(); }

bool MapBase::IsZoo() const { return _userMap != nullptr && _userMap->Area().IsZoo(); }

bool MapBase::IsEstate() const { return _userMap != nullptr && (_userMap->Area().IsEstate() || _userMap->Area().IsEstate2()); }

bool MapBase::IsStory() const { return _userMap != nullptr && _userMap->Area().IsStory(); }

void MapBase::Awake()
{
    IsoWorld::Awake();
    CreateEditor();
    CreateTouchController();
    // Remembered so that a temporary controller can be replaced by this one again;
    // ReleaseTouchController spares it for that reason.
    DefTouchController = TouchController;
    MakeGroundPlaceholder();
}

void MapBase::MakeGroundPlaceholder()
{
    if (!Tilemap || !TileMatrix) {
        return;
    }
    auto& ground = engine::GameObject::Create("GroundPlaceholder", &GetGameObject());
    MapPlaceholders::FillGround(ground.AddComponent<engine::ShapeRenderer>(), *Tilemap, TileMatrix->Grid());
}

void MapBase::CreateRenderer() { SetRenderer<IsoQuadRenderer>(); }

void MapBase::CreateEditor() { Editor = std::make_unique<EditorController>(*this); }

void MapBase::CreateTouchController() { SetTouchController<MapTouchController>(); }

void MapBase::CreateFactory() { Factory = std::make_unique<MapObjectFactory>(*this); }

// Leaves the map without a controller. The default one is only switched off, since
// SetDefaultTouchController brings it back; any other is destroyed.
void MapBase::ReleaseTouchController()
{
    IsoBaseTouchController* current = TouchController.Get();
    if (current != nullptr && current == DefTouchController.Get()) {
        current->Active = false;
        TouchController = {};
        return;
    }
    // Off at once, gone at the end of the frame: the controller may be the one
    // whose handler asked for the change.
    if (current != nullptr) {
        current->SetEnabled(false);
        engine::Object::Destroy(current);
    }
    TouchController = {};
}

void MapBase::SetDefaultTouchController()
{
    // A foreign controller must be released first, or overwriting the handle would leave it
    // running beside the default one.
    if (TouchController && TouchController.Get() != DefTouchController.Get()) {
        ReleaseTouchController();
    }
    TouchController = DefTouchController;
    if (IsoBaseTouchController* controller = TouchController.Get()) {
        controller->Active = true;
    }
}

void MapBase::SetAllTouchAvailable(bool available)
{
    for (IsoObject* child : Children) {
        child->SetIsTouchAvailable(available);
    }
}

engine::Promise<void> MapBase::Init(Progress onProgress)
{
    onProgressAction = std::move(onProgress);
    if (IsoViewPort* viewPort = ViewPort.Get()) {
        viewPort->Init(MinZoom(), MaxZoom(), DefaultZoom(), this);
    }
    // Each Init starts a fresh promise, so waiters must take InitPromise after this point and not
    // before.
    InitPromise = engine::Promise<void>();
    CreateFactory();
    // The flag keeps a second Init from adding the listener twice, which would handle each update
    // twice.
    if (EventController::Instance() != nullptr && !_listening) {
        EventController::AddListener(EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(this, &MapBase::OnUserMapObjectUpdated));
        _listening = true;
    }
    const ::Settings* settings = Game::Settings();
    // Without settings the parallel way is taken.
    const bool parallel = settings == nullptr || settings->LoadObjectsNew;
    engine::Handle<MapBase> self(this);
    // Wraps a step so that it runs only if the map still exists when the promise settles; the
    // steps get the map as a parameter and need not capture this.
    auto alive = [self](auto step) {
        return [self, step] {
            if (MapBase* map = self.Get()) {
                step(*map);
            }
        };
    };
    return (parallel ? CreateObjects2AndPreloadEntity() : CreateObjectsAndPreloadEntity())
        .Then(alive([](MapBase& map) {
            // The player has to exist before it can be moved to its saved cell.
            map.CreatePlayer();
            map.SetPlayerPosition();
            if (map.NeedSetDefMusicOnInit()) {
                map.SetDefaultMusic();
            }
            if (map.NeedSetDefAtmosphereOnInit()) {
                map.SetDefaultAtmosphere();
            }
            // The promise may have been settled by other code during the steps above, so it is
            // resolved only while pending.
            if (map.InitPromise.IsPending()) {
                map.InitPromise.Resolve();
            }
        }))
        .Catch([self](const std::exception_ptr& error) {
            // Whoever waits for the map hears of the failure too.
            if (MapBase* map = self.Get(); map != nullptr && map->InitPromise.IsPending()) {
                map->InitPromise.Reject(error);
            }
            // Thrown again so that the promise returned by Init fails as well; swallowing the
            // error here would report success.
            std::rethrow_exception(error ? error : std::make_exception_ptr(std::runtime_error("[MapBase] The map's Init failed")));
        });
}

// Creation and preload run side by side. Creation fills the first 0.6 of the progress and preload
// the rest: half the objects give 0.3, and half the preload, once creation is done, gives 0.8.
engine::Promise<void> MapBase::CreateObjects2AndPreloadEntity()
{
    engine::Handle<MapBase> self(this);
    auto created = std::make_shared<bool>(false);
    engine::Promise<void> creation = CreateObjects([self](float sum) {
        if (self) {
            self->ReportProgress(0.6f * sum);
        }
    });
    engine::Promise<void> rendered = creation.Then([self, created] {
        *created = true;
        if (self && self->Renderer() != nullptr) {
            self->Renderer()->RenderForce();
        }
    });
    engine::Promise<void> preload = _userMap->PreloadAllEntities([self, created](float p) {
        // Preload progress is held back until the objects exist; reporting it earlier would make
        // the bar jump past 0.6 and then fall back.
        if (self && *created) {
            self->ReportProgress(0.6f + 0.4f * p);
        }
    });
    return engine::Promise<void>::All({rendered, preload});
}

// The sequential way: preload covers progress up to 0.3, and the objects follow only when it has
// ended. With all objects made the value is 0.3 + 0.6 = 0.9.
engine::Promise<void> MapBase::CreateObjectsAndPreloadEntity()
{
    engine::Handle<MapBase> self(this);
    engine::Promise<void> preload = _userMap->PreloadAllEntities([self](float p) {
        if (self) {
            self->ReportProgress(0.3f * p);
        }
    });
    // A failed preload does not stop the objects.
    return preload.Catch([](const std::exception_ptr&) {}).Then([self] {
        if (!self) {
            return engine::Promise<void>::Resolved();
        }
        return self->CreateObjects([self](float sum) {
            if (self) {
                self->ReportProgress(0.3f + 0.6f * sum);
            }
        });
    });
}

engine::Promise<void> MapBase::CreateObjects(std::function<void(float)> report)
{
    auto loop = std::make_shared<CreationLoop>();
    for (const auto& [id, object] : _userMap->MapObjects()) {
        loop->Objects.push_back(object);
    }
    loop->Share = loop->Objects.empty() ? 0.0f : 1.0f / static_cast<float>(loop->Objects.size());
    loop->Report = std::move(report);
    loop->Corrector.Start();
    // The first slice runs at once, so for a short list the promise may already be resolved when
    // it is returned.
    RunCreationSlice(loop);
    return loop->Finished;
}

void MapBase::RunCreationSlice(const std::shared_ptr<CreationLoop>& loop)
{
    // Lives as long as the slice, early return included, and works on the total that
    // MemoryFootprint reads.
    engine::HeapGrowth growth(_heapKept);
    while (loop->Next < loop->Objects.size()) {
        // The index moves on before the object is made, so the next slice starts behind it.
        const std::shared_ptr<::UserMapObject>& object = loop->Objects[loop->Next++];
        // Only objects really made count: if the factory makes nothing for one of four, the
        // reported progress ends at 0.75.
        if (object != nullptr && CreateMapObject(object, true) != nullptr) {
            loop->Done += loop->Share;
            loop->Report(loop->Done);
        }
        // Asked after an object, not before, so each slice handles at least one and the loop
        // cannot stall. A break after the last object costs one more frame, in which only the
        // closing steps run.
        if (loop->Corrector.NeedBreak()) {
            engine::Handle<MapBase> self(this);
            // The callback shares ownership of the loop but not of the map. If the map has gone,
            // the promise is rejected, so that waiters do not hang.
            Utils::NextFrame().Then([self, loop] {
                if (MapBase* map = self.Get()) {
                    map->RunCreationSlice(loop);
                } else {
                    loop->Finished.Reject(std::make_exception_ptr(std::runtime_error("[MapBase] The map went while its objects were made")));
                }
            });
            return;
        }
    }
    loop->Corrector.Stop();
    // Done once at the end, when the objects from all slices are in place.
    MapObjectBorder::UpdateAll(*this);
    if (Renderer() != nullptr) {
        Renderer()->RenderForce();
    }
    loop->Finished.Resolve();
}

// The kept total can be negative when more was freed than taken; converted unclamped it would
// become a huge unsigned number.
std::size_t MapBase::MemoryFootprint() const { return _heapKept > 0 ? static_cast<std::size_t>(_heapKept) : 0; }

// Null when Init has not made the factory yet, or when the factory makes nothing for this model;
// nothing is added to the map then.
MapObject* MapBase::CreateMapObject(const std::shared_ptr<::UserMapObject>& userMapObject, bool render)
{
    MapObject* mapObject = Factory != nullptr ? Factory->Create(userMapObject) : nullptr;
    if (mapObject != nullptr) {
        AddChild(*mapObject, render);
    }
    return mapObject;
}

void MapBase::ReportProgress(float fraction) const
{
    if (onProgressAction) {
        onProgressAction(fraction);
    }
}

void MapBase::OnUserMapObjectUpdated(const MapEvents::UserMapObjectUpdate& e)
{
    const std::shared_ptr<::UserMapObject>& model = e.UserMapObject;
    if (model == nullptr || Disposed) {
        return;
    }
    // A removed object has already left its map when its event comes: only
    // the scene object that shows that very model goes.
    if (model->UserMap == nullptr) {
        // Compared by instance and not through GetByUserMapObject, so another object that happens
        // to share the id or cell is not taken away.
        MapObject* shown = FirstMatching([&model](const MapObject& object) { return object.UserMapObject == model; });
        if (shown != nullptr && model->IsRemoved) {
            RemoveRemovedObject(*this, *shown);
        }
        return;
    }
    // Updates for other maps reach this listener too and are passed over.
    if (model->UserMap != _userMap) {
        return;
    }
    if (MapObject* found = GetByUserMapObject(*model)) {
        if (found->UserMapObject != nullptr && found->UserMapObject->IsRemoved) {
            RemoveRemovedObject(*this, *found);
            return;
        }
        // Taken before the update, while the scene object still stands on its old cell.
        const bool moved = found->Position().x != model->Position().x || found->Position().y != model->Position().y;
        found->UpdateByUserMapObject(model, moved, true);
        return;
    }
    // A model with no scene object is new and gets one; a removed model that was never shown needs
    // nothing.
    if (!model->IsRemoved) {
        CreateMapObject(model, true);
    }
}

void MapBase::SetPlayerPosition()
{
    MapObject* player = Player.Get();
    const auto* saved = _userMap != nullptr ? _userMap->GetUserMapComponent<UserMapPersComponent>() : nullptr;
    if (player != nullptr && saved != nullptr) {
        player->SetPosition({saved->PersPoint.x, saved->PersPoint.y}, true, true);
    }
}

void MapBase::MoveFromOriginToStart(MapObject& player) const
{
    const auto* location = _userMap != nullptr ? _userMap->GetUserMapComponent<UserMapLocationStatic>() : nullptr;
    // Only a player still on (0, 0) is moved to the location's start, so a position restored
    // earlier is kept.
    if (location != nullptr && player.Position() == IsoCell{0, 0}) {
        player.SetPosition({location->StartPosition.x, location->StartPosition.y}, true, true);
    }
}

MapObjectPersComponent* MapBase::PlayerComponent() const
{
    const MapObject* player = Player.Get();
    return player != nullptr ? player->GetMapComponent<MapObjectPersComponent>() : nullptr;
}

engine::Promise<void> MapBase::InitAfter()
{
    // The scripts are started but not awaited: the returned promise is already resolved.
    for (MapObjectPersComponent* character : GetComponentsInChildren<MapObjectPersComponent>()) {
        character->RunDefaultScript();
    }
    MapTopSurfaceComponent::TryAddComponent(*this);
    return engine::Promise<void>::Resolved();
}

IsoCell MapBase::StartPosition() const
{
    const MapObject* player = Player.Get();
    return player != nullptr ? player->Position() : IsoCell{0, 0};
}

engine::Promise<void> MapBase::GoToStartPosition()
{
    IsoViewPort* viewPort = ViewPort.Get();
    // Without a view port there is nothing to move, and callers still get a resolved promise to
    // chain on.
    return viewPort != nullptr ? viewPort->MoveTo(StartPosition(), 0.0f, DefaultZoom()) : engine::Promise<void>::Resolved();
}

// Empty without a camera or tile matrix, so callers must test the result before using it.
std::optional<engine::Vector2> MapBase::ScreenPointOfCell(IsoCell cell) const
{
    const IsoViewPort* viewPort = ViewPort.Get();
    const engine::Camera* camera = viewPort != nullptr ? viewPort->Camera() : nullptr;
    if (camera == nullptr || TileMatrix == nullptr) {
        return std::nullopt;
    }
    const engine::Vector3 world = TileMatrix->GetCellCenterWorld(cell);
    return camera->WorldToScreenPoint({world.x, world.y, 0}).XY();
}

IsoCell MapBase::ScreenCentreCell() const
{
    const IsoViewPort* viewPort = ViewPort.Get();
    const engine::Camera* camera = viewPort != nullptr ? viewPort->Camera() : nullptr;
    if (camera == nullptr || TileMatrix == nullptr) {
        return {};
    }
    // Whole-number halves: a width of 1081 gives 540, which is exact enough to pick a cell.
    const auto x = static_cast<float>(engine::Screen::Width() / 2);
    const auto y = static_cast<float>(engine::Screen::Height() / 2);
    return TileMatrix->WorldToCell(camera->ScreenToWorldPoint({x, y, 0}));
}

void MapBase::OnDestroy()
{
    Utils::ClearTilesCache();
    // The listener must go before the map does, or the next update would call into a destroyed
    // object.
    if (_listening && EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(this, &MapBase::OnUserMapObjectUpdated));
    }
    _listening = false;
    AssetManagerLocal.Unload();
    // The components go before the base class tears down the world they belong to.
    _components.DestroyAll();
    IsoWorld::OnDestroy();
}

void MapBase::DispatchTileUp(IsoCell cell) const
{
    // Disposed components are asked too: they decide for themselves.
    for (const auto& component : _components.Live()) {
        // A component that returns false ends the round, and those after it do not hear of the
        // tap, so the order of the components matters.
        if (!component->onTileUp(cell)) {
            return;
        }
    }
}
