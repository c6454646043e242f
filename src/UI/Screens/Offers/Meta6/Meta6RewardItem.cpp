/*
 * Supplies the sixth event's texts, icon and task to the shared reward item, reading them from the
 * task handed to Init.
 */
#include "UI/Screens/Offers/Meta6/Meta6RewardItem.h"

#include "Game.h"
#include "User/Offers/UserStoryOfferMeta6Task.h"

#include "engine/scene/GameObject.h"

void Meta6RewardItem::Attach(engine::GameObject& root) { root.AddComponent<Meta6RewardItem>().BindFields(); }

void Meta6RewardItem::Init(UserStoryOfferMeta6Task* task)
{
    // Has to precede Setup, so that overrides called from there do not see the previous task or
    // none.
    Task = task;
    Setup();
}

std::string Meta6RewardItem::ItemName() const
{
    return Game::Localize("meta6_item" + std::to_string(Task != nullptr ? Task->Id : 0));
}

std::string Meta6RewardItem::HintLocale() const
{
    // A missing task gives id 0, so the key becomes "meta6_reward_desc_0".
    return Game::Localize("meta6_reward_desc_" + std::to_string(Task != nullptr ? Task->Id : 0));
}

std::string Meta6RewardItem::IconPath() const { return Task != nullptr ? Task->RewardIcon() : std::string(); }

const UserStoryOfferAbstractTask* Meta6RewardItem::ShownTask() const { return Task; }
