/*
 * Plays the fifth host's end as one promise chain: the camera closes in, the building's animation
 * plays and hides it, then the host turns and walks to its start cell.
 */
#include "Map/MapObjects/Flower5Pers.h"

#include "User/Offers/Flowers/UserOfferFlowers5.h"

engine::Promise<void> Flower5Pers::PlayEndAnim()
{
    const engine::Handle<Flower5Pers> self(this);
    // A failed camera move is swallowed here, so it can't cancel the rest of the end.
    return FocusForEnd()
        .Catch([](const std::exception_ptr&) {})
        .Then([self]() -> engine::Promise<void> {
            Flower5Pers* pers = self.Get();
            return pers != nullptr ? pers->PlayAndHideBuilding(BuildingEndAnim) : engine::Promise<void>::Resolved();
        })
        .Then([self]() -> engine::Promise<void> {
            Flower5Pers* pers = self.Get();
            if (pers == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            pers->SetIsRotated(false);
            pers->PlayPers(pers->PersWalkAnim(), true);
            return pers->WalkTo(pers->PersStartPosition());
        });
}

std::shared_ptr<UserOfferFlowers> Flower5Pers::Offer() const { return UserOfferFlowers5::First(); }
