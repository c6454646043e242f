/*
 * Poses one reward figure per task from the state of the offer and plays the timed move to the
 * next stage. AfterInit binds the nodes, fills the strip and then calls SetupWindow, in that
 * order, because posing needs the figures already in items. The offer and the current task are
 * read afresh from StoryOfferMeta6Window in each method and are not stored on the page. MoveTo
 * runs a promise chain that ends in OpenNextFigure and UnlockItem. Steps that run later hold
 * handles and look the object up again, since the page may be destroyed in between.
 */
#include "UI/Screens/Offers/Meta6/Meta6WindowPageMain.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Hints/HeaderTextHintBubble.h"
#include "UI/Hints/HeaderTextHintBubbleData.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta6Window.h"
#include "UI/Utils/SkeletonGraphicPlay.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/MetaStoryOfferSteps.h"
#include "User/Offers/UserStoryOfferMeta6.h"
#include "User/Story/UserStory.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"

#include <exception>

namespace {

// Takes the failure of a next-frame step and drops it, so a strip or bubble that could not be
// placed does not disturb the rest of the page.
void Meta6Ignore(const std::exception_ptr&) {}

// Signed, so that it can be compared with task ids and reduced by one for the last page.
int Meta6TaskCount()
{
    return static_cast<int>(StoryOfferMeta6Window::OrderedTasks().size());
}

} // namespace

std::string Meta6WindowPageMain::GetIdleAnim(int n) { return ANIM_PREF + std::to_string(n); }

// For n = 2 this gives "st_1-2", the way from idle "st_1" to idle "st_2". Pass n from 1 upwards: 0
// would ask for "st_-1-0".
std::string Meta6WindowPageMain::GetTransitAnim(int n)
{
    return ANIM_PREF + std::to_string(n - 1) + "-" + std::to_string(n);
}

void Meta6WindowPageMain::SetupRewardHint(engine::GameObject& node, const std::string& text, float maxWidth)
{
    // The set-up lambda runs on a click, long after this call has returned, so it keeps its own
    // copy of the text and the width. The cast drops any fraction of the width.
    HintBuilder::SetupOnClick<HeaderTextHintBubble>(node,
        [text, maxWidth](HeaderTextHintBubble& hint) {
            hint.SetData(HeaderTextHintBubbleData({}, text, static_cast<int>(maxWidth)));
        },
        nullptr, "HeaderTextHintBubble")
        .SetPosition(DisplayPosition::TransformGlobal)
        .SetDisplayPivot(0.5f, 0)
        .SetDelayAppear(false)
        .SetDelayHide(true);
}

void Meta6WindowPageMain::FindFields()
{
    engine::GameObject& root = GetGameObject();
    rewardTooltip = WindowLayout::Node(root, "rewardTooltip");
    bubble = WindowLayout::Node(root, "bubble");
    bubbleText = WindowLayout::TextAt(root, "bubbleText");
    goToButton = engine::Handle<BasicButton>(WindowLayout::BasicButtonAt(root, "goToButton"));
    snapScroller = engine::Handle<engine::PageScroller>(WindowLayout::ClippedCarouselAt(root, "snapScroller"));
    progressBar = engine::Handle<engine::SkeletonGraphic>(
        SkeletonGraphicPlay::Attach(WindowLayout::Node(root, "progressBar"), PROGRESS_SKELETON));
    rewardAlarm = WindowLayout::Node(root, "rewardAlarm");
}

