/*
 * Fills the quest details face from a quest and animates it in and out. Attach finds the nodes by
 * name and stores their resting positions, then Init writes a quest into them, and a swipe runs
 * Init again with the neighbouring quest of the screen's list. The entrance and the exit drive the
 * same rects and alphas, so each stops the running sequences before it starts. AnimationFinished
 * gates the swipes and turns true only when an entrance completes.
 */
#include "UI/Screens/Quests/QuestInfoPart.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/SingleSwiper.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Quests/QuestStandIns.h"
#include "UI/Screens/Quests/QuestsScreen.h"
#include "UI/Screens/Quests/TaskView.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Quests/UserQuestAbstract.h"
#include "User/Quests/UserTaskAbstract.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// A missing node gives an empty handle, which the later steps test before use, so a layout without
// that node simply goes without the element.
engine::Handle<engine::RectTransform> QuestInfoRect(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    return node != nullptr ? engine::Handle<engine::RectTransform>(&engine::RectTransform::Ensure(*node))
                           : engine::Handle<engine::RectTransform>();
}

// Reuses a group already on the node and adds one only when there is none, so the fades and any
// existing setup share a single alpha.
engine::Handle<engine::CanvasGroup> QuestInfoGroup(const engine::Handle<engine::RectTransform>& rect)
{
    if (!rect) {
        return {};
    }
    auto* group = rect->GetComponent<engine::CanvasGroup>();
    return group != nullptr ? group : &rect->GetGameObject().AddComponent<engine::CanvasGroup>();
}

engine::Vector3 QuestInfoLocal(const engine::Handle<engine::RectTransform>& rect)
{
    return rect ? rect->LocalPosition() : engine::Vector3{};
}

// The rect is looked up through its handle on each step, so if it is destroyed midway the
// remaining steps do nothing.
engine::Tween QuestInfoMove(const engine::Handle<engine::RectTransform>& rect, engine::Vector3 to, float duration)
{
    return engine::Tween::To([rect] { return QuestInfoLocal(rect); },
        [rect](engine::Vector3 position) {
            if (rect) {
                rect->SetLocalPosition(position);
            }
        },
        to, duration);
}

engine::Tween QuestInfoScale(const engine::Handle<engine::RectTransform>& rect, float to, float duration)
{
    return engine::Tween::To([rect] { return rect ? rect->LocalScale() : engine::Vector3{1, 1, 1}; },
        [rect](engine::Vector3 scale) {
            if (rect) {
                rect->SetLocalScale(scale);
            }
        },
        engine::Vector3{to, to, to}, duration);
}

// From `from` to `to`: the start is set when the tween first moves.
engine::Tween QuestInfoFade(const engine::Handle<engine::CanvasGroup>& group, float from, float to, float duration)
{
    // The flag lives on the heap so that copies of the getter share it and a non-mutable lambda
    // can set it. The start alpha is therefore applied once, on the first read, and later reads
    // return the real alpha.
    auto started = std::make_shared<bool>(false);
    return engine::Tween::To(
        [group, started, from] {
            if (!*started && group) {
                *started = true;
                group->SetAlpha(from);
            }
            return group ? group->Alpha() : from;
        },
        [group](float alpha) {
            if (group) {
                group->SetAlpha(alpha);
            }
        },
        to, duration);
}

void QuestInfoSetAlpha(const engine::Handle<engine::CanvasGroup>& group, float alpha)
{
    if (group) {
        group->SetAlpha(alpha);
    }
}

} // namespace

