/*
 * Places the tutorial character on the player's or the neighbour's farm, with an alarm bubble and
 * a panel whose texts and button depend on the farm. InitAtPlayerHome and InitAtAliceHome store
 * those texts and the action, and OnClick puts them into the panel it opens. A tap also removes
 * the alarm and stops the random walk. Closing the panel asks for a new alarm and lets the walk go
 * on if the character is in the staying state.
 */
#include "Map/MapObjects/MapObjectTutorPers.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObjectAlarmIcon.h"
#include "Map/MapObjects/MapObjectMarket.h"
#include "Map/MapObjects/PersMovableLogic.h"
#include "Map/MapTouchController.h"
#include "Tutors/TutorAlice.h"
#include "Tutors/TutorController.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Floating/TutorPersPanel.h"
#include "User/AllUsers.h"
#include "User/UserData.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

#include <string>

void MapObjectTutorPers::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObjectPersOrder::Init(size, container);
    GetGameObject().SetName("Alice");
    CreateContent(ASSET);
    engine::Handle<MapObjectTutorPers> self(this);
    LoadContentPromise.Then([self] {
        MapObjectTutorPers* alice = self.Get();
        // The character may be destroyed before the content arrives, or have no animation
        // controller; in both cases nothing is played.
        if (AbstractAnimationController* controller = alice != nullptr ? alice->AnimationController.Get() : nullptr) {
            controller->Play(PersMovableLogic::STAY, true).Done();
        }
    });
}

void MapObjectTutorPers::PlayOnGirlClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlayOnGirlClick();
    }
}

void MapObjectTutorPers::StayOn(IsoCell cell)
{
    SetPosition(cell, true, true);
    StartStaying();
}

void MapObjectTutorPers::InitAtPlayerHome()
{
    StayOn(POSITION);
    AddAlarm();
    SetPanelPlayerFarm();
}

void MapObjectTutorPers::InitAtAliceHome()
{
    StayOn(POSITION);
    SetPanelAliceFarm();
    RunAliceTutorIfNeed();
    MoveCameraTo(this);
}

void MapObjectTutorPers::SetPanelPlayerFarm()
{
    PanelTitle = Utils::Localize("tutor_neighbour_title");
    PanelText = Utils::Localize("tutor_neighbour_text");
    PanelBtnText = Utils::Localize("visit_map");
    // The neighbour is looked up at the press and not when the texts are set, so a user list that
    // arrives in between is still used. If the neighbour is not found, the press does nothing.
    PanelBtnAction = [] {
        Game* game = Game::Instance();
        const std::shared_ptr<UserData> neighbour =
            Game::AllUsers != nullptr ? Game::AllUsers->GetByUid(std::string(UserData::FAKE_FRIEND_UID)) : nullptr;
        if (game != nullptr && neighbour != nullptr) {
            game->GoToUserFarm(neighbour.get()).Catch([](const std::exception_ptr&) {});
        }
    };
}

void MapObjectTutorPers::SetPanelAliceFarm()
{
    PanelTitle = Utils::Localize("tutor_neighbour_title");
    PanelText = Utils::Localize("tutor_neighbour_market");
    PanelBtnText = Utils::Localize("to_market");
    engine::Handle<MapObjectTutorPers> self(this);
    // The button's handler gets a copy of this action, so it holds a handle and not a bare this.
    // The first market on the map is taken, and without one the camera stays where it is.
    PanelBtnAction = [self] {
        const MapObjectTutorPers* alice = self.Get();
        const MapBase* map = alice != nullptr ? alice->Container() : nullptr;
        if (map == nullptr) {
            return;
        }
        for (MapObject* object : map->MapObjects()) {
            if (dynamic_cast<MapObjectMarket*>(object) != nullptr) {
                alice->MoveCameraTo(object);
                return;
            }
        }
    };
}

