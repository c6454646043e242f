// The energy offer's window: a cell per pack key, filled as a money pack, a
// crystal pack or not at all; a money pack's click closes the window at once;
// a crystal pack is claimed with exactly enough crystals and sends a short
// player to the crystal bank, the window staying open either way.

#include "game/UI/Screens/Offers/BankPositions/OfferBankPositionsFixture.h"

#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeOperation.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Offers/OfferEnergyWindow.h"
#include "UI/Screens/Offers/OfferEnergyWindowItem.h"
#include "User/Offers/UserOfferEnergy.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Opens the energy offer with three pack keys that differ in what the offer holds for them, then
// clicks the cells' buttons and watches for the outcome. A claim is seen as an operation added to
// the query manager, and a request for the bank as a warning in the log. Cells are addressed by
// position, so the order of the offer's keys decides which pack a test presses.
class OfferEnergyWindowTest : public test::OfferBankPositionsFixture {
protected:
    static constexpr int PRICE = 20;

    OfferEnergyWindowTest()
    {
        Offer->Type = "e";
        Offer->TimeEnd = NOW + 3600;
        // Key 1 gets a bank position and key 2 a price with rewards, while key 3 gets neither.
        // That makes the three kinds of cell.
        Offer->BankItems[1] = Position(31, {{COINS, 100}});
        Offer->priceItem[2] = ItemCount(CRYSTALS, PRICE);
        Offer->rewardItems[2] = {ItemCount(EGG, 50)};
        Offer->ItemsKeys = {1, 2, 3};
        // A server nobody answers: the claim is queued and stays pending.
        Game::Network->QueryManager->Server = "http://127.0.0.1:9/";
    }

    // The tests rely on the cells coming in key order: index 0 is key 1, index 1 is key 2 and
    // index 2 is key 3.
    std::vector<OfferEnergyWindowItem*> Packs(const OfferEnergyWindow& window) const
    {
        return window.GetGameObject().GetComponentsInChildren<OfferEnergyWindowItem>(true);
    }
    // The crystal pack's button, tapped twice to confirm.
    void BuyCrystalPack(const OfferEnergyWindow& window)
    {
        ButtonTextIcon* button = Packs(window)[1]->buyButton.Get();
        button->onClick().OnNext(engine::Unit{});
        button->onClick().OnNext(engine::Unit{});
        Frame();
    }
    // Looks for a fragment of the text, and only among lines logged at warning level.
    static bool Logged(const LogRecord& log, const std::string& part)
    {
        const auto lines = log.Texts(engine::LogLevel::Warning);
        return std::any_of(lines.begin(), lines.end(),
            [&part](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    std::shared_ptr<UserOfferEnergy> Offer = std::make_shared<UserOfferEnergy>(12);
};

TEST_F(OfferEnergyWindowTest, EachKeyIsAMoneyPackACrystalPackOrAnEmptyCell)
{
    auto* window = OfferEnergyWindow::Of(*Windows, Offer, std::nullopt);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Offer(), Offer.get());
    const auto packs = Packs(*window);
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_EQ(packs[0]->buyButton->Text(), Offer->BankItems[1]->Label());
    EXPECT_EQ(packs[0]->itemTMP->GetText(), "x100");
    EXPECT_EQ(packs[1]->buyButton->Text(), std::to_string(PRICE));
    EXPECT_EQ(packs[1]->itemTMP->GetText(), "x50");
    EXPECT_EQ(packs[2]->itemTMP->GetText(), "") << "neither a position nor a price and rewards";
    // The offer ends 3600 seconds after NOW, which reads as one full hour.
    EXPECT_EQ(window->timerTMP->GetText(), "time_left_desc 01:00:00");
}

TEST_F(OfferEnergyWindowTest, AMoneyPackClosesTheWindowAtOnce)
{
    auto* window = OfferEnergyWindow::Of(*Windows, Offer, std::nullopt);
    ASSERT_NE(window, nullptr);
    // One click is enough here, unlike the crystal pack, and no frame runs before the check, so
    // the close has to happen within the click itself.
    Packs(*window)[0]->buyButton->onClick().OnNext(engine::Unit{});
    EXPECT_TRUE(window->WasClose());
}

TEST_F(OfferEnergyWindowTest, ExactlyEnoughCrystalsClaimsThePackAndFewerOpenTheCrystalBank)
{
    struct Case {
        int held;
        bool claimed;
    };
    // The two cases sit on either side of the limit: 20 crystals pay the price of 20, 19 do not.
    for (const Case& c : std::vector<Case>{{PRICE, true}, {PRICE - 1, false}}) {
        SCOPED_TRACE(c.held);
        Items().Set(*ItemOf(CRYSTALS), 1, c.held);
        auto* window = OfferEnergyWindow::Of(*Windows, Offer, std::nullopt);
        ASSERT_NE(window, nullptr);
        // Created anew for each case and before the purchase, so a warning from one case is not
        // counted in the next.
        const LogRecord log;
        int claims = 0;
        // Subscribed after the window is open, so operations queued by the opening are not
        // counted.
        auto watch = Game::Network->QueryManager->OnAddOperation.Subscribe(
            [&claims](const std::shared_ptr<IOperation>& operation) {
                // Other kinds of operation may pass through the queue; the cast counts only prize
                // claims.
                claims += dynamic_cast<const OfferGetPrizeRequest*>(operation->RequestObject()) != nullptr ? 1 : 0;
            });
        BuyCrystalPack(*window);
        // The handler holds a reference to the local counter, so it is detached before the counter
        // goes out of scope.
        watch.Dispose();
        EXPECT_EQ(claims, c.claimed ? 1 : 0);
        EXPECT_EQ(Logged(log, "[Bank]"), !c.claimed) << "the bank is asked for; it has no store here";
        EXPECT_FALSE(window->WasClose()) << "the server has not answered";
        window->Close();
        // Gives the closed window time to go before the next case opens its own.
        Frames(20);
    }
}

} // namespace
