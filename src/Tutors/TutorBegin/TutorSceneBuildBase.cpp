/*
 * Runs a tutorial step that leads the player from the shop button to a building confirmed on one
 * tile. Control moves by events: a shop window opening starts a per-frame wait for the entry's
 * view, the view's arrival lifts the entry over a blocker, the start of building pins the new
 * object, and the building panel's closing completes the scene. At most one blocker is tracked at
 * a time, in tmpLocker, which serves first the shop and later the building panel. The panel's old
 * parent and sibling index are saved when it is lifted and put back on closing, so the blocker has
 * to be gone before the index is used again.
 */
#include "Tutors/TutorBegin/TutorSceneBuildBase.h"

#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoBaseTouchController.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Editor/EditorController.h"
#include "Map/Editor/MapEditorTouchController.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Network/Logs/ServerLogs.h"
#include "Static/Entities/Entities.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/DragItem.h"
#include "UI/HUD/ArrowForUi.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/HUD/PCBuildingPanel/BuildingPanel.h"
#include "UI/Screens/Shop/ShopItemView.h"
#include "UI/Screens/Shop/ShopScreen.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Application.h"
#include "engine/core/FrameStreams.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr float BUILD_SHOP_PULSE_MIN = 0.9f;
constexpr float BUILD_SHOP_PULSE_MAX = 1.0f;
constexpr float BUILD_SHOP_PULSE_TIME = 0.5f;

// Null while the HUD or its content does not exist; ProcessTutor then leaves out both the pulse
// and the hand but still subscribes its handlers.
engine::GameObject* BuildShopButton()
{
    HudContent* content = Game::HUD ? Game::HUD->Content.Get() : nullptr;
    return content != nullptr ? content->shopButton.Get() : nullptr;
}

// Where the windows stand: the controller's holder, or the controller itself.
engine::GameObject* BuildWindowsHolder()
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    return windows->HOLDER != nullptr ? windows->HOLDER : &windows->GetGameObject();
}

// Looks the type up in the static entities first, then asks the user's shop for the matching
// entry. Absent static data, an unknown type or a user without a shop gives null, which
// OnOpenWindow treats as nothing to show.
std::shared_ptr<ShopItemEntity> BuildShopEntry(const std::string& entityType)
{
    const auto entities = Game::Static != nullptr ? Game::Static->Entities : nullptr;
    const std::shared_ptr<Entity> entity = entities != nullptr ? entities->Get(entityType) : nullptr;
    if (entity == nullptr || Game::User == nullptr || Game::User->Shop == nullptr) {
        return nullptr;
    }
    return Game::User->Shop->ShopItem(*entity);
}

// A placeholder with the element's place and size under the element's parent.
engine::GameObject& BuildPlaceholderOf(engine::RectTransform& element)
{
    engine::GameObject& placeholder = engine::GameObject::Create(TutorSceneBuildBase::FAKE_SHOP_ITEM_NAME, element.GetGameObject().Parent());
    auto& rect = engine::RectTransform::Ensure(placeholder);
    rect.SetAnchors(element.AnchorMin(), element.AnchorMax());
    rect.SetPivot(element.Pivot());
    rect.SetAnchoredPosition(element.AnchoredPosition());
    rect.SetSizeDelta(element.SizeDelta());
    rect.SetLocalScale(element.LocalScale());
    return placeholder;
}

// The element keeps the size it has now under any parent: anchored at one
// point, its size no longer follows the parent's.
void BuildKeepOwnSize(engine::RectTransform& element)
{
    // The size is read before the anchors change, because new anchors alter what the size delta
    // means. An entry 180 wide at this moment gets a size delta of 180 and stays 180 wide under
    // the full-screen blocker.
    const engine::Vector2 size = element.Size();
    const engine::Vector2 middle{0.5f, 0.5f};
    element.SetAnchors(middle, middle);
    element.SetSizeDelta(size);
}

// A button that carries a BasicButton is locked through that component, and only a plain one
// through its interactable flag. Locking calls SetLock(true, false, true) and unlocking
// SetLock(false, true, true); a null button is skipped.
void BuildSetButtonLock(engine::Button* button, bool locked)
{
    BasicButton* basic = button != nullptr ? button->GetGameObject().GetComponent<BasicButton>() : nullptr;
    if (basic != nullptr) {
        basic->SetLock(locked, !locked, true);
    } else if (button != nullptr) {
        button->SetInteractable(!locked);
    }
}

} // namespace

