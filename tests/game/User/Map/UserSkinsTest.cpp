// The player's timed skins from the "skins" section: the objects of their
// entities get them once, a skin runs out by the clock, a scene built later
// gets the skins through the late update, and the car skin raises the
// orders board's prizes.

#include "game/User/Map/ProductionFixture.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "User/GameChecks.h"
#include "User/Map/Components/UserSkinObjectComponent.h"
#include "User/Map/UserSkin.h"
#include "User/Map/UserSkins.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives UserSkins by player records over a farm with a few placed objects, with a clock the tests
// move themselves. Redraws are seen through the fixture's Updated list, which tests clear before
// the step they measure.
class UserSkinsTest : public test::ProductionFixture {
protected:
    static constexpr int BENCH_SKIN = 50; // the benches
    static constexpr int DECOR_SKIN = 51; // benches and fences
    static constexpr int CAR_SKIN = 52;   // 20 % more coins and 15 % more milk on the orders board
    static constexpr int LOST_SKIN = 999; // not in the catalogue

    UserSkinsTest()
    {
        // The second skin names entity 100 twice on purpose, so that handing it out once per
        // object and listing its entities once are put to the test. The car skin names no
        // entities, only percentages by item.
        Load({{"items.json", R"({"items": {
                "0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
                "3": {"id": 3, "#id": "Exp"}, "4": {"id": 4, "#id": "Egg"}, "10": {"id": 10, "#id": "Milk"}},
            "skins": {
                "50": {"id": 50, "#id": "skin_bench", "type": "skins", "skin_type": "farm", "entities": [100]},
                "51": {"id": 51, "#id": "skin_decor", "type": "skins", "skin_type": "farm", "entities": [100, 101, 100]},
                "52": {"id": 52, "#id": "skin_car", "type": "skins", "skin_type": "car",
                    "data": [{"type": "item", "prc": 20, "item": 1}, {"type": "item", "prc": 15, "item": 10}]}}})"}});
        // The clock reads the member on each call, so changing Clock is enough to move the time;
        // SetDirty makes GameTime ask for it again.
        GameTime::SetDeviceClock([this] { return Clock; });
        GameTime::SetDirty();
        Game::User->Skins = std::make_shared<UserSkins>(*Game::User);
    }

    static UserSkins& Skins() { return *Game::User->Skins; }
    // Applies a player record whose "skins" section is `section`.
    static void ApplySkins(const std::string& section)
    {
        // The section is the whole value of "skins", braces included. Text that cannot be read
        // throws here through value().
        Game::User->Update(engine::json::FromText<ServerUser>(R"({"info":{"uid":"me"},"skins":)" + section + "}").value());
    }
    // The record carries an absolute end time, worked out from the current clock. Two calls with
    // the same seconds give the same text as long as the clock has not moved, which the test of a
    // repeated record relies on.
    static std::string Skin(int item, std::int64_t endIn)
    {
        return R"({"item":)" + std::to_string(item) + R"(,"tm":)" + std::to_string(GameTime::Now() + endIn) + "}";
    }
    void Place(const std::string& rows)
    {
        ServerUserMap record = MapRecord(R"({"map":[)" + rows + "]}");
        Farm().Update(&record);
        // Placing objects reports them as updated too; clearing the list leaves just what the
        // skins cause afterwards.
        Updated.clear();
    }
    // Gives 0 both without a component and with one that has no running skin, so tests that need
    // the difference ask for the component itself. The object must be on the farm.
    static std::size_t SkinCount(int objectId)
    {
        auto* component = Farm()[objectId]->GetUserMapComponent<UserSkinObjectComponent>();
        return component != nullptr ? component->Skins().size() : 0;
    }
    void Advance(std::int64_t seconds)
    {
        // The clock jumps the whole way first, then frames of one second follow, one more than the
        // seconds asked for, so that timers counting frame time come due as well.
        Clock += seconds;
        GameTime::SetDirty();
        Frames(static_cast<int>(seconds) + 1, 1.0f);
    }

    std::int64_t Clock = NOW;
};

TEST_F(UserSkinsTest, ASkinReachesEachObjectOfItsEntitiesOnceAndARepeatTouchesNothing)
{
    // Objects 1 and 2 are benches, 3 is a fence and 4 is a statue, so the decor skin covers the
    // first three.
    Place("[1,100,2,2],[2,100,6,2],[3,101,10,2],[4,102,14,2]");
    ApplySkins(R"({"farm":)" + Skin(DECOR_SKIN, 100) + "}");
    EXPECT_EQ(UpdatedIds(), (std::vector<int>{1, 2, 3})) << "each covered object once, the statue not at all";
    EXPECT_EQ(SkinCount(1), 1u);
    EXPECT_EQ(SkinCount(3), 1u);
    EXPECT_EQ(Farm()[4]->GetUserMapComponent<UserSkinObjectComponent>(), nullptr);

    Updated.clear();
    ApplySkins(R"({"farm":)" + Skin(DECOR_SKIN, 100) + "}");
    EXPECT_TRUE(Updated.empty()) << "the same item and end time change nothing";

    // The same item with a later end time counts as a change: the objects are updated again and
    // the stored end moves to the new one.
    ApplySkins(R"({"farm":)" + Skin(DECOR_SKIN, 300) + "}");
    EXPECT_EQ(UpdatedIds(), (std::vector<int>{1, 2, 3}));
    ASSERT_NE(Skins().GetSkinByType("farm"), nullptr);
    EXPECT_EQ(Skins().GetSkinByType("farm")->EndTime, NOW + 300);

    Updated.clear();
    // The skin is kept under the section's own key although the catalogue has no item for it, so
    // finding it by type works while it reaches no object.
    ApplySkins(R"({"lost":)" + Skin(LOST_SKIN, 100) + "}");
    EXPECT_TRUE(Updated.empty()) << "a skin without its item covers nothing";
    EXPECT_NE(Skins().GetSkinByType("lost"), nullptr);
    EXPECT_EQ(Skins().GetSkinByType("airship"), nullptr);
}

