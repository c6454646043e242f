/*
 * Keeps a list of views in step with the community's running tasks. Init does the first Refresh
 * and starts a timer; later Refresh calls reuse views by position, swap those of the wrong kind
 * and trim the surplus. AddView and RemoveAt change the list and the scene nodes together, so a
 * position in items is meant to match the sibling order in the grid. Wire ties a view to its task
 * in both directions: a click selects the task in the tab, and a change of selection updates the
 * view's mark.
 */
#include "UI/Screens/Racing/RacingTasksImplementersContent.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Racing/RacingTaskImplementerItemView.h"
#include "UI/Screens/Racing/RacingTaskNewItemView.h"
#include "UI/Screens/Racing/RacingTasksContentView.h"
#include "UI/Screens/Racing/RacingWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Racing/ActiveRacingTask.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <optional>

namespace {

constexpr float IMPLEMENTERS_TIMER_SECONDS = 1.0f;

// With no user loaded this is false, so a task is then drawn as another member's.
bool IsPlayers(const RacingTask& task) { return Game::User != nullptr && task.ImplementerId == Game::User->Uid(); }

} // namespace

RacingTasksImplementersContent* RacingTasksImplementersContent::On(
    engine::GameObject* node, RacingTasksContentView* tab, RacingWindow* window)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& row = node->AddComponent<RacingTasksImplementersContent>();
    row.tasksGridLayout = WindowLayout::Node(*node, "tasksGridLayout");
    row.text = WindowLayout::TextAt(*node, "text");
    row.tasksContentView = tab;
    row.window = window;
    return &row;
}

void RacingTasksImplementersContent::Init(CurrentTaskLink& currentTaskLink)
{
    if (inited) {
        return;
    }
    inited = true;
    WindowLayout::SetText(text, Utils::Localize("racing_tasks_line_implementator"));
    Refresh(currentTaskLink);
    // The timer callback holds a handle rather than this, so a tick that arrives after the
    // component is gone does nothing.
    const engine::Handle<RacingTasksImplementersContent> self(this);
    _timer = engine::FrameStreams::Interval(IMPLEMENTERS_TIMER_SECONDS, [self] {
        if (RacingTasksImplementersContent* live = self.Get()) {
            live->OnTimer();
        }
    });
    // Runs one pass at once, so a task whose time is already up does not stay until the first
    // tick.
    OnTimer();
}

// Matches tasks to views by position, not by identity. The player's task may stand anywhere in the
// running list, yet its view goes to the front: with running tasks A, P, B, where P is the
// player's, an empty row grows as A, then P A, then P A B.
void RacingTasksImplementersContent::Refresh(CurrentTaskLink& currentTaskLink)
{
    const auto racing = window != nullptr ? window->Racing : nullptr;
    const std::vector<std::shared_ptr<ActiveRacingTask>> running =
        racing != nullptr ? racing->GetAllActiveTasks() : std::vector<std::shared_ptr<ActiveRacingTask>>{};
    GetGameObject().SetActive(!running.empty());
    const std::size_t shown = items.size();
    for (std::size_t i = 0; i < running.size(); ++i) {
        // The count taken before the loop keeps views added during this pass from being updated
        // again. The current size matters as well: a swap whose template fails to load leaves the
        // list shorter, and items[i] must stay in range.
        if (i < std::min(shown, items.size())) {
            UpdateView(i, running[i], currentTaskLink);
        } else {
            AddView(running[i], currentTaskLink, items.size());
        }
    }
    while (items.size() > running.size()) {
        RemoveAt(items.size() - 1);
    }
}

void RacingTasksImplementersContent::UpdateView(std::size_t index, const std::shared_ptr<ActiveRacingTask>& task, CurrentTaskLink& link)
{
    // An expired handle gives null, both casts below then give null too, and the view is rebuilt
    // like one of the wrong kind.
    RacingTaskItemViewChoosable* view = items[index].Get();
    auto* slot = dynamic_cast<RacingTaskNewItemView*>(view);
    if (IsPlayers(*task)) {
        if (slot != nullptr) {
            slot->Init(task, window);
            Wire(*slot, task, link);
            return;
        }
        // Removing at index and inserting at the front only shifts the views before index, which
        // this pass has already handled. Later positions stay put, so the loop in Refresh can go
        // on with the next one.
        RemoveAt(index);
        AddView(task, link, 0);
        return;
    }
    auto* member = dynamic_cast<RacingTaskImplementerItemView*>(view);
    if (member == nullptr) {
        RemoveAt(index);
        AddView(task, link, index);
        return;
    }
    member->Init(task, task->GetRacingParticipant(), window);
    Wire(*member, task, link);
}

