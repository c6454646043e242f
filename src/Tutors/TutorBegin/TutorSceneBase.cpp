#include "Tutors/TutorBegin/TutorSceneBase.h"

#include "Core/Locker.h"
#include "Game.h"
#include "IsoEngine/IsoRandomMovableLogic.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Tutors/TutorBegin/TutorBegin.h"
#include "Tutors/TutorFinger.h"
#include "Tutors/TutorHand.h"
#include "UI/ConcretePanels/BubbleThoughts.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/HUD/IHud.h"
#include "UI/HUD/Money1Display.h"
#include "UI/HUD/Money2Display.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

void TutorSceneBase::Run()
{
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
    auto self = shared_from_this();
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
    if (NeedHideUI()) {
        hud->Hide(UI_TUTOR_KEY);
    } else {
        hud->Show(UI_TUTOR_KEY);
    }
}

namespace {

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

void TutorSceneBase::RemovePlayerBubbleThoghts()
{
    if (::BubbleThoughts* bubble = bubbleThoughtsPanel.Get()) {
        bubble->Close();
    }
    bubbleThoughtsPanel = {};
}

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
            RemoveTutorFinger();
            tutorFinger = finger;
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
        logic->PlayAnim(name, true).Done();
    }
}

MapBase* TutorSceneBase::CurrentMap() { return Game::Map(); }

std::vector<MapObject*> TutorSceneBase::MapObjectsOnMap()
{
    MapBase* map = CurrentMap();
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
    return player != nullptr ? player->MoveTo(tile).Catch([](const std::exception_ptr&) {}) : engine::Promise<void>::Resolved();
}

void TutorSceneBase::SetTouchable(MapObject* mapObject, bool touchable)
{
    if (mapObject != nullptr) {
        mapObject->SetIsTouchAvailable(touchable);
    }
}
