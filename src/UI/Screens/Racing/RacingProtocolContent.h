#pragma once
// The tasks tab's row of the player's own tasks of the current race; a tap
// on one selects it in the tab. Hidden while the player has none.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class RacingProtocolItemView;
class RacingTasksContentView;
class RacingWindow;

class RacingProtocolContent : public engine::Component {
public:
    static constexpr const char* ROW_TEMPLATE = "Windows/RacingProtocolItemView";

    engine::Handle<engine::GameObject> tasksContent;
    engine::Handle<engine::Text> text;
    RacingWindow* window = nullptr;
    RacingTasksContentView* tasksTab = nullptr;
    std::vector<engine::Handle<RacingProtocolItemView>> items;
    bool inited = false;

    static RacingProtocolContent* On(engine::GameObject* node, RacingTasksContentView* tab, RacingWindow* window);

    void Init();
    void Refresh();

private:
    std::vector<engine::Disposable> _clicks;

protected:
    void OnDestroy() override;
};
