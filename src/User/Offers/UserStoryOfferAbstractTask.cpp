/*
 * Works out where a story offer task stands from its status, its island and the offer's current
 * task, and shows its reward building and poster. Answers are computed afresh on every call, so a
 * change of Status or of the island's state shows at once. Complete relies on the kind's own
 * IsEnabled, which can in turn be built on IsEnabledIn.
 */
#include "User/Offers/UserStoryOfferAbstractTask.h"

#include "Game.h"
#include "Static/Shop/ShopItemEntity.h"
#include "UI/DropController.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Shop/ShopScreen.h"
#include "User/Offers/UserStoryOffer.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStoryIsland.h"
#include "User/UserData.h"

#include <string_view>

namespace {

constexpr std::string_view POSTER_STAND_IN_KIND = "story_poster";

} // namespace

::UserStory* UserStoryOfferAbstractTask::UserStory() const
{
    if (Game::User == nullptr || Game::User->UserStories == nullptr) {
        return nullptr;
    }
    return &Game::User->UserStories->GetLocationById(IslandId);
}

bool UserStoryOfferAbstractTask::IsActive() const
{
    if (Status == STATUS_ACTIVE) {
        return true;
    }
    // A status such as "end" settles the answer here; the island counts only while the status is
    // empty.
    if (!Status.empty()) {
        return false;
    }
    const ::UserStory* story = UserStory();
    const UserStoryIsland* island = story != nullptr ? story->UserStoryIsland : nullptr;
    return island != nullptr && (island->IsPassed() || island->IsCompleteTimerTick());
}

bool UserStoryOfferAbstractTask::Complete()
{
    // A second call returns false, because a task at "end" is no longer active.
    if (!IsCanComplete()) {
        return false;
    }
    Status = std::string(STATUS_END);
    return true;
}

bool UserStoryOfferAbstractTask::IsEnabledIn(const UserStoryOffer& offer, bool enabledWithoutCurrent) const
{
    const UserStoryOfferAbstractTask* current = offer.CurTask();
    // Ids are compared, not positions: with task 2 current, tasks 1 and 2 can be enabled, while
    // task 3 stays disabled even if its island is passed.
    return IsIslandComplete() && (current == nullptr ? enabledWithoutCurrent : current->Id >= Id);
}

bool UserStoryOfferAbstractTask::IsLastIn(const UserStoryOffer& offer) const
{
    // Relies on ids running from 1 without gaps: among three tasks, the last is id 3.
    return Id == static_cast<int>(offer.Tasks.size());
}

bool UserStoryOfferAbstractTask::IsCurrentIn(const UserStoryOffer& offer) const
{
    const UserStoryOfferAbstractTask* current = offer.CurTask();
    return current != nullptr && current->Id == Id;
}

void UserStoryOfferAbstractTask::ShowDropRewardEntity() const
{
    DropController* drops = DropController::Instance();
    if (RewardEntity != nullptr && drops != nullptr) {
        drops->DropEntities(RewardEntity);
    }
}

void UserStoryOfferAbstractTask::OpenShopOnEntity() const
{
    if (RewardEntity != nullptr) {
        ShopScreen::Of(ShopItemEntity::FakeShopItem(RewardEntity).get());
    }
}

engine::Promise<void> UserStoryOfferAbstractTask::LoadPoster(
    const UserStoryOffer& offer, engine::Image& image, const std::string& name) const
{
    const std::string code = "poster_" + std::to_string(Id);
    return IconPlacer::LoadOrStandIn(&image, offer.GetFilePath(code), IconStandIn::SpriteOf(POSTER_STAND_IN_KIND, name, code))
        .Then([](const std::optional<engine::Sprite>&) {});
}
