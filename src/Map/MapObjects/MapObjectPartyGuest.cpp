/*
 * Builds a walking guest from party data, then drives it by two events: a completed task and a
 * change of party stage. Both paths wait for open windows to close, move the camera and show a
 * face; a guest that is finished or cancelled then walks to the exit, fades and is removed. The
 * state they share is PartyGuest: once it is null the guest is only leaving, so event handlers,
 * script starts and the search for the next guest pass it by. Later steps run through _alive or
 * handles, because the guest, camera or progress bar may be gone by then.
 */
#include "Map/MapObjects/MapObjectPartyGuest.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Locker.h"
#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapObjectClothesComponent.h"
#include "Map/Components/MapObjectPartyGuestBubbleComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapBase.h"
#include "Static/Entities/Entity.h"
#include "UI/DropController.h"
#include "UI/HUD/PartyProgressBar.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/Components/UserMapObjectPartyNPCComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/Party/PartyGuest.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int HAPPIEST_EMOTION = 4;
constexpr int SADDEST_EMOTION = 0;

} // namespace

MapObjectPartyGuestBubbleComponent* MapObjectPartyGuest::BubbleComp() const
{
    return GetMapComponent<MapObjectPartyGuestBubbleComponent>();
}

MapObjectClothesComponent* MapObjectPartyGuest::ClothesComp() const { return GetMapComponent<MapObjectClothesComponent>(); }

::UserMap* MapObjectPartyGuest::UserMap() const
{
    MapBase* map = Container();
    return map != nullptr ? &map->UserMap() : nullptr;
}

// The leading :: on the type is needed because the PartyGuest field hides the class of the same
// name in here.
void MapObjectPartyGuest::Init(std::shared_ptr<const ::PartyGuest> partyGuest, bool isFirstInit)
{
    PartyGuest = std::move(partyGuest);
    _isFirstInit = isFirstInit;
    // Spawn dereferences both the party data and, through UserMap(), the map. A guest lacking
    // either stays unbuilt, though IsFirstInit() already reports the value passed in.
    if (PartyGuest == nullptr || Container() == nullptr) {
        return;
    }
    Spawn(isFirstInit);
    if (isFirstInit) {
        PlayStartAnimations();
    }
}

void MapObjectPartyGuest::Spawn(bool isFirstInit)
{
    // The model gets the same first argument, -1, for every guest, so that value cannot tell two
    // guests apart; the look comes from the entity made out of ModelId.
    auto model = std::make_shared<::UserMapObject>(
        GUEST_MODEL_ID, Entity::GetFake(PartyGuest->ModelId, PartyGuest->ModelId), UserMap());
    auto& character = model->AddUserMapComponent<UserMapObjectPartyNPCComponent>();
    // Zero is a usable script id; only a negative one leaves the character without a temporary
    // script.
    if (PartyGuest->ScriptId >= 0) {
        character.SetTempScripts({PartyGuest->ScriptId});
    }
    UpdateByUserMapObject(model, true, false);
    // Has to precede the bubble's Init, since BubbleComp() is dereferenced there without a null
    // check.
    AddComponents();
    BubbleComp()->Init(isFirstInit);
    GetGameObject().SetName(PartyGuest->ModelId + " (script: " + std::to_string(PartyGuest->ScriptId) + ")");
}

void MapObjectPartyGuest::AddComponents()
{
    auto& clothes = AddMapComponent<MapObjectClothesComponent>();
    for (const auto& [slot, value] : PartyGuest->Clothes) {
        clothes.SetSkin(slot, value);
    }
    // Set after the loop, so this starting face replaces an "emotions" entry that the guest's
    // clothes may hold.
    clothes.SetSkin("emotions", "2");
    AddMapComponent<MapObjectPartyGuestBubbleComponent>();
    AddMapComponent<MapObjectPersComponent>();
}

void MapObjectPartyGuest::PlayStartAnimations()
{
    // Hidden before it is placed, so the guest is not seen at its old position before the fade-in
    // at the entrance.
    SetAlpha(0.0f);
    DoAlpha(1.0f, FADE_SECONDS);
    SetStartPosition();
}

