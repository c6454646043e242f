/*
 * Runs the map's edit modes: building from the shop or the store, moving, and the choose modes.
 * SetState is the hub: it cancels the old touch controller, installs the one the new state needs
 * and tells the listeners. The object being edited lives in a wrapper owned by that controller, so
 * most calls go through MovedObject and do nothing when none is held. A build or a move sets the
 * state first and only then hands its wrapper to the new controller. Commit and Cancel end the
 * edit, though Commit may go straight on with another copy.
 */
#include "Map/Editor/EditorController.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/Editor/MapEditorChooseTouchActionController.h"
#include "Map/Editor/MapEditorMoveTouchController.h"
#include "Map/Editor/MapEditorTouchController.h"
#include "Map/Editor/MapObjectBuildFromStoreWrapper.h"
#include "Map/Editor/MapObjectBuildWrapper.h"
#include "Map/Editor/MapObjectMoveWrapper.h"
#include "Map/Expansions/MapSurfaceExpansions.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Map/MapObjectFactory.h"
#include "Map/MapObjects/MapObjectBorder.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/ItemCount.h"
#include "Static/Shop/ShopItemEntity.h"
#include "UI/DropController.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/Storage/StoreDecorWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMapObjectFactory.h"
#include "User/MapStore/UserMapStore.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Camera.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// StateName uses the state's value as an index, so the names must follow the order of the enum. A
// value past the end throws.
constexpr std::array<std::string_view, 11> STATE_NAMES = {"NONE", "BUILD_OBJECT", "MOVE_OBJECT", "STORY_BOMB",
    "CHOOSE_REGION", "CHOOSE_SKIN", "CHOOSE_OBJECT", "CHOOSE_TILE", "PC_MOVE_OBJECT", "PC_ROTATE_OBJECT",
    "PC_STORE_OBJECT"};

// Compared with a squared length, so it stands for a distance of about 0.003.
constexpr float EditorVectorTolerance = 1e-5f;

std::string CellText(IsoCell cell) { return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")"; }

int StoreCount(const Entity& entity)
{
    // No user or no store counts as no copies, which makes the build a purchase.
    return Game::User != nullptr && Game::User->Store != nullptr ? Game::User->Store->GetEntityCount(entity) : 0;
}

bool IsWindowOpen()
{
    const WindowsController* windows = Game::Windows();
    return windows != nullptr && windows->CurrentScreen.Value().IsAlive();
}

engine::Promise<void> OpenPlacementMenu(EditorController& editor)
{
    HUD* hud = Game::HUD.Get();
    // Without a HUD the promise is already resolved, so a build still reports its start.
    return hud != nullptr ? hud->OpenPlacementMenu(editor) : engine::Promise<void>::Resolved();
}

MapEditorChooseTouchActionController::EditorTouchAction ChooseActionOf(EditorController::State state)
{
    using Action = MapEditorChooseTouchActionController::EditorTouchAction;
    switch (state) {
    case EditorController::State::PC_STORE_OBJECT: return Action::Store;
    case EditorController::State::PC_ROTATE_OBJECT: return Action::Rotate;
    case EditorController::State::PC_MOVE_OBJECT: return Action::Move;
    default: return Action::None;
    }
}

// Where the shop build goes on with its next copy, taken before the commit ends the wrapper.
struct RepeatPlace {
    std::shared_ptr<const ShopItemEntity> ShopItem;
    IsoCell Position;
};

// The cells a copy of the object would cover with its anchor at that cell.
std::vector<IsoCell> FootprintAt(const MapObject& object, IsoCell anchor)
{
    std::vector<IsoCell> cells;
    // The anchor is the corner with the largest x and y. An object 2 wide and 3 high anchored at
    // (5, 5) covers x 4 to 5 and y 3 to 5, six cells.
    for (int x = anchor.x - object.Width() + 1; x <= anchor.x; ++x) {
        for (int y = anchor.y - object.Height() + 1; y <= anchor.y; ++y) {
            cells.push_back({x, y});
        }
    }
    return cells;
}

// Every cell lies on the map, on a ground the object takes and outside the land still for sale.
bool FootprintOnGround(const IsoTileMatrixAbstract& matrix, const std::vector<IsoCell>& cells,
    const std::vector<TileBaseType>& tiles, const MapSurfaceExpansions* expansions)
{
    return std::ranges::all_of(cells, [&](IsoCell cell) {
        // The tile's existence is tested before its type is read. Null expansions mean that the
        // map has no land for sale to keep clear of.
        return matrix.IsTileExist(cell) && std::ranges::find(tiles, matrix.GetTileType(cell)) != tiles.end()
            && (expansions == nullptr || expansions->IsTileAvailable(cell));
    });
}

} // namespace

