// The bank-position offer windows of the few-positions and demolition kinds:
// rows and their columns, the money pictures, sale badges, bought rows, the
// vendor with her price table, the countdown, the single block, positions the
// offer lacks, and the offer in the window's log parameters.

#include "game/UI/Screens/Offers/BankPositions/OfferBankPositionsFixture.h"

#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Offers/BankPositions/OfferBlueWindowOneBankPos.h"
#include "UI/Screens/Offers/BankPositions/OfferDemolitionWindowBankPos.h"
#include "UI/Screens/Offers/BankPositions/OfferOfDemolitionItemsWindow.h"
#include "UI/Screens/Offers/BankPositions/OfferOfFewBankItemsNewWindow.h"
#include "UI/Screens/Offers/OfferBuyItems3Table.h"
#include "UI/Screens/Offers/SaleItem.h"
#include "User/Offers/UserOfferBuyItems3.h"
#include "User/Offers/UserOfferDemolitionItems.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each test fills offers with bank positions through Sell, opens the window for them and inspects
// the rows, or the single block when there is only one position. Positions, sales, bought marks
// and old prices are joined by the offer's keys, which count from 1, while the list from Rows
// counts from 0. SaleText, CellsIn and FirstImage read one row's badge, columns and pictures. Time
// moves only through Advance, and the window notices it only when frames run.
class OfferBaseWindowTest : public test::OfferBankPositionsFixture {
protected:
    OfferOfFewBankItemsNewWindow* OpenFew(std::optional<ServerLogsParams::Map> logParams = std::nullopt)
    {
        return OfferOfFewBankItemsNewWindow::Of(*Windows, Few, logParams);
    }

    // Inactive texts are searched too, so "<no badge>" means there is no badge or no text in it,
    // not merely a hidden one.
    static std::string SaleText(const OfferBlueWindowBankPos& row)
    {
        auto* text
            = row.salePanel ? row.salePanel->GetGameObject().GetComponentInChildren<engine::Text>(true) : nullptr;
        return text != nullptr ? text->GetText() : "<no badge>";
    }
    // A column that is switched off counts as 0 whatever children it still has, so the result is
    // what the player sees.
    static int CellsIn(const OfferBlueWindowBankPos& row, int column)
    {
        const engine::RectTransform* rect = row.columns[column].Get();
        return rect != nullptr && rect->GetGameObject().ActiveSelf()
            ? static_cast<int>(rect->GetGameObject().Children().size())
            : 0;
    }
    // The column must exist and hold an image. Inactive images count as well.
    static engine::RectTransform& FirstImage(const OfferBlueWindowBankPos& row, int column)
    {
        return engine::RectTransform::Ensure(
            row.columns[column]->GetGameObject().GetComponentInChildren<engine::Image>(true)->GetGameObject());
    }

    std::shared_ptr<UserOfferBuyItems3> Few = std::make_shared<UserOfferBuyItems3>(7);
};

TEST_F(OfferBaseWindowTest, ItemsGoToTheMiddleFirstThenLeftAndRightByTurns)
{
    using Column = OfferBlueWindowBankPos::Column;
    // An item's column depends on its index alone, so each list is the beginning of the next:
    // items 0 and 1 go to the middle, 2 to the left, 3 to the right.
    const std::vector<std::vector<Column>> cases{{Column::Middle}, {Column::Middle, Column::Middle, Column::Left},
        {Column::Middle, Column::Middle, Column::Left, Column::Right}};
    for (const auto& expected : cases) {
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(OfferBlueWindowBankPos::ColumnFor(i), expected[i]) << expected.size() << " items, item " << i;
        }
    }

    // One item against four: the first row must use the middle only, and the second must come out
    // as 1, 2 and 1 cells from left to right.
    Sell(*Few, {Position(31, {{COINS, 100}}), Position(32, {{EGG, 1}, {EGG, 2}, {EGG, 3}, {EGG, 4}})}, 100);
    auto* window = OpenFew();
    ASSERT_NE(window, nullptr);
    const auto rows = Rows(*window);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ((std::vector<int>{CellsIn(*rows[0], 0), CellsIn(*rows[0], 1), CellsIn(*rows[0], 2)}),
        (std::vector<int>{0, 1, 0}))
        << "a column without items stays off";
    EXPECT_EQ((std::vector<int>{CellsIn(*rows[1], 0), CellsIn(*rows[1], 1), CellsIn(*rows[1], 2)}),
        (std::vector<int>{1, 2, 1}));
}

