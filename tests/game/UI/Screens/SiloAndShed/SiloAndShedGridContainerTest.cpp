// The paged item grid: pages of twelve filled up with empty cells, and the
// delivery gate that greys an item whose building is not built often enough.

#include "game/User/Map/MapFixture.h"

#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "UI/Screens/SiloAndShed/SiloAndShedGridContainer.h"
#include "UI/Screens/SiloAndShed/SiloAndShedItemView.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Checks the page cutting and cell filling of the grid, and separately its static question of
// which building a delivery still lacks. The catalogue gives cheese and stone a building and a
// required number, while wheat has neither and so stands for goods without a condition.
class SiloAndShedGridContainerTest : public test::MapFixture {
protected:
    static constexpr int CHEESE = 60; // made in the dairy, delivered once two dairies stand
    static constexpr int STONE = 61;  // from the quarry, delivered once one repaired quarry stands
    static constexpr int DAIRY = 300;
    static constexpr int QUARRY = 301;

    SiloAndShedGridContainerTest()
    {
        Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
                "60": {"id": 60, "#id": "cheese", "type": "shed", "entity": 300, "scar_e_cnt": 2},
                "61": {"id": 61, "#id": "stone", "type": "shed", "entity": 301, "scar_e_cnt": 1},
                "62": {"id": 62, "#id": "wheat", "type": "silos"}}})"},
            {"entity.json", R"({"production": {"300": {"id": 300, "#id": "dairy", "lvls": {"1": {"slots": 1}}}},
                "decor": {"301": {"id": 301, "#id": "career", "lvls": {"1": {}, "2": {}}}}})"}});
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
    }
    // The list repeats wheat, because paging depends on the number of entries and not on their
    // being different.
    static std::vector<std::shared_ptr<Item>> Goods(int count)
    {
        std::vector<std::shared_ptr<Item>> items;
        for (int i = 0; i < count; ++i) {
            items.push_back(Game::Static->Items->Get(62));
        }
        return items;
    }
    // Feeds the farm a whole map record, the way server data would arrive, so a test can call it
    // again to move the farm to its next state.
    static void Build(const std::string& objects)
    {
        ServerUserMap record = MapRecord(objects);
        Farm().Update(&record);
    }
    // Flattens the answer into plain numbers. A missing entity becomes 0, so "nothing lacks" can
    // be compared as 0, 0, 0 without touching a null pointer.
    static std::tuple<int, int, int> Lacks(int itemId)
    {
        const auto [entity, needed, present] = SiloAndShedGridContainer::NeedEntityToDeliver(*Game::Static->Items->Get(itemId));
        return {entity != nullptr ? entity->Id : 0, needed, present};
    }
};

TEST_F(SiloAndShedGridContainerTest, ItemsAreCutIntoPagesOfTheGivenSize)
{
    // Thirteen goods at twelve a page give pages starting at 0 and 12. The start index is what
    // tells the pages apart, since the item list is common to both.
    const auto pages = SiloAndShedGridContainer::PrepareData(Goods(13), 12, nullptr);
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_EQ(pages[1].StartIndex, 12);
    EXPECT_EQ(pages[0].Items, pages[1].Items) << "the pages share one list";
    // No goods give no pages at all, not one empty page; a caller that wants an empty page has to
    // make it itself.
    EXPECT_TRUE(SiloAndShedGridContainer::PrepareData({}, 12, nullptr).empty());
    // Zero is refused as a page size just as a list is there to be cut, since no number of such
    // pages could hold it.
    EXPECT_THROW(SiloAndShedGridContainer::PrepareData(Goods(1), 0, nullptr), std::invalid_argument);
}

TEST_F(SiloAndShedGridContainerTest, TheLastPageIsFilledUpWithEmptyCells)
{
    auto& grid = engine::GameObject::Create("grid").AddComponent<SiloAndShedGridContainer>();
    const auto pages = SiloAndShedGridContainer::PrepareData(Goods(13), 12, nullptr);
    // The second page has 13 - 12 = 1 item left, so eleven of its twelve cells must be fillers.
    grid.SetData(std::make_shared<SiloAndShedGridContainer::GridItemsData>(pages[1]));
    Frames(1);

    ASSERT_NE(grid.layout, nullptr);
    int filled = 0;
    int empty = 0;
    for (engine::GameObject* child : grid.layout->Children()) {
        const auto* cell = child->GetComponent<SiloAndShedItemView>();
        // Fillers carry the same view component as filled cells; what marks them is a null item,
        // so code walking the cells has to check for it.
        ASSERT_NE(cell, nullptr);
        ++(cell->GetItem() != nullptr ? filled : empty);
    }
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(empty, 11);
}

TEST_F(SiloAndShedGridContainerTest, ADeliveryLacksABuildingUntilEnoughStand)
{
    // Both buildings stand on the map, but the quarry has two levels and is at level 1, so it
    // counts as 0 present. The dairy has a single level and counts even though its record names
    // none.
    Build(R"({"map": [[10, 300], [11, 301]], "objects": {"10": {}, "11": {"l": 1}}})");
    EXPECT_EQ(Lacks(CHEESE), std::make_tuple(DAIRY, 2, 1)) << "two dairies needed, one built";
    EXPECT_EQ(Lacks(STONE), std::make_tuple(QUARRY, 1, 0)) << "a quarry at level 1 is still a ruin";
    EXPECT_EQ(Lacks(62), std::make_tuple(0, 0, 0)) << "no building needed";

    // The same object ids come again with the quarry raised to level 2 and a second dairy added. A
    // met need reads as 0, 0, 0 and not as 2 needed and 2 present, so the numbers mean something
    // only while an entity is returned.
    Build(R"({"map": [[10, 300], [11, 301], [12, 300]], "objects": {"10": {}, "11": {"l": 2}, "12": {}}})");
    EXPECT_EQ(Lacks(CHEESE), std::make_tuple(0, 0, 0));
    EXPECT_EQ(Lacks(STONE), std::make_tuple(0, 0, 0));
}

} // namespace