// Adds the pages in the order of OrderedTasks, so items[i] is the figure on page i. Item and
// SetupWindow both turn a task id into an index by subtracting 1, so the ids have to run from 1
// upwards in that same order.
void Meta6WindowPageMain::MakeFigures()
{
    engine::PageScroller* strip = snapScroller.Get();
    const std::optional<engine::Template> figure = WindowTemplates::Load(FIGURE_PATH);
    // With no strip or no template, items stays empty and Item answers null for every id, which
    // the posing code skips.
    if (strip == nullptr || !figure) {
        return;
    }
    for (std::size_t i = 0; i < StoryOfferMeta6Window::OrderedTasks().size(); ++i) {
        engine::GameObject& panel = strip->AddPage(*figure);
        // A panel without a "figure" node carries the skeleton itself, so items still gets its
        // entry and the later indexes do not shift.
        engine::GameObject* view = WindowLayout::Node(panel, "figure");
        items.emplace_back(SkeletonGraphicPlay::Attach(view != nullptr ? view : &panel, FIGURE_SKELETON));
    }
}

void Meta6WindowPageMain::AfterInit()
{
    FindFields();
    MakeFigures();
    if (BasicButton* button = goToButton.Get()) {
        // The click handler holds a handle instead of this, so a click that comes after the page
        // is gone finds null and does nothing.
        const engine::Handle<Meta6WindowPageMain> self(this);
        _subscriptions.Add(button->onClick().Subscribe([self](const engine::Unit&) {
            Meta6WindowPageMain* page = self.Get();
            StoryOfferMeta6Window* window = page != nullptr ? page->MetaWindow.Get() : nullptr;
            if (window != nullptr && page->goToButton) {
                window->GoTo(page->goToButton->GetGameObject());
            }
        }));
    }
    if (rewardTooltip != nullptr) {
        SetupRewardHint(*rewardTooltip, Game::Localize("meta6_reward_tip"), StoryOfferMeta6Window::HINT_MAX_WIDTH);
    }
    SetupWindow();
}

// Puts everything into its resting state with no transitions. MoveTo is the animated counterpart.
void Meta6WindowPageMain::SetupWindow()
{
    const auto offer = StoryOfferMeta6Window::OfferMeta();
    const UserStoryOfferMeta6Task* current = StoryOfferMeta6Window::CurrentTask();
    const bool wasTutor = offer != nullptr && offer->WasTutor();
    const bool currentActive = current != nullptr && current->IsActive();
    for (const UserStoryOfferMeta6Task* task : StoryOfferMeta6Window::OrderedTasks()) {
        engine::SkeletonGraphic* figure = Item(task->Id);
        if (figure == nullptr) {
            continue;
        }
        // Pose 2 is for complete or active tasks, 1 for the task now open, 0 for the rest. With
        // task 2 current but not active and task 1 complete, tasks 1 to 4 get 2, 1, 0, 0. Once
        // task 2 is active they get 2, 2, 1, 0, because the task after an active one already
        // counts as open. Before the tutorial all figures stay at 0.
        int pose = 0;
        if (!wasTutor) {
            pose = 0;
        } else if (task->IsComplete() || task->IsActive()) {
            pose = 2;
        } else if (task == current || (currentActive && task->Id == current->Id + 1)) {
            pose = 1;
        }
        PlayAnim(figure, GetIdleAnim(pose), true);
    }
    SetupBubble();
    const bool allComplete = offer == nullptr || offer->IsAllComplete();
    // Pages count from 0 and ids from 1, so task 3 is on page 2. A finished or absent offer goes
    // to the last page, and an offer without a current task to the first.
    const int panel = allComplete ? Meta6TaskCount() - 1 : (current != nullptr ? current->Id - 1 : 0);
    const engine::Handle<engine::PageScroller> strip = snapScroller;
    Utils::NextFrame().Done(
        [strip, panel] {
            if (engine::PageScroller* scroller = strip.Get()) {
                scroller->GoToPage(panel);
            }
        },
        Meta6Ignore);
    PlayAnim(progressBar.Get(), GetIdleAnim(offer != nullptr ? offer->ProgressCount() : 0), true);
    SetAlarm(true);
}