// On the neighbour's farm the first alarm depends on this method: without a TutorAlice no bubble
// appears until a panel has been opened and closed.
void MapObjectTutorPers::RunAliceTutorIfNeed()
{
    TutorController* tutors = Game::Tutor();
    TutorAlice* tutor = tutors != nullptr ? tutors->GetTutor<TutorAlice>() : nullptr;
    if (tutor == nullptr) {
        return;
    }
    tutor->RunAliceFarmPart(*this);
    AddAlarm();
}

void MapObjectTutorPers::AddAlarm()
{
    engine::Handle<MapObjectTutorPers> self(this);
    MapObjectPanels::Instance().SpawnAlarmPanel(*this).Done(
        [self](const MapObjectPanels::Panel& panel) {
            MapObjectTutorPers* alice = self.Get();
            // Two requests for an alarm can be under way together. The first bubble to arrive is
            // kept; a second one, or one that comes after the character is gone, has no owner and
            // is destroyed.
            if (alice == nullptr || alice->_alarm.IsAlive()) {
                if (panel.IsAlive()) {
                    engine::Object::Destroy(panel.Get());
                }
                return;
            }
            MapObjectAlarmIcon::Take(alice->_alarm, alice->_alarmTap, panel, {0.0f, ALARM_RAISE}, [self] {
                if (MapObjectTutorPers* tapped = self.Get()) {
                    tapped->OnAlarmTap();
                }
            });
        },
        [](const std::exception_ptr&) {});
}

void MapObjectTutorPers::RemoveAlarm()
{
    MapObjectPersOrder::RemoveAlarm();
    MapObjectAlarmIcon::Drop(_alarm, _alarmTap);
}

void MapObjectTutorPers::OnClick()
{
    PlayOnGirlClick();
    RemoveAlarm();
    engine::Handle<MapObjectTutorPers> self(this);
    // The cast gives null when no panel opens or when it is of another type; the rest of the tap
    // runs all the same.
    if (auto* panel = dynamic_cast<TutorPersPanel*>(MapObjectPanels::Instance().OpenVariablePanelOf(*this, PanelType::TutorPers))) {
        SetupPanel(*panel);
        panel->onClose.Add([self] {
            MapObjectTutorPers* alice = self.Get();
            if (alice == nullptr) {
                return;
            }
            // The state can change while the panel is open, so the random walk is switched on
            // again just for a character who is still staying.
            if (alice->CurrentState == State::STAY && alice->Walker() != nullptr) {
                alice->Walker()->SetIsRandomMoving(true);
            }
            alice->AddAlarm();
        });
    }
    if (PersMovableLogic* walker = Walker()) {
        walker->SetIsRandomMoving(false);
    }
    if (AbstractAnimationController* controller = AnimationController.Get()) {
        controller->PlaySequence({ALARM, PersMovableLogic::STAY}, true).Done();
    }
    OnSelect();
}

void MapObjectTutorPers::SetupPanel(TutorPersPanel& panel)
{
    panel.SetTextDesc(PanelText);
    panel.SetTitle(PanelTitle);
    // The subscription of the previous opening ends first. If the same button came back, one press
    // would otherwise run two actions.
    _panelButton.Dispose();
    if (ButtonText* button = panel.Button()) {
        button->SetText(PanelBtnText);
        // The action is copied when the panel opens, so setting PanelBtnAction later does not
        // change a panel already on screen.
        _panelButton = button->onClick().Subscribe([action = PanelBtnAction](const engine::Unit&) {
            if (action) {
                action();
            }
        });
    }
}

void MapObjectTutorPers::MoveCameraTo(const IsoObject* target) const
{
    const MapBase* map = Container();
    if (IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr) {
        viewPort->MoveTo(target, CAMERA_SECONDS, MapTouchController::ZOOM(), {}).Done();
    }
}

void MapObjectTutorPers::OnDestroy()
{
    _panelButton.Dispose();
    RemoveAlarm();
    MapObjectPersOrder::OnDestroy();
}
