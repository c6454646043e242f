/*
 * Turns a press on an object into storing or rotating it, depending on the chosen state, and keeps
 * a cursor icon in step with that state. Awake creates the icon and subscribes to map changes and
 * window openings, and OnDisable undoes both. Each frame, Update picks the icon path, loads a
 * sprite when the path has changed and moves the icon to the pointer. A map change, an opened
 * window and a secondary click outside the interface end in CancelEditor, which passes the request
 * to the map's editor.
 */
#include "Map/Editor/MapEditorChooseTouchActionController.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/Editor/EditorController.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Map/MapObject.h"
#include "Static/Entities/Entity.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/Storage/StoreDecorWindow.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/SortingGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {

int ChooseSortingOrder(const IsoObject& isoObject)
{
    const auto* group = isoObject.SortingGroup.Get();
    // An object inside a sorting group is ranked by the group's order; its own order counts only
    // without one.
    return group != nullptr ? group->SortingOrder() : isoObject.SortingOrder();
}

bool CanGoToStore(const MapObject* mapObject)
{
    return mapObject != nullptr && mapObject->UserMapObject != nullptr && mapObject->UserMapObject->CanMove()
        && mapObject->UserMapObject->CanMoveToStore();
}

bool PointerInsideScreen(engine::Vector2 point)
{
    // Zero is inside and the full size is outside: on a screen 1920 pixels wide x = 1919 passes
    // and x = 1920 does not.
    return point.x >= 0.0f && point.y >= 0.0f && point.x < static_cast<float>(engine::Screen::Width())
        && point.y < static_cast<float>(engine::Screen::Height());
}

void SetIconAlpha(engine::Image& icon, float alpha)
{
    engine::Color color = icon.GetColor();
    color.a = alpha;
    icon.SetColor(color);
}

} // namespace

void MapEditorChooseTouchActionController::Awake()
{
    MapEditorTouchController::Awake();
    LongClickEnabled = false;
    CreateImage();
    AddPlacementListeners();
}

void MapEditorChooseTouchActionController::OnDisable()
{
    MapEditorTouchController::OnDisable();
    DeleteImage();
    RemovePlacementListeners();
}

void MapEditorChooseTouchActionController::AddPlacementListeners()
{
    if (MapLoader* loader = Game::MapLoader.get()) {
        _placementListeners.push_back(loader->MapChangeEvent.Subscribe([this](const UserMap* map) { OnMapChange(map); }));
    }
    if (WindowsController* windows = Game::Windows()) {
        _placementListeners.push_back(windows->WindowOpenEvent.Subscribe([this](AbstractWindow* window) { OnOpenWindowe(window); }));
    }
}

void MapEditorChooseTouchActionController::RemovePlacementListeners()
{
    for (engine::Disposable& listener : _placementListeners) {
        listener.Dispose();
    }
    _placementListeners.clear();
}

void MapEditorChooseTouchActionController::OnMapChange(const UserMap*) { CancelEditor(); }

void MapEditorChooseTouchActionController::OnOpenWindowe(AbstractWindow*) { CancelEditor(); }

void MapEditorChooseTouchActionController::CancelEditor() const
{
    if (MapBase* map = Game::Map(); map != nullptr && map->Editor != nullptr) {
        map->Editor->Cancel();
    }
}

void MapEditorChooseTouchActionController::OnObjectDown(IsoObject* isoObject)
{
    auto* mapObject = dynamic_cast<MapObject*>(isoObject);
    if (mapObject == nullptr || mapObject->UserMapObject == nullptr) {
        return;
    }
    if (_currentState == EditorTouchAction::Store) {
        StoreObject(*mapObject);
    } else if (_currentState == EditorTouchAction::Rotate) {
        RotateObject(*mapObject);
    }
}

void MapEditorChooseTouchActionController::StoreObject(MapObject& mapObject) const
{
    // Checked on the press too, since the cancel icon by itself blocks nothing.
    if (!CanGoToStore(&mapObject)) {
        return;
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundNewBuildingPlace();
    }
    if (!StoreDecorWindow::IsNeeded(mapObject)) {
        mapObject.ToStore();
        return;
    }
    // The window answers later, and the object may be gone by then; the handle tests false in that
    // case, where a raw pointer would dangle.
    engine::Handle<MapObject> target(&mapObject);
    StoreDecorWindow::Of(mapObject).Then([target](bool stash) {
        if (stash && target) {
            target->ToStore();
        }
    });
}

