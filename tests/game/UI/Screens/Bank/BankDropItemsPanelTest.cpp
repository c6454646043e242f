// The drop list of a bank pack: views and rows reused, added and destroyed
// as the list is filled again, the rows scaled from three on, the first item
// left to the main label, and the count styles.

#include "game/SceneUiFixture.h"

#include "UI/Screens/Bank/BankDropItem.h"
#include "UI/Screens/Bank/BankDropItemsPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Fills one panel several times and compares its lists of item views and of rows after each fill.
// Both templates are registered as bare nodes, so the results come from the panel's own logic and
// not from any art. A row takes two items, and Init's second argument decides whether the first
// item is left out.
class BankDropItemsPanelTest : public SceneUiFixture {
protected:
    BankDropItemsPanelTest()
    {
        for (const char* path : {BankDropItemsPanel::CONTAINER_TEMPLATE, BankDropItemsPanel::ITEM_TEMPLATE}) {
            engine::Resources::Register(path, [](engine::GameObject& root) { engine::RectTransform::Ensure(root); });
        }
        // The panel's node hangs under the fixture's canvas and gets its RectTransform before the
        // panel is added.
        engine::GameObject& node = engine::GameObject::Create("bankDropItemsPanel", Canvas);
        engine::RectTransform::Ensure(node);
        Panel = &node.AddComponent<BankDropItemsPanel>();
    }

    static std::vector<ItemCount> Items(int count)
    {
        std::vector<ItemCount> items;
        for (int id = 1; id <= count; ++id) {
            items.emplace_back(id, id * 10);
        }
        return items;
    }
    // An empty handle is written as -1, an id that Items never gives out, so a lost view shows in
    // the comparison.
    std::vector<int> ShownIds() const
    {
        std::vector<int> ids;
        for (const auto& view : Panel->bankDropItems) {
            ids.push_back(view ? view->Shown.ItemId : -1);
        }
        return ids;
    }
    // Only the x scale is read. A lost row gives -1, which no expected scale equals.
    std::vector<float> RowScales() const
    {
        std::vector<float> scales;
        for (const auto& row : Panel->bankDropItemsContainers) {
            scales.push_back(row ? row->GetTransform().LocalScale().x : -1.0f);
        }
        return scales;
    }

    BankDropItemsPanel* Panel = nullptr;
};

TEST_F(BankDropItemsPanelTest, FillingAgainReusesTheViewsAndDropsTheRowsNoLongerNeeded)
{
    // Four items at two to a row need two rows.
    const std::vector<ItemCount> four = Items(4);
    Panel->Init(&four, false);
    ASSERT_EQ(Panel->bankDropItems.size(), 4u);
    EXPECT_EQ(Panel->bankDropItemsContainers.size(), 2u);
    const engine::Handle<BankDropItem> first = Panel->bankDropItems[0];

    // The new ids differ from the first four, so a view left with its old item would be noticed.
    // Two items need one row, and the second must go.
    const std::vector<ItemCount> two = {ItemCount(7, 1), ItemCount(8, 2)};
    Panel->Init(&two, false);
    EXPECT_EQ(ShownIds(), (std::vector<int>{7, 8}));
    EXPECT_EQ(Panel->bankDropItems[0].Get(), first.Get()) << "the first view is refilled, not made again";
    EXPECT_EQ(Panel->bankDropItemsContainers.size(), 1u);
}

TEST_F(BankDropItemsPanelTest, FiveItemsMakeThreeRowsThatAreScaledToTheirPanel)
{
    // Five items fill rows of two, two and one; the incomplete row is scaled like the others.
    const std::vector<ItemCount> five = Items(5);
    Panel->Init(&five, false);
    EXPECT_EQ(ShownIds(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(RowScales(), (std::vector<float>{0.65f, 0.65f, 0.65f}));

    // The flag is followed by another fill, and the new scale is expected only after it.
    Panel->bigPanel = true;
    Panel->Init(&five, false);
    EXPECT_EQ(RowScales(), (std::vector<float>{0.8f, 0.8f, 0.8f}));
}

TEST_F(BankDropItemsPanelTest, APackWithoutABankPositionLeavesItsFirstItemToTheMainLabel)
{
    const std::vector<ItemCount> three = Items(3);
    // With true, item 1 is skipped, and the two that remain fit one row where three items would
    // need two.
    Panel->Init(&three, true);
    EXPECT_EQ(ShownIds(), (std::vector<int>{2, 3}));
    EXPECT_EQ(Panel->bankDropItemsContainers.size(), 1u);
    Panel->Init(nullptr, true);
    EXPECT_EQ(ShownIds(), (std::vector<int>{2, 3})) << "a missing list changes nothing";
}

TEST_F(BankDropItemsPanelTest, EachCountStyleWritesTheCountItsWay)
{
    EXPECT_EQ(BankDropItem::CountText(BankDropItem::ItemCountStyle::COMMON, 5), "5");
    EXPECT_EQ(BankDropItem::CountText(BankDropItem::ItemCountStyle::X, 5), "x5");
    EXPECT_EQ(BankDropItem::CountText(BankDropItem::ItemCountStyle::PLUS, 5), "+5");
}

} // namespace
