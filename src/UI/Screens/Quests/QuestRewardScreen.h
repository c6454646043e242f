#pragma once
// Congratulates the player on a finished location quest: its giver, its title
// and its reward items, and a button that takes the reward. The close
// callback, which completes the quest, runs once the screen has hidden, however
// it was closed.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine
class AbstractAnimationController;
class ButtonText;
class ItemCountView;
class UserQuestAbstract;
class WindowsController;

class QuestRewardScreen : public AbstractWindow {
public:
    // All other windows closed, the top one minimised; none when refused.
    static QuestRewardScreen* Of(WindowsController& windows, const UserQuestAbstract& quest, std::function<void()> onClose);

    void Init(const UserQuestAbstract& quest, std::function<void()> onClose);

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Image> avaIcon;
    std::vector<engine::Handle<ItemCountView>> rewards;
    engine::Handle<ButtonText> getRewards;
    engine::Handle<AbstractAnimationController> animation;
    std::function<void()> OnClose;
    const UserQuestAbstract* Quest = nullptr;

protected:
    void OnAwake() override;
    void OnHideEnd() override;

private:
    void CentreShownRewards(std::size_t shown);

    float _rewardsRowX = 0;
};