TEST_F(UserSkinsTest, OnlySkinsWithASecondLeftCountAndTheirEntitiesAreListedOnce)
{
    // One second left still counts, zero does not. The bench skin ends exactly now and drops out,
    // which leaves the decor skin as the one covering benches.
    ApplySkins(R"({"farm":)" + Skin(DECOR_SKIN, 1) + R"(,"silos":)" + Skin(BENCH_SKIN, 0) + R"(,"car":)"
        + Skin(CAR_SKIN, 50) + "}");
    const auto bench = EntityOf(BENCH);
    const auto onBench = Skins().GetSkinsByEntity(*bench);
    ASSERT_EQ(onBench.size(), 1u) << "the skin at its end time is over";
    EXPECT_EQ(onBench[0], Skins().GetSkinByType("farm"));
    EXPECT_TRUE(Skins().GetSkinsByEntity(*EntityOf(STATUE)).empty());

    const auto entities = Skins().GetAllEntities();
    // The decor skin's list of 100, 101, 100 comes out as bench and fence, in the order of first
    // mention. The running car skin adds nothing.
    ASSERT_EQ(entities.size(), 2u);
    EXPECT_EQ(entities[0]->Id, BENCH);
    EXPECT_EQ(entities[1]->Id, FENCE);
}

TEST_F(UserSkinsTest, AnObjectLosesItsSkinWhenItRunsOut)
{
    Place("[1,100,2,2]");
    ApplySkins(R"({"farm":)" + Skin(BENCH_SKIN, 3) + "}");
    ASSERT_EQ(SkinCount(1), 1u);
    Updated.clear();

    // Four seconds go one past the skin's end, and the frames let the component remove itself.
    Advance(4);
    EXPECT_EQ(Farm()[1]->GetUserMapComponent<UserSkinObjectComponent>(), nullptr);
    EXPECT_EQ(UpdatedIds(), (std::vector<int>{1})) << "the object is redrawn without it";
    // The player's own list still has the skin after the object lost it; it merely answers as no
    // longer available.
    EXPECT_FALSE(Skins().GetSkinByType("farm")->IsAvailable());
}

TEST_F(UserSkinsTest, TheLateUpdateGivesTheSkinsToObjectsThatCameAfterThem)
{
    // Skins first, objects second: when the record arrives there is nothing on the farm to give
    // the skin to, and placing the objects does not fetch it.
    ApplySkins(R"({"farm":)" + Skin(BENCH_SKIN, 100) + "}");
    Place("[1,100,2,2],[2,101,6,2]");
    ASSERT_EQ(Farm()[1]->GetUserMapComponent<UserSkinObjectComponent>(), nullptr);

    Skins().LateSkinsUpdate();
    EXPECT_EQ(SkinCount(1), 1u);
    // The bench skin does not cover the fence, so object 2 is left out.
    EXPECT_EQ(UpdatedIds(), (std::vector<int>{1}));

    Updated.clear();
    Skins().LateSkinsUpdate();
    EXPECT_TRUE(Updated.empty()) << "an object with its skins is left alone";
}

TEST_F(UserSkinsTest, TheRunningCarSkinAddsItsPercentForThePrizeItem)
{
    const auto& items = *Game::Static->Items;
    struct Case {
        const char* Name;
        std::string Skins;
        int Coins;
        int Milk;
        int Exp;
    };
    const std::vector<Case> cases{
        {"no car skin", R"({"farm":)" + Skin(DECOR_SKIN, 100) + "}", 0, 0, 0},
        {"a running car skin", R"({"car":)" + Skin(CAR_SKIN, 100) + "}", 20, 15, 0},
        {"a car skin that ran out", R"({"car":)" + Skin(CAR_SKIN, -1) + "}", 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A new model for each case, so that a skin from the case before cannot stand in for one
        // the record does not name.
        Game::User->Skins = std::make_shared<UserSkins>(*Game::User);
        ApplySkins(c.Skins);
        EXPECT_EQ(GameChecks::GetBonusForOrdersBoard(*items.Get(COINS)), c.Coins) << c.Name;
        EXPECT_EQ(GameChecks::GetBonusForOrdersBoard(*items.Get(MILK)), c.Milk) << c.Name;
        // The car skin has an entry for coins and one for milk; an item without an entry gets 0
        // rather than a general percentage.
        EXPECT_EQ(GameChecks::GetBonusForOrdersBoard(*items.Get(EXP)), c.Exp) << c.Name;
    }
}

} // namespace