EditorController::EditorController(MapBase& map) : world(map) {}

std::string_view EditorController::StateName(State state) { return STATE_NAMES.at(static_cast<std::size_t>(state)); }

void EditorController::SetState(State state)
{
    // Setting the current state again does nothing at all: no cancel, no new controller and no
    // event.
    if (state == CurrentState) {
        return;
    }
    GameLogger::debug("Set state " + std::string(StateName(state)));
    CurrentState = state;
    // The old controller has to be cancelled while TouchController still points to it; installing
    // the new one overwrites the handle. The listeners come last and see the new state with its
    // controller in place.
    CancelTouchController();
    SetByCurrentState();
    OnUpdated.Invoke();
}

void EditorController::SetByCurrentState()
{
    switch (CurrentState) {
    case State::BUILD_OBJECT:
    case State::MOVE_OBJECT: RememberTouchController(world.SetTouchController<MapEditorMoveTouchController>()); return;
    case State::PC_MOVE_OBJECT:
    case State::PC_ROTATE_OBJECT:
    case State::PC_STORE_OBJECT: SetChooseAction(CurrentState); return;
    // The other states run on the map's default touch. TouchController stays empty there, so
    // MovedObject gives null.
    default: RestoreDefaultTouch(); return;
    }
}

void EditorController::SetChooseAction(State state)
{
    if (IsoViewPort* viewPort = world.ViewPort.Get()) {
        viewPort->IsDragAvailable = true;
        viewPort->IsZoomAvailable = true;
    }
    // Going from one choose mode to another keeps the map's controller and changes only its
    // action. It must be remembered again, because SetState has just emptied the handle.
    auto* current = dynamic_cast<MapEditorChooseTouchActionController*>(world.TouchController.Get());
    if (current == nullptr) {
        current = &world.SetTouchController<MapEditorChooseTouchActionController>();
    }
    current->SetState(ChooseActionOf(state));
    RememberTouchController(*current);
}

// True only when the edit is over. False means either that the commit was refused or that it went
// through and the next copy is already in hand.
bool EditorController::Commit()
{
    MapEditorTouchController* controller = TouchController.Get();
    MapObjectEditorWrapper* wrapper = controller != nullptr ? controller->MovedObject() : nullptr;
    if (wrapper == nullptr || CurrentState == State::NONE) {
        return false;
    }
    auto* shopBuild = dynamic_cast<MapObjectBuildWrapper*>(wrapper);
    const bool fromStore = dynamic_cast<MapObjectBuildFromStoreWrapper*>(wrapper) != nullptr;
    // A build from the store is also a shop build to the cast above, but it costs nothing. So
    // build is set only for a purchase, while shopBuild serves both for the repeat.
    auto* build = fromStore ? nullptr : shopBuild;
    std::optional<ItemCount> price;
    if (build != nullptr) {
        price = build->GetPrice();
        // A price that cannot be checked for lack of GameChecks is refused. The check comes before
        // the wrapper is asked, so an unpaid build leaves everything as it was.
        if (price && (Game::Checks == nullptr || !Game::Checks->EnoughItems(&*price, 1, 0, true, false))) {
            return false;
        }
    }
    if (!wrapper->CanCommit()) {
        return false;
    }
    // The handle shows after the commit whether the object is still there. The entity and the next
    // place are also read before it.
    engine::Handle<MapObject> mapObject = wrapper->MapObject;
    mapObject->PlayBuildAnimation();
    const std::shared_ptr<Entity> entity = mapObject->UserMapObject != nullptr ? mapObject->UserMapObject->Entity : nullptr;
    RepeatPlace next{shopBuild != nullptr ? shopBuild->ShopItem : nullptr, wrapper->GetPositionForNextPlace()};
    controller->Commit();
    // The price floats up only for a real cost and only if the object outlived the commit.
    if (price && price->Count != 0 && mapObject) {
        if (HUD* hud = Game::HUD.Get()) {
            hud->DropController().ShowDecrease(*mapObject, {*price});
        }
    }
    // Asked after the commit, so this copy is already accounted for: a purchase has to be
    // affordable once more, and a build from the store needs a copy left.
    const bool repeat = entity != nullptr && entity->RepeatPlace() && next.ShopItem != nullptr
        && (build != nullptr ? Game::Checks != nullptr && Game::Checks->CanBuy(entity.get()) : StoreCount(*entity) >= 1);
    engine::Promise<void> menuOpened;
    // An open window stops the series. The promise is left unused here, so repeated copies do not
    // raise OnStartBuildFromShopEvent.
    if (repeat && !IsWindowOpen() && StartBuildFromShop(next.ShopItem, next.Position, menuOpened, false, true) != nullptr) {
        return false;
    }
    SetState(State::NONE);
    return true;
}