void MapObjectPartyGuest::SetStartPosition()
{
    MapBase* map = Container();
    if (map == nullptr) {
        return;
    }
    if (const MapObject* enter = map->GetObjectByEntityModelId(ENTER_OBJECT)) {
        SetPosition(enter->Position(), true, true);
        return;
    }
    GameLogger::warning(std::string("enter object '") + ENTER_OBJECT + "' not found");
    // With neither an entrance nor a location component, a 41 by 30 map gives cell (20, 15):
    // integer division drops the half.
    const auto* location = map->UserMap().GetUserMapComponent<UserMapLocationStatic>();
    const IsoCell start = location != nullptr ? IsoCell{location->StartPosition.x, location->StartPosition.y}
                                              : IsoCell{map->Width() / 2, map->Height() / 2};
    SetPosition(start, true, true);
}

// While IsScriptLocked is set, calls in both directions are ignored, so even the stop requested by
// CompleteTask or CancelTasks has no effect. Asking to play after PartyGuest was cleared pauses
// instead, which keeps a leaving guest from resuming its idle script.
void MapObjectPartyGuest::SetScriptPlay(bool value)
{
    MapObjectPersComponent* character = GetMapComponent<MapObjectPersComponent>();
    if (IsScriptLocked || character == nullptr) {
        return;
    }
    if (!value) {
        character->NeedAutoRunScriptsPlay = false;
        character->PauseScript();
        return;
    }
    character->NeedAutoRunScriptsPlay = PartyGuest != nullptr;
    if (PartyGuest != nullptr) {
        character->RunDefaultScript();
    } else {
        character->PauseScript();
    }
}

engine::Promise<void> MapObjectPartyGuest::DoAlpha(float value, float time)
{
    // Killing the running fade settles its promise before the new one begins, so code waiting on
    // the old fade continues at once. During the exit fade that means a second DoAlpha call
    // triggers the removal early.
    _alphaTween.Kill();
    engine::Promise<void> done;
    const engine::Handle<MapObjectPartyGuest> self(this);
    _alphaTween = engine::Tween::To(
        [self] { return self ? self->Alpha() : 0.0f; },
        [self](float alpha) {
            if (MapObjectPartyGuest* guest = self.Get()) {
                guest->SetAlpha(alpha);
            }
        },
        value, time)
                      .SetLink(LifeToken())
                      .OnKill([done]() mutable {
                          if (done.IsPending()) {
                              done.Resolve();
                          }
                      });
    return done;
}

void MapObjectPartyGuest::Start()
{
    MapObjectLocation::Start();
    // _listening keeps a repeated Start from subscribing twice, and tells OnDestroy whether there
    // is anything to undo. It stays false when no EventController exists.
    if (EventController::Instance() != nullptr && !_listening) {
        EventController::AddListener(
            EventController::EventDelegate<PartyEvents::TaskCompleted>(this, &MapObjectPartyGuest::OnTaskCompleted));
        EventController::AddListener(
            EventController::EventDelegate<PartyEvents::StageChanged>(this, &MapObjectPartyGuest::OnStageChanged));
        _listening = true;
    }
}

void MapObjectPartyGuest::OnDestroy()
{
    MapObjectLocation::OnDestroy();
    // The delegates are built afresh here, so they must name the same object and method as those
    // in Start.
    if (_listening && EventController::Instance() != nullptr) {
        EventController::RemoveListener(
            EventController::EventDelegate<PartyEvents::TaskCompleted>(this, &MapObjectPartyGuest::OnTaskCompleted));
        EventController::RemoveListener(
            EventController::EventDelegate<PartyEvents::StageChanged>(this, &MapObjectPartyGuest::OnStageChanged));
    }
    _listening = false;
}

engine::Promise<void> MapObjectPartyGuest::WhenAllWindowsClosed() const
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
}

void MapObjectPartyGuest::OnTaskCompleted(const PartyEvents::TaskCompleted& event)
{
    // Guests are matched by address, not by model id: two guests with equal data are still
    // different guests.
    if (event.Task == nullptr || PartyGuest == nullptr || event.Task->PartyGuest != PartyGuest.get()) {
        return;
    }
    Task = event.Task;
    if (Task->IsClothesTask()) {
        if (MapObjectClothesComponent* clothes = ClothesComp()) {
            const auto [category, item] = Task->ClothesData();
            clothes->SetSkin(category, item);
        }
    }
    MapObjectPartyGuestBubbleComponent* bubble = BubbleComp();
    // The wish disappears right away rather than after the windows have closed; CompleteTask asks
    // for the same removal again later.
    if (event.IsAllCompleted && bubble != nullptr) {
        bubble->RemoveSmallBubble(false);
    }
    // Copied out because the event is only a reference and the callback may run long after this
    // handler has returned.
    const bool isAllCompleted = event.IsAllCompleted;
    WhenAllWindowsClosed().Then(_alive.Wrap([this, isAllCompleted] { CompleteTask(isAllCompleted); }));
}

