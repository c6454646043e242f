// The gift offer's window: its bubble opens for three seconds from the last
// opening, closes on a second click or a click elsewhere in the window, stays
// open for a click inside it, its countdown is the offer's own text, and its
// vendor stands without a price table.

#include "game/UI/Screens/Offers/BankPositions/OfferBankPositionsFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Offers/BankPositions/OfferDOGiftWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Offers/UserOfferDOGift.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class OfferDOGiftWindowTest : public test::OfferBankPositionsFixture {
protected:
    OfferDOGiftWindowTest()
    {
        Sell(*Offer, {Position(31, {{COINS, 100}}), Position(32, {{EGG, 2}})}, 3600);
        Offer->gift = {ItemCount(EGG, 5)};
        Window = OfferDOGiftWindow::Of(*Windows, Offer, std::nullopt);
    }

    void ClickGift() { Window->giftButton->onClick().OnNext(engine::Unit{}); }
    void ClickOn(engine::GameObject& target)
    {
        engine::PointerEventData click;
        click.PointerCurrentRaycast.Object = &target;
        Window->OnPointerClick(click);
    }

    std::shared_ptr<UserOfferDOGift> Offer = std::make_shared<UserOfferDOGift>(5);
    OfferDOGiftWindow* Window = nullptr;
};

TEST_F(OfferDOGiftWindowTest, TheBubbleStaysThreeSecondsFromItsLastOpening)
{
    ASSERT_NE(Window, nullptr);
    EXPECT_FALSE(Window->BubbleShown());
    EXPECT_EQ(Window->bubbleItemsPanel->GetGameObject().Children().size(), 1u) << "one cell per gift item";
    ClickGift();
    EXPECT_TRUE(Window->BubbleShown());
    Seconds(1.0f);
    ClickGift();
    EXPECT_FALSE(Window->BubbleShown()) << "a second click closes it";
    Seconds(0.5f);
    ClickGift();
    Seconds(2.5f);
    EXPECT_TRUE(Window->BubbleShown()) << "the first opening's timer was cancelled";
    Seconds(0.6f);
    EXPECT_FALSE(Window->BubbleShown());
}

TEST_F(OfferDOGiftWindowTest, AClickElsewhereClosesTheBubbleAndAClickInsideKeepsIt)
{
    ASSERT_NE(Window, nullptr);
    ClickGift();
    ClickOn(Window->bubbleItemsPanel->GetGameObject());
    EXPECT_TRUE(Window->BubbleShown());
    ClickOn(Window->titleTMP->GetGameObject());
    EXPECT_FALSE(Window->BubbleShown());
    ClickOn(Window->titleTMP->GetGameObject());
    EXPECT_FALSE(Window->BubbleShown()) << "a closed bubble stays closed";
}

TEST_F(OfferDOGiftWindowTest, TheCountdownIsTheOffersUnitText)
{
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(Window->timerTMP->GetText(), Offer->TimeLeftString());
    EXPECT_NE(Window->timerTMP->GetText(), "01:00:00");
    EXPECT_EQ(Window->Offer(), Offer.get());
}

// The gift's vendor never holds the price table, so its window has none to be
// left as an empty board under him.
TEST_F(OfferDOGiftWindowTest, TheVendorStandsWithoutAPriceTable)
{
    ASSERT_NE(Window, nullptr);
    EXPECT_FALSE(Window->Table);
    EXPECT_EQ(TrainLayout::Node(Window->GetGameObject(), "Table"), nullptr);
}

} // namespace
