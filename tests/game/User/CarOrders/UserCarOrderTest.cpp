// The farmer pass tutorial's order against the sample catalogue: the goods it
// asks for and the tokens it pays are items the catalogue knows, so the
// orders window draws them instead of empty tiles.

#include "game/Static/CatalogueFixture.h"

#include "Static/Items/ItemCount.h"
#include "User/CarOrders/UserCarOrder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class UserCarOrderTest : public test::CatalogueFixture {
protected:
    UserCarOrderTest() { Game::Static->LoadWithCrc(*test::SamplePart()); }
};

TEST_F(UserCarOrderTest, TheTutorialOrdersGoodsAndPrizeAreSampleItems)
{
    const std::shared_ptr<UserCarOrder> order = UserCarOrder::getFakeFPUserOrder();
    ASSERT_NE(order, nullptr);
    ASSERT_FALSE(order->NeedItems.empty());
    ASSERT_FALSE(order->PrizeItems.empty());
    for (const std::vector<ItemCount>* list : {&order->NeedItems, &order->PrizeItems}) {
        for (const ItemCount& item : *list) {
            EXPECT_NE(item.GetItem(), nullptr) << "item " << item.ItemId;
            EXPECT_GT(item.Count, 0) << "item " << item.ItemId;
        }
    }
}

} // namespace