// Runs one completion from camera to stars. Clearing PartyGuest first takes a finished guest out
// of NextGuestToShow, so the camera cannot pick the leaving guest as its next target. Task is
// kept, because DropStars still reads the star count from it.
void MapObjectPartyGuest::CompleteTask(bool isAllCompleted)
{
    const engine::Handle<PartyProgressBar> bar(PartyProgressBar::OfHud());
    if (isAllCompleted) {
        PartyGuest = nullptr;
    }
    SetScriptPlay(false);
    const MapBase* map = Container();
    IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
    // Read before the camera moves, as this is the zoom to restore. A player at 1.5 is taken to
    // 1.0 for the scene and later brought back to 1.5.
    const float zoom = viewPort != nullptr ? viewPort->Zoom() : 1.0f;
    engine::Promise<void> camera
        = viewPort != nullptr ? viewPort->ZoomAndMove(1.0f, Position(), CAMERA_SECONDS) : engine::Promise<void>::Resolved();
    // Finally rather than Then: a camera move that fails must not cost the player the stars or
    // leave a finished guest standing.
    camera.Finally(_alive.Wrap([this, isAllCompleted, zoom, bar] {
        if (MapObjectPartyGuestBubbleComponent* bubble = BubbleComp()) {
            bubble->ShowEmotionChange(HAPPIEST_EMOTION);
            if (isAllCompleted) {
                bubble->RemoveSmallBubble(false);
            }
        }
        if (isAllCompleted) {
            PlayEndAnimation();
        }
        DropStars(bar);
        ZoomBack(zoom);
    })).Catch([](const std::exception_ptr&) {});
}

void MapObjectPartyGuest::DropStars(const engine::Handle<PartyProgressBar>& bar)
{
    const int stars = Task != nullptr ? Task->Stars : 0;
    // Taken once for all stars, since a finished guest has already been told to walk away and
    // would otherwise shift the starting point while the assets load.
    const engine::Vector3 from = GetTransform().Position() + engine::Vector3{0.0f, STAR_RISE, 0.0f};
    for (int i = 0; i < stars && bar; ++i) {
        // The callback holds only the bar and the start point, so it never touches the guest. A
        // task with 3 stars makes three separate loads, and the bar gains 1 per star instead of 3
        // at once.
        AssetsManager::Create().Create(STAR_ASSET, &GetGameObject()).Then([bar, from](const engine::Handle<engine::GameObject>& star) {
            DropController* drops = DropController::Instance();
            PartyProgressBar* target = bar.Get();
            // A star that cannot fly still lands on the bar, so its count keeps up with the task.
            if (!star || drops == nullptr || target == nullptr || !target->DropTarget) {
                if (star) {
                    engine::Object::Destroy(star.Get());
                }
                if (target != nullptr) {
                    target->AddStars(1);
                }
                return;
            }
            drops->DropClip(*star.Get(), from, target->DropTarget->Position())
                .Then([bar] {
                    if (PartyProgressBar* landed = bar.Get()) {
                        landed->AddStars(1);
                    }
                })
                .Catch([](const std::exception_ptr&) {});
        });
    }
}

void MapObjectPartyGuest::ZoomBack(float zoom)
{
    const MapBase* map = Container();
    const IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
    // An exact comparison is enough: a player who was already at 1.0 gets the same value back and
    // the camera stays put.
    if (viewPort == nullptr || viewPort->Zoom() == zoom) {
        return;
    }
    const engine::Handle<IsoViewPort> camera(map->ViewPort);
    const engine::Handle<MapObjectPartyGuest> self(this);
    // The guest may be removed during the delay. The camera is therefore held by its own handle,
    // and a lost guest only means there is no next target.
    Utils::Wait(ZOOM_BACK_DELAY).Then([camera, self, zoom] {
        IsoViewPort* viewPort = camera.Get();
        // Something else has locked the game meanwhile, so the camera is left as it is.
        if (viewPort == nullptr || (Game::Locker != nullptr && Game::Locker->IsLocked())) {
            return;
        }
        const MapObjectPartyGuest* next = self ? self->NextGuestToShow() : nullptr;
        // With no guest to show, only the zoom changes and the view keeps its centre.
        const IsoCell target = next != nullptr ? next->Position() : viewPort->CenterPoint();
        viewPort->ZoomAndMove(zoom, target, CAMERA_SECONDS).Catch([](const std::exception_ptr&) {});
    });
}