// The bubble shows only while the current task still has to be played: not active, not complete,
// and with a figure to stand on.
void Meta6WindowPageMain::SetupBubble()
{
    const auto offer = StoryOfferMeta6Window::OfferMeta();
    const UserStoryOfferMeta6Task* current = StoryOfferMeta6Window::CurrentTask();
    engine::SkeletonGraphic* figure = CurrentItem();
    const bool shown = offer != nullptr && !offer->IsAllComplete() && current != nullptr && !current->IsActive()
        && !current->IsComplete() && figure != nullptr;
    WindowLayout::SetActive(bubble, shown);
    if (!shown) {
        return;
    }
    const ::UserStory* story = current->UserStory();
    WindowLayout::SetText(bubbleText,
        Game::Localize("meta6_reward_brief_" + std::to_string(current->Id), {story != nullptr ? story->Title() : std::string()}));
    // From the next frame the bubble is a child of the current figure at its origin, so it travels
    // with the strip. Both ends are handles because either may be destroyed before that frame.
    const engine::Handle<engine::GameObject> target(&figure->GetGameObject());
    const engine::Handle<engine::GameObject> moved(bubble);
    Utils::NextFrame().Done(
        [target, moved] {
            if (target && moved) {
                moved->SetParent(target.Get(), false);
                moved->GetTransform().SetLocalPosition({0, 0, 0});
            }
        },
        Meta6Ignore);
}

// Passing true only permits the mark; it still stays hidden unless some task is active. Passing
// false hides it in any case.
void Meta6WindowPageMain::SetAlarm(bool state)
{
    const auto offer = StoryOfferMeta6Window::OfferMeta();
    WindowLayout::SetActive(rewardAlarm, state && offer != nullptr && offer->AnyTaskActive());
}

void Meta6WindowPageMain::SetControlsVisibility(bool visible)
{
    if (visible) {
        // Showing goes through SetupBubble instead of switching the node on, so the bubble stays
        // hidden when the current task no longer calls for it.
        SetupBubble();
    } else {
        WindowLayout::SetActive(bubble, false);
    }
}

engine::Promise<void> Meta6WindowPageMain::PlayAnim(engine::SkeletonGraphic* source, const std::string& animName, bool loop)
{
    return SkeletonGraphicPlay::Play(source, animName, loop);
}

engine::SkeletonGraphic* Meta6WindowPageMain::Item(int taskId) const
{
    // With five figures, ids 1 to 5 map to indexes 0 to 4, while 0 and 6 give null.
    return taskId >= 1 && taskId <= static_cast<int>(items.size()) ? items[static_cast<std::size_t>(taskId - 1)].Get()
                                                                   : nullptr;
}

engine::SkeletonGraphic* Meta6WindowPageMain::CurrentItem() const
{
    const UserStoryOfferMeta6Task* current = StoryOfferMeta6Window::CurrentTask();
    return current != nullptr ? Item(current->Id) : nullptr;
}

// The argument is one less than the id of the task whose figure opens: UnlockItem(2) plays
// "st_0-1" on the figure of task 3 and then loops "st_1". Passing the current task's id therefore
// opens the figure after it.
engine::Promise<void> Meta6WindowPageMain::UnlockItem(int itemId)
{
    const engine::Handle<engine::SkeletonGraphic> figure(Item(itemId + 1));
    return PlayAnim(figure.Get(), GetTransitAnim(1), false).Then([figure] {
        return SkeletonGraphicPlay::Play(figure.Get(), GetIdleAnim(1), true);
    });
}

