/*
 * Holds one day's task state and answers questions about it from that state and from its owning
 * week and offer. Update merges partial server records, Status ranks the day against the event's
 * step and the week's current day, and the task getters all go through TaskData, which copes with
 * a day that has no search yet.
 */
#include "User/Offers/Flowers/UserOfferFlowersDay.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerOfferFlowersDay.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "UI/FastSearch/TaskFastSearchController.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Offers/Flowers/UserOfferFlowersWeek.h"

#include "engine/ui/Image.h"

#include <string>

void UserOfferFlowersDay::Update(const std::optional<std::string>& offerType, const ServerOfferFlowersDay& data)
{
    if (offerType) {
        OfferType = *offerType;
    }
    Type = data.Type.value_or(Type);
    // Without task data the earlier search stays, and with it the item and island read from it.
    if (data.TaskData) {
        SearchController = TaskFastSearchController::OfData(&*data.TaskData);
    }
    NeedCnt = data.Count.value_or(NeedCnt);
    Progress = data.Progress.value_or(Progress);
    if (data.Reward) {
        Reward = *data.Reward;
    }
    if (data.End) {
        IsEnd = *data.End > 0;
    }
    AdvertId = data.AdvertId.value_or(AdvertId);
}

UserOfferFlowersDay::State UserOfferFlowersDay::Status() const
{
    // Example: with CurStep 2, days of week 3 are inactive. In current week 2 with CurDay 2, day 3
    // is inactive too, while days 1 and 2 depend on IsEnd. In a week that is not the current one,
    // CurDay is ignored.
    const UserOfferFlowers& offer = *Week->Offer;
    const bool beyondCurrent = offer.CurWeek == Week && Week->CurDay != nullptr && Week->CurDay->Id < Id;
    if (offer.CurStep < Week->Id || beyondCurrent) {
        return State::Inactive;
    }
    return IsEnd ? State::Completed : State::Active;
}

// The week numbers its days from 1 to DAYS(), so the highest id equals the count.
bool UserOfferFlowersDay::IsLast() const { return Id == Week->Offer->DAYS(); }

bool UserOfferFlowersDay::IsAdPossible() const
{
    const ::AdvertisingController* controller = Game::AdvertisingController();
    return controller != nullptr && controller->IsRewardAvailable(AdvertId, true);
}

std::string UserOfferFlowersDay::TaskTitle() const
{
    // OfferType "fw_ny" with Type 3 gives the key "fw_ny_task_3_title".
    return Game::Localize(OfferType + "_task_" + std::to_string(Type) + "_title");
}

const TaskFastSearchControllerData* UserOfferFlowersDay::TaskData() const
{
    return SearchController != nullptr ? SearchController->TaskData.get() : nullptr;
}

std::shared_ptr<::Item> UserOfferFlowersDay::CollectItem() const
{
    const TaskFastSearchControllerData* data = TaskData();
    return data != nullptr ? data->Item : nullptr;
}

int UserOfferFlowersDay::IslandId() const
{
    const TaskFastSearchControllerData* data = TaskData();
    return data != nullptr ? data->IslandId : 0;
}

void UserOfferFlowersDay::DrawTaskIcon(engine::Image* image) const
{
    if (image == nullptr) {
        return;
    }
    if (const auto item = CollectItem()) {
        // The load is started and not waited for.
        IconPlacer::LoadItemImage(image, *item).Done();
        return;
    }
    // A task that collects no item (eggs of any kind, a building's goods) is named by its title.
    image->SetSprite(IconStandIn::SpriteOf("task", TaskTitle(), OfferType + "_task_" + std::to_string(Type)));
}