// The parameters share the members' names, and inside each pair of parentheses the name means the
// parameter, which is moved from. The three log names are sent in this order: entry shown in the
// shop, building panel opened, building panel closed.
TutorSceneBuildBase::TutorSceneBuildBase(std::string bubbleThoughtsText, std::string entityType, IsoCell buildPosition,
    TutorBegin& tutorBegin, std::string logShopClick, std::string logBuildingShopClick, std::string logBuildingBuilt)
    : TutorSceneBase(tutorBegin)
    , bubbleThoughtsText(std::move(bubbleThoughtsText))
    , entityType(std::move(entityType))
    , buildPosition(buildPosition)
    , logShopClick(std::move(logShopClick))
    , logBuildingShopClick(std::move(logBuildingShopClick))
    , logBuildingBuilt(std::move(logBuildingBuilt))
{
}

// Input is released first, since the player has to press the shop button for anything further to
// happen. The two subscriptions made here are the scene's entry points: the window event leads to
// the shop part, the editor event to the placement part.
void TutorSceneBuildBase::ProcessTutor()
{
    ReleaseInput();
    CreatePlayerBubbleThoughts(Utils::Localize(bubbleThoughtsText));
    PlayPlayerAnim("alarm_1");
    if (engine::GameObject* shopButton = BuildShopButton()) {
        shopButtonAnim = Utils::StartScaleAnimation(
            shopButton->GetTransform(), BUILD_SHOP_PULSE_MIN, BUILD_SHOP_PULSE_MAX, BUILD_SHOP_PULSE_TIME);
        CreateTutorHand(&shopButton->GetTransform()).Done();
    }
    MapBase* map = CurrentMap();
    if (EditorController* editor = map != nullptr ? map->Editor.get() : nullptr) {
        _startBuild = editor->OnStartBuildFromShopEvent.Subscribe(_alive.Wrap([this](MapObject* built) { OnStartBuild(built); }));
    }
    if (WindowsController* windows = Game::Windows()) {
        _windowOpened = windows->WindowOpenEvent.Subscribe(_alive.Wrap([this](AbstractWindow* window) { OnOpenWindow(window); }));
    }
}

void TutorSceneBuildBase::OnOpenWindow(AbstractWindow* window)
{
    // Other windows fail the cast and are ignored. The subscription stays in place, so opening
    // some other window first does no harm and the shop is still noticed later.
    auto* shop = dynamic_cast<ShopScreen*>(window);
    const std::shared_ptr<ShopItemEntity> item = shop != nullptr ? BuildShopEntry(entityType) : nullptr;
    if (item == nullptr) {
        return;
    }
    shop->FocusItem(item.get(), false, 0.0f);
    // The entry's view may not exist yet when the window opens, so it is polled each frame. The
    // shop is held by a handle, so the poll can end if the shop goes away, while the shared
    // pointer keeps the entry alive for as long as the wait needs it. An earlier wait is dropped
    // first, which leaves one poll running when the shop is opened again.
    engine::Handle<ShopScreen> heldShop(shop);
    _shopWait.Dispose();
    _shopWait = engine::FrameStreams::EveryFrame(_alive.Wrap([this, heldShop, item] {
        ShopScreen* shown = heldShop.Get();
        if (shown == nullptr) {
            _shopWait.Dispose();
            return;
        }
        if (shown->GetShopItemViewByItem(item.get()) != nullptr) {
            _shopWait.Dispose();
            OnShopItemShown(*shown, *item);
        }
    }));
}

// Clears the first hint before building the second: hand, thought and button pulse go, then the
// entry is lifted. The entry is focused again because the focus in OnOpenWindow was requested
// before its view was known to exist.
void TutorSceneBuildBase::OnShopItemShown(ShopScreen& shop, const ShopItemEntity& item)
{
    RemoveTutorHand();
    RemovePlayerBubbleThoghts();
    PlayPlayerAnim("stay_1");
    ServerLogs::TutorStep(logShopClick);
    shop.FocusItem(&item, false, 0.0f);
    shopButtonAnim.Kill();
    LiftShopItem(shop, item);
    ListenBuildingPanel();
}

void TutorSceneBuildBase::ListenBuildingPanel()
{
    // Old subscriptions are dropped before new ones are made, so repeated calls do not make one
    // opening or closing run its handler twice.
    if (BuildingPanel* panel = Panel()) {
        _panelOpened.Dispose();
        _panelClosed.Dispose();
        _panelOpened = panel->OnOpenBuildingPanel.Subscribe(_alive.Wrap([this] { OnOpenBuildingPanel(); }));
        _panelClosed = panel->OnCloseBuildingPanel.Subscribe(_alive.Wrap([this] { OnCloseBuildingPanel(); }));
    }
}