void EditorController::Cancel()
{
    // SetState returns at once if the state is already NONE, so the controller is cancelled here
    // first. When the state does change, the second cancel finds an empty handle.
    CancelTouchController();
    SetState(State::NONE);
    if (HUD* hud = Game::HUD.Get()) {
        hud->ClosePlacementMenu();
    }
}

MapObjectEditorWrapper* EditorController::StartBuildFromShop(
    const std::shared_ptr<const ShopItemEntity>& shopItem, engine::Vector2 screenPosition, bool invokeByDrag)
{
    IsoCell position;
    const engine::Camera* camera = engine::Camera::Main();
    // A screen position of almost zero, or no camera or tiles, leaves the cell at (0, 0), which
    // the overload below takes as a request to find a place itself.
    if (screenPosition.SqrMagnitude() >= EditorVectorTolerance && camera != nullptr && world.TileMatrix != nullptr) {
        const engine::Vector3 point = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.0f});
        GameLogger::debug("position = (" + std::to_string(screenPosition.x) + ", " + std::to_string(screenPosition.y)
            + "); pos = (" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")");
        position = world.TileMatrix->WorldToCell(point);
    }
    GameLogger::debug("cell = " + CellText(position));
    engine::Promise<void> menuOpened;
    MapObjectEditorWrapper* wrapper = StartBuildFromShop(shopItem, position, menuOpened, invokeByDrag, false);
    if (wrapper == nullptr) {
        return nullptr;
    }
    if (auto* move = dynamic_cast<MapEditorMoveTouchController*>(world.TouchController.Get())) {
        move->OnDragFromShop(wrapper->MapObject.Get(), invokeByDrag);
    }
    engine::Handle<MapEditorTouchController> controller = TouchController;
    // The menu may finish opening after the build's controller has gone, and then no event is
    // raised. The held object is asked for at that moment rather than kept from the start.
    menuOpened.Then(_alive.Wrap([this, controller] {
        if (controller) {
            OnStartBuildFromShopEvent.Invoke(controller->HeldObject());
        }
    }));
    return wrapper;
}

MapObjectEditorWrapper* EditorController::StartBuildFromShop(const std::shared_ptr<const ShopItemEntity>& shopItem,
    IsoCell position, engine::Promise<void>& startBuildPromise, bool invokeByDrag, bool needZoom)
{
    const std::shared_ptr<Entity> entity = shopItem != nullptr ? shopItem->Entity() : nullptr;
    if (entity == nullptr || world.Factory == nullptr) {
        return nullptr;
    }
    // The new object is made before anything is cancelled, so a failure up to here leaves the
    // current edit untouched.
    const std::shared_ptr<UserMapObject> userMapObject = world.UserMap().Factory().OfEntity(-1, entity);
    MapObject* mapObject = userMapObject != nullptr ? world.Factory->Create(userMapObject) : nullptr;
    if (mapObject == nullptr) {
        return nullptr;
    }
    // SetState cancels only on a change: a build already held would keep its unbuilt object.
    if (MapEditorTouchController* held = TouchController.Get()) {
        held->Cancel();
    }
    // If a build was already running this changes nothing, and the same controller takes the new
    // object.
    SetState(State::BUILD_OBJECT);
    MapEditorTouchController* controller = TouchController.Get();
    if (controller == nullptr) {
        // An editor without a controller for builds would leave an unbuilt object on the map.
        world.RemoveChild(*mapObject);
        SetState(State::NONE);
        return nullptr;
    }
    // A copy the player already has in the store is placed before a new one is bought.
    if (StoreCount(*entity) < 1) {
        controller->SetMovedObject(std::make_unique<MapObjectBuildWrapper>(*mapObject, shopItem));
    } else {
        controller->SetMovedObject(std::make_unique<MapObjectBuildFromStoreWrapper>(*mapObject, shopItem));
    }
    if (auto* border = dynamic_cast<MapObjectBorder*>(mapObject)) {
        border->Updatable = true;
        border->UpdateNear(true);
    }
    world.AddChild(*mapObject, true);
    // For the listed types a build not started by a drag looks for a place beside its own kind,
    // even if the caller gave a cell. A dragged object stays where the finger is.
    const bool near = !invokeByDrag
        && std::find(searchNearPositionFor.begin(), searchNearPositionFor.end(), entity->Type) != searchNearPositionFor.end();
    if (position == IsoCell{0, 0} || near) {
        position = BuildStartCell(*mapObject, entity->Type, near);
    }
    IsoViewPort* viewPort = world.ViewPort.Get();
    if (needZoom && viewPort != nullptr && viewPort->Camera() != nullptr) {
        // The camera keeps its present size and only moves to the cell.
        viewPort->ZoomAndMove(viewPort->Camera()->OrthographicSize(), position, BUILD_ZOOM_TIME);
    }
    mapObject->SetPosition(position, true, true);
    startBuildPromise = OpenPlacementMenu(*this);
    // The controller owns the wrapper; the pointer is good only as long as it holds this build.
    return controller->MovedObject();
}

