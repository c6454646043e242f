/*
 * Supplies the fifth event's texts, icon and task to the shared reward item, all read from the one
 * task given to Init.
 */
#include "UI/Screens/Offers/Meta5/Meta5RewardItem.h"

#include "Game.h"
#include "User/Offers/UserStoryOfferMeta5Task.h"

#include "engine/scene/GameObject.h"

void Meta5RewardItem::Attach(engine::GameObject& root) { root.AddComponent<Meta5RewardItem>().BindFields(); }

void Meta5RewardItem::Init(UserStoryOfferMeta5Task* task)
{
    // Stored before Setup, so any override that Setup reaches already sees this task.
    Task = task;
    Setup();
}

std::string Meta5RewardItem::ItemName() const
{
    // Without a task the id falls back to 0, giving the key "meta5_item0".
    return Game::Localize("meta5_item" + std::to_string(Task != nullptr ? Task->Id : 0));
}

std::string Meta5RewardItem::HintLocale() const
{
    return Game::Localize("meta5_reward_tooltip_" + std::to_string(Task != nullptr ? Task->Id : 0));
}

std::string Meta5RewardItem::IconPath() const { return Task != nullptr ? Task->RewardIcon() : std::string(); }

const UserStoryOfferAbstractTask* Meta5RewardItem::ShownTask() const { return Task; }
