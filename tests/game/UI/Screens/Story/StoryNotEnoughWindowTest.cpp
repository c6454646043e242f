// The items a story step lacks: the window's texts and row scale, and each
// row's look, buy price and search by what the player holds and may buy.

#include "game/UI/Screens/Story/StoryNoticesFixture.h"

#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Story/StoryItemCountNeed.h"
#include "UI/Screens/Story/StoryNotEnoughWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Opens the window with a list of needed items and checks what its rows show and do. Open builds
// the window, Rows collects its row components, and Look packs a row's visible parts into one
// string, so a table of cases can compare a whole row at once. Hold sets what the player has
// before the window opens, and Held reads it back after a purchase. Prices follow the fixture's
// shop, which charges item 2 for wheat and chicken food.
class StoryNotEnoughWindowTest : public test::StoryNoticesFixture {
protected:
    StoryNotEnoughWindow* Open(const std::vector<ItemCount>& needs, const std::string& title = {}, const std::string& desc = {})
    {
        // Titles left out arrive here as empty strings, which is how the first test reaches the
        // fallback texts.
        StoryNotEnoughWindow::Of(needs, title, desc);
        Frames(2);
        return Windows->GetOpenWindow<StoryNotEnoughWindow>();
    }
    static std::vector<StoryItemCountNeed*> Rows(const StoryNotEnoughWindow& window)
    {
        return window.itemsHolder->GetGameObject().GetComponentsInChildren<StoryItemCountNeed>(true);
    }
    // A missing part counts as not shown. ActiveSelf reads the object's own flag, so a hidden
    // parent does not change the answer.
    static bool On(const engine::Component* part) { return part != nullptr && part->GetGameObject().ActiveSelf(); }
    // The count, then "search", "buy <label>" and "done" by what the row shows.
    static std::string Look(const StoryItemCountNeed& row)
    {
        // The parts are added in a fixed order, and the expected strings must follow it: 2 held of
        // 5 with both buttons gives "2/5 search buy @buy_for".
        std::string look = row.itemCountNeed->GetText();
        look += On(row.searchButton.Get()) ? " search" : "";
        look += On(row.buyButton.Get()) ? " buy " + row.buyButton->TextField()->GetText() : "";
        look += On(row.iconDone.Get()) ? " done" : "";
        return look;
    }
};

TEST_F(StoryNotEnoughWindowTest, EmptyTextsFallBackAndTheRowsStackAndShrinkFromFour)
{
    struct Case {
        int Rows;
        float Scale;
    };
    // Three and four rows stand on either side of the change in scale: three keep 1.0, four shrink
    // to 0.68.
    for (const Case c : {Case{3, 1.0f}, Case{4, 0.68f}}) {
        SCOPED_TRACE(c.Rows);
        // The same item is repeated on purpose: equal needs are not merged, so four entries of
        // wheat must give four rows.
        StoryNotEnoughWindow* window = Open(std::vector<ItemCount>(static_cast<std::size_t>(c.Rows), ItemCount(WHEAT, 1)));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Rows(*window).size(), static_cast<std::size_t>(c.Rows));
        EXPECT_FLOAT_EQ(window->itemsHolder->LocalScale().x, c.Scale);
        // Each row keeps its own height and stands below the one before it.
        const std::vector<StoryItemCountNeed*> rows = Rows(*window);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const auto& above = engine::RectTransform::Ensure(rows[i - 1]->GetGameObject());
            const auto& below = engine::RectTransform::Ensure(rows[i]->GetGameObject());
            // Without this check, rows of zero height lying on top of each other would pass the
            // next one, as 0 >= 0.
            EXPECT_GT(above.SizeDelta().y, 0.0f) << i;
            // The y position falls from row to row, so the drop must be at least the upper row's
            // height; rows that just touch are allowed.
            EXPECT_GE(above.AnchoredPosition().y - below.AnchoredPosition().y, above.SizeDelta().y) << i;
        }
        EXPECT_EQ(TextOf(*window, "textTitle"), "@story_not_enough_title");
        EXPECT_EQ(TextOf(*window, "textDesc"), "@story_entity_island_bonfire");
        CloseAll();
    }
    StoryNotEnoughWindow* named = Open({ItemCount(WHEAT, 1)}, "Bonfire", "Needs wood");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(TextOf(*named, "textTitle"), "Bonfire");
    EXPECT_EQ(TextOf(*named, "textDesc"), "Needs wood");
}

