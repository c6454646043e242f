// The rewards waiting on a friend's objects: "frwrd" merged by area and
// object, the bubble only on another player's map and for a known item, and
// taking a reward, whose entry a refusal keeps.

#include "game/User/Communities/CommunityFixture.h"

#include "Map/MapObject.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Areas/Area.h"
#include "User/Friends/UserFriendRewards.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"

#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// Feeds "frwrd" records to a friend and to the current player, and checks the stored rewards, the
// bubble decision and the request that takes a reward. The fixture holds two maps of one area,
// owned by "f1" and "u42", so owner is the difference between them. Building places a map object
// on either map, and Waiting reads back the friend's stored count for an object. Taking a reward
// goes through the scripted server, so its effect is seen after frames have run and the answer has
// been applied.
constexpr int ZOO_AREA = 5;

class UserFriendRewardsTest : public test::CommunityFixture {
protected:
    UserFriendRewardsTest()
    {
        Game::AllUsers->Init(Game::User);
        Friend = Game::AllUsers->CreateUser(std::string("f1"), true);
        auto area = std::make_shared<Area>();
        area->Id = ZOO_AREA;
        FriendZoo = std::make_unique<UserMap>("f1", area);
        OwnZoo = std::make_unique<UserMap>("u42", area);
    }

    // The player's record with this "frwrd", applied as an answer would.
    static void Apply(UserData& player, const std::string& rewards)
    {
        // The rewards text is a whole JSON value, placed beside the info; the uid comes from the
        // player passed in, so the same rewards can be given to the friend or to the current
        // player.
        auto record = engine::json::FromText<ServerUser>(
            R"({"info": {"uid": ")" + player.Uid() + R"("}, "frwrd": )" + rewards + "}");
        ASSERT_TRUE(record.has_value()) << rewards;
        player.Update(*record);
    }
    MapObject& Building(UserMap& map, int id)
    {
        auto& object = engine::GameObject::Create("aviary").AddComponent<MapObject>();
        // The bubble check and the take get nothing but this object, so its id and its map are
        // what lead them to the owner, the area and the reward.
        object.UserMapObject = std::make_shared<UserMapObject>(id, nullptr, &map);
        return object;
    }
    // Empty both when the area is unknown and when the area has no entry for the object; the tests
    // tell these two apart through GetRewardObjectsByAreaId.
    std::optional<int> Waiting(int objectId) const
    {
        const auto* area = Friend->FriendRewards->GetRewardObjectsByAreaId(ZOO_AREA);
        // With no area the iterator is only a placeholder; the null test on the next line comes
        // first, so it is never compared or read.
        const auto found = area != nullptr ? area->find(objectId) : UserFriendRewards::AreaRewards::const_iterator();
        return area != nullptr && found != area->end() ? std::optional<int>(found->second.Count) : std::nullopt;
    }

    std::shared_ptr<UserData> Friend;
    std::unique_ptr<UserMap> FriendZoo;
    std::unique_ptr<UserMap> OwnZoo;
};

TEST_F(UserFriendRewardsTest, RecordsMergeByAreaAndObjectWithoutRemovingAny)
{
    ASSERT_NE(Friend->FriendRewards, nullptr) << "every player keeps friend rewards";
    EXPECT_FALSE(Friend->FriendRewards->All.has_value()) << "none until the first record";
    // A record without "rwrd" still creates the collection, but an empty one, so "no record yet"
    // and "no rewards" remain distinct.
    Apply(*Friend, R"({"tm": 1})");
    ASSERT_TRUE(Friend->FriendRewards->All.has_value());
    EXPECT_TRUE(Friend->FriendRewards->All->empty());

    Apply(*Friend, R"({"rwrd": {"5": {"31": {"id": 20, "cnt": 2}, "32": {"id": 20, "cnt": 4}}, "6": {}}})");
    // The second record leaves out object 31, which keeps its 2, raises 32 from 4 to 9 and adds 33
    // with 1. Object 34 was in neither record and stays empty.
    Apply(*Friend, R"({"rwrd": {"5": {"32": {"id": 20, "cnt": 9}, "33": {"id": 20, "cnt": 1}}}})");
    struct Case {
        int Object;
        std::optional<int> Count;
    };
    for (const Case& c : {Case{31, 2}, Case{32, 9}, Case{33, 1}, Case{34, std::nullopt}}) {
        EXPECT_EQ(Waiting(c.Object), c.Count) << "object " << c.Object;
    }
    ASSERT_NE(Friend->FriendRewards->GetRewardObjectsByAreaId(6), nullptr) << "an empty area is kept";
    EXPECT_EQ(Friend->FriendRewards->GetRewardObjectsByAreaId(7), nullptr);
}

