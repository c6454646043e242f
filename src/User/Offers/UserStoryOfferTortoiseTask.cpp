/*
 * Gives a story task its standing within the owning offer and its localised texts. Status checks
 * and the poster go to shared helpers that take the offer, while title and description keys are
 * built from the offer and task ids.
 */
#include "User/Offers/UserStoryOfferTortoiseTask.h"

#include "Game.h"
#include "User/Offers/UserStoryOfferTortoise.h"
#include "User/Story/UserStory.h"

namespace {

std::string TaskKey(std::string_view prefix, const UserStoryOfferTortoiseTask& task)
{
    // Offer 12 and task 3 turn "circus_task_title_" into "circus_task_title_12_3".
    return std::string(prefix) + std::to_string(task.UserOffer->Id) + "_" + std::to_string(task.Id);
}

} // namespace

bool UserStoryOfferTortoiseTask::IsEnabled() const { return IsEnabledIn(*UserOffer, false); }

bool UserStoryOfferTortoiseTask::IsLast() const { return IsLastIn(*UserOffer); }

bool UserStoryOfferTortoiseTask::IsCurrent() const { return IsCurrentIn(*UserOffer); }

std::string UserStoryOfferTortoiseTask::Title() const { return Game::Localize(TaskKey("circus_task_title_", *this)); }

std::string UserStoryOfferTortoiseTask::Desc() const { return Game::Localize(TaskKey("circus_task_desc_", *this)); }

std::string UserStoryOfferTortoiseTask::Where() const
{
    // The leading :: picks the type, which the method of the same name hides; without a story an
    // empty title is filled in.
    const ::UserStory* story = UserStory();
    return Game::Localize("circus_find_on", {story != nullptr ? story->Title() : std::string()});
}

engine::Promise<void> UserStoryOfferTortoiseTask::GetPoster(engine::Image& image) const { return LoadPoster(*UserOffer, image, Title()); }
