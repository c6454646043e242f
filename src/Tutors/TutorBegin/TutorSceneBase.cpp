/*
 * Carries a tutorial scene from setup to the next step and supplies the helpers that scenes build
 * on. Run chains PrePrepare, Prepare and Play; the scene then reacts to callbacks until it calls
 * CompleteTutorial, which frees it and moves the driver on. Input is locked under LOCK_KEY in
 * PrePrepare and comes back only through ReleaseInput, so a scene has to call that, directly or
 * through PointAtAndRelease, before it expects a tap. Hands and fingers are made asynchronously,
 * and the finished flag decides whether one that arrives late may stay.
 */
#include "Tutors/TutorBegin/TutorSceneBase.h"

#include "Core/Locker.h"
#include "Game.h"
#include "IsoEngine/IsoRandomMovableLogic.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectProduction.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/ItemCount.h"
#include "Tutors/TutorBegin/TutorBegin.h"
#include "Tutors/TutorFinger.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"
#include "UI/ConcretePanels/BubbleThoughts.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/HUD/IHud.h"
#include "UI/HUD/Money1Display.h"
#include "UI/HUD/Money2Display.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Map/UserMapObject.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <optional>
#include <utility>

void TutorSceneBase::Run()
{
    // The continuations hold self, so the scene outlives an asynchronous Prepare even if its owner
    // lets go of it. The scene must be owned by a shared_ptr for shared_from_this to work.
    auto self = shared_from_this();
    PrePrepare()
        .Then([self] { return self->Prepare(); })
        .Then([self] { self->Play(); })
        .Done();
}

engine::Promise<void> TutorSceneBase::PrePrepare()
{
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(LOCK_KEY);
    }
    if (MapBase* map = CurrentMap()) {
        // The whole map is locked first; scenes then open single objects again through
        // SetTouchable.
        map->LockAllChildren();
        if (IsoViewPort* camera = map->ViewPort.Get()) {
            camera->IsZoomAvailable = false;
            camera->IsDragAvailable = false;
        }
        if (IsoBaseTouchController* touch = map->TouchController.Get()) {
            touch->LongClickEnabled = false;
            touch->IsTilesClickAvailable = false;
        }
        if (MapObject* player = map->Player.Get()) {
            // The player's random walking is stopped, so it does not compete with WalkPlayer and
            // the clips that the scene plays. A movement logic of another type is left alone.
            if (auto* walk = dynamic_cast<IsoRandomMovableLogic*>(player->MovableLogic())) {
                walk->SetIsRandomMoving(false);
            }
        }
    }
    CheckShowUI();
    SetUIToTutor();
    return engine::Promise<void>::Resolved();
}

void TutorSceneBase::CompleteTutorial()
{
    // A second completion would advance the driver past the next scene.
    if (std::exchange(_completed, true)) {
        return;
    }
    auto self = shared_from_this();
    // The order matters: the scene drops its own hooks first, then its pointers leave the screen,
    // and only then does the driver move on. The captured self keeps the scene valid through
    // NextTutorStep and Update, even if the driver releases it there.
    Free().Done([self] {
        self->RemovePlayerBubbleThoghts();
        self->RemoveTutorFinger();
        self->RemoveTutorHand();
        self->tutorBegin.NextTutorStep();
        self->tutorBegin.Update();
        engine::Log::Write(engine::LogLevel::Debug, "Next step tutor");
    });
}

void TutorSceneBase::CheckShowUI() const
{
    IHud* hud = Game::HudOperations();
    if (hud == nullptr) {
        return;
    }
    // Hide and Show use the same key, so a scene that overrides NeedHideUI to return false can
    // undo the hiding requested by an earlier scene.
    if (NeedHideUI()) {
        hud->Hide(UI_TUTOR_KEY);
    } else {
        hud->Show(UI_TUTOR_KEY);
    }
}

namespace {

// One switch serves both directions: true locks the buttons of both money displays and hides the
// settings button, false reverses this. Each element is checked separately, so a missing one does
// not stop the others.
void SetTutorUi(bool tutor)
{
    HudContent* content = Game::HUD ? Game::HUD->Content.Get() : nullptr;
    if (content == nullptr) {
        return;
    }
    if (Money1Display* money1 = content->money1.Get()) {
        money1->LockButtonsByTutor(tutor);
    }
    if (Money2Display* money2 = content->money2.Get()) {
        money2->LockButtonsByTutor(tutor);
    }
    if (engine::GameObject* settings = content->btnSettings.Get()) {
        settings->SetActive(!tutor);
    }
}

} // namespace

void TutorSceneBase::SetUIToTutor() { SetTutorUi(true); }

