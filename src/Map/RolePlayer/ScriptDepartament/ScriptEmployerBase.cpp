/*
 * Drives a script as a cycle: PLAY starts or replays a step, the finished command of that step
 * calls RunNext, and the script ends when no next step is found. RunNext is a loop and not a
 * recursion, so steps that finish at once do not pile up on the stack. The callbacks of commands
 * and frames are wrapped by _alive, because a step can end the script and free the employer. The
 * promise marks the end of it all: once it is settled, no further step starts.
 */
#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerBase.h"

#include "Game.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Editor/EditorController.h"
#include "Map/MapBase.h"
#include "Map/RolePlayer/CommandControllers/BaseCommandController.h"
#include "Map/RolePlayer/Commands/RoleCommandBase.h"
#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerAutoRun.h"
#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerClickInteraction.h"
#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerInteraction.h"
#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerScenario.h"
#include "Utils/Utils.h"

#include <unordered_set>
#include <utility>

std::shared_ptr<ScriptEmployerBase> ScriptEmployerBase::Of(
    std::shared_ptr<NPCScript> script, std::shared_ptr<BaseCommandController> commandController)
{
    // A null script is given -1 instead of being read; an employer without a script completes when
    // its first step is asked for.
    const int type = script != nullptr ? script->Type : -1;
    switch (type) {
    case NPCScript::SCRIPT_TYPE_SCENARIO:
        return std::make_shared<ScriptEmployerScenario>(std::move(script), std::move(commandController));
    case NPCScript::SCRIPT_TYPE_INTERACTION:
        return std::make_shared<ScriptEmployerInteraction>(std::move(script), std::move(commandController));
    case NPCScript::SCRIPT_TYPE_AUTO_RUN:
        return std::make_shared<ScriptEmployerAutoRun>(std::move(script), std::move(commandController));
    case NPCScript::SCRIPT_TYPE_CLICK_INTERACTION:
        return std::make_shared<ScriptEmployerClickInteraction>(std::move(script), std::move(commandController));
    default:
        return std::make_shared<ScriptEmployerBase>(std::move(script), std::move(commandController));
    }
}

// The handler below captures the shared flag and not this, so it can run even after the employer
// is gone.
ScriptEmployerBase::ScriptEmployerBase(std::shared_ptr<NPCScript> script, std::shared_ptr<BaseCommandController> commandController)
    : Script(std::move(script))
    , CommandController(std::move(commandController))
{
    // An employer whose script has ended is done with.
    Promise.Done([disposed = _disposed] { *disposed = true; }, [](const std::exception_ptr&) {});
}

int ScriptEmployerBase::CompareWith(const ScriptEmployerBase* oldEmployer) const { return CompareCommon(oldEmployer); }

int ScriptEmployerBase::CompareCommon(const ScriptEmployerBase* oldEmployer) const
{
    // This check must precede NeedEnd, which is also true for a disposed employer and would turn
    // the answer into END_NEW_CMD.
    if (IsDisposed()) {
        return NONE_CMD;
    }
    if ((CommandController != nullptr && CommandController->IsDisposed()) || NeedEnd()) {
        return END_NEW_CMD;
    }
    if (oldEmployer == this) {
        return NONE_CMD;
    }
    if (oldEmployer == nullptr || oldEmployer->IsDisposed()) {
        return PLAY_NEW_CMD;
    }
    // A second employer for the script already being played gives way, so the running one is not
    // started over.
    if (oldEmployer->Script == Script) {
        return END_NEW_CMD;
    }
    return -1;
}

void ScriptEmployerBase::UpdateByStatus(int status)
{
    if (IsDisposed() || status == NONE || status == LastStatus) {
        return;
    }
    // Recorded before acting, because Play can run out of steps and come back here with END: that
    // inner call then leaves END as the last status, and nothing overwrites it.
    LastStatus = status;
    switch (status) {
    case PLAY:
        Play();
        break;
    case STOP:
        Pause();
        break;
    case END:
        End();
        break;
    default:
        break;
    }
}

void ScriptEmployerBase::Play()
{
    if (_lastCommand == nullptr) {
        RunNext();
    } else {
        PlayLastCommand();
    }
}

void ScriptEmployerBase::PlayLastCommand()
{
    // A step without an action, or an employer without a controller, has nothing to wait for and
    // counts as ended at once.
    if (CommandController == nullptr || _lastCommand->CommandAction == nullptr) {
        RunNext();
        return;
    }
    // A cancelled step rejects: the script waits on it until it is played again or ended.
    CommandController->RunCommand(*_lastCommand->CommandAction)
        .Done(_alive.Wrap([this] { RunNext(); }), [](const std::exception_ptr&) {});
}

