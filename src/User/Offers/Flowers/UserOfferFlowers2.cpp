/*
 * Ties the shared flower event flow to the "fw2" type, its own character and its own window class;
 * the start, prize and closing steps stay in the base.
 */
#include "User/Offers/Flowers/UserOfferFlowers2.h"

#include "Map/MapBase.h"
#include "Map/MapObjects/Flower2Pers.h"
#include "UI/Screens/Offers/FlowersWindowKind.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW2.h"

FlowerPers* UserOfferFlowers2::CreatePers(MapBase& map) const { return Place(map, map.CreateIsoObject<Flower2Pers>({1, 1})); }

std::shared_ptr<UserOfferFlowers> UserOfferFlowers2::offer() const
{
    return AvailableOfType("fw2");
}

engine::Promise<void> UserOfferFlowers2::TryToShowWindow(bool queue)
{
    return TryToShowVariantWindow(FlowersWindowKind::Of<OfferWindowFW2>(), queue);
}

engine::Promise<OfferWindowFW2*> UserOfferFlowers2::OpenWindow()
{
    // The static cast holds because the window kind is built from the same class.
    return OpenVariantWindow(FlowersWindowKind::Of<OfferWindowFW2>()).Then([](AbstractWindow* window) {
        return static_cast<OfferWindowFW2*>(window);
    });
}
