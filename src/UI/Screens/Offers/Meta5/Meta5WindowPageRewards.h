#pragma once
// The rewards page of the fifth meta event's window: one reward item per task
// on a snapping strip, the selected reward's name and text, and a take-reward
// button while its reward waits.

#include "UI/Screens/Offers/Meta5/Meta5WindowPage.h"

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
class Meta5RewardItem;

class Meta5WindowPageRewards : public Meta5WindowPage {
public:
    void AfterInit() override;
    void FillRewardItems();
    void ClickGetReward();
    void RewardItemScrolled();
    // The item on the strip's current panel; none without one.
    Meta5RewardItem* GetSelectedItem() const;

    engine::Handle<BasicButton> takeRewardButton;
    engine::Handle<engine::Text> rewardCaption;
    engine::Handle<engine::Text> rewardDesc;
    std::optional<engine::Template> rewardItemTemplate;
    engine::GameObject* itemsContainer = nullptr;
    engine::Handle<engine::PageScroller> snapScroller;
    std::vector<engine::Handle<Meta5RewardItem>> RewardItems;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void FirstShow();

    engine::CompositeDisposable _subscriptions;
    bool _shown = false;
};