// The counterpart of SetUIToTutor; CompleteTutorial does not call it, so the interface stays in
// its tutorial state from one scene to the next.
void TutorSceneBase::SetUIToDefault() { SetTutorUi(false); }

void TutorSceneBase::CreatePlayerBubbleThoughts(const std::string& bubbleText)
{
    MapBase* map = CurrentMap();
    MapObject* player = map != nullptr ? map->Player.Get() : nullptr;
    if (player == nullptr) {
        return;
    }
    bubbleThoughtsPanel = engine::Handle<::BubbleThoughts>(::BubbleThoughts::SpawnPanel(*player, bubbleText));
}

// Clearing the handle makes repeated calls harmless, which matters because scenes remove the
// thought themselves and CompleteTutorial removes it again.
void TutorSceneBase::RemovePlayerBubbleThoghts()
{
    if (::BubbleThoughts* bubble = bubbleThoughtsPanel.Get()) {
        bubble->Close();
    }
    bubbleThoughtsPanel = {};
}

// At most one hand is kept: the previous one is closed before the new one is stored. Scenes can
// therefore ask for a hand at a new target without removing the old one first.
void TutorSceneBase::KeepHand(TutorHand* hand)
{
    RemoveTutorHand();
    tutorHand = engine::Handle<TutorHand>(hand);
    if (finished) {
        // The scene is over: a late hand never stays on screen.
        RemoveTutorHand();
    }
}

engine::Promise<void> TutorSceneBase::CreateTutorHand(MapObject* mapObject)
{
    // Copies of a promise share one state, so resolving the copy captured by a callback settles
    // the one returned here.
    engine::Promise<void> settled;
    TutorHand::CreateHand(mapObject).Done(
        _alive.Wrap([this, settled](const engine::Handle<TutorHand>& hand) mutable {
            KeepHand(hand.Get());
            settled.Resolve();
        }),
        [settled](const std::exception_ptr&) mutable { settled.Resolve(); });
    return settled;
}

engine::Promise<void> TutorSceneBase::CreateTutorHand(engine::Transform* targetRectTransform)
{
    engine::Promise<void> made;
    TutorHand::CreateHandUI(targetRectTransform, 0.0f)
        .Done(_alive.Wrap([this, made](const engine::Handle<TutorHand>& hand) mutable {
            KeepHand(hand.Get());
            made.Resolve();
        }),
            [](const std::exception_ptr&) {});
    return made;
}

void TutorSceneBase::RemoveTutorHand()
{
    if (TutorHand* hand = tutorHand.Get()) {
        hand->Close();
    }
    tutorHand = {};
}

engine::Promise<void> TutorSceneBase::CreateTutorFinger(
    engine::GameObject& parent, engine::Vector3 destination, const engine::Image* itemImage, engine::Vector3 sourcePosition)
{
    engine::Promise<void> made;
    TutorFinger::CreateTutorFinger(parent, destination, itemImage, sourcePosition, false)
        .Done(_alive.Wrap([this, made](const engine::Handle<TutorFinger>& finger) mutable {
            // The older finger is closed only when the new one is ready, so two requests in a row
            // still leave a single finger.
            RemoveTutorFinger();
            tutorFinger = finger;
            // A request made just before the scene finished can be answered afterwards; that
            // finger is closed at once.
            if (finished) {
                RemoveTutorFinger();
            }
            made.Resolve();
        }));
    return made;
}

void TutorSceneBase::RemoveTutorFinger()
{
    if (TutorFinger* finger = tutorFinger.Get()) {
        finger->Close();
    }
    tutorFinger = {};
}

// Unlocks the key that PrePrepare locked and no other, so locks held under different keys are
// unaffected.
void TutorSceneBase::ReleaseInput()
{
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(LOCK_KEY);
    }
}

void TutorSceneBase::PlayPlayerAnim(const std::string& name)
{
    MapBase* map = CurrentMap();
    MapObjectPersComponent* player = map != nullptr ? map->PlayerComponent() : nullptr;
    if (PlayerMoveLogic* logic = player != nullptr ? player->MovableLogic() : nullptr) {
        // The clip loops, so its promise is not waited for; the next call replaces the clip, as
        // when "stay_1" follows "alarm_1".
        logic->PlayAnim(name, true).Done();
    }
}

MapBase* TutorSceneBase::CurrentMap() { return Game::Map(); }

std::vector<MapObject*> TutorSceneBase::MapObjectsOnMap()
{
    MapBase* map = CurrentMap();
    // Without a map the list is empty, so FindOnMap returns null and callers need no separate
    // check for the map.
    return map != nullptr ? map->MapObjects() : std::vector<MapObject*>{};
}

