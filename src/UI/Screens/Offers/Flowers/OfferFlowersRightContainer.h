#pragma once
// The selected day's panel of the flower window: the task's title and icon
// (with a hint on the search button), the progress in the look for done or
// not done, and the day's rewards in the template's slots.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine
class BasicButton;
class HintDisplayBase;
class Item;
class OfferFlowersRightRewardItem;
class UserOfferFlowersDay;

class OfferFlowersRightContainer : public engine::Component {
public:
    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Image> TaskIcon;
    engine::Handle<BasicButton> Search;
    engine::Handle<engine::Text> CountEnough;
    engine::Handle<engine::Text> CountNotEnough;
    engine::Handle<engine::Text> Reward;
    std::vector<engine::Handle<OfferFlowersRightRewardItem>> RewardItems;

    void SetData(const UserOfferFlowersDay& day);
    const HintDisplayBase* TaskHint() const { return _hint.Get(); }

protected:
    void Awake() override;

private:
    std::shared_ptr<Item> _wasItem;
    engine::Handle<HintDisplayBase> _hint;
};
