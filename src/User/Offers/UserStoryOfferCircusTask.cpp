/*
 * Merges server records into a circus task and derives its texts and poster from the offer and
 * task ids. The rules for enabled, last and current come from the base class, read against the
 * owning offer. UserOffer is a plain pointer used without a check, so a task must not be used
 * after its offer is gone.
 */
#include "User/Offers/UserStoryOfferCircusTask.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferCircusTask.h"
#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"
#include "User/Offers/UserStoryOfferCircus.h"
#include "User/Story/UserStory.h"

namespace {

std::string TaskKey(std::string_view prefix, const UserStoryOfferCircusTask& task)
{
    // Offer 7 and task 2 with the prefix "circus_task_title_" give "circus_task_title_7_2".
    return std::string(prefix) + std::to_string(task.UserOffer->Id) + "_" + std::to_string(task.Id);
}

} // namespace

void UserStoryOfferCircusTask::Update(const ServerStoryOfferCircusTask* data)
{
    if (data == nullptr) {
        return;
    }
    // While the catalogue is not loaded, the building held so far stays.
    if (data->EntityId && Game::Static != nullptr && Game::Static->Entities != nullptr) {
        RewardEntity = Game::Static->Entities->Get(*data->EntityId);
    }
    if (data->InItems) {
        NeedItems = data->InItems;
    }
    IslandId = data->Island.value_or(IslandId);
    // An empty status means the record says nothing, so a status once set is never cleared here.
    if (!data->Status.empty()) {
        Status = data->Status;
    }
    if (data->RewardItem) {
        Reward = data->RewardItem;
    }
}

// The circus offer's CurTask falls back to the highest id, so completed tasks remain enabled after
// the last one is done.
bool UserStoryOfferCircusTask::IsEnabled() const { return IsEnabledIn(*UserOffer, false); }

bool UserStoryOfferCircusTask::IsLast() const { return IsLastIn(*UserOffer); }

bool UserStoryOfferCircusTask::IsCurrent() const { return IsCurrentIn(*UserOffer); }

std::string UserStoryOfferCircusTask::Title() const { return Game::Localize(TaskKey("circus_task_title_", *this)); }

std::string UserStoryOfferCircusTask::Desc() const { return Game::Localize(TaskKey("circus_task_desc_", *this)); }

std::string UserStoryOfferCircusTask::Where() const
{
    const ::UserStory* story = UserStory();
    return Game::Localize("circus_find_on", {story != nullptr ? story->Title() : std::string()});
}

engine::Promise<void> UserStoryOfferCircusTask::GetPoster(engine::Image& image) const { return LoadPoster(*UserOffer, image, Title()); }
