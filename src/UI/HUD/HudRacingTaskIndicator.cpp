/*
 * Compares the race task that arrives with the one remembered in Task and Progress, and picks
 * marks, label and notices from the difference. RacingUpdateEvent leads to Refresh, which hands
 * the task to UpdateTask and then shows or hides the icon; between updates OnTimer notices when
 * the tracked task stops running. UpdateTask has to come before Show, because Show does nothing
 * while Task is empty. Show and Hide share one Tween, and each kills the running sequence before
 * it starts its own.
 */
#include "UI/HUD/HudRacingTaskIndicator.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudCenterTaskNotify.h"
#include "User/Communities/UserCommunities.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/ActiveRacingTask.h"
#include "User/Racing/RacingParticipant.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

void ShowRaceMark(const engine::Handle<engine::GameObject>& mark, bool shown)
{
    if (mark) {
        mark->SetActive(shown);
    }
}

std::string RaceProgressLabel(const ActiveRacingTask& task)
{
    return std::to_string(task.Progress) + "/" + std::to_string(task.Count);
}

// The player's running race task; none when the player is outside the race.
std::shared_ptr<ActiveRacingTask> PlayersRaceTask(bool& inRace)
{
    inRace = false;
    const UserData* user = Game::User.get();
    if (user == nullptr || user->Communities == nullptr || user->GlobalRacing == nullptr
        || user->Communities->Community() == nullptr) {
        return nullptr;
    }
    const auto racing = user->GlobalRacing->MyRacingCommunity();
    const auto participant = racing != nullptr ? racing->GetUser(user->Uid()) : nullptr;
    if (participant == nullptr) {
        return nullptr;
    }
    // From here on a null result means a participant without a task. Refresh still passes that to
    // UpdateTask, so that the last task can get its mark and notice.
    inRace = true;
    return participant->GetActiveTask();
}

} // namespace

void HudRacingTaskIndicator::Awake()
{
    SetAlpha(0);
    GetGameObject().SetActive(false);
}

void HudRacingTaskIndicator::Init()
{
    // Dropping the old subscription first lets Init run again without handling an update twice.
    _racingSub.Dispose();
    if (Game::User != nullptr && Game::User->GlobalRacing != nullptr) {
        _racingSub = Game::User->GlobalRacing->RacingUpdateEvent.Subscribe(
            [this](const RacingCommunity& community) { Refresh(&community); });
    }
    Refresh();
}

void HudRacingTaskIndicator::OnDestroy()
{
    _racingSub.Dispose();
    timerListener.Dispose();
    Tween.Kill();
}

// The argument is ignored; the task is read again from the user's own race.
void HudRacingTaskIndicator::Refresh(const RacingCommunity* /*community*/)
{
    bool inRace = false;
    auto task = PlayersRaceTask(inRace);
    if (inRace) {
        UpdateTask(task);
        if (task != nullptr && task->IsNormal()) {
            Show(false);
            return;
        }
    }
    Hide(false, false);
}

void HudRacingTaskIndicator::UpdateTask(const std::shared_ptr<ActiveRacingTask>& currentTask)
{
    // The marks come first because they read the remembered Task, which UpdateCount may clear.
    // UpdateMarks also forgets a Task with another Id, so UpdateCount compares progress within one
    // task only.
    UpdateMarks(currentTask.get());
    if (!UpdateCount(currentTask)) {
        return;
    }
    Track(currentTask);
}

void HudRacingTaskIndicator::UpdateMarks(const ActiveRacingTask* currentTask)
{
    if (currentTask != nullptr && Task != nullptr && currentTask->Id == Task->Id) {
        ShowRaceMark(check, Task->IsComplete());
    } else if (currentTask != nullptr) {
        if (icon) {
            currentTask->GetIcon(engine::RectTransform::Ensure(icon->GetGameObject()));
        }
        Task = nullptr;
        ShowRaceMark(check, false);
    } else {
        ShowRaceMark(check, Task != nullptr && Task->IsComplete());
    }
    // Removed and failed marks need the old task to be gone: a new current task clears both.
    ShowRaceMark(removed, currentTask == nullptr && Task != nullptr && Task->IsRemoved());
    ShowRaceMark(cross, currentTask == nullptr && Task != nullptr && Task->IsFailed());
}

