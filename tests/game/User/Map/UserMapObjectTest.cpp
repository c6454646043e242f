/*
 * Checks one map object's removal, construction, upgrade and serialisation against a frozen clock
 * and a scripted energy balance. Objects enter the map through a server record, as rows of id and
 * entity, and the tests then call them directly. Each outcome is read from three sides: the
 * object's own fields, the ids of raised updates, and the commands queued for the server. Refused
 * calls are expected to leave no trace in the last two.
 */
#include "game/User/Map/MapFixture.h"

#include "Core/Ads/AdOptions.h"
#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Static/Entities/EntityLevel.h"
#include "User/Map/UserMapObject.h"
#include "game/User/Offers/ShownStorm.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Every end time is an offset from this fixed instant, so the tests can compare times exactly.
constexpr std::int64_t MAP_OBJECT_NOW = 1'716'200'000;

// Stands in for the player's energy: the test sets the balance directly, and opening the window is
// merely counted. RemoveEnergy does not clamp, so an overcharge would show as a negative balance.
class ScriptedStoryEnergy : public UserStoryEnergy {
public:
    int Energy() const override { return Left; }
    void RemoveEnergy(int count) override { Left -= count; }
    void OpenEnergyWindow(bool) override { ++WindowsOpened; }

    int Left = 0;
    int WindowsOpened = 0;
};

class UserMapObjectTest : public test::MapFixture {
protected:
    // Members are initialised before this body runs, so Energy already exists when it is handed to
    // the user. The clock is replaced before any test places an object.
    UserMapObjectTest()
    {
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return MAP_OBJECT_NOW; });
        GameTime::SetDirty();
        Game::User->StoryEnergy = Energy;
    }
    // GameTime is static and outlives the fixture, so the frozen clock must not leak into the next
    // test.
    ~UserMapObjectTest() override { GameTime::Reset(); }

    // Feeds the farm a one-row record, for example [[5,170]] for id 5 and entity 170. The updates
    // raised by placing are cleared, so UpdatedIds later shows just what the test itself caused.
    std::shared_ptr<UserMapObject> Placed(int id, int entityId)
    {
        ServerUserMap record = MapRecord(R"({"map":[[)" + std::to_string(id) + "," + std::to_string(entityId) + "]]}");
        Farm().Update(&record);
        Updated.clear();
        return Farm()[id];
    }

    std::shared_ptr<ScriptedStoryEnergy> Energy = std::make_shared<ScriptedStoryEnergy>();
};

TEST_F(UserMapObjectTest, EnergyNeedsAreClampedToTheRemovalEnergy)
{
    struct Case {
        const char* Name;
        int Spent;
        std::optional<float> Storm;
        int Need;
        int RealNeed;
    };
    // The rock costs 10. A storm scales that full cost before the spent part is taken off: 10 *
    // 0.5 - 4 = 1, not half of 6. The result is held between 0 and 10, so a doubled 20 becomes 10.
    // RealNeedEnergy leaves the storm out.
    const std::vector<Case> cases = {
        {"part spent", 4, std::nullopt, 6, 6},
        {"storm halves it", 4, 0.5f, 1, 6},
        {"storm doubles it, clamped", 0, 2.0f, 10, 10},
        {"more spent than it costs", 12, std::nullopt, 0, 0},
    };
    auto rock = Placed(5, ROCK);
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        rock->EnergySpend = item.Spent;
        // Put runs for cases without a storm too, as the factor 2 of the third case would
        // otherwise carry over and make the last need 20 - 12 = 8.
        test::ShownStorm::Put(item.Storm);
        EXPECT_EQ(rock->NeedEnergy(), item.Need);
        EXPECT_EQ(rock->RealNeedEnergy(), item.RealNeed);
    }
}

