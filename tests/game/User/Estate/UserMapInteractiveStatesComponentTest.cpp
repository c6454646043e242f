// Interactive states of estate objects: the server's records, a switch sent
// under each estate's name only by the map's own player, and nothing sent
// for a state that does not change or from another area.

#include "game/User/Estate/EstateProgressFixture.h"

#include "User/Estate/UserMapInteractiveStatesComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test::EstateKind;

// Tests how interactive states are stored and when a change becomes a server command. States enter
// through map records or SetInteractiveState, and commands that leave are collected in Queued. The
// parameterised test runs for both estates, whose command prefix and area id come from EstateKind.
// The other test covers maps where the state is kept but no command may go out.
class UserMapInteractiveStatesComponentTest : public test::EstateProgressFixture,
                                              public testing::WithParamInterface<EstateKind> {};

TEST_P(UserMapInteractiveStatesComponentTest, StatesComeFromTheServerAndChangesAreSentOnce)
{
    const EstateKind& kind = GetParam();
    auto map = MakeMap(kind);
    auto& states = map->AddMapComponent<UserMapInteractiveStatesComponent>();
    ServerUserMap first = MapRecord(R"({"objects":{"3":{"st":2},"4":{"st":1}}})");
    map->Update(&first);
    ServerUserMap second = MapRecord(R"({"objects":{"3":{"st":0},"4":{"st":5}}})");
    map->Update(&second);
    EXPECT_EQ(states.GetInteractiveState(3), 2) << "a state of 0 never overwrites";
    EXPECT_EQ(states.CurrentState(4), 5);
    // Object 7 was in neither record, and an unknown object reads as state 0.
    EXPECT_EQ(states.CurrentState(7), 0);

    // Setting 0 on the unknown object 7 equals its default, and object 3 already has 2, so neither
    // call counts as a change.
    states.SetInteractiveState(7, 0);
    states.SetInteractiveState(3, 2);
    EXPECT_TRUE(Queued.empty()) << "unchanged states are not sent";

    states.SetInteractiveState(3, 1);
    EXPECT_EQ(states.CurrentState(3), 1);
    ASSERT_EQ(Actions(), std::vector<std::string>{kind.Prefix + "set_state"});
    EXPECT_EQ(Queued[0]["object_id"], 3);
    EXPECT_EQ(Queued[0]["state"], 1);
    EXPECT_EQ(Queued[0]["area_id"], kind.AreaId);
}

INSTANTIATE_TEST_SUITE_P(BothEstates, UserMapInteractiveStatesComponentTest,
    testing::Values(test::FIRST_ESTATE, test::SECOND_ESTATE),
    [](const testing::TestParamInfo<EstateKind>& info) { return std::string(info.param.Name); });

// This runs once and makes its own maps. It must not call GetParam, which has no value in a plain
// TEST_F.
TEST_F(UserMapInteractiveStatesComponentTest, AFriendsEstateOrAFarmKeepsTheStateWithoutSendingIt)
{
    auto friends = MakeMap(test::FIRST_ESTATE.AreaId, test::FIRST_ESTATE.AreaType, "friend");
    auto& visited = friends->AddMapComponent<UserMapInteractiveStatesComponent>();
    visited.SetInteractiveState(3, 1);
    auto farm = MakeMap(FARM_AREA, 0);
    auto& onFarm = farm->AddMapComponent<UserMapInteractiveStatesComponent>();
    onFarm.SetInteractiveState(3, 1);
    EXPECT_EQ(visited.CurrentState(3), 1);
    EXPECT_EQ(onFarm.CurrentState(3), 1);
    EXPECT_TRUE(Queued.empty());
}

} // namespace
