#include "User/Offers/UserStoryOfferMeta2.h"

#include "UI/HUD/Offers/OfferIconMeta2.h"
#include "User/Offers/OfferIconTemplate.h"
#include "User/Offers/UserStoryOfferMeta2Task.h"

#include <algorithm>

bool UserStoryOfferMeta2::HasCompleteTaskWithLockedAviary() const
{
    return std::any_of(Tasks.begin(), Tasks.end(), [](const auto& task) {
        const auto* zooTask = dynamic_cast<const UserStoryOfferMeta2Task*>(task.get());
        return task->IsComplete() && (zooTask == nullptr || !zooTask->IsAviaryUnlocked());
    });
}

engine::Promise<OfferIcon*> UserStoryOfferMeta2::GetIcon()
{
    return OfferIconTemplate::Create<OfferIconMeta2>(std::string(ICON_TEMPLATE), shared_from_this());
}
