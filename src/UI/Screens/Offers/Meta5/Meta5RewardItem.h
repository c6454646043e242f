#pragma once
// A task's reward on the rewards page of the fifth meta event's window.

#include "UI/Screens/Offers/MetaRewardItem.h"

namespace engine {
class GameObject;
} // namespace engine
class UserStoryOfferMeta5Task;

class Meta5RewardItem : public MetaRewardItem {
public:
    static constexpr const char* TEMPLATE_PATH = "Windows/Meta5/Meta5RewardItem";

    // Binds the fields of a copy of the item's template.
    static void Attach(engine::GameObject& root);

    void Init(UserStoryOfferMeta5Task* task);
    // "meta5_item" and the task id, localised.
    std::string ItemName() const override;
    // "meta5_reward_tooltip_" and the task id, localised.
    std::string HintLocale() const override;
    std::string IconPath() const override;
    const UserStoryOfferAbstractTask* ShownTask() const override;

    UserStoryOfferMeta5Task* Task = nullptr;
};