TEST_F(OfferBaseWindowTest, MoneyPicturesAreWidenedAndDemolitionRowsDrawEveryItemLarge)
{
    auto demolition = std::make_shared<UserOfferDemolitionItems>(8);
    Sell(*demolition, {Position(31, {{COINS, 100}}), Position(32, {{EGG, 2}})}, 100);
    // Position also files its result in the bank under the id, so these two replace the demolition
    // offer's there. Each offer still keeps the pointers it was given.
    Sell(*Few, {Position(31, {{COINS, 100}}), Position(32, {{EGG, 2}})}, 100);
    struct Case {
        AbstractWindow* window;
        int column;
        float coinHeight;
        std::optional<float> eggHeight;
    };
    auto* few = OpenFew();
    auto* demolitionWindow = OfferOfDemolitionItemsWindow::Of(*Windows, demolition, std::nullopt);
    ASSERT_NE(few, nullptr);
    ASSERT_NE(demolitionWindow, nullptr);
    // The first item's picture is in the middle column of a plain row but in the left one of a
    // demolition row. No egg height means that the egg is not enlarged and keeps the cell's own
    // layout.
    const std::vector<Case> cases{{few, OfferBlueWindowBankPos::Middle, 150, std::nullopt},
        {demolitionWindow, OfferBlueWindowBankPos::Left, 150, 200.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window->ClassName());
        const auto rows = Rows(*c.window);
        ASSERT_EQ(rows.size(), 2u);
        engine::RectTransform& coins = FirstImage(*rows[0], c.column);
        // Offsets of -20 and 20 push the picture 20 units beyond its anchors on both sides,
        // whereas the ordinary picture below starts 5 units inside.
        EXPECT_FLOAT_EQ(coins.OffsetMin().x, -20);
        EXPECT_FLOAT_EQ(coins.OffsetMax().x, 20);
        EXPECT_FLOAT_EQ(coins.Size().y, c.coinHeight);
        engine::RectTransform& egg = FirstImage(*rows[1], c.column);
        if (c.eggHeight) {
            EXPECT_FLOAT_EQ(egg.Size().y, *c.eggHeight);
            EXPECT_FLOAT_EQ(egg.OffsetMin().x, -20);
        } else {
            EXPECT_FLOAT_EQ(egg.OffsetMin().x, 5) << "other items keep the cell's layout";
        }
    }
    // Rows searches by the base type, so the cast is what proves that the demolition window builds
    // its own kind of row.
    EXPECT_NE(dynamic_cast<OfferDemolitionWindowBankPos*>(Rows(*demolitionWindow).front()), nullptr);
}