// A bubble ends the search at once, while a completable task is only remembered, first one first.
// If guest A can complete its task and a later guest B shows a bubble, B is returned.
MapObjectPartyGuest* MapObjectPartyGuest::NextGuestToShow() const
{
    const MapBase* map = Container();
    if (map == nullptr) {
        return nullptr;
    }
    MapObjectPartyGuest* canComplete = nullptr;
    for (MapObject* object : map->MapObjects()) {
        auto* guest = dynamic_cast<MapObjectPartyGuest*>(object);
        if (guest == nullptr || guest->PartyGuest == nullptr || guest->PartyGuest->IsAllCompleted()) {
            continue;
        }
        const MapObjectPartyGuestBubbleComponent* bubble = guest->BubbleComp();
        if (bubble != nullptr && bubble->HasBubble()) {
            return guest;
        }
        const auto task = guest->PartyGuest->ActiveTask();
        if (canComplete == nullptr && task != nullptr && task->CanComplete()) {
            canComplete = guest;
        }
    }
    return canComplete;
}

void MapObjectPartyGuest::OnStageChanged(const PartyEvents::StageChanged& event)
{
    // The event is compared by its Progress object, so a stage change in another party is ignored.
    if (PartyGuest == nullptr || PartyGuest->Party == nullptr || event.Progress != PartyGuest->Party->Progress) {
        return;
    }
    // A main guest that has finished all its tasks is spared here, since CompleteTask already
    // sends it out happily.
    if (PartyGuest->IsMainGuest && !event.Progress->IsStageMainGuest() && !PartyGuest->IsAllCompleted()) {
        CancelTasks();
    }
}

void MapObjectPartyGuest::CancelTasks()
{
    SetScriptPlay(false);
    // From here on a late TaskCompleted event no longer matches this guest and cannot start a
    // second farewell.
    PartyGuest = nullptr;
    if (MapObjectPartyGuestBubbleComponent* bubble = BubbleComp()) {
        bubble->RemoveBigBubble();
        bubble->RemoveSmallBubble(false);
    }
    // Unlike in CompleteTask, the camera move is not waited for: the callback returns nothing, so
    // the sad face and the walk begin while the view is still travelling.
    WhenAllWindowsClosed()
        .Then(_alive.Wrap([this] {
            const MapBase* map = Container();
            if (IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr) {
                viewPort->ZoomAndMove(1.0f, Position(), CAMERA_SECONDS).Catch([](const std::exception_ptr&) {});
            }
        }))
        .Finally(_alive.Wrap([this] {
            if (MapObjectPartyGuestBubbleComponent* bubble = BubbleComp()) {
                bubble->ShowEmotionChange(SADDEST_EMOTION);
            }
            PlayEndAnimation();
        }))
        .Catch([](const std::exception_ptr&) {});
}

void MapObjectPartyGuest::PlayEndAnimation()
{
    MapBase* map = Container();
    const MapObject* exit = map != nullptr ? map->GetObjectByEntityModelId(EXIT_OBJECT) : nullptr;
    MapObjectPersComponent* character = GetMapComponent<MapObjectPersComponent>();
    // A guest that cannot walk out must not stay on the island without tasks for good.
    if (exit == nullptr || character == nullptr) {
        GameLogger::warning(std::string("[MapObjectPartyGuest] No way to the exit '") + EXIT_OBJECT + "': the guest fades out where it stands");
        FadeOutAndRemove();
        return;
    }
    // A walk that fails ends the same way as one that arrives, so the guest is removed wherever it
    // stopped.
    character->MoveTo(exit->Position()).Finally(_alive.Wrap([this] { FadeOutAndRemove(); })).Catch([](const std::exception_ptr&) {});
}

void MapObjectPartyGuest::FadeOutAndRemove()
{
    DoAlpha(0.0f, FADE_SECONDS).Then(_alive.Wrap([this] { RemoveFromParent(); }));
}
