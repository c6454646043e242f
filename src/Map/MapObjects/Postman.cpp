/*
 * Takes the postman through coming in, waiting and leaving, with CurrentState as the switch the
 * other parts read. ComeIn walks him to a waiting cell and ends in StartStaying,
 * StayOnRandomPosition gets there without the walk, and GoOut sends him off the map. The bubble
 * arrives asynchronously, so TakeAlarm looks at the state again before keeping it. The walks and
 * the bubble request hold handles, because he may be gone when they end.
 */
#include "Map/MapObjects/Postman.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjectAlarmIcon.h"
#include "Map/MapObjects/PersMovableLogic.h"
#include "Map/MapObjects/PostmanRoutine.h"
#include "UI/Screens/Lottery/LotteryScreen.h"
#include "User/UserData.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

#include <memory>

void Postman::Init(IsoCell size, IsoObjectContainer* container)
{
    // The base gets the container first, because Dress asks for it to decide whether he receives a
    // model.
    MapObject::Init(size, container);
    PostmanRoutine::Dress(*this, "Postman", MODEL_ID, std::make_unique<PersMovableLogic>(PostmanRoutine::SPEED, true),
        [this](const IsoObject& object, IsoCell from, IsoCell to, bool diagonal) {
            return CanMove(object, from, to, diagonal);
        });
}

void Postman::PlaySoundOnClick()
{
    if (Game::Sound) {
        Game::Sound->PlayOnGuyClick();
    }
}

void Postman::OnClick()
{
    const MapBase* map = Container();
    if (map == nullptr || !map->IsHome()) {
        return;
    }
    MapObject::OnClick();
    MapObjectPanels::Instance().OpenWindow("LotteryScreen", [] {
        // The user is looked up when the window callback runs, not at the tap, and may be missing
        // by then.
        if (Game::User != nullptr && Game::User->Lottery != nullptr) {
            LotteryScreen::Of(*Game::User->Lottery);
        }
    });
    if (AbstractAnimationController* controller = AnimationController.Get()) {
        controller->PlaySequence({"alarm", PersMovableLogic::STAY}, true).Done();
    }
}

void Postman::ComeIn()
{
    // Set ahead of the walk, because CanMove refuses every step in the waiting state.
    CurrentState = State::IN;
    PostmanRoutine::StartWalking(*this);
    SetPosition(Utils::RandomElement(OUT_POSITIONS), true, true);
    engine::Handle<Postman> self(this);
    PostmanRoutine::WalkTo(*this, Utils::RandomElement(AVAILABLE_POSITIONS))
        .Done(
            [self] {
                if (Postman* postman = self.Get()) {
                    postman->StartStaying();
                }
            },
            [](const std::exception_ptr&) {});
}

void Postman::StayOnRandomPosition()
{
    SetPosition(Utils::RandomElement(AVAILABLE_POSITIONS), true, true);
    StartStaying();
}

void Postman::StartStaying()
{
    // The state comes before SpawnAlarm, since TakeAlarm destroys a bubble that arrives in any
    // other state. The matrix and touch settings undo what StartWalking switched off.
    CurrentState = State::STAY;
    SetIsRepresentInMatrix(true);
    SetIsTouchAvailable(true);
    if (auto* walker = dynamic_cast<PersMovableLogic*>(MovableLogic())) {
        walker->Speed = SPEED_STAY;
        walker->SetIsRandomMoving(true);
    }
    SpawnAlarm();
}

void Postman::GoOut()
{
    // Leaving the waiting state first lets CanMove allow the way out, and makes TakeAlarm discard
    // a bubble still being spawned; RemoveAlarm drops only one already taken.
    CurrentState = State::OUT;
    PostmanRoutine::StartWalking(*this);
    RemoveAlarm();
    PostmanRoutine::WalkOffTheMap(*this, Utils::RandomElement(OUT_POSITIONS));
}

bool Postman::Remove()
{
    GoOut();
    return true;
}

void Postman::SpawnAlarm()
{
    // The panel is not alive until it arrives, so the flag covers the time between request and
    // answer. Both outcomes clear it, and after a failure the bubble can be asked for again.
    if (_alarmPanel.IsAlive() || _panelSpawning) {
        return;
    }
    _panelSpawning = true;
    engine::Handle<Postman> self(this);
    MapObjectPanels::Instance().SpawnSmallAlarmPanel(*this).Done(
        [self](const MapObjectPanels::Panel& panel) {
            if (Postman* postman = self.Get()) {
                postman->_panelSpawning = false;
                postman->TakeAlarm(panel);
            } else if (panel.IsAlive()) {
                // Nobody else would take the panel once he is gone, so it is destroyed here.
                engine::Object::Destroy(panel.Get());
            }
        },
        [self](const std::exception_ptr&) {
            if (Postman* postman = self.Get()) {
                postman->_panelSpawning = false;
            }
        });
}

void Postman::TakeAlarm(const MapObjectPanels::Panel& panel)
{
    // He left while the bubble was on its way.
    if (CurrentState != State::STAY) {
        if (panel.IsAlive()) {
            engine::Object::Destroy(panel.Get());
        }
        return;
    }
    engine::Handle<Postman> self(this);
    // A tap on the bubble goes through OnClick, so the home farm check holds for it too; while the
    // map's editor handles touches it is ignored.
    MapObjectAlarmIcon::Take(_alarmPanel, _alarmTap, panel, ALARM_OFFSET, [self] {
        Postman* postman = self.Get();
        const MapBase* map = postman != nullptr ? postman->Container() : nullptr;
        if (map != nullptr && !map->IsEditorTouchActive()) {
            postman->OnClick();
        }
    });
}

void Postman::RemoveAlarm()
{
    MapObjectAlarmIcon::Drop(_alarmPanel, _alarmTap);
}

void Postman::OnDestroy()
{
    RemoveAlarm();
    MapObject::OnDestroy();
}

bool Postman::CanMove(const IsoObject& object, IsoCell from, IsoCell to, bool diagonal) const
{
    // Coming in and leaving follow the path finder's ordinary step rules.
    return CurrentState != State::STAY && PathFinder::CanMove(object, from, to, diagonal);
}
