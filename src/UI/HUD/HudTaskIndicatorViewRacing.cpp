/*
 * Follows the player's own race task and turns its progress into the badge's state, label and
 * notices. OnUpdate finds the participant, passes the task to SetTask and then derives the state
 * from whatever task is still held. A gain goes through the flight, and the one that reaches the
 * task's count ends in Complete.
 */
#include "UI/HUD/HudTaskIndicatorViewRacing.h"

#include "Game.h"
#include "UI/HUD/HudTaskIndicator.h"
#include "User/Communities/UserCommunities.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/ActiveRacingTask.h"
#include "User/Racing/RacingParticipant.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

std::shared_ptr<RacingParticipant> RaceViewParticipant()
{
    const UserData* user = Game::User.get();
    if (user == nullptr || user->GlobalRacing == nullptr || user->Communities == nullptr) {
        return nullptr;
    }
    const auto racing = user->GlobalRacing->MyRacingCommunity();
    const auto community = user->Communities->Community();
    // Both the race group and a community with an id are required; otherwise the player counts as
    // not taking part.
    if (racing == nullptr || community == nullptr || community->Id.empty()) {
        return nullptr;
    }
    return racing->GetUser(user->Uid());
}

} // namespace

void HudTaskIndicatorViewRacing::OnUpdate()
{
    const auto participant = RaceViewParticipant();
    if (participant == nullptr) {
        // Without a participant the task is dropped with no notice.
        _task = nullptr;
        SetState(STATE_HIDE);
        return;
    }
    auto active = participant->GetActiveTask();
    // With no active task the held one is passed in again, so its latest progress is still read
    // and a task that has just completed stays on display.
    SetTask(active != nullptr ? std::move(active) : _task);
    // Reads _task only after SetTask, which can run Complete before returning when the flight is
    // skipped; the task is then null and the view hides.
    SetState(_task != nullptr && (_task->IsNormal() || _task->IsComplete()) ? STATE_SHOW : STATE_HIDE);
}

void HudTaskIndicatorViewRacing::SetTask(std::shared_ptr<ActiveRacingTask> currentTask)
{
    if (currentTask == nullptr) {
        if (_task != nullptr && (_task->IsRemoved() || _task->IsFailed())) {
            ClearDeltaProgress();
            if (_indicator != nullptr) {
                _indicator->OnTaskUpdate(*this);
            }
            _task = nullptr;
            SetState(STATE_HIDE);
        }
        return;
    }
    // Tasks are matched by Id, so a new object for the same task keeps the icon and the gain in
    // flight.
    if (_task == nullptr || _task->Id != currentTask->Id) {
        ClearDeltaProgress();
        if (taskImage) {
            currentTask->GetIcon(engine::RectTransform::Ensure(taskImage->GetGameObject()));
        }
    }
    const int previous = _progressText;
    _task = std::move(currentTask);
    _progressText = _task->Progress;
    _maxProgress = _task->Count;
    // Progress past the count also completes: 12 of 10 counts as done.
    const bool complete = _task->Progress >= _task->Count;
    if (_progressText <= previous) {
        return;
    }
    SetDeltaProgress(_progressText - previous);
    MakeDirty();
    engine::Handle<HudTaskIndicatorViewRacing> self(this);
    // The id and the completion flag are taken now because _task may be replaced or cleared before
    // the landing.
    const int taskId = _task->Id;
    TryAnimDropProgress([self, complete, taskId] {
        if (!self) {
            return;
        }
        self->ShowLandedGain();
        if (complete) {
            self->Complete(taskId);
        }
    });
}

void HudTaskIndicatorViewRacing::Complete(int taskId)
{
    if (_indicator != nullptr) {
        _indicator->OnTaskUpdate(*this);
    }
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        // Uses the id from the start of the flight, since _task may no longer be that task.
        Game::User->Settings->SetNearestNotifyTaskId(taskId);
    }
    _task = nullptr;
    SetState(STATE_HIDE);
}
