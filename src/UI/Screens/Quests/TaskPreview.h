#pragma once
// One task icon on a quest card, with its done mark.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine
class UserTaskAbstract;

class TaskPreview : public engine::Component {
public:
    // Binds the icon "taskIcon" and the mark "taskReady" below the node.
    static TaskPreview& Attach(engine::GameObject& node);

    void Init(const UserTaskAbstract& task);

    engine::Handle<engine::Image> taskIcon;
    engine::Handle<engine::GameObject> taskReady;
    // Compared only: the icon loads again for another task.
    const UserTaskAbstract* lastTask = nullptr;
};