TEST_F(UserMapObjectTest, BuildProgressAndSpeedUpPriceFollowTheTimeLeft)
{
    struct Case {
        const char* Name;
        int State;
        std::int64_t Left;
        int BuildTime;
        int Progress;
        int Price;
    };
    // The full price is 10 and the share left is rounded up: 25 of 100 s gives 2.5, so 3. Price
    // ignores the state, while progress is 100 outside construction. With a build time of 0 the
    // price is all or nothing, depending on whether time is left.
    const std::vector<Case> cases = {
        {"not under construction", UserMapObject::STATE_WORK, 25, 100, 100, 3},
        {"a quarter left", UserMapObject::STATE_BUILD, 25, 100, 75, 3},
        {"one second left rounds the price up", UserMapObject::STATE_BUILD, 1, 100, 99, 1},
        {"no build time: nothing to divide", UserMapObject::STATE_BUILD, 5, 0, 100, 10},
        {"no build time and none left", UserMapObject::STATE_BUILD, 0, 0, 100, 0},
    };
    auto rock = Placed(5, ROCK);
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        rock->Level->BuildTime = item.BuildTime;
        rock->State.SetValue(item.State);
        // The level's BuildTime is a duration in seconds; the object's BuildTime is the moment
        // construction ends.
        rock->BuildTime = MAP_OBJECT_NOW + item.Left;
        EXPECT_EQ(rock->GetBuildTimeProgress(), item.Progress);
        EXPECT_EQ(rock->GetMoney2ForBuildSpeedUp(), item.Price);
    }
}

TEST_F(UserMapObjectTest, ClearingForEnergyPaysOnceAndOpensTheWindowWhenShort)
{
    auto rock = Placed(5, ROCK);
    // One short of the 10 needed, so the call must open the window and change nothing else.
    Energy->Left = 9;
    EXPECT_FALSE(rock->RemoveForEnergy(true));
    EXPECT_EQ(Energy->WindowsOpened, 1);
    EXPECT_FALSE(rock->IsRemoved);
    EXPECT_TRUE(Queued.empty());

    Energy->Left = 15;
    EXPECT_TRUE(rock->RemoveForEnergy(true));
    // The test's own pointer keeps the rock alive after the farm drops it, so a repeated call can
    // be tried; it must not charge again, and the balance stays at 15 - 10 = 5.
    EXPECT_FALSE(rock->RemoveForEnergy(true)) << "already removed";

    EXPECT_EQ(Energy->Left, 5);
    EXPECT_EQ(rock->EnergySpend, 10);
    EXPECT_EQ(Farm()[5], nullptr);
    EXPECT_EQ(UpdatedIds(), std::vector<int>{5});
    ASSERT_EQ(Actions(), std::vector<std::string>{"objdel"});
    EXPECT_EQ(Queued[0]["energy"], 10);
    EXPECT_EQ(Queued[0]["id"], 5);
}

TEST_F(UserMapObjectTest, ADelayedRemovalWaitsForItsPromise)
{
    auto bench = Placed(5, BENCH);
    engine::Promise<void> other;
    // True here means the removal was accepted, not done: the object stays on the map, and the
    // command waits too, until the promise resolves.
    EXPECT_TRUE(bench->Remove(true, other));
    EXPECT_NE(Farm()[5], nullptr);
    EXPECT_TRUE(Queued.empty());

    other.Resolve();
    EXPECT_EQ(Farm()[5], nullptr);
    EXPECT_EQ(UpdatedIds(), std::vector<int>{5});
    EXPECT_EQ(Actions(), std::vector<std::string>{"objdel"});
}

// Story items are held per area: checking them in one area and taking them
// from another would clear an island object for items the player lacks there.
TEST_F(UserMapObjectTest, RemovalItemsAreCheckedAndTakenInTheObjectsOwnArea)
{
    // Three shells cover one removal at 2 each. The second object then finds 1 left and must be
    // refused without taking it.
    Items().AddItems({ItemCount(SHELL, 3)}, STORY_AREA);
    UserMap& island = *(*Game::User->Maps)[STORY_AREA];
    ServerUserMap record = MapRecord(R"({"map":[[5,170],[6,170]]})");
    island.Update(&record);
    auto first = island[5];
    auto second = island[6];
    ASSERT_NE(first, nullptr);

    EXPECT_TRUE(first->Remove(true));
    EXPECT_FALSE(second->Remove(true)) << "one shell left";

    EXPECT_EQ(Items().GetCount(SHELL, false, STORY_AREA), 1);
    EXPECT_EQ(island[5], nullptr);
    EXPECT_NE(island[6], nullptr);
    ASSERT_EQ(Actions(), std::vector<std::string>{"objdel"});
    EXPECT_EQ(Queued[0]["areaid"], STORY_AREA);
}