// The entry and the arrow sit above a blocker that swallows every other
// touch, and follow the entry's place if the shop moves.
void TutorSceneBuildBase::LiftShopItem(ShopScreen& shop, const ShopItemEntity& item)
{
    // Any missing link, from the view to the drag item's parent, leaves the shop as it is, without
    // a blocker.
    ShopItemView* view = shop.GetShopItemViewByItem(&item);
    DragItem* drag = view != nullptr ? view->dragItem.Get() : nullptr;
    engine::GameObject* dragObject = drag != nullptr ? &drag->GetGameObject() : nullptr;
    if (dragObject == nullptr || dragObject->Parent() == nullptr) {
        return;
    }
    // Made while the entry is still in its original parent with its original anchors, because both
    // are copied. It stays behind in the shop and marks where the entry would be, which the
    // LateUpdate hook below reads.
    engine::Handle<engine::GameObject> placeholder(&BuildPlaceholderOf(engine::RectTransform::Ensure(*dragObject)));
    engine::GameObject* holder = BuildWindowsHolder();
    if (holder == nullptr) {
        return;
    }
    engine::GameObject& locker = CreateTmpLocker(*holder);
    // The shop stands under the same holder: the blocker goes over it, and the
    // entry, its child, over the blocker.
    locker.SetAsLastSibling();
    tmpLocker = engine::Handle<engine::GameObject>(&locker);
    // Has to come before the change of parent: the size is measured against the shop's layout, not
    // against the blocker.
    BuildKeepOwnSize(engine::RectTransform::Ensure(*dragObject));
    dragObject->SetParent(&locker);
    engine::Handle<ArrowForUi> arrow(shop.Arrow());
    if (ArrowForUi* shown = arrow.Get()) {
        shown->GetGameObject().SetParent(&locker);
        // The arrow joins the blocker after the entry and can overlap it, so its image must let
        // touches through; otherwise it could catch the drag meant for the entry.
        if (engine::Image* hand = shown->HandImage()) {
            hand->SetRaycastTarget(false);
        }
    }
    engine::Handle<engine::GameObject> heldDrag(dragObject);
    engine::Handle<engine::GameObject> heldLocker = tmpLocker;
    // The hook captures handles and not the scene, so it does not depend on the scene's lifetime.
    // LateUpdate runs after the ordinary updates, so the positions copied are those the shop has
    // settled on for this frame.
    everyUpdateSubscribe = engine::Application::Running("TutorSceneBuildBase").AddHook(
        engine::FramePhase::LateUpdate, [arrow, heldDrag, placeholder, heldLocker] {
            ArrowForUi* pointing = arrow.Get();
            engine::GameObject* lifted = heldDrag.Get();
            engine::GameObject* place = placeholder.Get();
            if (pointing == nullptr || lifted == nullptr || place == nullptr) {
                return;
            }
            // Repeated each frame, as is the activation below, so the arrow returns to the blocker
            // and stays visible even if other code moves or hides it.
            if (engine::GameObject* locker = heldLocker.Get()) {
                pointing->GetGameObject().SetParent(locker);
            }
            lifted->GetTransform().SetPosition(place->GetTransform().Position());
            engine::Transform& arrowTransform = pointing->GetTransform();
            arrowTransform.SetPosition(lifted->GetTransform().Position());
            // The offset is taken in local space, after the arrow has been put exactly on the
            // entry. With the entry at local x 300 the arrow lands at 260, and because it starts
            // from the entry each frame the 40 units do not add up.
            engine::Vector3 local = arrowTransform.LocalPosition();
            local.x -= ARROW_OFFSET_X;
            arrowTransform.SetLocalPosition(local);
            pointing->GetGameObject().SetActive(true);
        });
}

