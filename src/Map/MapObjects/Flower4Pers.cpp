/*
 * Turns completed weeks into a building stage and plays the change from one chapter to the next
 * under a lock.
 */
#include "Map/MapObjects/Flower4Pers.h"

#include "Core/Locker.h"
#include "Game.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Offers/Flowers/UserOfferFlowers4.h"

#include <algorithm>
#include <string>

int Flower4Pers::GetBuildingProgress() const
{
    const auto offer = Offer();
    const int completed = offer != nullptr ? offer->CompletedWeeksCount() : 0;
    // The stage is the week under way: 0 completed gives 1, 2 completed give 3, and MAX_STAGE caps
    // it once the weeks run out.
    return std::clamp(completed + 1, 1, MAX_STAGE);
}

engine::Promise<void> Flower4Pers::PlayAnimByChapter(int chapter)
{
    // Chapter 2 gives the prefix with "2-3" for the transition, then the prefix with "3" for the
    // looped idle.
    const std::string transition = ANIM_PREF + std::to_string(chapter) + "-" + std::to_string(chapter + 1);
    const std::string idle = ANIM_PREF + std::to_string(chapter + 1);
    ShowPers(chapter < MAX_STAGE);
    // Copied into the Finally step, so the same key is unlocked even if the host is gone by then.
    const std::string lockKey = AssetPath();
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(lockKey);
    }
    const engine::Handle<Flower4Pers> self(this);
    return MoveCamera(CameraPosition, 1.0f)
        .Then([self, transition]() -> engine::Promise<void> {
            Flower4Pers* pers = self.Get();
            return pers != nullptr ? pers->PlayOnBuilding(transition, false) : engine::Promise<void>::Resolved();
        })
        .Then([self, idle]() -> engine::Promise<void> {
            Flower4Pers* pers = self.Get();
            return pers != nullptr ? pers->PlayOnBuilding(idle, true) : engine::Promise<void>::Resolved();
        })
        .Finally([lockKey] {
            // Runs after a failed camera move or animation as well; otherwise the lock would stay.
            if (Game::Locker != nullptr) {
                Game::Locker->Unlock(lockKey);
            }
        });
}

engine::Promise<void> Flower4Pers::PlayEndAnim()
{
    // The focus is not waited for, and its failure does not stop the end animation.
    FocusForEnd().Catch([](const std::exception_ptr&) {});
    return PlayAndHideBuilding(EndAnim);
}

std::shared_ptr<UserOfferFlowers> Flower4Pers::Offer() const { return UserOfferFlowers4::First(); }
