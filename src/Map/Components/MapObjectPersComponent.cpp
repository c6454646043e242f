/*
 * Sets a character up from its model and decides which script employer drives it. Create lists and
 * subscribes the component, UpdateByUserMapObject builds the movement logic and command
 * controller, and the MoveTo calls go to that controller. A script is wrapped in an employer and
 * passed to TrySetNewEmployer, which weighs it against the current one. When an installed
 * employer's promise resolves, RunDefaultScript runs a frame later and may pick the next idle
 * script, so the character keeps itself busy. Work that waits on promises or delays goes through
 * _alive, because it can come due after the component is gone.
 */
#include "Map/Components/MapObjectPersComponent.h"

#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapObjectAnimQueueComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Map/RolePlayer/CommandControllers/BaseCommandController.h"
#include "Map/RolePlayer/Commands/GoToCommand.h"
#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerAutoRun.h"
#include "Static/Story/NpcScripts/NPCScript.h"
#include "User/Map/Components/UserMapObjectAbstractPersComponent.h"
#include "User/Map/UserMapObject.h"
#include "Utils/Utils.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

engine::Promise<void> RejectedCharacterMove(const char* message)
{
    return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error(message)));
}

// GoTo returns null when it queued no walk. That becomes a rejected promise here, so callers of
// MoveTo get a promise in either case and need no null check.
engine::Promise<void> WalkPromiseOf(const std::shared_ptr<GoToCommand>& command)
{
    return command != nullptr ? command->ExecutePromise : RejectedCharacterMove(MapObjectPersComponent::NO_COMMAND);
}

} // namespace

void MapObjectPersComponent::Create()
{
    MapObjectAbstractComponent::Create();
    AllComponents.push_back(this);
    AddListeners();
}

// Applies the whole set-up again at each model update, so the values set here replace earlier
// ones. Without a model, map object or map nothing changes, and a controller made earlier stays in
// use.
void MapObjectPersComponent::UpdateByUserMapObject(const ::UserMapObject& /*userMapObject*/)
{
    const UserMapObjectAbstractPersComponent* model = UserComponent();
    MapBase* map = Map();
    if (model == nullptr || MapObject == nullptr || map == nullptr) {
        return;
    }
    MapObject->SetCanMoveThrow(true);
    MapObject->AddMapComponent<MapObjectAnimQueueComponent>().SetIdleAnim(model->IdleAnim());
    CreateMoveLogic();
    MapObject->AvailableTiles = model->AvailableTiles();
    MapObject->SetIsRepresentInMatrix(model->IsRepresentInMatrix());
    MapObject->CanMoveThroughOther = model->CanMoveThrowObjects();
    if (model->IsPlayer()) {
        map->Player = MapObject;
    }
    // Script employers share ownership of the controller, so dropping the pointer alone would not
    // stop the old one. It is disposed before its replacement is made.
    if (_commandController != nullptr) {
        _commandController->Dispose();
    }
    _commandController = CommandControllerFactory();
}

void MapObjectPersComponent::Destroy()
{
    if (_commandController != nullptr) {
        _commandController->Dispose();
    }
    // The list holds bare pointers, so this entry must go before the component does;
    // RunDefaultScript of other characters dereferences every entry.
    std::erase(AllComponents, this);
    DropDisposedEmployer();
    // The field is emptied before Dispose runs, so code reached from the disposal finds no current
    // employer.
    if (const std::shared_ptr<ScriptEmployerBase> employer = std::exchange(_currentEmployer, nullptr)) {
        employer->Dispose();
    }
    RemoveListeners();
    MapObjectAbstractComponent::Destroy();
}

UserMapObjectAbstractPersComponent* MapObjectPersComponent::UserComponent() const
{
    ::UserMapObject* model = UserMapObject();
    return model != nullptr ? model->GetUserMapComponent<UserMapObjectAbstractPersComponent>() : nullptr;
}

PlayerMoveLogic* MapObjectPersComponent::MovableLogic() const
{
    return MapObject != nullptr ? dynamic_cast<PlayerMoveLogic*>(MapObject->MovableLogic()) : nullptr;
}

void MapObjectPersComponent::CreateMoveLogic() { CreateMoveLogicOf<PlayerMoveLogic>(); }

// The header's template only supplies the constructor call. The speeds are read here, where the
// model's type is complete, so the header can do with a forward declaration.
void MapObjectPersComponent::CreateMoveLogicWith(const std::function<std::unique_ptr<IsoMovableLogic>(float, float)>& make)
{
    if (const UserMapObjectAbstractPersComponent* model = UserComponent()) {
        MapObject->SetMovableLogic(make(model->Speed(), static_cast<float>(model->RunSpeed())));
    }
}

