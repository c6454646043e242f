// The beagle offer's window: at most three reward items, staggered from three
// on; the free dog's bubble has its picture and one help button, and the dog
// is claimed by any close; the sale badge shows from 1 %, and
// never for a dog priced in crystals; its help closes by its own button.

#include "game/UI/Screens/Offers/BankPositions/OfferBankPositionsFixture.h"

#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Offers/BeagleHelpWindow.h"
#include "UI/Screens/Offers/OfferBeagleWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferBeagle.h"
#include "Utils/Utils.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Opens the window on one offer object that each test fills with its own price, rewards, sale or
// free flag. API requests are recorded by action name in Sent as they join the query manager, so a
// test can tell what a button or a close asked of the server. Windows are closed and given frames
// to go away before the same offer is opened again.
class OfferBeagleWindowTest : public test::OfferBankPositionsFixture {
protected:
    OfferBeagleWindowTest()
    {
        Offer->TimeEnd = NOW + 3600;
        Offer->Type = "beagle";
        Game::Network->QueryManager->Server = "http://127.0.0.1:9/";
        // Requests that are not API requests are skipped, and one without an action is kept as an
        // empty string, so it still makes Sent non-empty.
        _watch = Game::Network->QueryManager->OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& op) {
            if (const auto* request = dynamic_cast<const BaseApiRequest*>(op->RequestObject())) {
                Sent.push_back(request->Action.value_or(""));
            }
        });
    }
    ~OfferBeagleWindowTest() override { _watch.Dispose(); }

    // Runs one frame after opening, so that cells and active states are settled when a test reads
    // them.
    OfferBeagleWindow* Open()
    {
        auto* window = OfferBeagleWindow::Of(*Windows, Offer, std::nullopt);
        Frame();
        return window;
    }
    // The anchored position is relative to the parent, so the values only compare between cells of
    // the same row.
    static float Y(const ItemCountView* cell) { return engine::RectTransform::Ensure(cell->GetGameObject()).AnchoredPosition().y; }

    std::shared_ptr<UserOfferBeagle> Offer = std::make_shared<UserOfferBeagle>(44);
    std::vector<std::string> Sent;

private:
    engine::Disposable _watch;
};

TEST_F(OfferBeagleWindowTest, ShowsAtMostThreeItemsAndStaggersARowOfThree)
{
    Offer->Price = ItemCount(COINS, 100);
    Offer->Reward = {ItemCount(EGG, 1), ItemCount(COINS, 2)};
    auto* pair = Open();
    ASSERT_NE(pair, nullptr);
    auto cells = pair->ItemCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_FLOAT_EQ(Y(cells[0]), Y(cells[1])) << "two items stay in line";
    pair->Close();
    Frames(20);

    Offer->Reward = {ItemCount(EGG, 1), ItemCount(COINS, 2), ItemCount(CRYSTALS, 3), ItemCount(EGG, 4), ItemCount(EGG, 5)};
    auto* row = Open();
    ASSERT_NE(row, nullptr);
    cells = row->ItemCells();
    ASSERT_EQ(cells.size(), 3u);
    // The counts run 1 to 5 in list order, so 3 in the last cell shows that the first three
    // rewards were kept, in order.
    EXPECT_EQ(cells[2]->Count(), 3);
    // Both offsets are taken from the first cell: the second hangs 40 below it and the third
    // stands 60 above it, 100 above the second.
    EXPECT_FLOAT_EQ(Y(cells[1]), Y(cells[0]) - 40);
    EXPECT_FLOAT_EQ(Y(cells[2]), Y(cells[0]) + 60);
}

