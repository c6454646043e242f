// The train's reward table: the first item of tiers 1 and 2, the tier-3 row
// that ends in the train chest when its drawn items outnumber the slots (3
// with a station skin's bonus, 6 without), and the marks of the tiers reached.

#include "game/UI/Screens/Train/TrainScreenFixture.h"

#include "Static/Items/Item.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Train/TrainSkinsRewardsView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TrainSkinsRewardsViewTest : public test::TrainScreenFixture {
protected:
    // Puts the table on the send screen's reward node in a fresh copy of the layout, so cells from
    // an earlier case cannot show up in the next.
    TrainSkinsRewardsView& View()
    {
        engine::GameObject& layout = Layout("Windows/TrainSendScreen");
        engine::GameObject* node = layout.Find("Panel/_rewards");
        EXPECT_NE(node, nullptr);
        return node->AddComponent<TrainSkinsRewardsView>();
    }
    // A reward list of `count` goods, from egg on.
    static std::string Goods(int count)
    {
        std::string list;
        for (int i = 0; i < count; ++i) {
            // Ids rise from EGG, so Goods(3) lists items 4, 5 and 6. The catalogue has goods up to
            // id 12, which bounds the count at nine.
            list += (i > 0 ? ", " : "") + std::string(R"({"id": )") + std::to_string(EGG + i) + R"(, "cnt": 1})";
        }
        return "[" + list + "]";
    }
    static std::vector<int> ItemsOf(const std::vector<engine::Handle<ItemCountView>>& cells)
    {
        std::vector<int> ids;
        for (const auto& cell : cells) {
            // A cell without an item reads as 0, an id that no reward here uses.
            ids.push_back(cell->GetItem() != nullptr ? cell->GetItem()->Id : 0);
        }
        return ids;
    }
};

TEST_F(TrainSkinsRewardsViewTest, TierThreeEndsInTheChestOnlyWhenItsItemsOutnumberTheSlots)
{
    struct Case {
        int items;
        bool skin;
        std::vector<int> cells;
    };
    // Seven items in six slots leave five goods and the chest; four in the skin's three slots
    // leave two and the chest. An exact fit, 6 or 3, needs no chest.
    const std::vector<Case> cases{
        {6, false, {4, 5, 6, 7, 8, 9}},
        {7, false, {4, 5, 6, 7, 8, CHEST}},
        {3, true, {4, 5, 6}},
        {4, true, {4, 5, CHEST}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + (c.skin ? " with skin" : " without skin"));
        // The train is shared by the cases, so skin rewards of an earlier one are cleared before
        // they can give the next a skin row.
        Train().SkinRewardForGroup.clear();
        Apply(Train(), R"({"rwrd": [[{"id": 1, "cnt": 10}], [{"id": 1, "cnt": 20}], )" + Goods(c.items) + "]}");
        if (c.skin) {
            Apply(Train(), R"({"skin_reward": {"3": )" + Goods(c.items) + "}}");
        }
        TrainSkinsRewardsView& view = View();
        view.Init(Train());
        EXPECT_EQ(ItemsOf(view.ItemsLine3(false)), c.cells);
        EXPECT_EQ(ItemsOf(view.ItemsLine3(true)), c.skin ? c.cells : std::vector<int>{});
        EXPECT_EQ(view._skinItemsContainer->ActiveSelf(), c.skin);
        const ItemCountView& last = *view.ItemsLine3(false).back();
        // The chest cell shows no count, while a goods cell does; comparing the two truths covers
        // both cases in one check.
        EXPECT_EQ(last.count->GetText().empty(), c.cells.back() == CHEST);
    }
}

TEST_F(TrainSkinsRewardsViewTest, TheChestInTierThreeStandsForItsContentAndARefillReplacesTheCells)
{
    Apply(Train(), R"({"rwrd": [[], [{"id": 5, "cnt": 2}, {"id": 6, "cnt": 1}], [{"id": 1, "cnt": 30}, {"id": 51, "cnt": 1}]],
        "reward_box": [{"id": 7, "cnt": 1}, {"id": 8, "cnt": 2}]})");
    TrainSkinsRewardsView& view = View();
    view.Init(Train());
    // The second Init must replace the cells of the first: three children remain, not six. The
    // frame gives the replaced cells time to leave the container before they are counted.
    view.Init(Train());
    Frame();

    EXPECT_EQ(ItemsOf(view.ItemsLine3(false)), (std::vector<int>{COINS, 7, 8}));
    EXPECT_EQ(view._lastRewardContainer->Children().size(), 3u);
    EXPECT_FALSE(view._itemLines[0]->GetGameObject().ActiveSelf()) << "an empty tier hides its cell";
    EXPECT_TRUE(view._itemLines[1]->GetGameObject().ActiveSelf());
    EXPECT_EQ(view._itemLines[1]->GetItem()->Id, MILK) << "only the first item of a tier shows";
}

TEST_F(TrainSkinsRewardsViewTest, MarksFollowTheCompletedWagons)
{
    // Wagons 1 and 3 are filled and 2 is not, yet the expected marks are on tiers 1 and 2: the
    // marks follow the number of completed wagons, not which ones they are.
    Apply(Train(), R"({"rail": {"1": {"1": {"it": {"id": 4, "cnt": 1}, "s": true}}, "2": {"2": {"it": {"id": 4, "cnt": 1}}},
        "3": {"3": {"it": {"id": 5, "cnt": 1}, "s": true}}}, "rwrd": [[{"id": 1, "cnt": 10}], [{"id": 1, "cnt": 20}], [{"id": 4, "cnt": 1}]]})");
    TrainSkinsRewardsView& view = View();
    view.Init(Train());

    std::vector<bool> done;
    std::vector<bool> notDone;
    for (std::size_t i = 0; i < 3; ++i) {
        done.push_back(view._doneMarks[i]->ActiveSelf());
        notDone.push_back(view._notDoneMarks[i]->ActiveSelf());
    }
    EXPECT_EQ(done, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(notDone, (std::vector<bool>{false, false, true}));
}

} // namespace