void MapEditorChooseTouchActionController::RotateObject(MapObject& mapObject) const
{
    UserMapObject& model = *mapObject.UserMapObject;
    if (!model.CanMove() || model.Entity == nullptr || !model.Entity->Rotatable) {
        return;
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
    mapObject.Rotate();
    // Placed again on its cell, so that the tile matrix holds the turned footprint;
    // the turn is sent even when that footprint overlaps other objects.
    mapObject.SetPosition(mapObject.Position(), true, true);
    // The model must carry the new turn before the call below, because MoveMapObject is given
    // nothing but the model.
    model.IsRotated = mapObject.IsRotated();
    if (model.UserMap != nullptr) {
        model.UserMap->MoveMapObject(model);
    }
}

void MapEditorChooseTouchActionController::Update()
{
    MapEditorTouchController::Update();
    // Checked after the base update, because handling input there may have switched this
    // controller off.
    if (!IsActiveAndEnabled()) {
        return;
    }
    UpdateImage();
    UpdateImagePosition();
    if (Input().SecondaryButtonWentUp() && !Util::IsPointerOverUIObject()) {
        CancelEditor();
    }
}

std::string MapEditorChooseTouchActionController::GetIconPathByState() const
{
    switch (_currentState) {
    case EditorTouchAction::Rotate: return std::string(ROTATE_ICON);
    case EditorTouchAction::Store: {
        // Over the interface no map object is looked up; as over empty ground, the plain store
        // icon is shown, and the cancel icon is left for objects that can't be stored.
        if (Util::IsPointerOverUIObject()) {
            return std::string(STORE_ICON);
        }
        IsoObject* found = GetCurrentMapObject();
        if (found == nullptr) {
            return std::string(STORE_ICON);
        }
        // An iso object that is no MapObject casts to null here and so gets the cancel icon.
        return std::string(CanGoToStore(dynamic_cast<MapObject*>(found)) ? STORE_ICON : CANCEL_ICON);
    }
    case EditorTouchAction::None:
    case EditorTouchAction::Move: return std::string(MOVE_ICON);
    }
    return std::string(MOVE_ICON);
}

IsoObject* MapEditorChooseTouchActionController::GetCurrentMapObject() const
{
    if (!PointerInsideScreen(Input().MousePosition())) {
        return nullptr;
    }
    const engine::Vector3 pointer = PointerWorld();
    std::vector<IsoObject*> found;
    for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(pointer.XY())) {
        if (IsoObject* isoObject = GetIsoObjectFromCollider(*hit)) {
            found.push_back(isoObject);
        }
    }
    // Highest sorting order first, and on a tie the lower ZIndex. Of the (order, z) pairs (5, 1),
    // (7, 4) and (7, 2), the object with (7, 2) comes to the front. The stable sort leaves full
    // ties in the order of the physics query.
    std::stable_sort(found.begin(), found.end(), [](const IsoObject* a, const IsoObject* b) {
        const int orderA = ChooseSortingOrder(*a);
        const int orderB = ChooseSortingOrder(*b);
        return orderA != orderB ? orderA > orderB : a->ZIndex() < b->ZIndex();
    });
    return found.empty() ? nullptr : found.front();
}

void MapEditorChooseTouchActionController::CreateImage()
{
    // Removes an earlier icon and clears _lastImagePath, so that UpdateImage below requests a
    // sprite for the new node.
    DeleteImage();
    HUD* hud = Game::HUD.Get();
    if (hud == nullptr) {
        return;
    }
    engine::GameObject& node = engine::GameObject::Create("MouseIcon", &hud->GetGameObject());
    engine::RectTransform::Ensure(node).SetLocalScale({1, 1, 1});
    auto& icon = node.AddComponent<engine::Image>();
    // Otherwise the icon beside the pointer could itself count as interface under it and upset the
    // checks for a pointer over the UI.
    icon.SetRaycastTarget(false);
    _mouseIcon = &icon;
    UpdateImage();
}

void MapEditorChooseTouchActionController::UpdateImage()
{
    engine::Image* icon = _mouseIcon.Get();
    if (icon == nullptr) {
        return;
    }
    const std::string path = GetIconPathByState();
    if (_lastImagePath == path) {
        return;
    }
    // Remembered before the load starts, so that the following frames don't request it again, even
    // if the load fails; a new request comes only once the path changes or the icon is recreated.
    _lastImagePath = path;
    // Hidden until the new sprite arrives, so that the old picture isn't shown for the new state.
    SetIconAlpha(*icon, 0.0f);
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr || !assets->Loader) {
        GameLogger::warning("No image " + path);
        return;
    }
    engine::Handle<MapEditorChooseTouchActionController> self(this);
    assets->Loader->Load<engine::Sprite>(path).Then([self, path](const std::shared_ptr<const engine::Sprite>& sprite) {
        if (sprite == nullptr) {
            GameLogger::warning("No image " + path);
            return;
        }
        MapEditorChooseTouchActionController* controller = self.Get();
        engine::Image* shown = controller != nullptr ? controller->_mouseIcon.Get() : nullptr;
        // A late answer is dropped when the icon is gone or a newer path was requested meanwhile:
        // if Rotate is chosen while the store icon loads, the store path no longer equals
        // _lastImagePath.
        if (shown == nullptr || controller->_lastImagePath != path) {
            return;
        }
        shown->SetPreserveAspect(true);
        shown->SetSprite(*sprite);
        SetIconAlpha(*shown, 1.0f);
    });
}

void MapEditorChooseTouchActionController::UpdateImagePosition()
{
    engine::Image* icon = _mouseIcon.Get();
    if (icon == nullptr || !PointerInsideScreen(Input().MousePosition())) {
        return;
    }
    const engine::Vector3 pointer = PointerWorld();
    icon->GetGameObject().GetTransform().SetPosition({pointer.x + _delta.x, pointer.y + _delta.y, 0.0f});
}

void MapEditorChooseTouchActionController::DeleteImage()
{
    if (engine::Image* icon = _mouseIcon.Get()) {
        engine::Object::Destroy(&icon->GetGameObject());
    }
    _mouseIcon = {};
    _lastImagePath.reset();
}