TEST_F(OfferBeagleWindowTest, AFreeDogIsTakenByTheButtonOrTheBackKeyOnce)
{
    Offer->FreeBuy = true;
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "take_it" : "back key");
        // Emptied on each pass, so the count below belongs to one way of closing.
        Sent.clear();
        // A handle, not a bare pointer, because closing may destroy the window; the handle then
        // tests false.
        const engine::Handle<OfferBeagleWindow> window(Open());
        ASSERT_TRUE(window);
        EXPECT_EQ(window->_buyButton->Text(), "take_it");
        EXPECT_TRUE(window->ItemCells().empty()) << "a free dog shows the bubble without items";
        EXPECT_TRUE(window->_helpButtonNoItems->GetGameObject().ActiveInHierarchy());
        EXPECT_FALSE(window->_helpButton->GetGameObject().ActiveInHierarchy()) << "one help button, the bubble's own";
        EXPECT_TRUE(window->_noItemsBubbleImage->GetSprite().has_value()) << "the missing picture has its stand-in";
        if (byButton) {
            window->_buyButton->onClick().OnNext(engine::Unit{});
        } else {
            // The back key is pressed after a second, once the window has had time to open.
            Seconds(1);
            Back();
        }
        ASSERT_TRUE(!window || window->WasClose());
        // A window that still exists is closed once more; the count of one below shows that this
        // second close does not take the dog again.
        if (window) {
            window->Close();
        }
        EXPECT_EQ(std::count(Sent.begin(), Sent.end(), "beagle_free"), 1);
        Frames(20);
    }
}

TEST_F(OfferBeagleWindowTest, TheSaleBadgeShowsFromOnePercentWithTheLocalisedWord)
{
    // The offer names bank position 31 and the next line creates it, so this dog is sold through
    // the bank and may carry a sale.
    Offer->BankPos = 31;
    Position(31, {{COINS, 100}});
    for (int sale : {0, 25}) {
        SCOPED_TRACE(sale);
        Offer->Sale = sale;
        auto* window = Open();
        ASSERT_NE(window, nullptr);
        // 0 must hide the badge and 25 must show it, with the number and the word on two lines.
        EXPECT_EQ(window->_salePanel->GetGameObject().ActiveSelf(), sale > 0);
        if (sale > 0) {
            EXPECT_EQ(window->_salePanel->GetGameObject().GetComponentInChildren<engine::Text>(true)->GetText(), "25%\nsale");
        }
        window->Close();
        EXPECT_TRUE(Sent.empty()) << "closing a paid offer buys nothing";
        Frames(20);
    }
}

TEST_F(OfferBeagleWindowTest, ADogPricedInCrystalsShowsNoSaleBadgeNorOldPrice)
{
    Offer->IsBough = false;
    Offer->Price = ItemCount(CRYSTALS, 10);
    // The same 25 that shows the badge for a bank position above, so the hidden badge here comes
    // from the crystal price and not from a missing sale.
    Offer->Sale = 25;
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->_salePanel->GetGameObject().ActiveSelf()) << "a sale belongs to a bank position";
    EXPECT_FALSE(window->_oldPriceText->GetGameObject().ActiveSelf());
}

TEST_F(OfferBeagleWindowTest, TheHelpOpensFromTheOfferAndClosesByItsOwnButton)
{
    Offer->Price = ItemCount(COINS, 100);
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->_helpButton);
    window->_helpButton->onClick().OnNext(engine::Unit{});
    // Gives the help window frames to open before it is looked up.
    Frames(20);
    const engine::Handle<BeagleHelpWindow> help(Windows->GetOpenWindow<BeagleHelpWindow>());
    ASSERT_TRUE(help);
    // Searched under the help's own object, so a button of the offer window beneath cannot be
    // picked up by mistake.
    auto* close = Utils::GetChildComponentByName<BasicButton>(help->GetGameObject(), "closeButton");
    ASSERT_NE(close, nullptr) << "the help has a close of its own";
    close->onClick().OnNext(engine::Unit{});
    Frames(20);
    EXPECT_TRUE(!help || help->WasClose());
    EXPECT_FALSE(window->WasClose()) << "the offer stays under its help";
}

} // namespace
