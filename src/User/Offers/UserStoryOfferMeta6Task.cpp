#include "User/Offers/UserStoryOfferMeta6Task.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferMeta6Task.h"
#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"
#include "User/Offers/UserStoryOfferMeta6.h"
#include "User/Story/UserStory.h"
#include "User/Story/UserStoryIsland.h"

namespace {

// The list without the places of entries that lacked a key.
template <class T>
std::vector<T> Present(const std::vector<std::optional<T>>& entries)
{
    std::vector<T> present;
    for (const auto& entry : entries) {
        if (entry) {
            present.push_back(*entry);
        }
    }
    return present;
}

} // namespace

void UserStoryOfferMeta6Task::Update(const ServerStoryOfferMeta6Task* data)
{
    if (data == nullptr) {
        return;
    }
    if (data->EntityId && Game::Static != nullptr && Game::Static->Entities != nullptr) {
        Entity = Game::Static->Entities->Get(*data->EntityId);
    }
    IslandId = data->Island.value_or(IslandId);
    if (data->InItems) {
        NeedItems = data->InItems;
    }
    if (!data->Status.empty()) {
        Status = data->Status;
    }
    if (data->Reward) {
        Reward = data->Reward;
    }
    if (data->Data) {
        const auto items = data->Data->Items();
        const auto entities = data->Data->Entities();
        RewardData.HasItems = items.has_value();
        RewardData.Items = items ? Present(*items) : std::vector<ItemCount>{};
        RewardData.Entities = entities ? Present(*entities) : std::vector<EntityCount>{};
    }
}

bool UserStoryOfferMeta6Task::IsEnabled() const { return IsEnabledIn(*UserOffer, false); }

bool UserStoryOfferMeta6Task::IsLast() const { return IsLastIn(*UserOffer); }

bool UserStoryOfferMeta6Task::IsCurrent() const { return IsCurrentIn(*UserOffer); }

bool UserStoryOfferMeta6Task::IsIslandFinished() const
{
    const ::UserStory* story = UserStory();
    return story != nullptr && story->UserStoryIsland != nullptr && story->UserStoryIsland->IsPassed();
}

std::string UserStoryOfferMeta6Task::RewardIcon() const
{
    return "img/meta6/rewards/reward_" + std::to_string(Id) + (IsRewardUnlocked() ? "" : "b");
}
