/*
 * Turns the event's state into five card states, hands each card its texts and sprites, and
 * scrolls to the card that matters now. Init has to run before ShowState, because it loads the
 * texts and stores the take handler that Setup uses. The arrows move the scroll by a tween, and
 * each change the scroll reports comes back to SetButtonsEnable, which hides the arrow at the end
 * that was reached.
 */
#include "UI/Screens/Offers/Meta4/Meta4RewardScroll.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Offers/Meta4/Meta4Reward.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Five cards split the normalized range from 0 to 1 into four gaps: card 2, counted from 0, is at
// 0.5 and card 4 at 1.0.
constexpr float REWARD_CARD_SHARE = 0.25f;

} // namespace

void Meta4RewardScroll::Init(std::function<void()> onTakeRewardClick)
{
    _onTakeRewardClick = std::move(onTakeRewardClick);
    // Lets Init run again without a second set of subscriptions.
    _listeners.Clear();
    if (scrollView.Get() != nullptr) {
        _listeners.Add(scrollView->OnValueChanged().Subscribe([this](engine::Vector2 value) { SetButtonsEnable(value.x); }));
    }
    if (leftButton != nullptr) {
        _listeners.Add(leftButton->onClick().Subscribe([this](const engine::Unit&) { OnLeftClick(); }));
    }
    if (rightButton != nullptr) {
        _listeners.Add(rightButton->onClick().Subscribe([this](const engine::Unit&) { OnRightClick(); }));
    }
    _takeText = Game::Localize("take_it");
    for (int i = 1; i <= REWARD_COUNT; ++i) {
        // The text keys count from 1, the arrays from 0.
        _rewardNames[i - 1] = Game::Localize("meta4_item" + std::to_string(i));
        _rewardDesc[i - 1] = Game::Localize("meta4_desc" + std::to_string(i));
    }
}

// Near 0 only the right arrow shows, near 1 only the left one; between the limits, as at 0.25,
// both do.
void Meta4RewardScroll::SetButtonsEnable(float position)
{
    if (leftButton != nullptr) {
        leftButton->GetGameObject().SetActive(position > SCROLL_LEFT_BUTTON_LIMIT);
    }
    if (rightButton != nullptr) {
        rightButton->GetGameObject().SetActive(position < SCROLL_RIGHT_BUTTON_LIMIT);
    }
}

void Meta4RewardScroll::OnLeftClick() { TweenBy(-SCROLL_STEP); }

void Meta4RewardScroll::OnRightClick() { TweenBy(SCROLL_STEP); }

void Meta4RewardScroll::TweenBy(float step)
{
    if (scrollView.Get() == nullptr) {
        return;
    }
    const engine::Handle<engine::ScrollRect> view = scrollView;
    // A quick second press replaces the running tween, so that two of them never write the
    // position in turn. The new one starts from wherever the scroll is.
    _scrollTween.Kill();
    _scrollTween = engine::Tween::To([view] { return view.Get() != nullptr ? view->HorizontalNormalizedPosition() : 0.0f; },
        [view](float value) {
            if (view.Get() != nullptr) {
                view->SetHorizontalNormalizedPosition(value);
            }
        },
        scrollView->HorizontalNormalizedPosition() + step, SCROLL_DURATION)
                       .SetLink(LifeToken());
}

void Meta4RewardScroll::ShowState(Meta4State state)
{
    using R = Reward;
    const Meta4TaskStep at = ToMeta4TaskStep(state);
    std::array<Reward, REWARD_COUNT> cards{R::Locked, R::Locked, R::Locked, R::Locked, R::Locked};
    // The reward of the current task counts as taken only at step 4: task 2 at step 3 gives 1, at
    // step 4 gives 2.
    const int done = at.Step == 4 ? at.Task : at.Task - 1;
    for (int i = 0; i < done; ++i) {
        cards[i] = R::Taken;
    }
    if (at.Step == 4) {
        // With a task finished, the next card is the target: task 2 at step 4 gives two taken,
        // card 2 as target and two locked. After the fifth task there is no next card and all stay
        // taken.
        if (at.Task < REWARD_COUNT) {
            cards[at.Task] = R::Target;
        }
    } else {
        // The current task's card is a target at first and can be taken from step 2 until step 4.
        cards[at.Task - 1] = at.Step >= 2 ? R::TakeIt : R::Target;
    }
    Setup(cards);
    // With all five taken, done is 5, one past the last card, so the scroll stops at card 4.
    ScrollTo(std::min(done, REWARD_COUNT - 1));
}

void Meta4RewardScroll::Setup(const std::array<Reward, REWARD_COUNT>& states)
{
    for (int i = 0; i < REWARD_COUNT; ++i) {
        Meta4Reward* card = rewards[i].Get();
        if (card == nullptr) {
            continue;
        }
        // Removed whatever the new state is: a card that was takeable loses its handler, and one
        // that stays takeable does not get it twice.
        card->ButtonClickEvent.Remove(this);
        const std::string& name = _rewardNames[i];
        const std::string& desc = _rewardDesc[i];
        switch (states[i]) {
        case Reward::Taken:
            card->InitTaken(name, desc, readyBack, readyMiddle);
            break;
        case Reward::Target:
            card->InitTarget(name, desc, actualBack, actualMiddle);
            break;
        case Reward::TakeIt:
            card->InitTakeIt(name, desc, actualBack, actualMiddle, _takeText);
            card->ButtonClickEvent.Add(
                [this] {
                    if (_onTakeRewardClick) {
                        _onTakeRewardClick();
                    }
                },
                this);
            break;
        case Reward::Locked:
            card->InitLocked(name, desc, lockBack, lockMiddle);
            break;
        default:
            throw std::out_of_range("Meta4RewardScroll reward " + std::to_string(static_cast<int>(states[i])));
        }
    }
    if (scrollView.Get() != nullptr && scrollView->Content() != nullptr) {
        // Done before ShowState scrolls, as a normalized position depends on the content's current
        // width.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*scrollView->Content());
    }
}

void Meta4RewardScroll::ScrollTo(int i)
{
    const float position = static_cast<float>(i) * REWARD_CARD_SHARE;
    if (scrollView.Get() != nullptr) {
        scrollView->SetHorizontalNormalizedPosition(position);
    }
    // Called directly too, so the arrows are right even if the scroll view is missing or reports
    // no change.
    SetButtonsEnable(position);
}

void Meta4RewardScroll::LockButtons()
{
    // Both ways for the player to scroll are closed here, the arrows and the sideways drag.
    for (BasicButton* button : std::vector<BasicButton*>{leftButton, rightButton}) {
        if (button != nullptr) {
            button->SetButtonEnabled(false);
        }
    }
    if (scrollView.Get() != nullptr) {
        scrollView->SetHorizontal(false);
    }
}

void Meta4RewardScroll::UnlockButtons()
{
    for (BasicButton* button : std::vector<BasicButton*>{leftButton, rightButton}) {
        if (button != nullptr) {
            button->SetButtonEnabled(true);
        }
    }
    if (scrollView.Get() != nullptr) {
        scrollView->SetHorizontal(true);
    }
}

void Meta4RewardScroll::OnDestroy()
{
    _listeners.Dispose();
    _scrollTween.Kill();
    for (const engine::Handle<Meta4Reward>& card : rewards) {
        if (card.Get() != nullptr) {
            // The handler captures this component, so a card that outlives it must not keep the
            // handler.
            card->ButtonClickEvent.Remove(this);
        }
    }
}
