#include "UI/Screens/Quests/TaskPreview.h"

#include "UI/IconPlacer.h"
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
    if (&task != lastTask && taskIcon) {
        taskIcon->GetGameObject().SetActive(false);
        const engine::Handle<engine::Image> icon = taskIcon;
        IconPlacer::LoadFromAssets(taskIcon.Get(), task.IconAddressableName())
            .Then([icon](const auto& sprite) {
                if (icon && sprite) {
                    icon->GetGameObject().SetActive(true);
                }
            })
            .Catch([](const std::exception_ptr&) {});
    }
    lastTask = &task;
    WindowLayout::SetActive(taskReady.Get(), task.IsCompleted());
}
