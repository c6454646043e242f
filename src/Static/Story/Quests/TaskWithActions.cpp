/*
 * Runs the child actions in sequence and derives progress and help from the state of their
 * promises, keeping no counters of its own. One search for the nearest pending child feeds the
 * help check, the help itself and the task's map object, so within an unchanged state they agree
 * on the target.
 */
#include "Static/Story/Quests/TaskWithActions.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Story/Quests/ActionWithActions.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/StoryTaskHelp.h"

#include <algorithm>
#include <limits>

const ActionType& TaskWithActions::Type() const { return LocationQuests::GetTaskType(TYPE); }

engine::Promise<void> TaskWithActions::Execute() { return ActionWithActions::RunSequence(Actions); }

engine::Promise<void> TaskWithActions::ExecuteMany() { return ActionWithActions::RunSequence(Actions, true); }

int TaskWithActions::Progress() const
{
    // Only resolved promises count, so a child that failed does not add to the progress.
    return static_cast<int>(
        std::count_if(Actions.begin(), Actions.end(), [](const auto& action) { return action->ExecutePromise.IsResolved(); }));
}

AbstractAction* TaskWithActions::NearestPendingAction() const
{
    const std::optional<IsoCell> player = StoryTaskHelp::PlayerCell();
    AbstractAction* nearest = nullptr;
    long long best = std::numeric_limits<long long>::max();
    for (const auto& action : Actions) {
        // Finished children and those without a map object are both skipped, so a null result does
        // not prove that all children are done.
        const ::MapObject* object = action->ExecutePromise.IsPending() ? action->MapObject() : nullptr;
        if (object == nullptr) {
            continue;
        }
        // Distances need a starting cell; without a player the list order decides.
        if (!player) {
            return action.get();
        }
        const IsoCell cell = StoryTaskHelp::CellOf(*object);
        const long long dx = cell.x - player->x;
        const long long dy = cell.y - player->y;
        // Squared distances order the same as real ones: offsets (3, 4) give 25 and beat (5, 1)
        // with 26. On a tie the strict comparison keeps the earlier child.
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = action.get();
        }
    }
    return nearest;
}

bool TaskWithActions::CanGetHelp() const
{
    const AbstractAction* nearest = NearestPendingAction();
    return nearest != nullptr && (nearest->ObjectId != 0 || nearest->Subjects() != nullptr);
}

void TaskWithActions::GetHelp()
{
    LocationTask::GetHelp();
    const AbstractAction* nearest = NearestPendingAction();
    if (nearest == nullptr) {
        return;
    }
    if (::MapObject* object = nearest->MapObject()) {
        StoryTaskHelp::ShowPathTo(*object);
    } else if (const auto items = nearest->Items(); items && !items->empty()) {
        StoryTaskHelp::SearchItem(items->front());
    }
}

::MapObject* TaskWithActions::TaskMapObject() const
{
    const AbstractAction* nearest = NearestPendingAction();
    return nearest != nullptr ? nearest->MapObject() : nullptr;
}