// Takes over when the editor reports a building started from the shop. The handle is stored and
// the position event subscribed before the building is moved, so the move made here can already
// reach OnChangeObjPosition.
void TutorSceneBuildBase::OnStartBuild(MapObject* mapObject)
{
    engine::Log::Write(engine::LogLevel::Debug, "OnStartBuild");
    buildMapObject = engine::Handle<MapObject>(mapObject);
    BuildingPanel* panel = Panel();
    EditorController* editor = panel != nullptr ? panel->CurrentController() : nullptr;
    // The touch that pulled the entry out of the shop may still be down; ending its drag keeps it
    // from carrying the building off the tile it is about to be put on.
    if (MapEditorTouchController* touch = editor != nullptr ? editor->TouchController.Get() : nullptr) {
        touch->StopDrag();
    }
    if (mapObject != nullptr) {
        _positionChanged.Dispose();
        _positionChanged = mapObject->OnChangePositionEvent.Subscribe(_alive.Wrap([this] { OnChangeObjPosition(); }));
        HoldOnBuildPosition(*mapObject);
    }
    SetCameraFree(false);
    LiftBuildingPanel();
}

// Used both at the start and after each release, so a building dragged elsewhere jumps back to the
// required tile.
void TutorSceneBuildBase::HoldOnBuildPosition(MapObject& building) { building.SetPosition(buildPosition, true, true); }

// The panel accepts input only while the building stands exactly on buildPosition: with a target
// of (10, 12), a building on (10, 13) keeps confirm dead. Nothing happens until both the building
// and the panel's canvas group are known, so calls that come early are harmless.
void TutorSceneBuildBase::OnChangeObjPosition()
{
    engine::CanvasGroup* group = buildPanelCanvasGroup.Get();
    const MapObject* building = buildMapObject.Get();
    if (group != nullptr && building != nullptr) {
        group->SetInteractable(building->Position() == buildPosition);
    }
}

void TutorSceneBuildBase::LiftBuildingPanel()
{
    BuildingPanel* panel = Panel();
    engine::GameObject* parent = panel != nullptr ? panel->GetGameObject().Parent() : nullptr;
    engine::GameObject* topLayer = Game::HUD ? Game::HUD->hudTopLayer.Get() : nullptr;
    // An existing blocker ends the call. That covers the shop's blocker, still up when building
    // starts, and also repeated releases: a second pass would save the top layer as the panel's
    // home and lose the real parent and index.
    if (tmpLocker || parent == nullptr || topLayer == nullptr) {
        return;
    }
    engine::GameObject& panelObject = panel->GetGameObject();
    // Saved before the blocker is created, since a new sibling would shift the panel's index.
    buildingPanelSiblingIndex = panelObject.GetSiblingIndex();
    _panelParent = engine::Handle<engine::GameObject>(parent);
    engine::GameObject& locker = CreateTmpLocker(*parent);
    tmpLocker = engine::Handle<engine::GameObject>(&locker);
    // Puts the blocker just below the panel's old place: index 3 gives 2, and index 0 is held at 0
    // rather than becoming -1. The panel then moves to the top layer, out of the blocker's reach.
    locker.SetSiblingIndex(std::max(0, buildingPanelSiblingIndex - 1));
    panelObject.SetParent(topLayer);
}

void TutorSceneBuildBase::OnOpenBuildingPanel()
{
    ServerLogs::TutorStep(logBuildingShopClick);
    // Detaches the shop's blocker together with its children, the lifted entry and the arrow. The
    // hook that positions them is of no more use and is ended next. With tmpLocker empty, the next
    // release can lift the panel.
    DestroyTmpLocker();
    everyUpdateSubscribe.Dispose();
    // Cancel and rotate are locked, which leaves confirm as the way forward.
    SetLockPanelButtons(true);
    BuildingPanel* panel = Panel();
    if (panel == nullptr) {
        return;
    }
    engine::GameObject& panelObject = panel->GetGameObject();
    engine::CanvasGroup* group = panelObject.GetComponent<engine::CanvasGroup>();
    buildPanelCanvasGroup = engine::Handle<engine::CanvasGroup>(group != nullptr ? group : &panelObject.AddComponent<engine::CanvasGroup>());
    // The panel starts dead and is enabled by OnChangeObjPosition once a position event finds the
    // building on the right tile. A canvas group already on the panel is reused, and one is added
    // only when there is none.
    buildPanelCanvasGroup->SetInteractable(false);
    RemoveTutorHand();
    if (engine::Button* confirm = panel->ConfirmButton()) {
        CreateTutorHand(&confirm->GetTransform()).Done();
    }
    MapBase* map = CurrentMap();
    if (IsoBaseTouchController* touch = map != nullptr ? map->TouchController.Get() : nullptr) {
        _objectUp.Dispose();
        _objectUp = touch->OnObjectUpEvent.Subscribe(_alive.Wrap([this](IsoObject* isoObject) { OnObjectUpEvent(isoObject); }));
    }
}