void ScriptEmployerBase::RunNext()
{
    // The step being started by the loop below has already ended; the flag tells that loop to take
    // the next one.
    if (_isRunningSteps) {
        _stepEnded = true;
        return;
    }
    _isRunningSteps = true;
    std::unordered_set<const ScriptCommand*> played;
    _stepEnded = false;
    // A step may end the script, and its owner may then let go of this
    // employer: nothing of it is touched once it is gone.
    const std::weak_ptr<const bool> alive = _alive.Token();
    while (StartNextStep()) {
        if (alive.expired()) {
            return;
        }
        // The step is still running, and its command calls RunNext again when it completes.
        if (!_stepEnded) {
            break;
        }
        _stepEnded = false;
        // With steps A and B linked in a ring and both ending at once, the loop plays A, B, A,
        // stops on the second A, and goes on with B next frame.
        if (!played.insert(_lastCommand).second) {
            // A step came round again without waiting: an endless loop of
            // such steps goes on next frame instead of holding this one.
            ContinueNextFrame();
            break;
        }
    }
    if (!alive.expired()) {
        _isRunningSteps = false;
    }
}

void ScriptEmployerBase::ContinueNextFrame()
{
    if (_continuationPending) {
        return;
    }
    _continuationPending = true;
    // The number tells an outdated call from the current one. If call 1 is stopped and a replay
    // requests call 2 before the frame comes, the pending flag is set again, but call 1 sees that
    // 1 is not 2 and returns, so the script advances once.
    const unsigned continuation = ++_continuation;
    Utils::NextFrame().Done(_alive.Wrap([this, continuation] {
        // A stop in between called it off: the script stays where it is until a PLAY replays its step.
        if (!_continuationPending || continuation != _continuation) {
            return;
        }
        _continuationPending = false;
        if (LastStatus == PLAY && !IsDisposed()) {
            RunNext();
        }
    }),
        [](const std::exception_ptr&) {});
}

bool ScriptEmployerBase::StartNextStep()
{
    // A command may complete after the script has ended or been disposed; the settled promise
    // keeps it from starting another step.
    if (!Promise.IsPending()) {
        return false;
    }
    if (Script == nullptr || Script->ScriptCommands.empty()) {
        Complete();
        return false;
    }
    if (CommandController != nullptr && CommandController->CurrentCommand() != nullptr) {
        CommandController->RemoveCommands(true);
    }
    const ScriptCommand* next = Script->GetNextRandom(_lastCommand);
    if (next == nullptr) {
        Complete();
        return false;
    }
    _lastCommand = next;
    PlayLastCommand();
    // The step may have freed this employer, so no member is read after it was played.
    return true;
}

void ScriptEmployerBase::Pause()
{
    // Cleared even when no command is in the queue, since the script may be waiting between two
    // frames.
    _continuationPending = false;
    const RoleCommandBase* current = CommandController != nullptr ? CommandController->CurrentCommand() : nullptr;
    if (_lastCommand != nullptr && current != nullptr && current->Target() == _lastCommand->CommandAction.get()) {
        CommandController->RemoveCommands(true);
    }
}

// Going through UpdateByStatus records END, so a later END from outside is ignored as a repeat.
void ScriptEmployerBase::Complete() { UpdateByStatus(END); }

void ScriptEmployerBase::End()
{
    // The script's own step leaves the queue before the promise resolves, so handlers of the
    // promise do not find it still there.
    Pause();
    if (Promise.IsPending()) {
        Promise.Resolve();
    }
}

// The queue is left as it is: a step already running may finish, but the settled promise then
// stops the script from going on.
void ScriptEmployerBase::Dispose()
{
    *_disposed = true;
    if (Promise.IsPending()) {
        Promise.Reject();
    }
}

bool ScriptEmployerBase::IsCutScene()
{
    const MapBase* map = Game::Map();
    const auto* deferreds = map != nullptr ? map->GetMapComponent<MapDeferredsComponent>() : nullptr;
    return deferreds != nullptr && deferreds->IsCutScene();
}

bool ScriptEmployerBase::IsEditor()
{
    const MapBase* map = Game::Map();
    return map != nullptr && map->Editor != nullptr && map->Editor->IsWorking();
}
