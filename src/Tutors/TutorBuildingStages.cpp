/*
 * Drives a two-stage tutorial for one building from its level, its construction state and the
 * member's flags. Start picks the stage or only listens for updates; stage 1 also listens, so that
 * CallTutor2 can begin stage 2 once construction is over. Each stage waits for one of the
 * building's windows through its own subscription, and EndStage clears up after it. Members with a
 * second flag have their flags written here, while for the others this code only reads the first
 * flag. The building is looked up again at each step rather than kept.
 */
#include "Tutors/TutorBuildingStages.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Map/MapEvents.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Static/Entities/EntityLevel.h"
#include "Tutors/TutorHand.h"
#include "Tutors/TutorPersHold.h"
#include "UI/Screens/NeedBuy/NeedBuyWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/UserMapObject.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <algorithm>
#include <exception>

namespace {

using BuildingUpdate = MapEvents::UserMapObjectUpdate;

// Gives 0 when the model or its level is missing, so such a building is never taken for one at
// level 1.
int LevelOfBuilding(const MapObject& building)
{
    const UserMapObject* model = building.UserMapObject.get();
    return model != nullptr && model->Level != nullptr ? model->Level->Id : 0;
}

bool BuildingUnderConstruction(const MapObject& building)
{
    const UserMapObject* model = building.UserMapObject.get();
    return model != nullptr && model->IsUnderConstruction();
}

} // namespace

bool TutorBuildingStages::IsSet(const std::string& flag)
{
    // Without settings a flag reads as not set, and Write stores nothing.
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    return settings != nullptr && settings->GetInt(flag) > 0;
}

void TutorBuildingStages::Write(const std::string& flag)
{
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->Set(flag, 1, true);
    }
}

MapObject* TutorBuildingStages::Building() const
{
    const MapHome* home = TutorPersHold::HomeMap();
    return home != nullptr ? FindBuilding(*home) : nullptr;
}

void TutorBuildingStages::Start()
{
    MapObject* building = Building();
    if (building == nullptr) {
        TutorThought::DisposeTutor(this);
        return;
    }
    const bool atFirstLevel = LevelOfBuilding(*building) == 1;
    const bool constructing = BuildingUnderConstruction(*building);
    // Stage 1 needs all three: the flag unset, level 1 and no construction running.
    if (!IsSet(_member.Stage1Flag) && atFirstLevel && !constructing) {
        Stage1();
        return;
    }
    // With two flags there is work only between them: the first set, the second not. With one flag
    // there is work only while it is unset.
    const bool idle = WritesFlags() ? !IsSet(_member.Stage1Flag) || IsSet(_member.Stage2Flag) : IsSet(_member.Stage1Flag);
    if (idle) {
        return;
    }
    // An upgrade that is already over starts stage 2 at once. For example, a two-flag member with
    // only the first flag set and a finished building at level 2 comes here; at level 1, or during
    // construction, it goes on to listen.
    if (!atFirstLevel && !constructing) {
        Stage2();
        return;
    }
    AddUpdateListener();
}

void TutorBuildingStages::Stage1()
{
    MapObject* building = Building();
    // The conditions are tested again because derived classes can call this method without going
    // through Start.
    if (building == nullptr || BuildingUnderConstruction(*building) || LevelOfBuilding(*building) != 1
        || IsSet(_member.Stage1Flag)) {
        TutorThought::DisposeTutor(this);
        return;
    }
    // Registered now because the upgrade may come while stage 1 is still showing, before its
    // window has been opened.
    AddUpdateListener();
    if (WindowsController* windows = Game::Windows()) {
        _onOpenWindow = windows->WindowOpenEvent.Subscribe(_alive.Wrap([this](AbstractWindow*) { onOpenWindowAction(); }));
    }
    ShowStage(*building, TutorPersHold::GREETING, _member.Bubble1);
}

void TutorBuildingStages::Stage2()
{
    // The upgrade can finish without the stage 1 window having been seen, which leaves the first
    // flag unset. Setting it here lets the check below pass and keeps a later Start from treating
    // the tutorial as idle.
    if (WritesFlags() && !IsSet(_member.Stage1Flag)) {
        Write(_member.Stage1Flag);
    }
    MapObject* building = Building();
    const bool flagsAllow = WritesFlags() ? IsSet(_member.Stage1Flag) && !IsSet(_member.Stage2Flag) : !IsSet(_member.Stage1Flag);
    if (building == nullptr || !flagsAllow || BuildingUnderConstruction(*building) || LevelOfBuilding(*building) == 1) {
        TutorThought::DisposeTutor(this);
        return;
    }
    if (WindowsController* windows = Game::Windows()) {
        _onOpenWindow2 = windows->WindowOpenEvent.Subscribe(_alive.Wrap([this](AbstractWindow*) { onOpenWindowAction2(); }));
    }
    ShowStage(*building, TutorPersHold::WORRY, _member.Bubble2);
    AfterStage2();
}

