// An order's coins and experience with the running order-board buffs: the
// first prize entry of the item, raised by the buff's percent and rounded down.

#include "game/User/Buffs/BuffsFixture.h"

#include "Network/Queries/ServerObjects/Buffs/ServerUserBuffs.h"
#include "Static/Items/ItemCountTime.h"
#include "User/CarOrders/UserCarOrder.h"
#include "User/GameChecks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks how running buffs change what an order pays. Run sends the given buffs through the same
// Update that a server section uses, and the order's getters then read the player's active buffs
// at the moment they are called. One order can therefore serve all the cases: its prize entries
// stay as they are while the buffs around it change.
class UserCarOrderBonusTest : public test::BuffsFixture {
protected:
    void Run(const std::vector<int>& buffIds)
    {
        ServerUserBuffs record;
        // The list is present even when no ids are given, and Update replaces the former buffs
        // whole, so nothing carries over between cases.
        record.Active.emplace();
        for (int id : buffIds) {
            record.Active->emplace_back(Game::Static->Items->Get(id), 1, Now + 60);
        }
        Buffs().Update(&record);
    }

    static const Item& Catalogued(int id) { return *Game::Static->Items->Get(id); }
};

TEST_F(UserCarOrderBonusTest, ThePrizeGrowsByTheBuffsPercentRoundedDown)
{
    UserCarOrder order(1);
    order.PrizeItems = {ItemCount(COINS, 15), ItemCount(EXP, 20), ItemCount(WHEAT, 7), ItemCount(COINS, 99)};

    struct Case {
        const char* Name;
        std::vector<int> Buffs;
        int Coins;
        int Exp;
    };
    // 15 coins with 10 percent make 16.5, paid as 16; with 25 percent they make 18.75, paid as 18.
    // 20 experience with 40 percent make exactly 28. The second coins entry, 99, is not added.
    const Case cases[] = {
        {"no buff", {}, 15, 20},
        {"coins buff of 10 percent", {MONEY_BUFF}, 16, 20},
        {"experience buff of 40 percent", {EXP_BUFF}, 15, 28},
        {"both", {MONEY_BUFF_2, EXP_BUFF}, 18, 28},
    };
    for (const Case& c : cases) {
        Run(c.Buffs);
        EXPECT_EQ(order.GetMoney1(), c.Coins) << c.Name;
        EXPECT_EQ(order.GetExp(), c.Exp) << c.Name;
        EXPECT_EQ(order.GetItemAmountWithBuffs(Catalogued(WHEAT)), 7) << c.Name << ": other items get no bonus";
    }
    // The buffs of the last case are still running here, hence 25.
    EXPECT_EQ(GameChecks::GetBonusForOrdersBoard(Catalogued(COINS)), 25);
    EXPECT_EQ(GameChecks::GetBonusForOrdersBoard(Catalogued(WHEAT)), 0);
}

TEST_F(UserCarOrderBonusTest, AnAbsentOrNegativePrizeIsZero)
{
    Run({MONEY_BUFF});
    UserCarOrder order(1);
    // A negative amount is held at zero even with a buff running, and experience has no entry at
    // all.
    order.PrizeItems = {ItemCount(COINS, -5)};
    EXPECT_EQ(order.GetMoney1(), 0);
    EXPECT_EQ(order.GetExp(), 0);
}

} // namespace
