#pragma once
// One row of the collect-items window: a task quest's item to collect, its
// progress over the need, and a gift (reward still to take) or a check mark.

#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine
class Item;
class UserQuestLocation;
class UserTaskLocation;

class StoryQuestCollectItemsItem : public engine::Component {
public:
    static constexpr float PROGRESS_TIME = 0.5f;

    void Init(int id, UserQuestLocation* quest);
    void SetItemIcon(const std::string& iconPath);
    void SetState();
    void UpdateProgress();
    void SetProgressText(int collected, int maxCount);
    // Pays the quest at once, then swaps the gift for the check and flies the reward.
    engine::Promise<void> StartCompleteAnimation();

    engine::Handle<engine::Text> TextTitle;
    engine::Handle<engine::Text> ProgressText;
    engine::Handle<engine::Slider> ProgressBar;
    engine::Handle<engine::Image> ItemIcon;
    engine::Handle<engine::Image> GiftIcon;
    engine::Handle<engine::Image> CheckIcon;

    int Id = 0;
    UserQuestLocation* UserStoryQuest = nullptr;
    const UserTaskLocation* Task = nullptr;
    bool IsComplete = false;
    bool IsRewardGet = false;
    int Progress = 0;
    int Need = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetHints();

    std::shared_ptr<Item> _item;
    engine::Sequence _completeAnimation;
};
