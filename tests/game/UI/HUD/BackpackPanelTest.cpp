// The island backpack strip over the farm scene: what it lists (types, area,
// counts), how it pads and centres its cells, how it opens and closes, and
// that a press outside it closes it once.

#include "game/UI/HUD/MapHudFixture.h"

#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/ScrollItemViewAdvanced.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/HUD/BackpackItemContent.h"
#include "UI/HUD/BackpackPanel.h"
#include "User/UserItems.h"

#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace test {
namespace {

// Gives the player items, opens the strip in a loaded farm scene and checks its rows, their places
// and the slide. The constructor registers the items and then loads the farm with its HUD, from
// which Panel takes the strip. Carry and SetScrollWidth come before Show, which builds the rows
// from the items and the width it finds. Listed asks the panel for its list directly, while Rows
// and RowCentresX read what Show has built.
class BackpackPanelTest : public MapHudFixture {
protected:
    static constexpr int BAG = 60;      // "storybackpack"
    static constexpr int ROPE = 61;     // "storybuyablebackpack"
    static constexpr int LANTERN = 62;  // "storybackpack"
    static constexpr int PLAIN = 63;    // another type
    // The area the farm's strip lists from, and the one Carry uses unless told otherwise.
    static constexpr int FARM_AREA = 1;

    BackpackPanelTest()
    {
        AddItem(BAG, "storybackpack");
        AddItem(ROPE, "storybuyablebackpack");
        AddItem(LANTERN, "storybackpack");
        AddItem(PLAIN, "storyitem");
        LoadFarmWithHud();
    }

    static void AddItem(int id, const std::string& type)
    {
        auto item = std::make_shared<Item>();
        item->Id = id;
        item->ModelId = "item_" + std::to_string(id);
        item->Type = type;
        (*Game::Static->Items->All)[id] = item;
    }

    static void Carry(int id, int count, int area = FARM_AREA)
    {
        // The id has to be registered through AddItem first, as the item is looked up in the
        // static table.
        Game::User->Items->Set(*Game::Static->Items->Get(id), area, count);
    }