QuestInfoPart& QuestInfoPart::Attach(engine::GameObject& node)
{
    auto& part = node.AddComponent<QuestInfoPart>();
    part.txtTitle = WindowLayout::TextAt(node, "txtTitle");
    part.dialogTxt = WindowLayout::TextAt(node, "dialogTxt");
    part.rewardsText = WindowLayout::TextAt(node, "rewardsText");
    part.ava = QuestInfoRect(node, "ava");
    part.avaIcon = WindowLayout::ImageAt(node, "avaIcon");
    part.avaStartPosition = QuestInfoRect(node, "avaStartPosition");
    part.dialog = QuestInfoRect(node, "dialog");
    part.dialogAlpha = QuestInfoGroup(part.dialog);
    part.dialogStartPosition = QuestInfoRect(node, "dialogStartPosition");
    part.rewards = QuestInfoRect(node, "rewards");
    part.rewardsAlpha = QuestInfoGroup(part.rewards);
    part.rewardsStartPosition = QuestInfoRect(node, "rewardsStartPosition");
    if (engine::GameObject* slots = WindowLayout::Node(node, "rewardsItems")) {
        for (engine::GameObject* child : slots->Children()) {
            auto& view = child->AddComponent<ItemCountView>();
            view.icon = WindowLayout::ImageAt(*child, "icon");
            view.count = WindowLayout::TextAt(*child, "count");
            part.rewardsItems.emplace_back(&view);
        }
    }
    if (engine::GameObject* rows = WindowLayout::Node(node, "tasks")) {
        // The group only stacks the rows and leaves their own width and height alone; the fitter
        // below then sizes the container to the stack.
        auto& layout = rows->AddComponent<engine::VerticalLayoutGroup>();
        layout.SetChildControlWidth(false);
        layout.SetChildControlHeight(false);
        layout.SetChildForceExpandHeight(false);
        part.tasksLayoutGroup = &layout;
        auto& fitter = rows->AddComponent<engine::ContentSizeFitter>();
        fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        part.tasksSizeFitter = &fitter;
        for (engine::GameObject* holder : rows->Children()) {
            engine::GameObject* view = holder->Find("view");
            // A row without a view is left out of all three lists, so one index means the same row
            // in taskHolders, taskViews and tasksAlpha.
            if (view == nullptr) {
                continue;
            }
            part.taskHolders.emplace_back(holder);
            part.taskViews.emplace_back(&TaskView::Attach(*view));
            // The fade sits on the inner view, not on the holder: the layout group places the
            // holders, while the entrance moves the views inside them.
            part.tasksAlpha.emplace_back(QuestInfoGroup(&engine::RectTransform::Ensure(*view)));
        }
    }
    if (engine::GameObject* area = WindowLayout::Node(node, "swipeArea")) {
        auto& swiper = area->AddComponent<SingleSwiper>();
        const engine::Handle<engine::RectTransform> content = QuestInfoRect(*area, "content");
        swiper.Setup(content.Get(), QuestInfoGroup(content).Get(), SWIPE_SENSITIVITY, SWIPE_ELASTIC);
        part.dragScrollItem = &swiper;
    }
    if (!part.inited) {
        part.inited = true;
        // These are the targets the entrance moves to, so they must be read before any animation
        // shifts the nodes; read later, they could record a start or halfway position.
        part.avaFinishPos = QuestInfoLocal(part.ava);
        part.dialogFinishPos = QuestInfoLocal(part.dialog);
        part.rewardsFinishPos = QuestInfoLocal(part.rewards);
    }
    return part;
}

void QuestInfoPart::Init(QuestsScreen* screen, std::shared_ptr<UserQuestAbstract> quest, bool playAnimation)
{
    Screen = screen;
    Quest = std::move(quest);
    // A null quest leaves the old texts, rows and index on display although Quest is already null,
    // a state that RowsShown and PlayEndAnimation allow for.
    if (Quest == nullptr) {
        return;
    }
    // An index of -1 fails the lower bound in both swipe checks, so without a screen there is no
    // paging.
    CurrentQuestIndex = Screen ? Screen->IndexOfCurrent(Quest.get()) : -1;
    BindSwiper();
    ShowRewards();
    ShowTasks();
    WindowLayout::SetText(dialogTxt, Quest->Description());
    WindowLayout::SetText(txtTitle, Quest->Title());
    if (avaIcon) {
        avaIcon->GetGameObject().SetActive(true);
        IconPlacer::LoadOrStandIn(avaIcon.Get(), Quest->GetPersIconName(), QuestStandIns::Pers(*Quest)).Done();
    }
    WindowLayout::SetText(rewardsText, Game::Localize("label_reward"));
    // Comes after the texts and rows, whose sizes it depends on, and before the entrance, which
    // reads the rows' positions.
    RebuildLayout();
    if (playAnimation) {
        PlayStartAnimations();
    }
}

