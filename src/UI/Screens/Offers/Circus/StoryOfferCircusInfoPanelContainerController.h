#pragma once
// The circus window's info panel on the tasks tab: the reward building of the
// task on the scroller's page, the items it asks for and the give button.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine
class ButtonText;
class ItemCountNeedView;
class UserStoryOfferCircusTask;

class StoryOfferCircusInfoPanelContainerController : public engine::Component {
public:
    ButtonText* BtnGive = nullptr;
    engine::GameObject* Panel = nullptr;
    std::vector<engine::Handle<ItemCountNeedView>> NeedItems;
    engine::Handle<engine::RectTransform> Entity;

    void SetVisiblePanel(bool visible);
    void SetVisibleBtn(bool visible);
    // The panel and the button show only for the active current task.
    void SetTask(const UserStoryOfferCircusTask* task);
};