    static BackpackPanel& Panel() { return *Game::HUD->Content->backpackPanel; }
    // Turns the panel's list into ids, with 0 for the null entries that pad it; no test item has
    // id 0. A capacity of 0 asks for no padding. The entries are untyped pointers, so the cast
    // relies on the panel putting ItemCount objects in them.
    static std::vector<int> Listed(int capacity)
    {
        std::vector<int> ids;
        for (const std::shared_ptr<void>& entry : Panel().ListItems(capacity)) {
            ids.push_back(entry != nullptr ? std::static_pointer_cast<ItemCount>(entry)->ItemId : 0);
        }
        return ids;
    }
    // The data of the strip's rows, 0 for an empty cell.
    static std::vector<int> Rows()
    {
        std::vector<int> ids;
        for (const auto& row : Panel().ItemsScroll->Items()) {
            ids.push_back(row->Data != nullptr ? std::static_pointer_cast<ItemCount>(row->Data)->ItemId : 0);
        }
        return ids;
    }
    // Where each row's middle stands in the world, in list order.
    static std::vector<float> RowCentresX()
    {
        std::vector<float> x;
        for (const auto& row : Panel().ItemsScroll->Items()) {
            // Takes the middle of the row's own rectangle and carries it into the world, so the
            // result does not depend on where the row's pivot lies.
            const engine::RectTransform& rect = engine::RectTransform::Ensure(row->GetGameObject());
            x.push_back(rect.GetTransform().TransformPoint(engine::Vector3{rect.LocalRect().Center().x, 0, 0}).x);
        }
        return x;
    }
    // Changes the width and keeps the height. The capacity follows from this width, so the call
    // has to come before Show.
    void SetScrollWidth(float width)
    {
        engine::RectTransform& area = engine::RectTransform::Ensure(Panel().ItemsScroll->GetGameObject());
        area.SetSizeDelta({width, area.SizeDelta().y});
    }
    float PanelY() const { return Panel().GetGameObject().GetTransform().LocalPosition().y; }
};

TEST_F(BackpackPanelTest, ListsTheCarriedBackpackItemsOfTheMapsArea)
{
    Carry(BAG, 2);
    Carry(ROPE, 1);
    Carry(LANTERN, 0);
    Carry(PLAIN, 5);
    Carry(BAG, 7, 2000);
    EXPECT_THAT(Listed(0), testing::UnorderedElementsAre(BAG, ROPE)) << "no other type, no empty count, no other area";
    // Two items in a strip of four leave two empty entries. The order of the items themselves is
    // not fixed, so the check asks only that the first two are filled.
    const std::vector<int> padded = Listed(4);
    ASSERT_EQ(padded.size(), 4u);
    EXPECT_THAT(padded, testing::ElementsAre(testing::Ne(0), testing::Ne(0), 0, 0)) << "the padding comes last";
}

TEST_F(BackpackPanelTest, AFewItemsArePaddedToTheStripAndCentredWithoutScrolling)
{
    Carry(BAG, 2);
    Carry(ROPE, 1);
    SetScrollWidth(560);
    // 510 / 100 is cut down to 5, so two items leave three empty cells.
    ASSERT_EQ(Panel().Capacity(), 5) << "(560 - 50) / 100 cells";
    Panel().Show();
    EXPECT_THAT(Rows(), testing::ElementsAre(testing::AnyOf(BAG, ROPE), testing::AnyOf(BAG, ROPE), 0, 0, 0));
    // Everything fits, so scrolling is off, and a pivot of 0.5 at position 0 centres the content.
    EXPECT_FALSE(Panel().ItemsScroll->ScrollRect()->Horizontal());
    EXPECT_FLOAT_EQ(Panel().ItemsScroll->scrollContent->Pivot().x, 0.5f);
    EXPECT_FLOAT_EQ(Panel().ItemsScroll->scrollContent->AnchoredPosition().x, 0.0f);
    // On screen: five cells side by side, the middle one over the strip's middle.
    const std::vector<float> x = RowCentresX();
    ASSERT_EQ(x.size(), 5u);
    for (std::size_t i = 1; i < x.size(); ++i) {
        EXPECT_NEAR(x[i] - x[i - 1], x[1] - x[0], 0.01f) << "cell " << i;
    }
    EXPECT_GT(x[1] - x[0], 1.0f) << "the cells do not stand over one another";
    // Of five cells the one at index 2 is the middle one.
    EXPECT_NEAR(x[2], Panel().ItemsScroll->GetGameObject().GetTransform().Position().x, 0.5f);
}

TEST_F(BackpackPanelTest, MoreItemsThanCellsScrollWithoutPadding)
{
    Carry(BAG, 2);
    Carry(ROPE, 1);
    Carry(LANTERN, 4);
    // (260 - 50) / 100 gives two cells for three items, so there is nothing to pad and scrolling
    // is on.
    SetScrollWidth(260);
    Panel().Show();
    EXPECT_THAT(Rows(), testing::UnorderedElementsAre(BAG, ROPE, LANTERN));
    EXPECT_TRUE(Panel().ItemsScroll->ScrollRect()->Horizontal());
    // The first cell starts at the strip's left edge, the others follow it.
    const std::vector<float> x = RowCentresX();
    ASSERT_EQ(x.size(), 3u);
    EXPECT_GT(x[1] - x[0], 1.0f);
    EXPECT_NEAR(x[2] - x[1], x[1] - x[0], 0.01f);
    // Half a step left of the first cell's middle is its left edge; 130 is half of the strip's
    // width of 260.
    EXPECT_NEAR(x[0] - (x[1] - x[0]) / 2, Panel().ItemsScroll->GetGameObject().GetTransform().Position().x - 130, 0.5f);
}

TEST_F(BackpackPanelTest, OpensOnceAndSlidesUpThenDownAgain)
{
    EXPECT_FALSE(Panel().GetGameObject().ActiveSelf());
    const float closedY = PanelY();
    Panel().Show();
    // Lets the slide begin, so the second Show meets a strip in motion. A second slide on top of
    // the first would end at 700 above the closed place instead of 350.
    Frame();
    Panel().Show();
    EXPECT_TRUE(BackpackPanel::IsVisible.Value());
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(PanelY(), closedY + 350.0f) << "a second press while sliding adds no slide";

    Panel().Hide();
    EXPECT_TRUE(BackpackPanel::IsVisible.Value()) << "visible until the closing slide ends";
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(PanelY(), closedY);
    EXPECT_FALSE(Panel().GetGameObject().ActiveSelf());
    EXPECT_FALSE(BackpackPanel::IsVisible.Value());
    // A slide down from the closed place would leave the strip 350 too low, and the next opening
    // would start from there.
    Panel().Hide();
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(PanelY(), closedY) << "a closed strip stays where it is";
}

TEST_F(BackpackPanelTest, APressOutsideClosesTheOpenStripOnce)
{
    const float closedY = PanelY();
    Panel().Show();
    Seconds(0.4f);
    PressAt({400, 580});
    // The second press comes right after the first, while the strip is closing. If it began
    // another closing slide, the strip would end below closedY.
    PressAt({400, 580});
    Seconds(0.6f);
    EXPECT_FALSE(Panel().GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(PanelY(), closedY);
}

TEST_F(BackpackPanelTest, FilledCellsShowTheirItemAndEmptyOnesStayBlank)
{
    Carry(BAG, 2);
    // (360 - 50) / 100 gives three cells: one for the item and two blank.
    SetScrollWidth(360);
    Panel().Show();
    Seconds(0.4f);
    std::vector<BackpackItemContent*> cells;
    for (const auto& row : Panel().ItemsScroll->Items()) {
        // Called by hand for every row, so the cells get their content without waiting for the
        // scroll area to report them visible.
        row->OnVisible();
        if (row->Content) {
            // Content of another type goes in as null, which the check of cells[0] catches before
            // it is used.
            cells.push_back(dynamic_cast<BackpackItemContent*>(row->Content.Get()));
        }
    }
    ASSERT_EQ(cells.size(), 3u);
    ASSERT_NE(cells[0], nullptr);
    ASSERT_NE(cells[0]->CurrentItem, nullptr);
    EXPECT_EQ(cells[0]->CurrentItem->Id, BAG);
    EXPECT_EQ(cells[0]->itemCountView->Count(), 2);
    EXPECT_EQ(cells[1]->CurrentItem, nullptr);
    EXPECT_EQ(cells[1]->itemCountView->GetItem(), nullptr);
    // No expectation follows: the call must get through on a blank cell, where there is no current
    // item to ask help for.
    cells[1]->GetHelpForCurrentItem();
}

} // namespace
} // namespace test