void RacingTasksImplementersContent::AddView(const std::shared_ptr<ActiveRacingTask>& task, CurrentTaskLink& link, std::size_t at)
{
    if (!tasksGridLayout) {
        return;
    }
    if (IsPlayers(*task)) {
        const std::optional<engine::Template> made = WindowTemplates::Load(RacingTasksContentView::TASK_TEMPLATE);
        if (!made) {
            return;
        }
        engine::GameObject& node = made->Instantiate(tasksGridLayout.Get());
        // The node goes first in the grid and the view goes first in items, so the two orders
        // agree; the argument at is not used for the player's own task.
        node.SetSiblingIndex(0);
        RacingTaskNewItemView* view = RacingTaskNewItemView::On(&node);
        view->Init(task, window);
        items.emplace(items.begin(), view);
        Wire(*view, task, link);
        return;
    }
    const std::optional<engine::Template> made = WindowTemplates::Load(RacingTasksContentView::TASK_IMPLEMENTER_TEMPLATE);
    if (!made) {
        return;
    }
    engine::GameObject& node = made->Instantiate(tasksGridLayout.Get());
    RacingTaskImplementerItemView* view = RacingTaskImplementerItemView::On(&node);
    view->Init(task, task->GetRacingParticipant(), window);
    // Clamped so that the insertion point is at most the end of the list.
    const std::size_t index = std::min(at, items.size());
    node.SetSiblingIndex(static_cast<int>(index));
    items.emplace(items.begin() + static_cast<std::ptrdiff_t>(index), view);
    Wire(*view, task, link);
}

void RacingTasksImplementersContent::Wire(RacingTaskItemViewChoosable& view, const std::shared_ptr<RacingTask>& task, CurrentTaskLink& link)
{
    const engine::Handle<RacingTaskItemViewChoosable> shown(&view);
    if (BasicButton* button = view.button.Get()) {
        // A reused view still carries the listener of its former task; without this, one click
        // would select both the old and the new task.
        button->RemoveAllClickListeners();
        RacingTasksContentView* tab = tasksContentView;
        const engine::Handle<RacingTasksContentView> tabAlive(tab);
        button->onClick().Subscribe([tabAlive, task, shown](engine::Unit) {
            if (RacingTasksContentView* live = tabAlive.Get()) {
                live->onSelectTaskItem(task, shown.Get());
            }
        });
    }
    view.SetSubscription(link.Subscribe([shown, task](const std::shared_ptr<RacingTask>& selected) {
        RacingTaskItemViewChoosable* live = shown.Get();
        if (live == nullptr) {
            return;
        }
        const bool chosen = selected == task;
        // The view is redrawn only when its mark flips, so a change between two other tasks costs
        // it nothing.
        if (chosen != live->IsChoosed) {
            live->IsChoosed = chosen;
            live->UpdateChoosable();
        }
    }));
}

void RacingTasksImplementersContent::RemoveAt(std::size_t index)
{
    if (RacingTaskItemViewChoosable* view = items[index].Get()) {
        // Ends the link to the selection before the node is destroyed. The entry is erased below
        // even when its view is already gone.
        view->ClearSubscription();
        engine::Object::Destroy(&view->GetGameObject());
    }
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
}

void RacingTasksImplementersContent::OnTimer()
{
    // Walks backwards because RemoveAt shifts the later entries down. With three views and the
    // middle one expired, it visits 2, removes 1, and 0 is still in place. The test comes before
    // the decrement, so an empty list ends at once despite the unsigned index.
    for (std::size_t i = items.size(); i-- > 0;) {
        RacingTaskItemViewChoosable* view = items[i].Get();
        if (view == nullptr || view->Task == nullptr || view->Task->TimeLeft() <= 0) {
            RemoveAt(i);
        }
    }
}

void RacingTasksImplementersContent::OnDestroy() { _timer.Dispose(); }
