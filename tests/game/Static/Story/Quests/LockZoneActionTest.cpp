// The zone actions of story scenes read their corners, message and grey
// filter from their parameters.

#include "game/Static/Story/Quests/StoryTaskFixture.h"

#include "Map/Components/MapLockZonesComponent.h"
#include "Map/MapBase.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "Static/Story/Quests/LockZoneAction.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The tests build actions from JSON text with Action, run them and check either the action's own
// getters or the lock zones component of the current map. LoadIsland has to succeed first, because
// Zones dereferences the current map. The quest is a member of the fixture because the action is
// given its raw address.
class LockZoneActionTest : public test::StoryTaskFixture {
protected:
    std::shared_ptr<AbstractAction> Action(const std::string& node) const
    {
        return AbstractAction::OfAction(engine::json::Node(engine::json::Value::parse(node)), &_quest);
    }
    MapLockZonesComponent& Zones() const { return *Game::Map()->GetMapComponent<MapLockZonesComponent>(); }

    LocationQuest _quest;
};

TEST_F(LockZoneActionTest, TheZoneSpansItsCornersWithTheDefaultMessageAndUnlocksAgain)
{
    ASSERT_TRUE(LoadIsland());
    // Corners arrive as text and come out as numbers: "2", "3" is the start cell and "8", "9" the
    // end cell.
    const auto lock = std::dynamic_pointer_cast<LockZoneAction>(Action(R"({"type": "lock_zone", "params": ["2", "3", "8", "9"]})"));
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->Start(), (IsoCell{2, 3}));
    EXPECT_EQ(lock->End(), (IsoCell{8, 9}));
    EXPECT_FALSE(lock->NeedFilter());
    EXPECT_TRUE(lock->Run().IsResolved());
    EXPECT_TRUE(Zones().IsPointLocked({8, 9}));
    EXPECT_EQ(Zones().GetMessage({8, 9}), "mole_title");
    // The end corner belongs to the zone: x runs from 2 to 8, so {8, 9} is locked and {9, 9}, one
    // cell further, is not.
    EXPECT_FALSE(Zones().IsPointLocked({9, 9}));

    // This is a new action that shares nothing with the lock but its corners, so the corners are
    // what identifies the zone to remove.
    EXPECT_TRUE(Action(R"({"type": "unlock_zone", "params": ["2", "3", "8", "9"]})")->Run().IsResolved());
    EXPECT_FALSE(Zones().IsPointLocked({8, 9}));
}

TEST_F(LockZoneActionTest, AMessageAndTheGreyFlagComeFromParametersFourAndFive)
{
    ASSERT_TRUE(LoadIsland());
    // Parameters count from zero, so "zone_closed" is number four and the "1" that turns the
    // filter on is number five.
    const auto lock = std::dynamic_pointer_cast<LockZoneAction>(
        Action(R"({"type": "lock_zone", "params": ["2", "3", "8", "9", "zone_closed", "1"]})"));
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->Message(), "zone_closed");
    EXPECT_TRUE(lock->NeedFilter());
    // The island was loaded without object 77; the walk resolves instead of leaving its scene
    // waiting.
    EXPECT_TRUE(Action(R"({"type": "go_to", "obj": 77})")->Run().IsResolved()) << "a walk to a missing object";
}

} // namespace
