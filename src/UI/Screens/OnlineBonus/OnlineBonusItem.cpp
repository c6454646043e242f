/*
 * Turns the status of one task into the clip its reward box plays. Bind has to run before SetTask,
 * which compares the new status with the one kept from the call before and then chooses the
 * one-time activation, a plain loop or no change. Play keeps the current clip in _playing, so a
 * redraw does not restart a loop that is already running.
 */
#include "UI/Screens/OnlineBonus/OnlineBonusItem.h"

#include "UI/ControlElements/BasicButton.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

void OnlineBonusItem::Bind()
{
    engine::GameObject& root = GetGameObject();
    if (auto* node = Utils::GetChildComponentByName<engine::RectTransform>(root, "button")) {
        button = &node->GetGameObject().AddComponent<BasicButton>();
    }
    if (auto* box = Utils::GetChildComponentByName<engine::RectTransform>(root, "rewardBox")) {
        rewardBox = &box->GetGameObject();
    }
    timer = Utils::GetChildComponentByName<engine::Text>(root, "timer");
}

void OnlineBonusItem::SetTask(std::shared_ptr<IOnlineBonusOffer::Task> task, std::function<void()> onClick)
{
    // Unset before the first call, so that call counts as a change and gives the box its starting
    // clip.
    const std::optional<std::string> previous = TaskStatus;
    _task = std::move(task);
    TaskStatus = _task->Status;
    if (timer) {
        timer->SetText(TextFormatting::GetCharNumericTime(_task->NeedTime, true));
    }
    const std::string target = GetAnim();
    if (previous != TaskStatus) {
        // The flag lives on the task, not the box: another box given the same task loops ACTIVE
        // without repeating the activation.
        if (_task->IsActive() && !_task->ActivateViewed) {
            _task->ActivateViewed = true;
            SetActive().Done();
        } else if (_playing != target) {
            Play({}, target).Done();
        }
    }
    if (button) {
        // SetTask runs on every redraw; without the clear, one tap would run a callback for each
        // redraw so far.
        button->onClick().Clear();
        button->onClick().Subscribe([onClick = std::move(onClick)](engine::Unit) { onClick(); });
    }
}

std::string OnlineBonusItem::GetAnim() const
{
    if (_task && _task->IsComplete()) {
        return OPENED;
    }
    return _task && _task->IsActive() ? ACTIVE : CLOSED;
}

engine::Promise<void> OnlineBonusItem::SetActive() { return Play(TR_1, ACTIVE); }

engine::Promise<void> OnlineBonusItem::SetOpened() { return Play(TR_2, OPENED); }

// Resolved when the transition has ended; the looped state follows it.
engine::Promise<void> OnlineBonusItem::Play(const std::string& once, const std::string& looped)
{
    _playing = once.empty() ? looped : once;
    // With nothing to animate, the final clip is recorded at once and callers chained on the
    // promise simply go on.
    if (!rewardBox) {
        _playing = looped;
        return engine::Promise<void>::Resolved();
    }
    AbstractAnimationController& animation = AnimationControllerFactory::CreateAnimationController(*rewardBox);
    if (once.empty()) {
        return animation.Play(looped, true);
    }
    // Box and animation may be gone when the transition ends, so each is held by a handle and
    // checked on its own.
    engine::Handle<OnlineBonusItem> self(this);
    engine::Handle<AbstractAnimationController> player(&animation);
    return animation.Play(once).Then([self, player, looped] {
        if (self) {
            self->_playing = looped;
        }
        if (player) {
            player->Play(looped, true).Done();
        }
    });
}
