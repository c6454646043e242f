#pragma once
// One task's reward on the rewards strip of a meta event's window: its picture
// on a locked or unlocked podium, a lock while the island is not done, a check
// mark once taken, and a hint button while not taken. The kinds give the texts
// and the picture of their task.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Image;
} // namespace engine
class BasicButton;
class UserStoryOfferAbstractTask;

class MetaRewardItem : public engine::Component {
public:
    static constexpr float HINT_MAX_WIDTH = 450.0f;
    static constexpr std::string_view REWARD_STAND_IN_KIND = "meta_reward";

    void SetState();
    void LoadIcon();
    virtual std::string ItemName() const = 0;
    virtual std::string HintLocale() const = 0;
    virtual std::string IconPath() const = 0;
    // The task shown; none before Init.
    virtual const UserStoryOfferAbstractTask* ShownTask() const = 0;

    engine::Handle<engine::Image> itemIcon;
    engine::GameObject* lockIcon = nullptr;
    engine::GameObject* checkIcon = nullptr;
    engine::GameObject* lockedPodium = nullptr;
    engine::GameObject* unlockedPodium = nullptr;
    engine::Handle<BasicButton> helpButton;

protected:
    // Binds the fields of a copy of the item's template.
    void BindFields();
    // After the task is stored: the state and the hint.
    void Setup();
};