// Runs when the map reports a released object. Something that is not a MapObject is not moved, but
// the camera is still held and the panel still lifted.
void TutorSceneBuildBase::OnObjectUpEvent(IsoObject* isoObject)
{
    if (auto* released = dynamic_cast<MapObject*>(isoObject)) {
        HoldOnBuildPosition(*released);
    }
    SetCameraFree(false);
    LiftBuildingPanel();
}

// Treats a close as the building being placed, as cancel has been locked since the panel opened.
// Position and release events are dropped first so that they cannot lift or switch the panel again
// while it is being put back.
void TutorSceneBuildBase::OnCloseBuildingPanel()
{
    _positionChanged.Dispose();
    _objectUp.Dispose();
    RemoveTutorHand();
    SetLockPanelButtons(false);
    // The blocker goes first, so the menu takes back its very place.
    DestroyTmpLocker();
    BuildingPanel* panel = Panel();
    // With no saved parent the panel was never lifted and keeps its place. Otherwise the index is
    // set after the parent, since it counts among that parent's children.
    if (engine::GameObject* parent = _panelParent.Get(); parent != nullptr && panel != nullptr) {
        panel->GetGameObject().SetParent(parent);
        panel->GetGameObject().SetSiblingIndex(buildingPanelSiblingIndex);
    }
    if (MapBase* map = CurrentMap()) {
        // The map is closed to touches before the scene completes, so the player cannot act on it
        // between this step and whatever follows.
        map->LockAllChildren();
        if (IsoBaseTouchController* touch = map->TouchController.Get()) {
            touch->IsTilesClickAvailable = false;
        }
    }
    SetCameraFree(false);
    ServerLogs::TutorStep(logBuildingBuilt);
    CompleteTutorial();
}

// Makes a transparent, touch-catching child that fills the given parent: anchors from 0 to 1 with
// a zero size delta leave no margin. It is set up under the windows' holder when there is one and
// only then moved, so its order among the new siblings is for the caller to set, as both callers
// do.
engine::GameObject& TutorSceneBuildBase::CreateTmpLocker(engine::GameObject& parentTransform)
{
    engine::GameObject* holder = BuildWindowsHolder();
    engine::GameObject& locker = engine::GameObject::Create(TMP_LOCKER_NAME, holder != nullptr ? holder : &parentTransform);
    locker.SetAsFirstSibling();
    auto& rect = engine::RectTransform::Ensure(locker);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetLocalScale({1.0f, 1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    // Invisible, yet it catches every touch that reaches it.
    locker.AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    locker.SetParent(&parentTransform, false);
    return locker;
}

void TutorSceneBuildBase::DestroyTmpLocker()
{
    if (engine::GameObject* locker = tmpLocker.Get()) {
        // Detaching takes the blocker out of the sibling order at once, without relying on when
        // the destruction takes effect. OnCloseBuildingPanel needs this to restore the panel's
        // index correctly.
        locker->SetParent(nullptr);
        engine::Object::Destroy(locker);
    }
    tmpLocker = {};
}

void TutorSceneBuildBase::SetLockPanelButtons(bool locked) const
{
    if (BuildingPanel* panel = Panel()) {
        BuildSetButtonLock(panel->CancelButton(), locked);
        BuildSetButtonLock(panel->RotateButton(), locked);
    }
}

// Switches dragging and zooming together. The calls in this class pass false, so the view is still
// held when the scene completes.
void TutorSceneBuildBase::SetCameraFree(bool free)
{
    MapBase* map = CurrentMap();
    if (IsoViewPort* camera = map != nullptr ? map->ViewPort.Get() : nullptr) {
        camera->IsDragAvailable = free;
        camera->IsZoomAvailable = free;
    }
}

BuildingPanel* TutorSceneBuildBase::Panel() { return Game::HUD ? Game::HUD->PlacementMenu() : nullptr; }

// Ends the per-frame work and the callbacks from objects the scene does not own, such as the
// windows controller, the editor and the panel. Disposing the hook also stops the arrow being
// reactivated each frame.
void TutorSceneBuildBase::RemoveBuildHandlers()
{
    everyUpdateSubscribe.Dispose();
    _shopWait.Dispose();
    _windowOpened.Dispose();
    _panelOpened.Dispose();
    _panelClosed.Dispose();
    _startBuild.Dispose();
    _objectUp.Dispose();
}

engine::Promise<void> TutorSceneBuildBase::Free()
{
    RemoveBuildHandlers();
    return engine::Promise<void>::Resolved();
}