namespace {

constexpr float BASE_CAMERA_SIZE = 3.0f;

} // namespace

engine::Promise<void> TutorSceneBase::MoveCamera(IsoCell tile, float time)
{
    MapBase* map = CurrentMap();
    IsoViewPort* camera = map != nullptr ? map->ViewPort.Get() : nullptr;
    return camera != nullptr ? camera->MoveTo(tile, time, BASE_CAMERA_SIZE) : engine::Promise<void>::Resolved();
}

engine::Promise<void> TutorSceneBase::MoveCamera(const MapObject* target, float time)
{
    MapBase* map = CurrentMap();
    IsoViewPort* camera = map != nullptr ? map->ViewPort.Get() : nullptr;
    return camera != nullptr ? camera->MoveTo(target, time, BASE_CAMERA_SIZE, {}) : engine::Promise<void>::Resolved();
}

engine::Promise<void> TutorSceneBase::WalkPlayer(IsoCell tile)
{
    MapBase* map = CurrentMap();
    MapObjectPersComponent* player = map != nullptr ? map->PlayerComponent() : nullptr;
    // The failure is absorbed before the promise is returned, so a continuation such as
    // ProcessTutor runs whether or not the character arrived.
    return player != nullptr ? player->MoveTo(tile).Catch([](const std::exception_ptr&) {}) : engine::Promise<void>::Resolved();
}

void TutorSceneBase::SetTouchable(MapObject* mapObject, bool touchable)
{
    if (mapObject != nullptr) {
        mapObject->SetIsTouchAvailable(touchable);
    }
}

void TutorSceneBase::SetButtonLock(BasicButton* button, bool locked)
{
    if (button != nullptr) {
        button->SetLock(locked, !locked, true);
    }
}

void TutorSceneBase::SetRaycastTargets(engine::GameObject* element, bool catches)
{
    if (element == nullptr) {
        return;
    }
    for (engine::Image* image : element->GetComponentsInChildren<engine::Image>(true)) {
        image->SetRaycastTarget(catches);
    }
}

// Objects without a user model or without an entity are passed over. With several matches the
// first in the map's order wins, and null means that none matched.
MapObjectProduction* TutorSceneBase::FindProductionOnMap(const std::string& modelId)
{
    for (MapObjectProduction* production : FindAllOnMap<MapObjectProduction>()) {
        const UserMapObject* model = production->UserMapObject.get();
        if (model != nullptr && model->Entity != nullptr && model->Entity->ModelId == modelId) {
            return production;
        }
    }
    return nullptr;
}

namespace {

// The cast yields null both for a building without a model and for a model that is not a
// production, so callers test a single pointer.
UserMapObjectProduction* SceneProductionModel(const MapObject* building)
{
    return building != nullptr ? dynamic_cast<UserMapObjectProduction*>(building->UserMapObject.get()) : nullptr;
}

} // namespace

// The item is reached through the first completed slot, its contract and the contract's result.
// Null therefore also covers a slot without a contract and a contract without a result, so a null
// item does not prove that no slot is completed; HasCompletedSlot answers that question.
std::shared_ptr<Item> TutorSceneBase::CompletedResultItem(const MapObject* building)
{
    UserMapObjectProduction* model = SceneProductionModel(building);
    if (model == nullptr || model->GetCompletedSlots().empty()) {
        return nullptr;
    }
    const std::shared_ptr<const Contract>& contract = model->GetCompletedSlots().front()->Contract.Value();
    const std::optional<ItemCount> result = contract != nullptr ? contract->Result() : std::nullopt;
    return result ? result->GetItem() : nullptr;
}

bool TutorSceneBase::HasCompletedSlot(const MapObject* building)
{
    UserMapObjectProduction* model = SceneProductionModel(building);
    return model != nullptr && !model->GetCompletedSlots().empty();
}

void TutorSceneBase::EndNextFrame(engine::Disposable& hook)
{
    // The caller's hook is emptied at once and only the retired copy waits for the next frame. The
    // caller can store a new subscription in the same field straight away without the delayed
    // Dispose ending it.
    engine::Disposable retired = std::exchange(hook, engine::Disposable{});
    if (!retired.IsDisposed()) {
        Utils::NextFrame().Done([retired]() mutable { retired.Dispose(); });
    }
}

// Dragging and tapping are handled by two separate components, so both are switched; either may be
// missing.
void TutorSceneBase::SetDragButtonEnabled(DragItemButton* button, bool enabled)
{
    if (button == nullptr) {
        return;
    }
    if (DragItem* drag = button->drag.Get()) {
        drag->SetEnabled(enabled);
    }
    if (engine::Button* tap = button->btn.Get()) {
        tap->SetInteractable(enabled);
    }
}

