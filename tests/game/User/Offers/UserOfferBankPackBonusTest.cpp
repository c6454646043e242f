// The bank pack bonus on the home farm scene: a purchase seen in the record
// the offer is made from only marks it, a later one opens its window once the
// purchase's windows are gone, and the reward is claimed only once earned.

#include "game/User/Offers/OfferSceneFixture.h"

#include "Core/GameTime.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Offers/UserOfferBankPackBonus.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <exception>
#include <memory>
#include <string>

namespace {

// Plays the bank pack bonus on a running scene, where time passes only through Frames. Give makes
// the offer through the same factory as other offers, later records go in through Update, and the
// tests then look at the top window or at the requests the server received. Whether the purchase
// mark "s" comes with the first record or with a later one decides if a window opens.
constexpr int BONUS_OFFER_ID = 141;
// Time passed per frame; 20 frames of it make 2 and leave the window ample room to open.
constexpr float BONUS_STEP = 0.1f;

class UserOfferBankPackBonusTest : public test::OfferSceneFixture {
protected:
    UserOfferBankPackBonusTest()
        : OfferSceneFixture({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}}})"}},
            {"Windows/OfferBankPackBonusWindow", "Windows/OfferScrollPackWindow"})
    {
    }

    std::shared_ptr<UserOfferBankPackBonus> Give(const std::string& keys)
    {
        // Tests write only the keys they are about; the type and an end 600 seconds ahead are
        // added here, so the offer is running.
        auto record = nlohmann::ordered_json::parse(keys);
        record["type"] = "bpb";
        record["tm"] = GameTime::Now() + 600;
        auto offer = std::dynamic_pointer_cast<UserOfferBankPackBonus>(UserOffers::CreateOffer(BONUS_OFFER_ID, record));
        EXPECT_NE(offer, nullptr) << "the kind table makes the bonus";
        return offer;
    }
    std::string TopWindow() const
    {
        // No open window gives an empty name, which the tests compare against directly.
        const AbstractWindow* top = Windows->CurrentScreen.Value().Get();
        return top != nullptr ? top->ClassName() : std::string();
    }
    static std::shared_ptr<Item> Catalogued(int id) { return Game::Static->Items->Get(id); }
};

TEST_F(UserOfferBankPackBonusTest, OnlyALaterPurchaseOpensTheWindowOnceEveryWindowHasClosed)
{
    auto offer = Give(R"({"s": true, "rits": [{"id": 1, "cnt": 50}]})");
    EXPECT_TRUE(offer->CanGetReward());
    Frames(20, BONUS_STEP);
    EXPECT_EQ(TopWindow(), "") << "a purchase the player's state starts with opens nothing";

    // The other window has to be open before the purchase arrives, otherwise the bonus would have
    // nothing to wait for.
    WindowsControllerExtension::OpenOfferWindow(*Windows, "OfferScrollPackWindow", std::nullopt);
    offer->Update(nlohmann::ordered_json::parse(R"({"s": true})"));
    Frames(4, BONUS_STEP);
    EXPECT_EQ(TopWindow(), "OfferScrollPackWindow");
    Frames(2, BONUS_STEP);
    EXPECT_EQ(TopWindow(), "OfferScrollPackWindow") << "the bonus waits for the open window";

    // Closing the last window is what lets the waiting bonus through.
    Windows->CurrentScreen.Value()->Close();
    Frames(20, BONUS_STEP);
    EXPECT_EQ(TopWindow(), "OfferBankPackBonusWindow");
    EXPECT_EQ(offer->Reward.size(), 1U) << "a record without \"rits\" keeps the reward";
}

TEST_F(UserOfferBankPackBonusTest, TheRewardIsClaimedByTheOfferIdOnlyOnceEarned)
{
    auto offer = Give(R"({"rits": [{"id": 1, "cnt": 50}]})");
    bool rejected = false;
    // The claim is refused through the promise's failure callback, not by an exception at the
    // call.
    offer->GetReward().Done([] {}, [&rejected](const std::exception_ptr&) { rejected = true; });
    // Some frames run first, so a request that was merely queued would have been sent and counted.
    Frames(5);
    EXPECT_TRUE(rejected);
    EXPECT_EQ(Sent("actionrwrs"), 0) << "nothing is sent before the purchase";

    // The same offer object now has its purchase, so the same call goes through and sends one
    // request.
    offer->Update(nlohmann::ordered_json::parse(R"({"s": true})"));
    offer->GetReward().Done([] {}, [](const std::exception_ptr&) {});
    Frames(5);
    ASSERT_EQ(Sent("actionrwrs"), 1);
    const auto request = Server.Sent().back();
    const std::string body(request.Body.begin(), request.Body.end());
    EXPECT_NE(body.find(R"("aid":141)"), std::string::npos) << body;
    EXPECT_EQ(body.find("show_pos"), std::string::npos) << "the claim names the offer alone: " << body;
}

TEST_F(UserOfferBankPackBonusTest, ItemsTheOfferNamesGetItsIconsAndOthersKeepTheirOwn)
{
    // The icons are keyed by item id. Item 1 is named; item 2 is in the catalogue but not in the
    // list, so it gives no icon, the same as a null item.
    auto offer = Give(R"({"icons": {"1": "bpb_coins"}})");
    EXPECT_EQ(offer->GetItemIcon(Catalogued(1).get()), "bpb_coins");
    EXPECT_EQ(offer->GetItemIcon(Catalogued(2).get()), std::nullopt);
    EXPECT_EQ(offer->GetItemIcon(nullptr), std::nullopt);
    EXPECT_EQ(offer->BankRef(), "bpb_offer_");
}

} // namespace
