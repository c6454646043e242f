/*
 * Shows a task's icon and done mark, and is made to be filled repeatedly.
 */
#include "UI/Screens/Quests/TaskPreview.h"

#include "UI/IconPlacer.h"
#include "UI/Screens/Quests/QuestStandIns.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Quests/UserTaskAbstract.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

TaskPreview& TaskPreview::Attach(engine::GameObject& node)
{
    auto& preview = node.AddComponent<TaskPreview>();
    preview.taskIcon = WindowLayout::ImageAt(node, "taskIcon");
    preview.taskReady = WindowLayout::Node(node, "taskReady");
    return preview;
}

void TaskPreview::Init(const UserTaskAbstract& task)
{
    // Tasks are told apart by address, so filling again with the same task skips the icon load,
    // while the done mark below is updated on every call.
    if (&task != lastTask && taskIcon) {
        taskIcon->GetGameObject().SetActive(true);
        IconPlacer::LoadOrStandIn(taskIcon.Get(), task.IconAddressableName(), QuestStandIns::Task(task)).Done();
    }
    lastTask = &task;
    WindowLayout::SetActive(taskReady.Get(), task.IsCompleted());
}