std::shared_ptr<BaseCommandController> MapObjectPersComponent::CommandControllerFactory()
{
    return std::make_shared<BaseCommandController>(*this);
}

engine::Promise<void> MapObjectPersComponent::MoveTo(IsoCell cell)
{
    return _commandController != nullptr ? WalkPromiseOf(_commandController->GoTo(cell)) : RejectedCharacterMove(NO_CONTROLLER);
}

engine::Promise<void> MapObjectPersComponent::MoveTo(const IsoObject& isoObject)
{
    return _commandController != nullptr ? WalkPromiseOf(_commandController->GoTo(isoObject)) : RejectedCharacterMove(NO_CONTROLLER);
}

engine::Promise<void> MapObjectPersComponent::TryRunScript(std::shared_ptr<NPCScript> script)
{
    std::shared_ptr<ScriptEmployerBase> employer = ScriptEmployerBase::Of(std::move(script), _commandController);
    // Copied out first, because the employer is moved into the next call, which may also end it at
    // once.
    engine::Promise<void> ended = employer->Promise;
    TrySetNewEmployer(std::move(employer));
    return ended;
}

// The comparison yields one of four verdicts: end the new employer, replace the old one, queue the
// new one behind the old, or interrupt the old one and offer it again later. A waiting employer
// comes back through this same method, so it is compared afresh with whoever is current by then.
void MapObjectPersComponent::TrySetNewEmployer(std::shared_ptr<ScriptEmployerBase> newEmployer)
{
    if (newEmployer == nullptr || IsDestroyed()) {
        return;
    }
    DropDisposedEmployer();
    // Keeps the old employer alive and reachable after SetNewEmployer has overwritten the field,
    // since it must still be told to end or stop.
    const std::shared_ptr<ScriptEmployerBase> oldEmployer = _currentEmployer;
    switch (newEmployer->CompareWith(oldEmployer.get())) {
    case ScriptEmployerBase::END_NEW_CMD:
        newEmployer->UpdateByStatus(ScriptEmployerBase::END);
        break;
    case ScriptEmployerBase::PLAY_NEW_CMD:
        // The new employer is installed before the old one ends. The old one's ending schedules
        // RunDefaultScript, which then finds a current employer and starts no other script.
        SetNewEmployer(newEmployer);
        if (oldEmployer != nullptr) {
            oldEmployer->UpdateByStatus(ScriptEmployerBase::END);
        }
        newEmployer->UpdateByStatus(ScriptEmployerBase::PLAY);
        break;
    case ScriptEmployerBase::WAIT_OLD_CMD:
        // The newcomer is stopped and _currentEmployer stays as it was; only the lambda below
        // holds the newcomer until the old promise resolves.
        newEmployer->UpdateByStatus(ScriptEmployerBase::STOP);
        if (oldEmployer != nullptr) {
            WhenResolved(oldEmployer->Promise, [this, newEmployer] { TrySetNewEmployer(newEmployer); });
        }
        break;
    case ScriptEmployerBase::WAIT_NEW_CMD:
        // Say A is current and B interrupts: B is installed, A is stopped, B plays. When B's
        // promise resolves, A is offered again, and if B is disposed by then it is dropped first
        // and A is compared with null.
        SetNewEmployer(newEmployer);
        if (oldEmployer != nullptr) {
            oldEmployer->UpdateByStatus(ScriptEmployerBase::STOP);
            WhenResolved(newEmployer->Promise, [this, oldEmployer] { TrySetNewEmployer(oldEmployer); });
        }
        newEmployer->UpdateByStatus(ScriptEmployerBase::PLAY);
        break;
    default:
        break;
    }
}

void MapObjectPersComponent::SetNewEmployer(std::shared_ptr<ScriptEmployerBase> newEmployer)
{
    _currentEmployer = std::move(newEmployer);
    WhenResolved(_currentEmployer->Promise, [this] {
        // The frame's wait lets other handlers of the same promise go first. An interrupted
        // employer is offered again by such a handler, and without the wait an idle script could
        // take its place. The inner guard is needed as well, since the component may go during
        // that frame.
        Utils::NextFrame().Done(_alive.Wrap([this] { RunDefaultScript(); }), [](const std::exception_ptr&) {});
    });
}

template <typename F>
void MapObjectPersComponent::WhenResolved(const engine::Promise<void>& promise, F action) const
{
    // A disposed employer's rejection starts nothing.
    promise.Done(_alive.Wrap(std::move(action)), [](const std::exception_ptr&) {});
}