void TutorSceneBase::SetGreyed(engine::Component* element)
{
    if (element != nullptr) {
        Utils::SetEnabled(&element->GetGameObject(), false, true);
    }
}

void TutorSceneBase::ShowFingerOn(DragItem& drag)
{
    engine::RectTransform* dragging = drag.draggingItem.Get();
    if (dragging == nullptr) {
        return;
    }
    // The drag item may disappear while its element is still settling, so it is held by handle and
    // its dragging element is fetched again afterwards.
    engine::Handle<DragItem> held(&drag);
    WhenSteady(*dragging).Done(_alive.Wrap([this, held] {
        engine::RectTransform* shown = held ? held->draggingItem.Get() : nullptr;
        if (shown == nullptr) {
            return;
        }
        engine::RectTransform* plane = held->dragPlaneRect.Get();
        // Without a drag plane the destination is the element's own position.
        const engine::Vector3 destination = plane != nullptr ? plane->Position() : shown->Position();
        CreateTutorFinger(shown->GetGameObject(), destination, shown->GetGameObject().GetComponent<engine::Image>(), {}).Done();
    }));
}

// Compares the scale of successive frames. With x and y at 0, 0.5, 1 and 1, the first three checks
// only record a value, and the fourth finds 1 again and resolves. Two frames at 0 are equal too,
// but are refused because a panel that has not begun to grow looks just as still.
engine::Promise<void> TutorSceneBase::WhenSteady(const engine::Transform& element)
{
    engine::Promise<void> steady;
    // The check is called here directly and also copied into the frame stream. Shared pointers let
    // both copies see the same last scale and the same subscription.
    auto watch = std::make_shared<engine::Disposable>();
    auto last = std::make_shared<std::optional<engine::Vector3>>();
    engine::Handle<engine::Transform> held(const_cast<engine::Transform*>(&element));
    // Checked at once, then once a frame: the size must hold over one frame.
    auto check = [held, steady, watch, last]() mutable {
        const engine::Transform* shown = held.Get();
        // When the element is gone the watch ends and the promise stays pending, so the
        // continuation never runs on a vanished element.
        if (shown == nullptr) {
            watch->Dispose();
            return;
        }
        const engine::Vector3 scale = shown->LossyScale();
        const bool stillHeld = last->has_value() && **last == scale && scale.x != 0.0f && scale.y != 0.0f;
        *last = scale;
        if (stillHeld) {
            watch->Dispose();
            steady.Resolve();
        }
    };
    // The first call can only record a scale, since last is still empty; it cannot resolve before
    // the frame subscription has been stored in watch.
    check();
    *watch = engine::FrameStreams::EveryFrame(check);
    return steady;
}

void TutorSceneBase::AddPanelHandlers(std::function<void(UiPanelBase*)> onOpen, std::function<void(UiPanelBase*)> onClose)
{
    // Earlier handlers go first, so a second call replaces the pair instead of reporting each
    // panel twice. A scene that adds handlers removes them in its Free.
    RemovePanelHandlers();
    FloatingPanelsManager* panels = Game::FloatingPanels();
    if (panels == nullptr) {
        return;
    }
    _panelOpened = panels->PanelOpenEvent.Subscribe(_alive.Wrap(std::move(onOpen)));
    _panelClosed = panels->PanelClosedEvent.Subscribe(_alive.Wrap(std::move(onClose)));
}

void TutorSceneBase::RemovePanelHandlers()
{
    _panelOpened.Dispose();
    _panelClosed.Dispose();
}

UiPanelBase* TutorSceneBase::CurrentVariablePanel()
{
    FloatingPanelsManager* panels = Game::FloatingPanels();
    return panels != nullptr ? panels->VariablePanelInstance()->CurrentPanel() : nullptr;
}

// Takes a localisation key, not finished text; CreatePlayerBubbleThoughts expects the text already
// localised.
void TutorSceneBase::ThinkOf(const std::string& bubbleText)
{
    CreatePlayerBubbleThoughts(Utils::Localize(bubbleText));
    PlayPlayerAnim("alarm_1");
}

void TutorSceneBase::StopThinking()
{
    RemovePlayerBubbleThoghts();
    PlayPlayerAnim("stay_1");
}

engine::Promise<void> TutorSceneBase::PointAtAndRelease(MapObject* mapObject)
{
    // The object may leave the map while the hand is being made. The handle then yields null,
    // which SetTouchable ignores, and input is still released.
    engine::Handle<MapObject> target(mapObject);
    return CreateTutorHand(mapObject).Then(_alive.Wrap([target] {
        ReleaseInput();
        SetTouchable(target.Get(), true);
    }));
}