IsoCell EditorController::BuildStartCell(MapObject& mapObject, const std::string& entityType, bool near) const
{
    const IsoCell centre = world.ScreenCentreCell();
    IsoCell candidate = near ? GetPositionNearByType(entityType) : IsoCell{};
    // Three choices in turn: beside an object of the same type, the first free position round the
    // screen centre, then the centre itself. (0, 0) means not found at each step, so that cell is
    // never picked by the first two.
    if (candidate == IsoCell{0, 0}) {
        const std::vector<IsoCell> free = world.GetAvailablePositions(mapObject, centre, true, false);
        candidate = free.empty() ? IsoCell{} : free.front();
    }
    return candidate != IsoCell{0, 0} ? candidate : centre;
}

IsoCell EditorController::GetPositionNearByType(const std::string& entityType) const
{
    MapBase* map = Game::Map();
    if (map == nullptr || map->TileMatrix == nullptr) {
        return {};
    }
    const IsoTileMatrixAbstract& matrix = *map->TileMatrix;
    const auto* home = dynamic_cast<const MapHome*>(map);
    const MapSurfaceExpansions* expansions = home != nullptr ? home->Expansions.get() : nullptr;
    // In the order the cells were first met, so that equal counts keep it.
    std::vector<std::pair<IsoCell, int>> counts;
    for (const MapObject* object : map->GetAllByEntityType(entityType)) {
        // Objects out of view are left out, so the build does not start somewhere the player is
        // not looking.
        if (!object->IsVisibleOnMainCamera() || !object->AvailableTiles) {
            continue;
        }
        // A whole footprint over on each side, so that a copy of an object larger
        // than one cell stands beside it rather than half on it.
        const IsoCell anchor = object->Position();
        const int width = object->Width();
        const int height = object->Height();
        // For an object 2 wide anchored at x 5, covering 4 to 5, the side anchors are 7, covering
        // 6 to 7, and 3, covering 2 to 3.
        for (const IsoCell side : {IsoCell{anchor.x + width, anchor.y}, IsoCell{anchor.x - width, anchor.y},
                 IsoCell{anchor.x, anchor.y + height}, IsoCell{anchor.x, anchor.y - height}}) {
            const std::vector<IsoCell> cells = FootprintAt(*object, side);
            if (!FootprintOnGround(matrix, cells, *object->AvailableTiles, expansions)) {
                continue;
            }
            // A spot offered by several objects gathers their votes. With single-cell objects at
            // (3, 4) and (5, 4), an empty (4, 4) scores 2 and beats (2, 4) and (6, 4) with 1 each.
            auto found = std::find_if(counts.begin(), counts.end(), [side](const auto& entry) { return entry.first == side; });
            if (found == counts.end()) {
                found = counts.insert(counts.end(), {side, 0});
            }
            const bool empty = std::ranges::none_of(cells, [&matrix](IsoCell cell) { return matrix.IsTileWithObjects(cell); });
            found->second += empty ? 1 : 0;
        }
    }
    std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    // Only covered spots beside them: none, so that the build looks for a free spot instead.
    return counts.empty() || counts.front().second == 0 ? IsoCell{} : counts.front().first;
}

void EditorController::StartMoveObject(MapObject& mapObject)
{
    // A build in progress is not interrupted by a move; it has to be committed or cancelled first.
    if (CurrentState == State::BUILD_OBJECT) {
        return;
    }
    engine::Handle<MapObject> target(&mapObject);
    // Another object being moved is committed where it is, not put back. For the object already
    // held this is skipped and it just gets a new wrapper.
    if (CurrentState == State::MOVE_OBJECT && TouchController && TouchController->HeldObject() != &mapObject) {
        TouchController->Commit();
        SetState(State::NONE);
    }
    SetState(State::MOVE_OBJECT);
    MapEditorTouchController* controller = TouchController.Get();
    // The commit and the change of state may have removed the object, so the handle is tested
    // before the reference is used again.
    if (controller == nullptr || !target) {
        return;
    }
    controller->SetMovedObject(std::make_unique<MapObjectMoveWrapper>(mapObject));
    if (auto* move = dynamic_cast<MapEditorMoveTouchController*>(world.TouchController.Get())) {
        move->OnDragFromShop(&mapObject, true);
    }
    // Unlike a build from the shop, the event does not wait for the menu to open.
    OpenPlacementMenu(*this);
    OnStartMoveObjectEvent.Invoke(&mapObject);
}

