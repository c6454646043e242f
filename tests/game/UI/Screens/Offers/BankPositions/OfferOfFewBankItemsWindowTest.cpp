// The plain few-positions pack window: its title picture by key or id, the
// right ribbon showing what the left one shows, the profit line with or without a
// sale, one cell per item of the position, and a buy that closes it at once.

#include "game/UI/Screens/Offers/BankPositions/OfferBankPositionsFixture.h"

#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Offers/BankPositions/OfferOfFewBankItemsWindow.h"
#include "UI/Screens/Offers/BankPositions/OfferOfFewBankItemsWindowItem.h"
#include "User/Offers/UserOfferMoney23.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class OfferOfFewBankItemsWindowTest : public test::OfferBankPositionsFixture {
protected:
    OfferOfFewBankItemsWindowTest() { Sell(*Offer, {Position(31, {{COINS, 100}, {EGG, 5}})}, 3600); }

    OfferOfFewBankItemsWindow* Open()
    {
        auto* window = OfferOfFewBankItemsWindow::Of(*Windows, Offer, std::nullopt);
        Frame();
        return window;
    }

    std::shared_ptr<UserOfferMoney23> Offer = std::make_shared<UserOfferMoney23>(23);
};

TEST_F(OfferOfFewBankItemsWindowTest, TheProfitLineNamesTheSaleOnlyWhenThereIsOne)
{
    auto* plain = Open();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->saleTMP->GetText(), "offer_profit_text");
    const auto cells = plain->GetGameObject().GetComponentsInChildren<OfferOfFewBankItemsWindowItem>(true);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->amountTMP->GetText(), "x100");
    EXPECT_EQ(cells[1]->amountTMP->GetText(), "x5");
    // No ribbon art here: the left ribbon's stand-in comes, and the right one shows it too.
    EXPECT_EQ(plain->ribbonRightImage->GetColor().a, 1);
    ASSERT_TRUE(plain->ribbonLeftImage->GetSprite().has_value());
    ASSERT_TRUE(plain->ribbonRightImage->GetSprite().has_value());
    EXPECT_EQ(plain->ribbonRightImage->GetSprite()->PicturePath, plain->ribbonLeftImage->GetSprite()->PicturePath);
    // Both ends in one colour: the right one is not left in the template's tint.
    EXPECT_EQ(plain->ribbonRightImage->GetColor(), plain->ribbonLeftImage->GetColor());
    EXPECT_TRUE(plain->ribbonDownImage->GetSprite().has_value()) << "the ribbon under the items has its stand-in too";
    plain->Close();
    Frames(20);

    Offer->sales[1] = "30";
    auto* sale = Open();
    ASSERT_NE(sale, nullptr);
    EXPECT_NE(sale->saleTMP->GetText(), "offer_profit_text");
    EXPECT_NE(sale->saleTMP->GetText().find("offer_profit_str"), std::string::npos);
}

TEST_F(OfferOfFewBankItemsWindowTest, TheTitlePictureIsNamedByTheTitleKeyOrElseTheOfferId)
{
    struct Case {
        std::optional<std::string> key;
        const char* picture;
    };
    for (const Case& c : {Case{std::nullopt, "img/offers/titles/offer_23"}, Case{"", "img/offers/titles/offer_23"},
             Case{"spring", "img/offers/titles/offer_spring"}}) {
        SCOPED_TRACE(c.picture);
        Offer->TitleKey = c.key;
        const LogRecord log;
        auto* window = Open();
        ASSERT_NE(window, nullptr);
        Frames(5);
        const auto lines = log.Texts(engine::LogLevel::Warning);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
            [&c](const std::string& line) { return line == std::string("No image ") + c.picture; }));
        window->Close();
        Frames(20);
    }
}

TEST_F(OfferOfFewBankItemsWindowTest, ABuyClosesTheWindowAtOnceAndTheEndClosesItToo)
{
    auto* bought = Open();
    ASSERT_NE(bought, nullptr);
    bought->buyButton->onClick().OnNext(engine::Unit{});
    EXPECT_TRUE(bought->WasClose());
    Frames(20);

    const engine::Handle<OfferOfFewBankItemsWindow> timed(Open());
    ASSERT_TRUE(timed);
    Advance(3600);
    Seconds(2);
    EXPECT_TRUE(!timed || timed->WasClose());
}

} // namespace
