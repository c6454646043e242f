/*
 * Applies server records to one task, its extra reward included, and derives its state from the
 * owning offer and its island's story. The offer must outlive its tasks, as UserOffer is followed
 * without a null test.
 */
#include "User/Offers/UserStoryOfferMeta6Task.h"

#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferMeta6Task.h"
#include "User/Offers/MetaTaskRecord.h"
#include "User/Offers/UserStoryOfferMeta6.h"
#include "User/Story/UserStory.h"
#include "User/Story/UserStoryIsland.h"

namespace {

// The list without the places of entries that lacked a key.
template <class T>
std::vector<T> Present(const std::vector<std::optional<T>>& entries)
{
    // Order is kept, so the first building that has its keys becomes the front entry the offer
    // opens the shop on.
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
    ApplyMetaTaskRecord(*this, Entity, *data);
    // A record without Data keeps the old extra reward; one with Data replaces both lists, and a
    // list it lacks becomes empty.
    if (data->Data) {
        const auto items = data->Data->Items();
        const auto entities = data->Data->Entities();
        // Tells a list that was sent from none at all, which an empty Items cannot.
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