// However large a row draws its pictures (money is widened, a demolition row
// draws everything large), they stay on the row's card and the pictures of
// neighbouring columns never pile up on each other.
TEST_F(OfferBaseWindowTest, ARowsPicturesStayOnItsCardApartFromEachOther)
{
    auto demolition = std::make_shared<UserOfferDemolitionItems>(8);
    Sell(*demolition, {Position(31, {{EGG, 3}, {COINS, 200}}), Position(32, {{COINS, 500}})}, 100);
    // Four items fill all three columns of the first row, which gives each column a neighbour to
    // collide with, and the wide coins sit among them.
    Sell(*Few, {Position(31, {{CRYSTALS, 40}, {COINS, 800}, {EGG, 10}, {EGG, 5}}), Position(32, {{CRYSTALS, 30}})}, 100);
    const std::vector<AbstractWindow*> windows{OpenFew(), OfferOfDemolitionItemsWindow::Of(*Windows, demolition, std::nullopt)};
    for (AbstractWindow* window : windows) {
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(window->ClassName());
        for (const OfferBlueWindowBankPos* row : Rows(*window)) {
            const auto card = engine::RectTransform::Ensure(row->GetGameObject()).WorldCorners();
            std::vector<std::pair<int, std::array<engine::Vector3, 4>>> pictures;
            for (int column = 0; column < 3; ++column) {
                // Pictures in an absent or switched-off column are not drawn and cannot overlap
                // anything.
                if (!row->columns[column] || !row->columns[column]->GetGameObject().ActiveSelf()) {
                    continue;
                }
                for (const engine::Image* image : row->columns[column]->GetGameObject().GetComponentsInChildren<engine::Image>(false)) {
                    pictures.emplace_back(column, engine::RectTransform::Ensure(image->GetGameObject()).WorldCorners());
                }
            }
            for (std::size_t a = 0; a < pictures.size(); ++a) {
                const auto& [column, box] = pictures[a];
                // Corner 0 gives the left edge and corner 2 the right one. Only the width is
                // checked, here and between the columns.
                EXPECT_TRUE(box[0].x >= card[0].x && box[2].x <= card[2].x) << "a picture of column " << column << " leaves its card";
                // Starting after `a` compares each pair once and no picture with itself.
                for (std::size_t b = a + 1; b < pictures.size(); ++b) {
                    const auto& [other, near] = pictures[b];
                    // Pictures stacked within one column may share their horizontal range.
                    if (other != column) {
                        // Two boxes are apart when one ends before the other begins; edges that
                        // just touch pass.
                        EXPECT_TRUE(box[2].x <= near[0].x || near[2].x <= box[0].x)
                            << "pictures of columns " << column << " and " << other << " overlap";
                    }
                }
            }
        }
    }
}

TEST_F(OfferBaseWindowTest, SaleTextsGetAPercentOnlyInPlainRows)
{
    auto demolition = std::make_shared<UserOfferDemolitionItems>(8);
    for (UserOfferOfFewBankItems* offer : std::vector<UserOfferOfFewBankItems*>{Few.get(), demolition.get()}) {
        Sell(*offer, {Position(31, {{COINS, 100}}), Position(32, {{EGG, 2}})}, 100);
        // Key 1 is the first position, so only the first row of each window has a sale.
        offer->sales[1] = "30";
    }
    auto* few = OpenFew();
    auto* demolitionWindow = OfferOfDemolitionItemsWindow::Of(*Windows, demolition, std::nullopt);
    EXPECT_EQ(SaleText(*Rows(*few)[0]), "30%");
    EXPECT_EQ(SaleText(*Rows(*demolitionWindow)[0]), "30");
    // The removed badge is looked for only after a frame has passed, when its handle reads as
    // empty.
    Frame();
    EXPECT_FALSE(Rows(*few)[1]->salePanel) << "a row without a sale loses its badge";

    // A lone position takes the block's path, where the sale text is shown as it came, without a
    // percent sign.
    auto single = std::make_shared<UserOfferBuyItems3>(9);
    Sell(*single, {Position(33, {{EGG, 5}})}, 100);
    single->sales[1] = "30";
    auto* block = OfferOfFewBankItemsNewWindow::Of(*Windows, single, std::nullopt);
    ASSERT_NE(block, nullptr);
    auto* view = block->GetGameObject().GetComponentInChildren<OfferBlueWindowOneBankPos>(true);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->salePanel);
    EXPECT_EQ(view->salePanel->Text->GetText(), "30");
    EXPECT_TRUE(Rows(*block).empty()) << "one position is a block, not a row";
}

