// The lacking-building bubble of the delivery truck's goods against the
// development server: wheat is delivered only to a farm with a workers house,
// which the sample farm lacks; the wheat's search button shows the house and
// its shop button, whose tap opens the shop on the buildings.

#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ItemShopBuyScriptTest, ATruckGoodsLackingBuildingOpensTheShopOnIt)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("delivery-car-lacking",
        "wait-loaded\nwait 1\npinch 640 400 600 100 1\nwait 1\ntap-cell 14 76\nwait 2\n"
        "tap-ui button\nwait 0.5\ntap-ui button\nwait 3\ntap-cell 14 76\nwait 2\ntap-ui SiloButton\nwait 1\n"
        "tap-ui SiloAndShedItemView/searchBtn\n"
        "wait-text ItemShopBuyHintBubble/resultDesc Wheat needs Workers' house on the farm (1 more).\n"
        "tap-ui ItemShopBuyHintBubble/button\nwait-ui ShopScreen\nquit\n",
        90);
    ASSERT_EQ(played.Status, 0) << played.Output;
    EXPECT_LT(played.Output.find("[winClose] win : DeliveryChooseItemWindow"), played.Output.find("[winOpen] win : ShopScreen"))
        << "the truck's window closes before the shop opens";
}

} // namespace
