/*
 * Ties the shared flower event flow to this edition's character and window, finding its offer by
 * class and ending without moving the player.
 */
#include "User/Offers/Flowers/UserOfferFlowers5.h"

#include "Map/MapBase.h"
#include "Map/MapObjects/Flower5Pers.h"
#include "UI/Screens/Offers/FlowersWindowKind.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW5.h"

FlowerPers* UserOfferFlowers5::CreatePers(MapBase& map) const { return Place(map, map.CreateIsoObject<Flower5Pers>({1, 1})); }

std::shared_ptr<UserOfferFlowers> UserOfferFlowers5::First()
{
    // Null entries are skipped by FirstOf before this runs, so the reference is valid; other
    // editions fail the cast and the search goes on.
    return FirstOf([](const UserOffer& listed) { return dynamic_cast<const UserOfferFlowers5*>(&listed) != nullptr; });
}

engine::Promise<void> UserOfferFlowers5::TryToShowWindow(bool queue)
{
    return TryToShowVariantWindow(FlowersWindowKind::Of<OfferWindowFW5>(), queue);
}

engine::Promise<OfferWindowFW5*> UserOfferFlowers5::OpenWindow()
{
    return OpenVariantWindow(FlowersWindowKind::Of<OfferWindowFW5>()).Then([](AbstractWindow* window) {
        return static_cast<OfferWindowFW5*>(window);
    });
}

engine::Promise<void> UserOfferFlowers5::PlayEnd(FlowerPers& character) { return PlayEndInPlace(character); }
