#pragma once
// The row above the task board with the members at work: the player's own
// running task first, drawn as a board slot with its countdown, then every
// other member's running task with that member's picture. A view goes the
// second its task's time runs out.

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ActiveRacingTask;
class RacingTask;
class RacingTaskItemViewChoosable;
class RacingTasksContentView;
class RacingWindow;

class RacingTasksImplementersContent : public engine::Component {
public:
    using CurrentTaskLink = engine::ReactiveProperty<std::shared_ptr<RacingTask>>;

    engine::Handle<engine::GameObject> tasksGridLayout;
    RacingTasksContentView* tasksContentView = nullptr;
    engine::Handle<engine::Text> text;
    RacingWindow* window = nullptr;
    bool inited = false;

    static RacingTasksImplementersContent* On(engine::GameObject* node, RacingTasksContentView* tab, RacingWindow* window);

    const std::vector<engine::Handle<RacingTaskItemViewChoosable>>& Items() const { return items; }

    void Init(CurrentTaskLink& currentTaskLink);
    void Refresh(CurrentTaskLink& currentTaskLink);

protected:
    void OnDestroy() override;

private:
    void UpdateView(std::size_t index, const std::shared_ptr<ActiveRacingTask>& task, CurrentTaskLink& link);
    void AddView(const std::shared_ptr<ActiveRacingTask>& task, CurrentTaskLink& link, std::size_t at);
    void Wire(RacingTaskItemViewChoosable& view, const std::shared_ptr<RacingTask>& task, CurrentTaskLink& link);
    void RemoveAt(std::size_t index);
    void OnTimer();

    std::vector<engine::Handle<RacingTaskItemViewChoosable>> items;
    engine::Disposable _timer;
};