// The character beside the building, the camera on it, a hand on the building and the thought.
void TutorBuildingStages::ShowStage(MapObject& building, const char* anim, const std::string& bubble)
{
    MapObject* player = TutorPersHold::PlayerObject();
    if (player != nullptr) {
        // PersOffset is added to the building's own cell: a building at 10, 12 with an offset of
        // 2, -1 puts the character at 12, 11. The move comes before the camera call, which is to
        // show the new place.
        const IsoCell cell = building.Position();
        player->SetPosition({cell.x + _member.PersOffset.x, cell.y + _member.PersOffset.y}, true, true);
        TutorPersHold::Freeze(anim);
        TutorPersHold::CameraToPers(_member.CameraShift);
    }
    // The hand of an earlier stage may still be there. Without a character the new hand is shown
    // all the same, only the thought is left out.
    _thought.CloseHand();
    TutorHand::CreateHand(&building).Done(
        _alive.Wrap([this](const engine::Handle<TutorHand>& hand) { _thought.KeepHand(hand); }), [](const std::exception_ptr&) {});
    if (player != nullptr) {
        _thought.Think(*player, bubble, _alive.Wrap([this] { onCloseBubbleAction(); }));
    }
}

void TutorBuildingStages::onCloseBubbleAction() { _thought.Release(); }

bool TutorBuildingStages::IsBuildingWindow(const AbstractWindow* window) const
{
    if (window == nullptr) {
        return false;
    }
    // A buy window is judged by its referrer alone and never looked up in the list of names, since
    // the same window class can serve other buildings.
    if (const auto* needBuy = dynamic_cast<const NeedBuyWindow*>(window)) {
        return needBuy->Referrer() == _member.Referrer;
    }
    return std::find(_member.Windows.begin(), _member.Windows.end(), window->ClassName()) != _member.Windows.end();
}

void TutorBuildingStages::EndStage(engine::Disposable& listener, const std::string& flag)
{
    // The subscription comes in by reference, so each stage ends only its own. A member without a
    // second flag passes through here with nothing written.
    onCloseBubbleAction();
    if (WritesFlags()) {
        Write(flag);
    }
    _thought.CloseHand();
    listener.Dispose();
}

void TutorBuildingStages::onOpenWindowAction()
{
    const WindowsController* windows = Game::Windows();
    // Other windows leave the stage as it is, with its subscription still waiting.
    if (TutorPersHold::HomeMap() == nullptr || windows == nullptr || !IsBuildingWindow(windows->CurrentScreen.Value().Get())) {
        return;
    }
    // The update listener stays: stage 2 follows the building's upgrade.
    EndStage(_onOpenWindow, _member.Stage1Flag);
}

void TutorBuildingStages::onOpenWindowAction2()
{
    const WindowsController* windows = Game::Windows();
    if (TutorPersHold::HomeMap() == nullptr || windows == nullptr || !IsBuildingWindow(windows->CurrentScreen.Value().Get())) {
        return;
    }
    FinishStage2();
}

void TutorBuildingStages::FinishStage2()
{
    // The stage is closed and its flag written before the tutor is disposed of, which has to come
    // last.
    EndStage(_onOpenWindow2, _member.Stage2Flag);
    TutorThought::DisposeTutor(this);
}

void TutorBuildingStages::AddUpdateListener()
{
    // Start and Stage1 can both ask for the listener; the flag keeps it to one registration.
    // Without a controller the flag stays false, so a later call can try again.
    if (_listensUpdates || EventController::Instance() == nullptr) {
        return;
    }
    EventController::AddListener(EventController::EventDelegate<BuildingUpdate>(
        this, _alive.Wrap([this](const BuildingUpdate& event) { CallTutor2(event.UserMapObject); })));
    _listensUpdates = true;
}

void TutorBuildingStages::RemoveUpdateListener()
{
    // The delegate is found by this object's address, so it needs no callback. The flag is cleared
    // even when the controller has already gone.
    if (_listensUpdates && EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<BuildingUpdate>(this, nullptr));
    }
    _listensUpdates = false;
}

void TutorBuildingStages::CallTutor2(const std::shared_ptr<UserMapObject>& updated)
{
    const MapBase* map = Game::Map();
    if (map == nullptr || !map->IsHome() || TutorPersHold::HomeMap() == nullptr || updated == nullptr) {
        return;
    }
    const MapObject* building = Building();
    // Updates of other buildings and those sent during construction are passed over with the
    // listener kept, so the one after the construction still arrives.
    if (building == nullptr || updated->Id != building->Id() || BuildingUnderConstruction(*building)) {
        return;
    }
    // Removed before stage 2 begins, so that further updates of the building cannot start it
    // again.
    RemoveUpdateListener();
    Stage2();
}

void TutorBuildingStages::Dispose(bool)
{
    // The thought is released only on a home map; the subscriptions and the update listener go in
    // any case. The hand is closed here only for members that ask for it.
    if (TutorPersHold::HomeMap() != nullptr) {
        onCloseBubbleAction();
    }
    _onOpenWindow.Dispose();
    _onOpenWindow2.Dispose();
    if (_member.DisposeClosesHand) {
        _thought.CloseHand();
    }
    RemoveUpdateListener();
}
