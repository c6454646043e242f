#include "UI/Screens/StoryOffers/StoryOfferMeta1Window.h"

#include "User/Offers/UserStoryOfferMeta1.h"

void StoryOfferMeta1Window::TakeReward(UserStoryOfferMeta1& offer, UserStoryOfferMeta1Task& task)
{
    task.ShowDropRewardEntity();
    task.DropAndGetRewardItems();
    if (task.Id == UserStoryOfferMeta1::STORE_TASK_ID) {
        task.AddEntityToStore();
    }
    offer.EndTask(task);
}