TEST_F(UserMapObjectTest, UpgradesTakeTheNextLevelOrRefuse)
{
    // The ten of item 1 pay for exactly one upgrade, so the other two wells can succeed only
    // through their ticket and can.
    Items().AddItems({ItemCount(1, 10), ItemCount(TICKET, 1), ItemCount(CAN, 1)}, 1);
    auto well = Placed(5, WELL);
    auto ticketed = Placed(6, WELL);
    auto watered = Placed(7, WELL);

    EXPECT_TRUE(well->Upgrade());
    EXPECT_FALSE(well->Upgrade()) << "at the last level";
    EXPECT_TRUE(ticketed->UpgradeForItem(ItemCount(TICKET, 1)));
    EXPECT_TRUE(watered->UpgradeForItem(ItemCount(CAN, 1)));

    EXPECT_EQ(well->Level->Id, 2);
    EXPECT_TRUE(well->IsUnderConstruction());
    EXPECT_EQ(well->BuildTime, MAP_OBJECT_NOW + 60);
    EXPECT_EQ(Items().GetCount(1, false, 1), 0);
    EXPECT_FALSE(ticketed->IsUnderConstruction()) << "a storage ticket upgrades at once";
    EXPECT_TRUE(watered->IsUnderConstruction());
    // Three commands for five calls' worth of attempts would be wrong to expect: the refused
    // upgrade at the last level adds neither a command nor an update.
    ASSERT_EQ(Actions(), (std::vector<std::string>{"objupgr", "objupgr", "objupgr"}));
    EXPECT_FALSE(Queued[0].contains("ticket"));
    EXPECT_EQ(Queued[1]["ticket"], 1);
    EXPECT_EQ(Queued[2]["watering_can"], 1);
    EXPECT_EQ(UpdatedIds(), (std::vector<int>{5, 6, 7}));
}

TEST_F(UserMapObjectTest, SpeedingUpFinishesOrShortensTheConstruction)
{
    Items().AddItems({ItemCount(CRYSTALS, 20)}, 1);
    auto rock = Placed(5, ROCK);
    rock->StartBuild();
    EXPECT_TRUE(rock->IsUnderConstruction());
    EXPECT_EQ(rock->BuildTime, MAP_OBJECT_NOW + 100);

    AdOptions advert;
    EXPECT_FALSE(rock->SpeedUpBuildAdv(nullptr));
    // The advert takes 30 s off the end, moving it from 100 to 70 s ahead, and construction goes
    // on.
    rock->Level->BuildSpeedUpAdvTime = 30;
    EXPECT_TRUE(rock->SpeedUpBuildAdv(&advert));
    EXPECT_EQ(rock->BuildTime, MAP_OBJECT_NOW + 70);

    EXPECT_TRUE(rock->SpeedUpBuild());
    EXPECT_FALSE(rock->SpeedUpBuild()) << "no longer under construction";
    // With 70 of 100 s left the price is 7 of the full 10, so 20 crystals become 13. Using the
    // advert first therefore lowers the price.
    EXPECT_EQ(Items().GetCount(CRYSTALS, false, 1), 13);
    EXPECT_EQ(Actions(), (std::vector<std::string>{"objbuild_speedup", "objbuild"}));
    EXPECT_EQ(Queued[1]["c"], 7);
}

TEST_F(UserMapObjectTest, RowsAndAssetPathsOfOneObject)
{
    auto rock = Placed(5, ROCK);
    // The row must come back unchanged from GetBaseData, negative first number included.
    rock->UpdateBase({-5, 150, 2, 3, 1});
    EXPECT_EQ(rock->GetBaseData(), (UserMapObject::MapRow{-5, 150, 2, 3, 1}));
    EXPECT_TRUE(rock->IsRemoved);
    EXPECT_EQ(rock->GetAssetPath(), "Entities/object_rock");
    // The path is chosen by the current state, so the same rock switches from its own asset to a
    // construction one.
    rock->State.SetValue(UserMapObject::STATE_BUILD);
    EXPECT_EQ(rock->GetAssetPath(), "map_anim/object_construction_2") << "4 cells wide";
    EXPECT_EQ(rock->GetObjectData(), std::nullopt) << "no component writes anything";
}

// Only the farm editor may give an object another entity; the game keeps the catalogue's.
TEST_F(UserMapObjectTest, TheEntityIsSetOnlyInTheFarmEditor)
{
    auto rock = Placed(5, ROCK);
    const auto entity = rock->Entity;
    try {
        rock->SetEditorEntity(EntityOf(BENCH), true);
        // FAIL returns from the test without throwing, so it cannot land in the catch below. An
        // exception that is not a logic_error passes the catch and fails the test as well.
        FAIL() << "the game build refuses";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Entity можно задавать только через редактор");
    }
    // The refusal has to come before any change: the entity is still the one saved above.
    EXPECT_EQ(rock->Entity, entity);
    EXPECT_TRUE(Updated.empty()) << "and raises nothing";
}

} // namespace