// A current idle employer is told to play, any other current employer is left alone, and only a
// character with none picks a new script.
void MapObjectPersComponent::RunDefaultScript()
{
    if (!NeedAutoRunScriptsPlay || IsDestroyed()) {
        return;
    }
    DropDisposedEmployer();
    if (dynamic_cast<ScriptEmployerAutoRun*>(_currentEmployer.get()) != nullptr) {
        _currentEmployer->UpdateByStatus(ScriptEmployerBase::PLAY);
        return;
    }
    const UserMapObjectAbstractPersComponent* model = UserComponent();
    if (_currentEmployer != nullptr || model == nullptr) {
        return;
    }
    // Scripts are compared by address, and a paused employer counts as running because only
    // disposed ones are skipped. Two characters therefore exclude each other only when their
    // models hand out the same script object.
    std::vector<const NPCScript*> running;
    for (const MapObjectPersComponent* character : AllComponents) {
        const ScriptEmployerBase* employer = character->CurrentEmployer();
        if (employer != nullptr && !employer->IsDisposed()) {
            running.push_back(employer->Script.get());
        }
    }
    std::vector<std::shared_ptr<NPCScript>> scripts = model->GetScripts();
    std::erase_if(scripts, [&running](const std::shared_ptr<NPCScript>& script) {
        return script == nullptr || std::find(running.begin(), running.end(), script.get()) != running.end()
            || !script->CanRunScript();
    });
    // The check keeps Index from having to choose among zero scripts. With nothing runnable the
    // character stays idle until something calls this method again.
    if (!scripts.empty()) {
        TryRunScript(scripts[static_cast<std::size_t>(engine::Random::Index(static_cast<int>(scripts.size())))]).Done(
            [] {}, [](const std::exception_ptr&) {});
    }
}

void MapObjectPersComponent::PauseScript()
{
    DropDisposedEmployer();
    if (_currentEmployer != nullptr) {
        _currentEmployer->UpdateByStatus(ScriptEmployerBase::STOP);
    }
}

void MapObjectPersComponent::ResumeCurrentScript()
{
    DropDisposedEmployer();
    if (_currentEmployer != nullptr) {
        _currentEmployer->UpdateByStatus(ScriptEmployerBase::PLAY);
    } else {
        RunDefaultScript();
    }
}

void MapObjectPersComponent::EndScript()
{
    if (_currentEmployer != nullptr) {
        _currentEmployer->UpdateByStatus(ScriptEmployerBase::END);
    }
}

void MapObjectPersComponent::EndScriptIfItAutorun()
{
    if (dynamic_cast<ScriptEmployerAutoRun*>(_currentEmployer.get()) != nullptr) {
        _currentEmployer->UpdateByStatus(ScriptEmployerBase::END);
    }
}

// An employer can be disposed while the field still points to it, so callers clear it lazily,
// before they compare, play or stop the current one.
void MapObjectPersComponent::DropDisposedEmployer()
{
    if (_currentEmployer != nullptr && _currentEmployer->IsDisposed()) {
        _currentEmployer = nullptr;
    }
}

// The handlers capture a bare this without the alive guard, so Destroy has to reach
// RemoveListeners. A map without a touch controller still gets the cut scene listeners.
void MapObjectPersComponent::AddListeners()
{
    MapBase* map = Map();
    if (map == nullptr) {
        return;
    }
    if (IsoBaseTouchController* touch = map->TouchController.Get()) {
        _tileUpListener
            = touch->OnTileUpEvent.Subscribe([this](IsoCell position, TileBaseType type) { OnTileClick(position, type); });
    }
    auto& deferreds = map->AddMapComponent<MapDeferredsComponent>();
    _cutSceneStartListener = deferreds.OnStartCutScene.Subscribe([this] { OnCutSceneStarted(); });
    _cutSceneEndListener = deferreds.OnEndCutScene.Subscribe([this] { OnCutSceneEnded(); });
}

void MapObjectPersComponent::RemoveListeners()
{
    // Safe also when the map's components have gone first.
    _tileUpListener.Dispose();
    _cutSceneStartListener.Dispose();
    _cutSceneEndListener.Dispose();
}

void MapObjectPersComponent::OnCutSceneStarted()
{
    // Employers of other kinds keep running through the cut scene.
    if (dynamic_cast<ScriptEmployerAutoRun*>(_currentEmployer.get()) != nullptr) {
        PauseScript();
    }
}

void MapObjectPersComponent::OnCutSceneEnded()
{
    // After 1.5 seconds RunDefaultScript plays the idle script paused at the start, or picks one
    // if none is left.
    Utils::Wait(CUT_SCENE_END_DELAY).Done(_alive.Wrap([this] { RunDefaultScript(); }), [](const std::exception_ptr&) {});
}
