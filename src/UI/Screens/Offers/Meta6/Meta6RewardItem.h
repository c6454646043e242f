#pragma once
// A task's reward on the rewards page of the sixth meta event's window.

#include "UI/Screens/Offers/MetaRewardItem.h"

namespace engine {
class GameObject;
} // namespace engine
class UserStoryOfferMeta6Task;

class Meta6RewardItem : public MetaRewardItem {
public:
    static constexpr const char* TEMPLATE_PATH = "Windows/Meta6/Meta6RewardItem";

    // Binds the fields of a copy of the item's template.
    static void Attach(engine::GameObject& root);

    void Init(UserStoryOfferMeta6Task* task);
    // "meta6_item" and the task id, localised.
    std::string ItemName() const override;
    // "meta6_reward_desc_" and the task id, localised.
    std::string HintLocale() const override;
    std::string IconPath() const override;
    const UserStoryOfferAbstractTask* ShownTask() const override;

    UserStoryOfferMeta6Task* Task = nullptr;
};