void QuestInfoPart::Reinit(std::shared_ptr<UserQuestAbstract> quest) { Init(Screen.Get(), std::move(quest), false); }

void QuestInfoPart::BindSwiper()
{
    SingleSwiper* swiper = dragScrollItem.Get();
    if (swiper == nullptr) {
        return;
    }
    // Assigning the callbacks again on each Init replaces the earlier ones, so they do not pile
    // up. The handle makes them answer false or do nothing once this part is gone.
    const engine::Handle<QuestInfoPart> self(this);
    swiper->CanSwipeToLeft = [self] { return self && self->CanSwipeToLeft(); };
    swiper->CanSwipeToRight = [self] { return self && self->CanSwipeToRight(); };
    swiper->OnSwipeToLeft = [self] {
        if (self) {
            self->OnSwipeToLeft();
        }
    };
    swiper->OnSwipeToRight = [self] {
        if (self) {
            self->OnSwipeToRight();
        }
    };
}

void QuestInfoPart::ShowRewards()
{
    const std::vector<ItemCount> items = Quest->RewardItems();
    for (std::size_t i = 0; i < rewardsItems.size(); ++i) {
        ItemCountView* view = rewardsItems[i].Get();
        if (view == nullptr) {
            continue;
        }
        // Slots beyond the reward are hidden and items beyond the slots are dropped: with 3 slots,
        // 2 items hide the last slot, and 5 items show only the first three.
        view->GetGameObject().SetActive(i < items.size());
        if (i < items.size()) {
            view->SetItemCount(items[i]).Done();
        }
    }
}

void QuestInfoPart::ShowTasks()
{
    const std::vector<UserTaskAbstract*> tasks = Quest->Tasks();
    std::size_t shown = 0;
    for (; shown < tasks.size() && shown < taskHolders.size() && shown < taskViews.size(); ++shown) {
        WindowLayout::SetActive(taskHolders[shown].Get(), true);
        if (TaskView* view = taskViews[shown].Get()) {
            view->Init(*tasks[shown]);
        }
        // An exit fades the rows to 0, so they are made visible again here; when an entrance
        // follows, it sets them back to 0 itself.
        QuestInfoSetAlpha(tasksAlpha[shown], 1.0f);
    }
    // Continues where the loop above stopped: with 2 tasks and 5 holders, holders 2, 3 and 4 are
    // hidden, including any left over from a longer quest.
    for (std::size_t i = shown; i < taskHolders.size(); ++i) {
        WindowLayout::SetActive(taskHolders[i].Get(), false);
    }
}

void QuestInfoPart::RebuildLayout()
{
    if (tasksLayoutGroup) {
        tasksLayoutGroup->SetEnabled(true);
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(tasksLayoutGroup->GetGameObject()));
    }
    if (tasksSizeFitter) {
        tasksSizeFitter->SetEnabled(true);
    }
    // The whole face is rebuilt last, so that it takes in the new height of the task rows.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(GetGameObject()));
}

// The entrance uses one index for the views and the alphas, so the count is cut to the shortest
// list; without a quest it is 0.
std::size_t QuestInfoPart::RowsShown() const
{
    const std::size_t tasks = Quest != nullptr ? Quest->Tasks().size() : 0;
    return std::min({taskHolders.size(), taskViews.size(), tasksAlpha.size(), tasks});
}

