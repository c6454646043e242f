#pragma once
// The rewards page of the sixth meta event's window: one reward item per task
// on a snapping strip, the selected reward's name and texts, a take-reward
// button while its reward waits and a go-to button for the current task.

#include "UI/Screens/Offers/Meta6/Meta6WindowPage.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
class PageScroller;
class Text;
} // namespace engine
class BasicButton;
class Meta6RewardItem;

class Meta6WindowPageRewards : public Meta6WindowPage {
public:
    void AfterInit() override;
    void FillRewardItems();
    void ClickGetReward();
    void RewardItemScrolled();
    // The item on the strip's current panel; none without one.
    Meta6RewardItem* GetSelectedItem() const;

    engine::Handle<BasicButton> goToButton;
    engine::Handle<BasicButton> takeRewardButton;
    engine::Handle<engine::Text> rewardCaption;
    engine::Handle<engine::Text> rewardDesc1;
    engine::Handle<engine::Text> rewardDesc2;
    std::optional<engine::Template> rewardItemTemplate;
    engine::GameObject* itemsContainer = nullptr;
    engine::Handle<engine::PageScroller> snapScroller;
    std::vector<engine::Handle<Meta6RewardItem>> RewardItems;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void FindFields();
    void FirstShow();

    engine::CompositeDisposable _subscriptions;
    bool _shown = false;
};
