// The speed-up house tutorial: which house the saved keys pick, the hold by
// the house once its island is done, the end by the upgrade, a house already
// upgraded, and an early end that takes back what it showed.

#include "game/Tutors/TutorFarmFixture.h"

#include "Map/MapObjects/MapObjectFeatures.h"
#include "Tutors/TutorHand.h"
#include "Tutors/TutorSpeedUpHouse.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// Gives the same answer for every map object, so the tutorial finds the house's island done
// without any story data being set up.
class DoneIsland : public MapObjectFeatures {
public:
    std::optional<GivingIsland> IslandWhereCanGet(const UserMapObject&) const override
    {
        return GivingIsland{true, false, "story_1"};
    }
};

constexpr int HOUSE_ID = 30;

// Leaves the farm to each test, since the pump house's level at the start is what tells the tests
// apart. The keys are set so that the pump house is the one to be taught.
class TutorSpeedUpHouseTest : public test::TutorFarmFixture {
protected:
    TutorSpeedUpHouseTest()
    {
        UseCatalogue(R"({"speeduphouse": {
            "130": {"id": 130, "#id": "PumpHouse", "lvls": {"1": {}, "2": {}}},
            "131": {"id": 131, "#id": "Tresher", "lvls": {"1": {}, "2": {}}}}})");
        // The instance is shared beyond this fixture, so the destructor sets it back to null and
        // later tests do not get the done island.
        MapObjectFeatures::SetInstance(std::make_unique<DoneIsland>());
        // With "tutor_tresher" at 1 and "tutor_pumpHouse" still 0, SelectModelId answers
        // "PumpHouse", as the {1, 0} row below shows.
        Settings().Set("tutor_tresher", 1, false);
    }
    ~TutorSpeedUpHouseTest() override { MapObjectFeatures::SetInstance(nullptr); }

    // One text serves two uses: as the farm to load and as the later record that brings the
    // upgrade. PumpAt(2) ends in "objects":{"30":{"l":2}}.
    static std::string PumpAt(int level)
    {
        return R"({"map":[[30,130,26,62,0]],"objects":{"30":{"l":)" + std::to_string(level) + "}}}";
    }
    std::shared_ptr<TutorSpeedUpHouse> StartHouse()
    {
        auto tutor = std::make_shared<TutorSpeedUpHouse>();
        Tutor().AddTutorAndStart(tutor);
        Frames(40);
        return tutor;
    }
    // The hold has two sides, the blocked touch and the stopped stroll, and both must be over.
    static bool LetGo() { return Player().IsTouchAvailable() && Walk().IsRandomMoving(); }
};

TEST_F(TutorSpeedUpHouseTest, TheHousesAreTaughtInTurnByKeysHoldingExactlyOne)
{
    // A key counts at exactly 1: {2, 0} goes back to "Tresher". The pump house's key outranks the
    // other, as {0, 1} gives "Vagon" though the first house is not marked. "Vagon" is not in this
    // catalogue, so the choice rests on the keys and not on the entities.
    const struct {
        int Tresher;
        int Pump;
        const char* Taught;
    } cases[] = {{0, 0, "Tresher"}, {1, 0, "PumpHouse"}, {2, 0, "Tresher"}, {0, 1, "Vagon"}, {1, 1, "Vagon"}};
    for (const auto& c : cases) {
        Settings().Set("tutor_tresher", c.Tresher, false);
        Settings().Set("tutor_pumpHouse", c.Pump, false);
        EXPECT_EQ(TutorSpeedUpHouse::SelectModelId(), c.Taught) << c.Tresher << ", " << c.Pump;
    }
}

TEST_F(TutorSpeedUpHouseTest, ThePlayerWaitsByThePumpHouseUntilItIsUpgraded)
{
    LoadFarm(PumpAt(1));
    StartHouse();
    ASSERT_TRUE(Tutor().TutorsHasType<TutorSpeedUpHouse>());
    // Pins the very cell where the player is made to wait for a house placed at 26, 62; moving the
    // house in PumpAt may change it.
    EXPECT_EQ(Player().Position(), (IsoCell{-1, 59}));
    EXPECT_TRUE(Thinking());
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 1);
    EXPECT_FALSE(Player().IsTouchAvailable());

    // The upgrade arrives as a new record for the whole farm and not through an upgrade action, so
    // the tutorial must react to the change of the house's level.
    auto record = engine::json::FromText<ServerUserMap>(PumpAt(2));
    ASSERT_TRUE(record.has_value());
    Game::User->Maps->Farm()->Update(&*record);
    Frames(20);
    EXPECT_FALSE(Tutor().HasAnyActiveTutor());
    EXPECT_EQ(Settings().GetInt("tutor_pumpHouse"), 1);
    EXPECT_FALSE(Thinking());
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 0);
    EXPECT_TRUE(LetGo());
}

TEST_F(TutorSpeedUpHouseTest, AHouseAlreadyUpgradedIsSavedWithoutShowingAnything)
{
    LoadFarm(PumpAt(2));
    StartHouse();
    EXPECT_FALSE(Tutor().HasAnyActiveTutor());
    // Saving matters though nothing was shown: with both keys at 1 the next choice moves on to
    // "Vagon" and is not stuck on a finished house.
    EXPECT_EQ(Settings().GetInt("tutor_pumpHouse"), 1);
    EXPECT_FALSE(Thinking());
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 0);
}

TEST_F(TutorSpeedUpHouseTest, AnEarlyEndTakesBackTheBubbleTheHandAndThePlayersHold)
{
    LoadFarm(PumpAt(1));
    StartHouse();
    Tutor().StopTutorIfItExist<TutorSpeedUpHouse>();
    Frames(20);
    EXPECT_FALSE(Thinking());
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 0);
    EXPECT_TRUE(LetGo());
    // With the key still 0, SelectModelId keeps choosing the pump house, so the tutorial can be
    // started again.
    EXPECT_EQ(Settings().GetInt("tutor_pumpHouse"), 0);
}

} // namespace
