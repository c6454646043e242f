// The older item grid of the market's goods choice: pages of fifteen without
// empty cells, and a cell that shows "x" with the held count and hands its
// item to the page's action.

#include "game/User/Map/MapFixture.h"

#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "UI/Screens/SiloAndShed/SiloAndShedGridContainerOld.h"
#include "UI/Screens/SiloAndShed/SiloAndShedItemViewOld.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Drives the older item grid on a catalogue whose one storable item, wheat, is held twelve times.
// Cutting goods into pages is a static step that needs no scene; a page becomes cells only once it
// is set on a grid object and a frame has run.
class SiloAndShedGridContainerOldTest : public test::MapFixture {
protected:
    static constexpr int WHEAT = 62;

    SiloAndShedGridContainerOldTest()
    {
        Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
                "62": {"id": 62, "#id": "wheat", "type": "silos"}}})"}});
        Game::User->Items->AddItems({ItemCount(WHEAT, 12)}, 1);
    }
    // The same item pointer is repeated, so a page of four has four cells of one item, each
    // standing for the full held count.
    static std::vector<std::shared_ptr<Item>> Goods(int count)
    {
        return std::vector<std::shared_ptr<Item>>(static_cast<std::size_t>(count), Game::Static->Items->Get(WHEAT));
    }
};

TEST_F(SiloAndShedGridContainerOldTest, PagesOfFifteenHoldOnlyTheirItems)
{
    // Sixteen goods at fifteen a page leave one over, so the second page starts at index 15.
    const auto pages = SiloAndShedGridContainerOld::PrepareData(Goods(16), 15, nullptr);
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_EQ(pages[1].StartIndex, 15);
    // A negative page size is refused with an exception instead of being read as no pages.
    EXPECT_THROW(SiloAndShedGridContainerOld::PrepareData(Goods(1), -1, nullptr), std::invalid_argument);

    std::vector<int> clicked;
    auto& grid = engine::GameObject::Create("grid").AddComponent<SiloAndShedGridContainerOld>();
    // The action stores ids in a local list by reference, so the list is declared before the grid
    // and must outlive the clicks.
    const auto four = SiloAndShedGridContainerOld::PrepareData(
        Goods(4), 15, [&clicked](const std::shared_ptr<Item>& item) { clicked.push_back(item->Id); });
    ASSERT_EQ(four.size(), 1U);
    grid.SetData(std::make_shared<SiloAndShedGridContainerOld::GridItemsData>(four[0]));
    Frames(1);

    ASSERT_EQ(grid.layout->Children().size(), 4U) << "no empty cells are added";
    auto* cell = grid.layout->Children()[0]->GetComponent<SiloAndShedItemViewOld>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->count->GetText(), "x12");
    cell->Click();
    EXPECT_EQ(clicked, std::vector<int>{WHEAT});
}

} // namespace