bool QuestInfoPart::CanSwipeToLeft() const
{
    const int count = Screen ? Screen->QuestsCount() : -1;
    // Swiping left goes to the next quest, so one must follow: with 3 quests, index 1 passes (2 <
    // 3) and index 2 fails (3 < 3). Without a screen the count is -1 and the test fails.
    return AnimationFinished && CurrentQuestIndex >= 0 && CurrentQuestIndex + 1 < count;
}

bool QuestInfoPart::CanSwipeToRight() const
{
    const int count = Screen ? Screen->QuestsCount() : -1;
    // Needs a quest before this one, so index 0 fails. The upper bound rejects an index past the
    // end of the list, such as 3 when only 3 quests are left.
    return AnimationFinished && CurrentQuestIndex >= 1 && CurrentQuestIndex < count;
}

// CanSwipeToLeft must hold beforehand, as the bounds are not checked here. The new index only
// selects the quest; Init then works it out again from the quest itself.
void QuestInfoPart::OnSwipeToLeft()
{
    ++CurrentQuestIndex;
    if (Screen) {
        // Paging skips the entrance, which would clear AnimationFinished and block the next swipe
        // until it ended.
        Init(Screen.Get(), Screen->GetQuest(CurrentQuestIndex), false);
    }
}

void QuestInfoPart::OnSwipeToRight()
{
    --CurrentQuestIndex;
    if (Screen) {
        Init(Screen.Get(), Screen->GetQuest(CurrentQuestIndex), false);
    }
}

void QuestInfoPart::PlayStartAnimations()
{
    AnimationFinished = false;
    // The old sequences must stop before the start poses are set, or they could move the nodes
    // away from them again.
    KillAnimations();
    if (ava) {
        ava->SetLocalScale({avaStartScale, avaStartScale, avaStartScale});
        ava->SetLocalPosition(QuestInfoLocal(avaStartPosition));
    }
    if (dialog) {
        dialog->SetLocalPosition(QuestInfoLocal(dialogStartPosition));
    }
    if (rewards) {
        rewards->SetLocalPosition(QuestInfoLocal(rewardsStartPosition));
    }
    // The rows are hidden at once because QuestInfoFade applies its start alpha only when its own
    // tween begins; a waiting row would otherwise stay visible until its turn.
    for (const auto& alpha : tasksAlpha) {
        QuestInfoSetAlpha(alpha, 0.0f);
    }
    animationStart = engine::Sequence::Create();
    // The giver scales for 0.05 s and then moves until 0.25 s. The dialog overlaps that move from
    // 0.15 to 0.25 s, and the reward follows from 0.25 to 0.35 s.
    animationStart.Append(QuestInfoScale(ava, 1.0f, ANIMATION_SCALE_AVA_LEN))
        .Append(QuestInfoMove(ava, avaFinishPos, ANIMATION_MOVE_AVA_LEN))
        .Insert(ANIMATION_DIALOG_START, QuestInfoFade(dialogAlpha, 0.0f, 1.0f, ANIMATION_DIALOG_LEN))
        .Insert(ANIMATION_DIALOG_START, QuestInfoMove(dialog, dialogFinishPos, ANIMATION_DIALOG_LEN))
        .Insert(ANIMATION_REWARD_START, QuestInfoFade(rewardsAlpha, 0.0f, 1.0f, ANIMATION_REWARD_LEN))
        .Insert(ANIMATION_REWARD_START, QuestInfoMove(rewards, rewardsFinishPos, ANIMATION_REWARD_LEN));
    const std::size_t rows = RowsShown();
    for (std::size_t i = 0; i < rows; ++i) {
        const engine::Handle<engine::RectTransform> row(&engine::RectTransform::Ensure(taskViews[i]->GetGameObject()));
        row->SetAnchoredPosition({0, TASK_ROW_START_Y});
        // Each row starts 0.1 s after the one before: row 0 at 0.35 s, row 2 at 0.55 s, ending at
        // 0.65 s. The move keeps the row's current x, so it only travels vertically to y 0.
        const float at = ANIMATION_TASK_START + ANIMATION_TASK_DIFF * static_cast<float>(i);
        animationStart.Insert(at, QuestInfoFade(tasksAlpha[i], 0.0f, 1.0f, ANIMATION_TASK_LEN))
            .Insert(at, QuestInfoMove(row, {QuestInfoLocal(row).x, 0, 0}, ANIMATION_TASK_LEN));
    }
    const engine::Handle<QuestInfoPart> self(this);
    animationStart.OnComplete([self] {
        if (self) {
            self->AnimationFinished = true;
        }
    });
    animationStart.SetLink(LifeToken());
}