TEST_F(OfferBaseWindowTest, ABoughtRowShowsSoldStaysTouchableAndBuysNothing)
{
    Sell(*Few, {Position(31, {{COINS, 100}}), Position(32, {{EGG, 2}})}, 100);
    // Marks key 2, the second position, which is row 1 in the list.
    Few->wasBuy[2] = 1;
    auto* window = OpenFew();
    ASSERT_NE(window, nullptr);
    int actions = 0;
    auto watch = Windows->WindowSomeAction.Subscribe([&actions](AbstractWindow*) { ++actions; });
    ButtonTextIcon* sold = Rows(*window)[1]->buyButton.Get();
    ASSERT_NE(sold, nullptr);
    EXPECT_EQ(sold->Text(), "sold_label");
    EXPECT_TRUE(sold->Locked);
    // Locked but still touchable: the click reaches the button's handler, and it is the handler
    // that must do nothing.
    EXPECT_TRUE(sold->Touchable());
    EXPECT_FALSE(sold->Icon()->GetGameObject().ActiveSelf());
    // Goes straight into the click stream, so no pointer or layout is involved in the check.
    sold->onClick().OnNext(engine::Unit{});
    EXPECT_FALSE(window->WasClose());
    EXPECT_EQ(actions, 0);

    Rows(*window)[0]->buyButton->onClick().OnNext(engine::Unit{});
    EXPECT_EQ(actions, 1) << "a buy is the window's action";
    EXPECT_TRUE(window->WasClose()) << "the window closes at once, the purchase goes on";
    // The subscription refers to the local counter and is ended before that goes out of scope.
    watch.Dispose();
}

TEST_F(OfferBaseWindowTest, AnOfferOfAnotherKindShowsEveryRowSoldWithoutBadges)
{
    // A plain offer has no record of sales, purchases or old prices, so the window has to manage
    // without all three.
    auto other = std::make_shared<UserOffer>(10);
    Sell(*other, {Position(31, {{COINS, 100}}), Position(32, {{EGG, 2}})}, 100);
    // Init is called by hand in the controller's callback, which lets the window take an offer of
    // the plain type.
    auto* window = Windows->ScreenChange<OfferOfFewBankItemsNewWindow>(
        false, [&other](OfferOfFewBankItemsNewWindow& opened) { opened.Init(other, "a", "b", true); });
    ASSERT_NE(window, nullptr);
    Frame();
    for (OfferBlueWindowBankPos* row : Rows(*window)) {
        EXPECT_EQ(row->buyButton->Text(), "sold_label");
        EXPECT_FALSE(row->salePanel);
    }
    EXPECT_FALSE(window->Table) << "no old price: no table";
}

TEST_F(OfferBaseWindowTest, TheVendorHoldsTheOldPriceTableOnlyForOneOrTwoPositions)
{
    auto old = Position(40, {{COINS, 300}});
    struct Case {
        int positions;
        bool withOld;
        bool table;
    };
    // The table needs an old price and at most two positions: two without the old price and three
    // with it both leave it out.
    for (const Case& c : std::vector<Case>{{1, true, true}, {2, true, true}, {2, false, false}, {3, true, false}}) {
        SCOPED_TRACE(std::to_string(c.positions) + (c.withOld ? " with old" : " without old"));
        auto offer = std::make_shared<UserOfferBuyItems3>(20 + c.positions);
        std::vector<std::shared_ptr<UserBankItem>> positions;
        for (int i = 0; i < c.positions; ++i) {
            positions.push_back(Position(31 + i, {{COINS, 100}}));
        }
        Sell(*offer, positions, 100);
        if (c.withOld) {
            // The old price is filed under key 1, like the first position whose label the table
            // sets beside it.
            offer->oldPos[1] = old;
        }
        auto* window = OfferOfFewBankItemsNewWindow::Of(*Windows, offer, std::nullopt);
        ASSERT_NE(window, nullptr);
        Frame();
        ASSERT_EQ(static_cast<bool>(window->Table), c.table);
        if (c.table) {
            // The current price is the first position's, even when the offer has two.
            EXPECT_EQ(window->Table->Price->GetText(), positions.front()->Label());
            EXPECT_EQ(window->Table->OldPrice->GetText(), old->Label());
        }
        window->Close();
    }
}

