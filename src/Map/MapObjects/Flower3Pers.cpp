/*
 * Derives the stage and the host's look from the offer's weeks, and plays the stage's end.
 */
#include "Map/MapObjects/Flower3Pers.h"

#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include <algorithm>

namespace {

// The first week under way whose days have all reached their need, taken or not; else the completed weeks.
int Flower3WeekNumber(const UserOfferFlowers* offer)
{
    if (offer == nullptr) {
        return 0;
    }
    for (const auto& week : offer->Weeks) {
        // A week without days counts as waiting too, as all_of is true for an empty range.
        const bool allWaiting = std::all_of(
            week->Days.begin(), week->Days.end(), [](const UserOfferFlowersDay& day) { return day.CanGetReward(); });
        if (!week->IsCompleted() && allWaiting) {
            return week->Id;
        }
    }
    return offer->CompletedWeeksCount();
}

} // namespace

// Not a plain getter: BuildingIdleAnim calls it, and the host changes on the way. Week 0 plays
// idle_1 and week 1 idle_2, both at stage 1; week 2 hides her at stage 2; week 5 gives stage 4.
int Flower3Pers::GetBuildingProgress() const
{
    const int week = Flower3WeekNumber(Offer().get());
    const bool hostShown = week < 2;
    if (engine::GameObject* look = Content()) {
        look->SetActive(hostShown);
    }
    if (AbstractAnimationController* controller = AnimationController.Get(); controller != nullptr && hostShown) {
        controller->Play("idle_" + std::to_string(week + 1), false);
    }
    return std::clamp(week, 1, 4);
}

engine::Promise<void> Flower3Pers::PlayEndAnim()
{
    FocusForEnd().Catch([](const std::exception_ptr&) {});
    return PlayAndHideBuilding(EndAnim);
}
