/*
 * Picks the one variant of the food offer to show and announces changes under this offer's own
 * event type.
 */
#include "User/Offers/UserOfferBuyAnimalFood.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"

void UserOfferBuyAnimalFood::TriggerUpdatedEvent()
{
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>(this));
    }
}

UserOfferBuyTimePositions::PositionPtr UserOfferBuyAnimalFood::GetFirstByPriority(const Variants& dataArray) const
{
    // A lone variant is returned unchecked, even if sold out or waiting for an advert.
    if (dataArray.size() == 1) {
        return dataArray.front();
    }
    PositionPtr candidate;
    for (std::size_t index = 0; index < dataArray.size(); ++index) {
        const PositionPtr& variant = dataArray[index];
        // A null entry is an empty place: never a candidate, never read.
        if (variant == nullptr || (variant->AdPoint && !AdReady(*variant->AdPoint, false))) {
            continue;
        }
        candidate = variant;
        // A sold-out variant is only remembered while the search goes on: with limits 0 and 2 the
        // second is returned.
        if (index + 1 == dataArray.size() || !variant->BuyLimit || *variant->BuyLimit > 0) {
            return candidate;
        }
    }
    return candidate != nullptr || dataArray.empty() ? candidate : dataArray.back();
}