TEST_F(StoryNotEnoughWindowTest, EachRowShowsItsCountAndOffersAPurchaseOnlyWhereTheRulesAllowIt)
{
    struct Case {
        const char* Name;
        ItemCount Need;
        int Held;
        bool FarmItemsForAll;
        // The price covers what is lacking: wheat 2 of 5 lacks 3 at 2 crystals, so 6, and two
        // chicken food at 3 also make 6. Enough held gives 0, and -1 marks an item that is not
        // offered.
        int Price;
        std::string Look;
    };
    const std::vector<Case> cases = {
        {"short of wheat", ItemCount(WHEAT, 5), 2, false, 6, "2/5 search buy @buy_for"},
        {"enough wheat", ItemCount(WHEAT, 5), 5, false, 0, "5/5 done"},
        {"a story item made nowhere", ItemCount(SHOVEL, 1), 0, false, -1, "0/1 search"},
        {"above the player's level", ItemCount(CHICKEN_FOOD, 2), 0, false, -1, "0/2 search"},
        {"above the level, farm items for all", ItemCount(CHICKEN_FOOD, 2), 0, true, 6, "0/2 search buy @buy_for"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The setting and the held count are written on each pass before the window opens, so a
        // case does not depend on the one before it.
        Game::Static->Settings->STORY_BUY_FARM_ITEMS = c.FarmItemsForAll;
        Hold(c.Need.ItemId, c.Held);
        StoryNotEnoughWindow* window = Open({c.Need});
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(Rows(*window).size(), 1u);
        const StoryItemCountNeed& row = *Rows(*window).front();
        EXPECT_EQ(row.GetBuyButtonPrice(), c.Price);
        EXPECT_EQ(Look(row), c.Look);
        // Holding exactly the needed count is already enough: 5 of 5 takes the enough colour.
        EXPECT_EQ(row.itemCountNeed->GetColor(), c.Held >= c.Need.Count ? row.enoughColor : row.notEnoughColor);
        CloseAll();
    }
}

TEST_F(StoryNotEnoughWindowTest, ASecondPressBuysWhatLacksAndTheRowTurnsDone)
{
    // Item 2 is the currency the shop entries charge. Three missing wheat cost 3 * 2 = 6, so 50
    // becomes 44.
    Hold(2, 50);
    Hold(WHEAT, 2);
    StoryNotEnoughWindow* window = Open({ItemCount(WHEAT, 5)});
    ASSERT_NE(window, nullptr);
    StoryItemCountNeed& row = *Rows(*window).front();
    Tap(row, "buyButton");
    EXPECT_EQ(Held(WHEAT), 2) << "the first press only asks again";
    Tap(row, "buyButton");
    EXPECT_EQ(Held(WHEAT), 5);
    EXPECT_EQ(Held(2), 44);
    // The row is read through the reference taken before the purchase, so it must change in place,
    // without the window being opened again.
    EXPECT_EQ(Look(row), "5/5 done");
}

// Nothing makes the shovel: the search closes every window and looks on the island.
TEST_F(StoryNotEnoughWindowTest, TheSearchForAnItemMadeNowhereClosesAllWindows)
{
    StoryNotEnoughWindow* window = Open({ItemCount(SHOVEL, 1)});
    ASSERT_NE(window, nullptr);
    Tap(*Rows(*window).front(), "searchButton");
    // The windows get these frames to finish closing before the controller is asked whether it is
    // free.
    Frames(30);
    EXPECT_TRUE(Windows->IsFree());
}

} // namespace
