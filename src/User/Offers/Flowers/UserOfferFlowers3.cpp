/*
 * Ties the shared flower event flow to the "fw3" type, its own character and window class, and
 * picks the portrait from the player's progress.
 */
#include "User/Offers/Flowers/UserOfferFlowers3.h"

#include "Map/MapBase.h"
#include "Map/MapObjects/Flower3Pers.h"
#include "UI/Screens/Offers/FlowersWindowKind.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW3.h"

#include <algorithm>
#include <string>

// With two weeks completed this gives "missfarm3_normal"; with four, 5 is capped to 4, so the name
// stays within the four portraits.
std::string UserOfferFlowers3::PersIcon() const { return "missfarm" + std::to_string(std::min(CompletedWeeksCount() + 1, 4)) + "_normal"; }

FlowerPers* UserOfferFlowers3::CreatePers(MapBase& map) const { return Place(map, map.CreateIsoObject<Flower3Pers>({1, 1})); }

std::shared_ptr<UserOfferFlowers> UserOfferFlowers3::offer() const
{
    return AvailableOfType("fw3");
}

engine::Promise<void> UserOfferFlowers3::TryToShowWindow(bool queue)
{
    return TryToShowVariantWindow(FlowersWindowKind::Of<OfferWindowFW3>(), queue);
}

engine::Promise<OfferWindowFW3*> UserOfferFlowers3::OpenWindow()
{
    return OpenVariantWindow(FlowersWindowKind::Of<OfferWindowFW3>()).Then([](AbstractWindow* window) {
        return static_cast<OfferWindowFW3*>(window);
    });
}