TEST_F(OfferBaseWindowTest, TheWindowClosesOnTheTickAfterTheOfferReachesZero)
{
    // The offer ends two seconds after NOW, so two steps of one second reach exactly zero.
    Sell(*Few, {Position(31, {{COINS, 100}}), Position(32, {{EGG, 2}})}, 2);
    auto* window = OpenFew();
    ASSERT_NE(window, nullptr);
    bool closed = false;
    // The flag answers the last check without touching the window after it has closed.
    window->ClosePromise().Done([&closed] { closed = true; });
    EXPECT_EQ(window->timerTMP->GetText(), "00:00:02");
    // Both steps are needed: Advance moves the game's clock, and Seconds runs the frames in which
    // the window's timer ticks.
    Advance(1);
    Seconds(1.0f);
    // Stops the test here if the window closed too early, since the next line reads its timer.
    ASSERT_FALSE(closed);
    EXPECT_EQ(window->timerTMP->GetText(), "00:00:01");
    Advance(1);
    Seconds(1.0f);
    EXPECT_TRUE(closed);
}

TEST_F(OfferBaseWindowTest, PositionsTheOfferLacksAreLeftOutWithoutACrash)
{
    // Filled by hand because Sell numbers its keys without gaps. The map ends up with three
    // entries, under 1, 3 and 4, the last of them null.
    Few->BankItems[1] = Position(31, {{COINS, 100}});
    Few->BankItems[3] = Position(33, {{EGG, 2}});
    Few->BankItems[4] = nullptr;
    Few->TimeEnd = NOW + 100;
    auto* window = OpenFew();
    ASSERT_NE(window, nullptr);
    const auto rows = Rows(*window);
    ASSERT_EQ(rows.size(), 2u) << "keys 1 to 3: key 2 is missing, key 4 is never asked for";
    // A row's index is the offer's key and not its place in the list, so the second row carries 3.
    // Sales and bought marks would go to the wrong row otherwise.
    EXPECT_EQ(rows[0]->index, 1);
    EXPECT_EQ(rows[1]->index, 3);

    // No positions at all also leads to the single block, not to an empty list of rows.
    auto empty = std::make_shared<UserOfferBuyItems3>(11);
    empty->TimeEnd = NOW + 100;
    auto* block = OfferOfFewBankItemsNewWindow::Of(*Windows, empty, std::nullopt);
    ASSERT_NE(block, nullptr);
    auto* view = block->GetGameObject().GetComponentInChildren<OfferBlueWindowOneBankPos>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->buyButton->GetGameObject().ActiveSelf()) << "nothing to buy, no buy button";
}

TEST_F(OfferBaseWindowTest, TheLogParametersCarryTheShownOffer)
{
    Sell(*Few, {Position(31, {{COINS, 100}}), Position(32, {{EGG, 2}})}, 100);
    auto* window = OpenFew(ServerLogsParams::Map{{"offer_id", 7}});
    ASSERT_NE(window, nullptr);
    const std::optional<ServerLogsParams> params = window->LogParams();
    ASSERT_TRUE(params.has_value());
    // The ids of the shown positions in key order, joined by a colon.
    EXPECT_EQ(ServerLogsParams::ValueText(params->Params.at("pos")), "31:32");
    // The caller's own parameters stay in the map beside those the window adds.
    EXPECT_EQ(ServerLogsParams::ValueText(params->Params.at("offer_id")), "7");
    EXPECT_EQ(ServerLogsParams::ValueText(params->Params.at("win")), "OfferOfFewBankItemsNewWindow");
}

} // namespace