// Fades the task rows out in turn, hides the reward at once and brings it back at its resting
// place after a delay.
void QuestInfoPart::PlayEndAnimation()
{
    // The exit does not set this back to true, so swipes stay off until another entrance has
    // completed.
    AnimationFinished = false;
    KillAnimations();
    animationEnd = engine::Sequence::Create();
    // Without a quest every holder is a candidate, and the active test below alone picks the rows.
    const std::size_t tasks = Quest != nullptr ? Quest->Tasks().size() : taskHolders.size();
    const engine::Handle<QuestInfoPart> self(this);
    for (std::size_t i = 0; i < taskHolders.size() && i < tasks && i < tasksAlpha.size(); ++i) {
        engine::GameObject* holder = taskHolders[i].Get();
        if (holder == nullptr || !holder->ActiveSelf()) {
            continue;
        }
        // The delay follows the row's index, so row 2 starts at 0.2 s even if an earlier row was
        // skipped.
        const float at = ANIMATION_ALPHA_START * static_cast<float>(i);
        animationEnd.Insert(at, QuestInfoFade(tasksAlpha[i], 1.0f, 0.0f, ANIMATION_TASK_LEN))
            .Insert(at, QuestInfoMove(&engine::RectTransform::Ensure(*holder), {}, ANIMATION_TASK_LEN))
            .InsertCallback(at, [self] {
                if (self) {
                    self->PlaySoundTaskShow();
                }
            });
    }
    if (rewards) {
        rewards->SetLocalPosition(QuestInfoLocal(rewardsStartPosition));
        rewards->GetGameObject().SetActive(false);
    }
    animationEnd.SetLink(LifeToken());
    // KillAnimations does not cover this sequence, so the delayed step of an earlier exit is
    // stopped here; otherwise two of them would bring the reward back.
    startAnimationDelay.Kill();
    startAnimationDelay = engine::Sequence::Create()
            .AppendInterval(ANIMATION_REWARD_START)
            .AppendCallback([self] {
                if (!self || !self->rewards) {
                    return;
                }
                self->rewards->GetGameObject().SetActive(true);
                // These tweens belong to no sequence, so they are kept in a list for OnDestroy to
                // stop.
                self->startAnimationTweens.push_back(
                    QuestInfoFade(self->rewardsAlpha, 0.1f, 1.0f, ANIMATION_REWARD_LEN).SetLink(self->LifeToken()));
                self->startAnimationTweens.push_back(
                    QuestInfoMove(self->rewards, self->rewardsFinishPos, ANIMATION_REWARD_LEN).SetLink(self->LifeToken()));
            })
            .SetLink(LifeToken());
}

void QuestInfoPart::PlaySoundTaskShow()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound("sbor_gotovogo_korma");
    }
}

void QuestInfoPart::KillAnimations()
{
    animationEnd.Kill();
    animationStart.Kill();
}

void QuestInfoPart::OnDestroy()
{
    KillAnimations();
    startAnimationDelay.Kill();
    for (auto& tween : startAnimationTweens) {
        tween.Kill();
    }
}
