// The Huawei purchase adapter over the Huawei face of the store stand-in: a
// purchase goes to the server in Huawei's form and is consumed once credited;
// a purchase the service refuses runs the error action.

#include "game/Platform/Mobile/Purchases/StoreFixture.h"

#include "Platform/Mobile/Purchases/FakeHuaweiPurchaseService.h"
#include "Platform/Mobile/Purchases/HuaweiIAP.h"
#include "Platform/Mobile/Purchases/IStoreProduct.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Service is declared before Huawei, so it is built first and destroyed last, and the adapter's
// callback can reach it for the adapter's whole life. The "H" prefix gives the first order the id
// H1 and the token token-H1.
class HuaweiIAPTest : public test::StoreFixture {
protected:
    HuaweiIAPTest() { Service->OrderPrefix = "H"; }

    void Buy(int position, int& completed, int& failed) { BuyThrough(*Huawei, position, completed, failed); }

    std::shared_ptr<FakeHuaweiPurchaseService> Service = std::make_shared<FakeHuaweiPurchaseService>();
    std::shared_ptr<HuaweiIAP> Huawei = std::make_shared<HuaweiIAP>([this] { return Service; });
};

TEST_F(HuaweiIAPTest, APurchaseIsSentInHuaweisFormAndConsumedOnceCredited)
{
    Huawei->RefreshProducts();
    ASSERT_TRUE(Huawei->IsInitedAndRefreshed());
    ASSERT_NE(Huawei->GetProduct("ga_101"), nullptr);
    EXPECT_EQ(Huawei->GetProduct("ga_101")->Price(), "$4.99");
    // Two answers are queued because the behaviour logs' batch goes out before the payment.
    _server.Push({200, "{}"});
    _server.Push({200, "{}"});
    int completed = 0;
    int failed = 0;

    Buy(101, completed, failed);
    ASSERT_TRUE(RunUntil([&] { return completed + failed > 0; }, "the purchase's outcome"));

    EXPECT_EQ(completed, 1);
    ASSERT_EQ(Payments().size(), 1U);
    // Huawei's form carries the order id and purchase token, with no signature or receipt data.
    EXPECT_EQ(Payments()[0], (engine::json::Value{{"pos", 101}, {"uni_pos", ""}, {"orderId", "H1"},
                                 {"purchase_token", "token-H1"}, {"productId", "ga_101"}}));
    // Consuming is the last call made to the service, after the server has answered; it uses the
    // token, not the order id.
    EXPECT_EQ(Service->Calls.back(), "ConsumePurchase token-H1");
    EXPECT_TRUE(Huawei->GetNotProcessed().empty());
}

TEST_F(HuaweiIAPTest, APurchaseTheServiceRefusesRunsTheErrorActionAndForgetsThePosition)
{
    Huawei->RefreshProducts();
    Service->BuyFailure = 60000;
    int completed = 0;
    int failed = 0;

    Buy(101, completed, failed);

    // The refusal arrives within the purchase call itself, so no frames are stepped before the
    // outcome is read.
    EXPECT_EQ(failed, 1);
    // The position is recorded before the service is asked, so a refusal has to remove it again; 0
    // means no record.
    EXPECT_EQ(Huawei->Handler->GetOriginalBankIdByProductIdReverse("ga_101"), 0);
    EXPECT_EQ(LinesWith("error: 60000 ORDER_STATE_CANCEL"), 1);
}

} // namespace
