// A booster won into a full store against the development server: the
// storage-full window's Swap opens the store to pick the booster to give up,
// the replace window confirms it, and "buffputstore" puts the new booster in
// that place ("n" counted from 1); the store-full window closes with it.

#include "integration/ScreenScriptFixture.h"

#include "Static/Items/ItemBuff.h"
#include "UI/Screens/Buffs/BuffsReplaceWindow.h"
#include "UI/Screens/Buffs/BuffsStoreFullWindow.h"
#include "UI/Screens/Buffs/BuffsStoreWindow.h"
#include "User/Buffs/UserBuffs.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class BuffsStoreFullScriptTest : public ScreenScriptFixture {
protected:
    // Stored 100, 101, 100, 101 in the four places; a new 100 waits.
    static constexpr int NEW_BUFF = 100;
    static constexpr int GIVEN_UP = 101;

    BuffsStoreFullScriptTest() : ScreenScriptFixture("buffs-store-full", "buildings-buffs") {}
};

TEST_F(BuffsStoreFullScriptTest, TheSwapPicksAStoredBoosterAndTheNewOneTakesItsPlace)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, "wait-ui btnToStoreChange\nwait 1\ntap-ui btnToStoreChange\nwait 1.5\n"));
    ASSERT_NE(Open<BuffsStoreWindow>(), nullptr) << "Swap opens the store to pick from";
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui storeContainer/BuffCard[2]\nwait 1.5\n"));
    EXPECT_EQ(Open<BuffsStoreWindow>(), nullptr) << "the pick closes the store";
    ASSERT_NE(Open<BuffsReplaceWindow>(), nullptr);
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui btnReplace\nwait 1.5\n"));
    EXPECT_EQ(Open<BuffsReplaceWindow>(), nullptr);
    EXPECT_EQ(Open<BuffsStoreFullWindow>(), nullptr) << "the replacement settles the full store";

    ASSERT_TRUE(UntilAnswered([this] { return !Sent("buffputstore").empty(); }));
    const engine::json::Value put = Sent("buffputstore").front();
    EXPECT_EQ(put.value("id", 0), NEW_BUFF) << put.dump();
    EXPECT_EQ(put.value("n", 0), 2) << "the second place held the picked booster";
    const std::vector<std::shared_ptr<ItemBuff>>& store = Game::User->Buffs->Store;
    ASSERT_EQ(store.size(), 4u);
    EXPECT_EQ(store[1]->Id, NEW_BUFF);
    EXPECT_EQ(store[3]->Id, GIVEN_UP) << "the other place of the same kind stays";
}

} // namespace
