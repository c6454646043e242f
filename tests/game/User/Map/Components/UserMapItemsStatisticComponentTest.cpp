/*
 * Checks the per-item collection counter of a map and the component that holds the character's
 * cell. The counter sums landed drops and direct AddCount calls, raising OnUpdate for each, until
 * a server record with counts replaces the whole table. The cell component is tested without a
 * map, on records parsed from text.
 */
#include "game/User/Map/MapFixture.h"

#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "User/Map/Components/UserMapItemsStatisticComponent.h"
#include "User/Map/Components/UserMapPersComponent.h"
#include "User/UserItems.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class UserMapItemsStatisticComponentTest : public test::MapFixture {
protected:
    UserMapItemsStatisticComponentTest()
        : Island(*(*Game::User->Maps)[STORY_AREA]), Statistic(Island.AddMapComponent<UserMapItemsStatisticComponent>())
    {
        _updated = Statistic.OnUpdate.Subscribe([this] { ++Updates; });
    }

    UserMap& Island;
    UserMapItemsStatisticComponent& Statistic;
    int Updates = 0;

private:
    // Declared after Updates, so it is destroyed before the counter its handler writes to.
    engine::Disposable _updated;
};

TEST_F(UserMapItemsStatisticComponentTest, LandedDropsAddUpAndEveryIndexerReadsThem)
{
    // Milk adds up to 2 + 3 = 5 and item 4 to 1, in three updates. An item not collected and an
    // unknown name both read 0.
    Items().OnDropFinishEvent.Invoke(ItemCount(MILK, 2));
    Items().OnDropFinishEvent.Invoke(ItemCount(MILK, 3));
    Statistic.AddCount(*Game::Static->Items->Get(4), 1);
    EXPECT_EQ(Statistic[MILK], 5);
    EXPECT_EQ(Statistic["Milk"], 5);
    EXPECT_EQ(Statistic[*Game::Static->Items->Get(4)], 1);
    EXPECT_EQ(Statistic["Egg"], 1);
    EXPECT_EQ(Statistic[TICKET], 0);
    EXPECT_EQ(Statistic["no_such_item"], 0);
    EXPECT_EQ(Updates, 3);

    // A destroyed component no longer hears drops (the sanitizers catch a call into it).
    Island.DestroyComponent<UserMapItemsStatisticComponent>();
    Items().OnDropFinishEvent.Invoke(ItemCount(MILK, 1));
}

TEST_F(UserMapItemsStatisticComponentTest, ServerCountsReplaceTheLocalOnes)
{
    Statistic.AddCount(TICKET, 4);
    // Without it_cnt the 4 local tickets stay, and the single update is the one AddCount raised.
    const ServerUserMap noCounts = MapRecord(R"({"pers":[1,2]})");
    Statistic.Update(&noCounts);
    EXPECT_EQ(Statistic[TICKET], 4);
    EXPECT_EQ(Updates, 1);

    const ServerUserMap counts = MapRecord(R"({"it_cnt":{"10":3}})");
    Statistic.Update(&counts);
    EXPECT_EQ(Statistic[TICKET], 0) << "collected before, not in the server's counts";
    EXPECT_EQ(Statistic[MILK], 3);
    EXPECT_EQ(Updates, 2);
}

TEST(UserMapPersComponentTest, PersNeedsTwoValues)
{
    struct Case {
        const char* record;
        UserMapObject::Cell cell;
    };
    // The first two values are taken and further ones ignored; with fewer than two the preset {2,
    // 3} stays.
    const Case cases[] = {
        {R"({"pers":[4,7]})", {4, 7}},
        {R"({"pers":[9,8,1]})", {9, 8}},
        {R"({"pers":[4]})", {2, 3}},
        {R"({"pers":[]})", {2, 3}},
        {R"({})", {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        UserMapPersComponent pers;
        pers.PersPoint = {2, 3};
        const auto record = engine::json::FromText<ServerUserMap>(c.record);
        ASSERT_TRUE(record.has_value());
        pers.Update(&*record);
        EXPECT_EQ(pers.PersPoint, c.cell);
    }
}

} // namespace
