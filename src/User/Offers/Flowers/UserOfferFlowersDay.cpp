#include "User/Offers/Flowers/UserOfferFlowersDay.h"

#include "Network/Queries/ServerObjects/StoryOffers/ServerOfferFlowersDay.h"

void UserOfferFlowersDay::Update(const ServerOfferFlowersDay& record)
{
    Progress = record.Progress.value_or(Progress);
    Count = record.Count.value_or(Count);
    if (record.End) {
        IsCompleted = *record.End > 0;
    }
    if (record.TaskData) {
        Island = record.TaskData->IslandId;
    }
}
