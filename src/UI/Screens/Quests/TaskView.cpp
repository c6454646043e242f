/*
 * Fills one task row and keeps it current with a repeating timer. Init sets everything that
 * depends on the task, including the icon and the click handler, and then starts the timer;
 * Refresh touches just the mark, the help button's visibility and the progress text. A click on
 * help first closes the open screens and then lets the task itself act.
 */
#include "UI/Screens/Quests/TaskView.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Quests/QuestStandIns.h"
#include "UI/Utils/NodeLabel.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Quests/UserTaskAbstract.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

TaskView& TaskView::Attach(engine::GameObject& node)
{
    auto& view = node.AddComponent<TaskView>();
    view.taskIcon = WindowLayout::ImageAt(node, "taskIcon");
    view.textDesc = WindowLayout::TextAt(node, "textDesc");
    view.textProgress = WindowLayout::TextAt(node, "textProgress");
    view.readyIcon = WindowLayout::Node(node, "readyIcon");
    view.buttonHelp = WindowLayout::BasicButtonAt(node, "buttonHelp");
    return view;
}

void TaskView::Init(UserTaskAbstract& task)
{
    // The previous timer stops before the row changes, so a reused row never runs two.
    disposable.Dispose();
    if (&task != lastTask && taskIcon) {
        IconPlacer::LoadOrStandIn(taskIcon.Get(), task.IconAddressableName(), QuestStandIns::Task(task)).Done();
    }
    lastTask = &task;
    WindowLayout::SetActive(readyIcon.Get(), task.IsCompleted());
    if (BasicButton* button = buttonHelp.Get()) {
        NodeLabel::Set(&button->GetGameObject(), Game::Localize("go_to"));
        button->GetGameObject().SetActive(!task.IsCompleted());
        button->NeedAlphaOnDisabled = false;
        button->SetButtonEnabled(task.CanGetHelp());
        // Init may run again on the same row, and without this the handlers would pile up.
        button->onClick().Clear();
        // The handler holds a handle instead of this, and does nothing if the row is gone by the
        // time of the click.
        const engine::Handle<TaskView> self(this);
        button->onClick().Subscribe([self](engine::Unit) {
            if (self) {
                self->AskHelp();
            }
        });
    }
    WindowLayout::SetText(textDesc, task.Description());
    ShowProgress();
    // The timer's callback uses this directly, which is why OnDestroy disposes it.
    disposable = engine::FrameStreams::Interval(REFRESH_SECONDS, [this] { Refresh(); });
}

void TaskView::Refresh()
{
    if (lastTask == nullptr) {
        return;
    }
    // Completion is read from the numbers here: 3 of 3 shows the mark and hides the help button, 2
    // of 3 does the reverse.
    const bool done = lastTask->Progress() >= lastTask->Need();
    WindowLayout::SetActive(readyIcon.Get(), done);
    WindowLayout::SetActive(buttonHelp ? &buttonHelp->GetGameObject() : nullptr, !done);
    ShowProgress();
}

// Needs lastTask to be set; Init assigns it before calling, and Refresh returns early without it.
void TaskView::ShowProgress()
{
    WindowLayout::SetText(textProgress, std::to_string(lastTask->Progress()) + "/" + std::to_string(lastTask->Need()));
}

void TaskView::AskHelp()
{
    if (_helpAsked || lastTask == nullptr) {
        return;
    }
    // Set before anything closes, so a second click during the closing is ignored. Init does not
    // reset it.
    _helpAsked = true;
    const AbstractWindow* window = GetComponentInParent<AbstractWindow>(true);
    // The row's own window names the controller to close; the game's is used when the row has no
    // window or the window no controller.
    WindowsController* windows = window != nullptr && window->Controller ? window->Controller.Get() : Game::Windows();
    if (windows == nullptr) {
        lastTask->GetHelp();
        return;
    }
    // The row goes with the closed screen; the task lives on with its quest.
    UserTaskAbstract* task = lastTask;
    windows->CloseAllScreensPromise(HELP_CLOSE_TAG, false).Done([task] { task->GetHelp(); });
}