TEST_F(UserFriendRewardsTest, TheBubbleShowsOnlyOnAFriendsObjectWithAKnownItem)
{
    const std::string rewards = R"({"rwrd": {"5": {"31": {"id": 20, "cnt": 2}, "32": {"id": 999, "cnt": 1}}}})";
    Apply(*Friend, rewards);
    // The current player gets the same rewards, so the refusal on the own map cannot be put down
    // to missing data.
    Apply(*Game::User, rewards);
    struct Case {
        UserMap* Map;
        int Object;
        bool Bubble;
        const char* Why;
    };
    const Case cases[] = {
        {FriendZoo.get(), 31, true, "a friend's object with a reward"},
        {FriendZoo.get(), 32, false, "an item the catalogue does not know"},
        {FriendZoo.get(), 33, false, "no reward on the object"},
        {OwnZoo.get(), 31, false, "the player's own map"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserFriendRewards::NeedFriendAlarmOnMapObject(Building(*c.Map, c.Object)), c.Bubble) << c.Why;
    }
    // This object never gets a UserMapObject, so the check has to answer false without a map to
    // look at.
    auto& unplaced = engine::GameObject::Create("loose").AddComponent<MapObject>();
    EXPECT_FALSE(UserFriendRewards::NeedFriendAlarmOnMapObject(unplaced)) << "an object on no map";
}

TEST_F(UserFriendRewardsTest, TakingARewardRemovesItsEntryAndARefusalShowsWhyAndKeepsIt)
{
    Apply(*Friend, R"({"rwrd": {"5": {"31": {"id": 20, "cnt": 2}, "32": {"id": 20, "cnt": 3}}}})");

    // The refusal arrives in an answer with status 200, as an "error" inside the friend's "frwrd",
    // so the status alone does not tell a refusal from success.
    _server.Push({200, R"({"users": {"f1": {"info": {"uid": "f1"}, "frwrd": {"error": "taken"}}}})"});
    UserFriendRewards::GetFriendReward(Building(*FriendZoo, 32));
    ASSERT_TRUE(RunUntil([&] { return _server.Requests().size() == 1; }, "the refused take"));
    // The request having been sent is not enough; these frames let the refusal be applied, or the
    // check below could pass before it had any effect.
    Settle();
    EXPECT_EQ(Waiting(32), 3) << "a refused reward stays";

    // An empty answer carries no error and counts as success, which removes the entry of object
    // 31.
    _server.Push({200, R"({})"});
    UserFriendRewards::GetFriendReward(Building(*FriendZoo, 31));
    ASSERT_TRUE(RunUntil([&] { return !Waiting(31).has_value(); }, "the taken reward gone"));
    const engine::json::Value sent = SentJson(_server.Requests().back());
    EXPECT_EQ(sent["action"], "friendreward");
    EXPECT_EQ(sent["id"], 31);
    EXPECT_EQ(sent["fid"], "f1");
    EXPECT_EQ(sent["areaid"], ZOO_AREA);
    // Only the taken object's entry goes; its neighbour in the same area keeps its count of 3.
    EXPECT_EQ(Waiting(32), 3);
}

} // namespace