bool HudRacingTaskIndicator::UpdateCount(const std::shared_ptr<ActiveRacingTask>& currentTask)
{
    if (currentTask != nullptr && Task != nullptr) {
        // Growth is measured against the stored number. Going from 7/10 to 10/10 animates the icon
        // and sends the notice; a repeated update with 10 is not greater and stays silent.
        if (currentTask->Progress > Progress) {
            if (icon) {
                icon->OnSelectAnimation().Done();
            }
            if (count) {
                count->SetText(RaceProgressLabel(*currentTask));
            }
            if (currentTask->Progress >= currentTask->Count) {
                ShowRaceMark(check, true);
                if (Game::User != nullptr && Game::User->Settings != nullptr) {
                    Game::User->Settings->SetNearestNotifyTaskId(currentTask->Id);
                }
                if (HudCenterTaskNotify* notify = Game::HUD ? Game::HUD->CenterTaskNotify() : nullptr) {
                    notify->Show(currentTask);
                }
                Task = nullptr;
            }
        }
        return true;
    }
    // A task seen for the first time just gets its label, with no animation or notice, whatever
    // its progress.
    if (currentTask != nullptr) {
        if (count) {
            count->SetText(RaceProgressLabel(*currentTask));
        }
        return true;
    }
    // Clearing Task after the notice keeps later empty updates from announcing the same task
    // again.
    if (Task != nullptr && Task->State() < 0) {
        if (HudCenterTaskNotify* notify = Game::HUD ? Game::HUD->CenterTaskNotify() : nullptr) {
            notify->Show(Task);
        }
        Task = nullptr;
    }
    return false;
}

void HudRacingTaskIndicator::Track(const std::shared_ptr<ActiveRacingTask>& currentTask)
{
    Task = currentTask;
    // A separate copy of the number, so growth is still noticed when the same task object changes
    // in place.
    Progress = currentTask->Progress;
    timerListener.Dispose();
    timerListener = engine::FrameStreams::Interval(TIMER_PERIOD, [this] { OnTimer(); });
}

void HudRacingTaskIndicator::OnTimer()
{
    if (Task != nullptr && !Task->IsNormal()) {
        // Passing no current task makes UpdateMarks and UpdateCount treat the tracked one as
        // ended. The Hide that follows disposes this timer, so the ending is handled once.
        UpdateTask(nullptr);
        Hide(false, false);
    }
}

void HudRacingTaskIndicator::Show(bool needVisibleUnlock)
{
    // The lock is lifted even when there is no task to show, so a later Refresh can show one.
    if (needVisibleUnlock) {
        VisibleLock = false;
    } else if (VisibleLock) {
        return;
    }
    if (Task == nullptr) {
        return;
    }
    // Also cancels a hide still in its delay, so a task that arrives in those seconds keeps the
    // icon up.
    Tween.Kill();
    GetGameObject().SetActive(true);
    auto fade = engine::Tween::To([this] { return canvasGroup ? canvasGroup->Alpha() : 0.0f; },
        [this](float alpha) { SetAlpha(alpha); }, 1.0f, FADE_DURATION);
    Tween = engine::Sequence::Create().Append(fade).SetLink(LifeToken()).Play();
}

void HudRacingTaskIndicator::Hide(bool needVisibleLock, bool instant)
{
    if (needVisibleLock) {
        VisibleLock = true;
    }
    timerListener.Dispose();
    Tween.Kill();
    auto fade = engine::Tween::To([this] { return canvasGroup ? canvasGroup->Alpha() : 0.0f; },
        [this](float alpha) { SetAlpha(alpha); }, 0.0f, FADE_DURATION);
    // An instant hide skips the delay but still fades, taking 0.5 s in place of 5.5 s. The fade
    // starts from the alpha of that moment, so a half-shown icon does not jump.
    Tween = engine::Sequence::Create()
                .AppendInterval(instant ? 0.0f : HIDE_DELAY)
                .Append(fade)
                .AppendCallback([this] { GetGameObject().SetActive(false); })
                .SetLink(LifeToken())
                .Play();
}

void HudRacingTaskIndicator::SetAlpha(float alpha)
{
    if (canvasGroup) {
        canvasGroup->SetAlpha(alpha);
    }
}
