/*
 * Keeps the flower icon in step with its offer. Offer updates and the closing of the event's
 * window redraw the lamps and the badge, while the end of a flower drop queues a bubble. The
 * bubble's text depends on _lastCompletedCount, the number of days already accounted for.
 */
#include "UI/HUD/Offers/OfferIconFlowers.h"

#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "UI/DropController.h"
#include "UI/HUD/Offers/OfferIconSvetofor.h"
#include "UI/Screens/Offers/OfferFlowersWindow.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"

namespace {

bool StillFlying(const Item& item)
{
    // With no drop controller nothing counts as still in flight.
    const DropController* drops = DropController::Instance();
    return drops != nullptr && drops->GetDroppedItemsCount(item) > 0;
}

} // namespace

void OfferIconFlowers::SetData(std::shared_ptr<IOfferIconTimerData> data)
{
    OfferIconStoryBase::SetData(data);
    if (auto offer = std::dynamic_pointer_cast<UserOfferFlowers>(data)) {
        _userOffer = std::move(offer);
        // The starting point for OnDropCollected: days already done when the data arrives are not
        // announced as new.
        _lastCompletedCount = _userOffer->GetCountCompletedOrCanGetRewardDays();
    }
    ShowHideAlarm(false);
    OnOffersUpdated();
}

void OfferIconFlowers::AddListeners()
{
    OfferIconStoryBase::AddListeners();
    listeners.OnOfferUpdated<UserOfferFlowers>([this] { OnOffersUpdated(); });
    listeners.OnWindowClosed<OfferFlowersWindow>([this] { OnOffersUpdated(); });
    listeners.OnDropFinished([this](const ItemCount& itemCount) { OnDropCollected(itemCount); });
}

void OfferIconFlowers::OnOffersUpdated()
{
    if (_userOffer == nullptr) {
        return;
    }
    SetLamps(progressObject.Get(), _userOffer->CompletedWeeksCount());
    ShowHideAlarm(_userOffer->HaveAnyRewardToTake());
}

void OfferIconFlowers::OnDropCollected(const ItemCount& itemCount)
{
    const auto item = itemCount.GetItem();
    if (_userOffer == nullptr || item == nullptr || !Items::IsFlowersItem(item.get()) || StillFlying(*item)) {
        return;
    }
    const int completed = _userOffer->GetCountCompletedOrCanGetRewardDays();
    // With 2 days recorded, a drop that brings the count to 3 announces a reward and records 3.
    // The next drop, with the count still 3, reports progress only.
    if (completed > _lastCompletedCount) {
        _lastCompletedCount = completed;
        QueueMessage("get_reward_title");
    } else {
        QueueMessage("quest_alarm_progress");
    }
}
