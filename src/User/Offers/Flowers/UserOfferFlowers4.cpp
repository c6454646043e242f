/*
 * Ties the shared flower event flow to this edition's character and window, and finds its offer by
 * class instead of by type name.
 */
#include "User/Offers/Flowers/UserOfferFlowers4.h"

#include "Map/MapBase.h"
#include "Map/MapObjects/Flower4Pers.h"
#include "UI/Screens/Offers/FlowersWindowKind.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW4.h"

FlowerPers* UserOfferFlowers4::CreatePers(MapBase& map) const { return Place(map, map.CreateIsoObject<Flower4Pers>({1, 1})); }

std::shared_ptr<UserOfferFlowers> UserOfferFlowers4::First()
{
    // The dynamic cast accepts only this class or one derived from it, which meets the condition
    // for the unchecked cast in FirstOf.
    return FirstOf([](const UserOffer& listed) { return dynamic_cast<const UserOfferFlowers4*>(&listed) != nullptr; });
}

engine::Promise<void> UserOfferFlowers4::TryToShowWindow(bool queue)
{
    return TryToShowVariantWindow(FlowersWindowKind::Of<OfferWindowFW4>(), queue);
}

engine::Promise<OfferWindowFW4*> UserOfferFlowers4::OpenWindow()
{
    return OpenVariantWindow(FlowersWindowKind::Of<OfferWindowFW4>()).Then([](AbstractWindow* window) {
        return static_cast<OfferWindowFW4*>(window);
    });
}

// Replaces the base ending, which would move the player.
engine::Promise<void> UserOfferFlowers4::PlayEnd(FlowerPers& character) { return PlayEndInPlace(character); }
