/*
 * Applies server records to one task and derives its state from the owning offer and from its
 * island's story. UserOffer is followed without a null test, so the offer must outlive its tasks.
 */
#include "User/Offers/UserStoryOfferMeta5Task.h"

#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferMeta5Task.h"
#include "User/Offers/MetaTaskRecord.h"
#include "User/Offers/UserStoryOfferMeta5.h"
#include "User/Story/UserStory.h"
#include "User/Story/UserStoryIsland.h"

void UserStoryOfferMeta5Task::Update(const ServerStoryOfferMeta5Task* data)
{
    if (data == nullptr) {
        return;
    }
    ApplyMetaTaskRecord(*this, Entity, *data);
    // A record without Data keeps the old list, while one with Data replaces it whole.
    if (data->Data) {
        // An empty list has no building to point at: the same as none.
        ActionList.reset();
        for (const auto& [modelId, entry] : *data->Data) {
            if (!ActionList) {
                ActionList.emplace();
            }
            ActionList->insert_or_assign(modelId, Action{entry.EntityId, entry.ItemId, entry.ActionId, entry.Count});
        }
    }
}

bool UserStoryOfferMeta5Task::IsEnabled() const { return IsEnabledIn(*UserOffer, false); }

bool UserStoryOfferMeta5Task::IsLast() const { return IsLastIn(*UserOffer); }

bool UserStoryOfferMeta5Task::IsCurrent() const { return IsCurrentIn(*UserOffer); }

bool UserStoryOfferMeta5Task::IsIslandFinished() const
{
    // Without a story, or without its island, the task counts as not finished.
    const ::UserStory* story = UserStory();
    return story != nullptr && story->UserStoryIsland != nullptr && story->UserStoryIsland->IsPassed();
}