engine::Promise<void> Meta6WindowPageMain::MoveTo(int stage)
{
    const auto offer = StoryOfferMeta6Window::OfferMeta();
    const UserStoryOfferMeta6Task* current = StoryOfferMeta6Window::CurrentTask();
    // The mark and the bubble are hidden for the whole sequence and worked out again in its last
    // step, when the task states have settled.
    SetAlarm(false);
    WindowLayout::SetActive(bubble, false);
    PlayAnim(progressBar.Get(), GetIdleAnim(offer != nullptr ? offer->CompleteCount() : 0), true);
    // Sets the figures back to where the transitions start: the current one at 1, the next one at
    // 0. A figure found here also means that current is not null.
    if (engine::SkeletonGraphic* figure = CurrentItem()) {
        PlayAnim(figure, GetIdleAnim(1), true);
        if (current->Id < Meta6TaskCount()) {
            PlayAnim(Item(current->Id + 1), GetIdleAnim(0), true);
        }
    }
    // The lock covers the pause and both transitions. Finally releases it on success and on
    // failure, before the stage tutorial starts; OpenNextFigure then takes the same key again.
    MetaStoryOfferSteps::LockInput(LOCK_KEY, true);
    const engine::Handle<Meta6WindowPageMain> self(this);
    return Utils::Wait(MOVE_PAUSE_SECONDS)
        .Then([self, stage] {
            Meta6WindowPageMain* page = self.Get();
            // A destroyed page resolves at once instead of breaking the chain, so the release of
            // the lock is still reached.
            if (page == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            const engine::Handle<engine::SkeletonGraphic> bar = page->progressBar;
            return page->PlayAnim(bar.Get(), GetTransitAnim(stage), false).Then([bar, stage] {
                // The looping idle is started but not returned, so the chain moves on without
                // waiting for it.
                SkeletonGraphicPlay::Play(bar.Get(), GetIdleAnim(stage), true);
            });
        })
        .Then([self] {
            Meta6WindowPageMain* page = self.Get();
            engine::SkeletonGraphic* figure = page != nullptr ? page->CurrentItem() : nullptr;
            if (figure == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            const UserStoryOfferMeta6Task* task = StoryOfferMeta6Window::CurrentTask();
            // The task is read again after the pause. An active one plays "st_1-2" and rests at 2,
            // any other plays "st_0-1" and rests at 1.
            const int pose = task != nullptr && task->IsActive() ? 2 : 1;
            const engine::Handle<engine::SkeletonGraphic> view(figure);
            return page->PlayAnim(figure, GetTransitAnim(pose), false).Then([view, pose] {
                SkeletonGraphicPlay::Play(view.Get(), GetIdleAnim(pose), true);
            });
        })
        .Finally([] { MetaStoryOfferSteps::LockInput(LOCK_KEY, false); })
        .Then([stage] {
            const auto event = StoryOfferMeta6Window::OfferMeta();
            return event != nullptr ? event->PlayStageTutor(stage) : engine::Promise<void>::Resolved();
        })
        .Then([self] {
            Meta6WindowPageMain* page = self.Get();
            return page != nullptr ? page->OpenNextFigure() : engine::Promise<void>::Resolved();
        })
        .Then([self] {
            if (Meta6WindowPageMain* page = self.Get()) {
                page->SetAlarm(true);
                page->SetupBubble();
            }
        });
}

engine::Promise<void> Meta6WindowPageMain::OpenNextFigure()
{
    const auto offer = StoryOfferMeta6Window::OfferMeta();
    if (offer == nullptr || offer->IsAllComplete()) {
        return engine::Promise<void>::Resolved();
    }
    // Locked only after the early return above, so that path has nothing to release.
    MetaStoryOfferSteps::LockInput(LOCK_KEY, true);
    if (engine::PageScroller* strip = snapScroller.Get()) {
        strip->NextPage();
    }
    const engine::Handle<Meta6WindowPageMain> self(this);
    // Gives the strip half a second to turn the page before the new figure plays its opening.
    return Utils::Wait(STRIP_PAUSE_SECONDS)
        .Then([self] {
            Meta6WindowPageMain* page = self.Get();
            const UserStoryOfferMeta6Task* current = StoryOfferMeta6Window::CurrentTask();
            return page != nullptr && current != nullptr ? page->UnlockItem(current->Id) : engine::Promise<void>::Resolved();
        })
        .Finally([] { MetaStoryOfferSteps::LockInput(LOCK_KEY, false); });
}

void Meta6WindowPageMain::OnDestroy() { _subscriptions.Dispose(); }
