#pragma once
// One quest card of the quests screen: the quest giver and, for a quest ready
// to collect, its reward and a collect button; for an unfinished one, its task
// icons. Collecting goes through the reward pop-up, then the list is rebuilt.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Image;
} // namespace engine
class BasicButton;
class ButtonText;
class ItemCountView;
class QuestsScreen;
class TaskPreview;
class UserQuestAbstract;

class QuestItemPreview : public engine::Component {
public:
    // Gives a copy of the card template its components, found by node name.
    static void Attach(engine::GameObject& root);

    void Init(QuestsScreen* screen, std::shared_ptr<UserQuestAbstract> quest);
    void GetReward();
    // Opens the details of an unfinished quest.
    void OnPanelClick();
    void PlaySoundReward();
    bool CanGetReward() const;

    engine::Handle<BasicButton> panelClick;
    engine::Handle<engine::Image> avaIcon;
    engine::Handle<engine::GameObject> itemCountsPart;
    std::vector<engine::Handle<ItemCountView>> itemCounts;
    engine::Handle<ButtonText> btnGetReward;
    engine::Handle<engine::GameObject> taskIconsHolder;
    std::vector<engine::Handle<TaskPreview>> taskPreviews;
    std::shared_ptr<UserQuestAbstract> Quest;
    engine::Handle<QuestsScreen> Screen;

private:
    void ShowAva();
    void ShowRewards();
    void ShowTasks();
    void CollectThroughPopUp();
};