void EditorController::MoveToStoreMapObject()
{
    MapObjectEditorWrapper* wrapper = MovedObject();
    if (wrapper != nullptr && wrapper->CanStore()) {
        MapObject* mapObject = wrapper->MapObject.Get();
        if (mapObject != nullptr && StoreDecorWindow::IsNeeded(*mapObject)) {
            // Asked after the cancel below has put the object back: a yes stores
            // it from where it stands, the edit being over by then.
            engine::Handle<MapObject> target(mapObject);
            // The callback keeps only the handle, since the wrapper does not outlast the cancel.
            StoreDecorWindow::Of(*wrapper).Then([target](bool stash) {
                if (stash && target) {
                    target->ToStore();
                    MapObjectMoveWrapper::PlaySoundClick();
                }
            });
        } else {
            wrapper->PutInStorage();
            // The wrapper is dropped before the cancel below, which would otherwise try to put
            // back an object already in the store.
            TouchController->SetMovedObject(nullptr);
        }
    }
    // Reached in every case, so the edit also ends when nothing is held or the object cannot be
    // stored.
    Cancel();
}

void EditorController::RotateMapObject()
{
    if (MapObjectEditorWrapper* wrapper = MovedObject(); wrapper != nullptr && wrapper->CanRotate()) {
        wrapper->Rotate();
    }
}

engine::Disposable EditorController::SubscribeOnUpdate(std::function<void()> callback)
{
    MapObjectEditorWrapper* wrapper = MovedObject();
    if (wrapper == nullptr) {
        GameLogger::info("SubscribeOnUpdate Error. No Moved MapObject!!!");
        return {};
    }
    // The subscription belongs to this wrapper's event, so a new held object needs a new one. With
    // nothing held the caller gets an empty Disposable.
    return wrapper->OnUpdateEvent.Subscribe(std::move(callback));
}

void EditorController::UnSubscribeOnUpdate(engine::Disposable& subscription)
{
    if (MovedObject() == nullptr) {
        GameLogger::info("UnSubscribeOnUpdate Error. No Moved MapObject!!!");
        return;
    }
    subscription.Dispose();
}

bool EditorController::CanRotate() const
{
    const MapObjectEditorWrapper* wrapper = MovedObject();
    return wrapper != nullptr && wrapper->CanRotate();
}

bool EditorController::CanPutInStore() const
{
    const MapObjectEditorWrapper* wrapper = MovedObject();
    return wrapper != nullptr && wrapper->CanStore();
}

bool EditorController::CanCommit() const
{
    const MapObjectEditorWrapper* wrapper = MovedObject();
    return wrapper != nullptr && wrapper->CanCommit();
}

std::optional<ItemCount> EditorController::GetPlacingPrice() const
{
    const MapObjectEditorWrapper* wrapper = MovedObject();
    return wrapper != nullptr ? wrapper->GetPrice() : std::nullopt;
}

std::optional<std::string> EditorController::GetEditorTitle() const
{
    if (CurrentState != State::STORY_BOMB) {
        return std::nullopt;
    }
    return Utils::Localize("dynamite_can_place");
}

MapObjectEditorWrapper* EditorController::MovedObject() const
{
    const MapEditorTouchController* controller = TouchController.Get();
    // The pointer is borrowed: it ends when the controller is cancelled or given another object,
    // so it should not be kept.
    return controller != nullptr ? controller->MovedObject() : nullptr;
}

void EditorController::RestoreDefaultTouch()
{
    // SetChooseAction does the same, so drag and zoom are on in every state except building and
    // moving, where this class leaves the flags alone.
    if (IsoViewPort* viewPort = world.ViewPort.Get()) {
        viewPort->IsDragAvailable = true;
        viewPort->IsZoomAvailable = true;
    }
    world.SetDefaultTouchController();
}

void EditorController::RememberTouchController(MapEditorTouchController& controller) { TouchController = &controller; }

void EditorController::CancelTouchController()
{
    if (MapEditorTouchController* controller = TouchController.Get()) {
        controller->Cancel();
    }
    // Emptied so that the same controller is not cancelled twice. The map goes on using it until
    // SetByCurrentState installs another.
    TouchController = {};
}
