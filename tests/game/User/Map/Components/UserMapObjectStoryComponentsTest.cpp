// The components of story and party objects: the characters' walking
// parameters and bound scripts, the interaction scripts, the advert offer and
// the decor reward's collection.

#include "game/User/Map/MapFixture.h"

#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"
#include "Static/Entities/EntityStory.h"
#include "Static/Story/NpcScripts/NPCScript.h"
#include "User/Map/Components/StaticComponents/UserMapScriptsStatic.h"
#include "User/Map/Components/UserMapObjectAdvertComponent.h"
#include "User/Map/Components/UserMapObjectDecorRewardComponent.h"
#include "User/Map/Components/UserMapObjectInteractionComponent.h"
#include "User/Map/Components/UserMapObjectNPCComponent.h"
#include "User/Map/Components/UserMapObjectOutItemsComponent.h"
#include "User/Map/Components/UserMapObjectPartyNPCComponent.h"
#include "User/Map/Components/UserMapObjectPlayerComponent.h"
#include "User/Map/Components/UserMapPartyPlayerComponent.h"
#include "User/Map/Components/UserMapStoryPlayerComponent.h"
#include "User/Map/UserMapStoryObject.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Tiles = std::vector<TileBaseType>;

// Objects here stand on the story island, which has a script list, or on the farm, which gets none
// from this fixture.
class UserMapObjectStoryComponentsTest : public test::MapFixture {
protected:
    UserMapObjectStoryComponentsTest()
    {
        NPCScripts scripts;
        // These are the ids the island can resolve; tests use 99 as one it lacks.
        for (int id : {0, 3, 4}) {
            scripts.Add(std::make_shared<NPCScript>(id));
        }
        Island().AddMapComponent<UserMapScriptsStatic>().Init(std::move(scripts));
    }

    static UserMap& Island() { return *(*Game::User->Maps)[STORY_AREA]; }

    // The entity's run speed, animation and throw flag differ from what the other character kinds
    // answer, so the table below shows which kind reads the entity.
    static std::shared_ptr<UserMapStoryObject> Walker()
    {
        auto entity = std::make_shared<EntityStory>();
        entity->Type = "npc";
        entity->RunSpeed = 90;
        entity->AnimName = "wave";
        entity->GoThrowObjects = true;
        return std::make_shared<UserMapStoryObject>(5, entity, &Island());
    }

    // Text that does not parse fails the test but still returns an empty record, because a
    // function with a result cannot use ASSERT.
    static ServerUserMapObject Record(const std::string& text)
    {
        auto record = engine::json::FromText<ServerUserMapObject>(text);
        EXPECT_TRUE(record.has_value()) << text;
        return record.value_or(ServerUserMapObject{});
    }

    // Scripts are compared by id and in order; entries must not be null.
    static std::vector<int> IdsOf(const std::vector<std::shared_ptr<NPCScript>>& scripts)
    {
        std::vector<int> ids;
        for (const auto& script : scripts) {
            ids.push_back(script->Id);
        }
        return ids;
    }
};

TEST_F(UserMapObjectStoryComponentsTest, EachCharacterKindWalksByItsOwnParameters)
{
    struct Case {
        const char* Name;
        // Gives back the abstract base, so that one loop can question all kinds. The lambdas spell
        // out their return type because a deduced one would drop the reference.
        std::function<UserMapObjectAbstractPersComponent&(UserMapObject&)> Add;
        bool Portal;
        int RunSpeed;
        std::string Idle;
        bool Player;
        bool InMatrix;
        bool Through;
        Tiles Walkable;
        float Speed;
    };
    // Only the story character takes 90, "wave" and walking through objects from the entity; the
    // other kinds answer values of their own. Tiles are compared as ordered lists, so the party
    // guest's repeated Ground counts.
    const std::vector<Case> cases = {
        {"story character", [](UserMapObject& o) -> UserMapObjectAbstractPersComponent& {
             return o.AddUserMapComponent<UserMapObjectNPCComponent>(); },
            true, 90, "wave", false, true, true, {TileBaseType::Ground, TileBaseType::TeleportGround}, 75.0f},
        {"party guest", [](UserMapObject& o) -> UserMapObjectAbstractPersComponent& {
             return o.AddUserMapComponent<UserMapObjectPartyNPCComponent>(); },
            true, 80, "idle", false, false, false,
            {TileBaseType::Ground, TileBaseType::TeleportGround, TileBaseType::Ground, TileBaseType::Road, TileBaseType::Sand},
            50.0f},
        {"farm player", [](UserMapObject& o) -> UserMapObjectAbstractPersComponent& {
             return o.AddUserMapComponent<UserMapObjectPlayerComponent>(); },
            true, 60, "stay_1", true, false, false,
            {TileBaseType::Ground, TileBaseType::Road, TileBaseType::Sand, TileBaseType::TeleportGround}, 6.0f},
        {"party player", [](UserMapObject& o) -> UserMapObjectAbstractPersComponent& {
             return o.AddUserMapComponent<UserMapPartyPlayerComponent>(); },
            false, 80, "stay_1", true, false, false, {TileBaseType::Ground, TileBaseType::TeleportGround}, 79.0f},
        {"story player", [](UserMapObject& o) -> UserMapObjectAbstractPersComponent& {
             return o.AddUserMapComponent<UserMapStoryPlayerComponent>(); },
            false, 80, "stay_1", true, false, false, {TileBaseType::Ground, TileBaseType::TeleportGround}, 79.0f},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        // A new walker for each case, so that an object carries one kind of character component.
        auto walker = Walker();
        const UserMapObjectAbstractPersComponent& pers = item.Add(*walker);
        EXPECT_EQ(pers.PortalIfNoPath(), item.Portal);
        EXPECT_EQ(pers.RunSpeed(), item.RunSpeed);
        EXPECT_EQ(pers.IdleAnim(), item.Idle);
        EXPECT_EQ(pers.IsPlayer(), item.Player);
        EXPECT_EQ(pers.IsRepresentInMatrix(), item.InMatrix);
        EXPECT_EQ(pers.CanMoveThrowObjects(), item.Through);
        EXPECT_EQ(pers.AvailableTiles(), item.Walkable);
        EXPECT_FLOAT_EQ(pers.Speed(), item.Speed);
    }
}

TEST_F(UserMapObjectStoryComponentsTest, PlayerMarksComeFromTheRecordAndGoBackIntoIt)
{
    auto walker = Walker();
    auto& npc = walker->AddUserMapComponent<UserMapObjectNPCComponent>();
    walker->Update(Record(R"({"is_player": true})"));
    EXPECT_TRUE(npc.IsPlayer());
    EXPECT_EQ(walker->GetObjectData(), std::optional<std::string>(R"({"is_player":true})"));
    // The mark set by the first record must outlive a record that says nothing about it.
    walker->Update(Record("{}"));
    EXPECT_TRUE(npc.IsPlayer()) << "only a record that carries it changes it";

    auto farmer = Walker();
    auto& player = farmer->AddUserMapComponent<UserMapObjectPlayerComponent>();
    // Despite its name this is a command, not a question: it takes away the player mark that a
    // farm player has from the start.
    player.IsFakePlayer();
    EXPECT_FALSE(player.IsPlayer());
}

TEST_F(UserMapObjectStoryComponentsTest, BoundScriptsAreResolvedOnceAndKept)
{
    auto early = Walker();
    auto& waiting = early->AddUserMapComponent<UserMapObjectNPCComponent>();
    // The first GetScripts call fixes the result even when it is empty, so the record that follows
    // comes too late.
    EXPECT_TRUE(waiting.GetScripts().empty());
    early->Update(Record(R"({"scripts": [3]})"));
    EXPECT_TRUE(waiting.GetScripts().empty()) << "the scene has started the scripts it was given";

    auto walker = Walker();
    auto& npc = walker->AddUserMapComponent<UserMapObjectNPCComponent>();
    // The record arrives before the first GetScripts call, so its ids are resolved: 4, 99, 3 gives
    // 4, 3, in the record's order.
    walker->Update(Record(R"({"scripts": [4, 99, 3]})"));
    EXPECT_EQ(IdsOf(npc.GetScripts()), (std::vector<int>{4, 3})) << "an id the location lacks is skipped";
    // Temporary scripts set after that first call no longer change the list.
    npc.SetTempScripts({0});
    EXPECT_EQ(IdsOf(npc.GetScripts()), (std::vector<int>{4, 3}));
    // What is written back is the resolved list, so the skipped 99 is gone from it.
    EXPECT_EQ(walker->GetObjectData(), std::optional<std::string>(R"({"scripts":[4,3]})"));

    // Same component and record key, but on the farm, where there is no script list to search.
    auto elsewhere = std::make_shared<UserMapObject>(5, EntityOf(BENCH), &Farm());
    auto& farmNpc = elsewhere->AddUserMapComponent<UserMapObjectNPCComponent>();
    elsewhere->Update(Record(R"({"scripts": [3]})"));
    EXPECT_TRUE(farmNpc.GetScripts().empty()) << "a map without scripts resolves none";
}

TEST_F(UserMapObjectStoryComponentsTest, InteractionScriptsAreFoundByIdAndOnlyMinusOneMeansNone)
{
    auto walker = Walker();
    auto& interaction = walker->AddUserMapComponent<UserMapObjectInteractionComponent>();
    ASSERT_NE(interaction.ClickScript(), nullptr);
    EXPECT_EQ(interaction.ClickScript()->Id, 0) << "a fresh component names script 0";

    // Each key is resolved by itself: 4 is found, while 99 gives a null script without disturbing
    // the other two values.
    walker->Update(Record(R"({"on_click": 4, "on_walk_throw": 99, "obj": 12})"));
    EXPECT_EQ(interaction.ClickScript()->Id, 4);
    EXPECT_EQ(interaction.WalkThrowScript(), nullptr);
    EXPECT_EQ(interaction.ClickNpcObjectId(), 12);
    // Script 0 is a real script and also the fresh component's value, so a 0 in a record cannot be
    // used to go back to it.
    walker->Update(Record(R"({"on_click": 0})"));
    EXPECT_EQ(interaction.ClickScript()->Id, 4) << "0 in a record changes nothing";

    // Clearing the script in code is written as -1, not as a missing key.
    interaction.SetClickScript(nullptr);
    EXPECT_EQ(interaction.ClickScript(), nullptr);
    // This script is a local object and not the island's own; its id is what gets written.
    const NPCScript three(3);
    interaction.SetThrowScript(&three);
    EXPECT_EQ(walker->GetObjectData(), std::optional<std::string>(R"({"on_click":-1,"on_walk_throw":3,"obj":12})"));
}

TEST_F(UserMapObjectStoryComponentsTest, AdvertAndOutItemsComeWithTheirRecordKeys)
{
    auto walker = Walker();
    // An empty record creates neither component, and OutItems still answers with an empty list
    // instead of needing the component.
    walker->Update(Record("{}"));
    EXPECT_FALSE(walker->HasUserMapComponent<UserMapObjectAdvertComponent>());
    EXPECT_FALSE(walker->HasUserMapComponent<UserMapObjectOutItemsComponent>());
    EXPECT_TRUE(walker->OutItems().empty());

    walker->Update(Record(R"({"advert": {"advert_id": 31, "reward": {"items": [{"id": 1, "cnt": 5}],
        "transl_key": "ad_chest", "transl_args": ["5"]}}, "out_items": [{"id": 4, "cnt": 2}]})"));
    // The pointer is read again after the next record: the component is updated in place, not
    // replaced.
    const auto* advert = walker->GetUserMapComponent<UserMapObjectAdvertComponent>();
    ASSERT_NE(advert, nullptr);
    EXPECT_EQ(advert->AdvertId, 31);
    EXPECT_EQ(advert->TranslKey, "ad_chest");
    EXPECT_EQ(advert->TranslArgs, std::vector<std::string>{"5"});
    ASSERT_EQ(advert->AdvertReward.size(), 1U);
    EXPECT_EQ(advert->AdvertReward[0].Count, 5);
    ASSERT_EQ(walker->OutItems().size(), 1U);
    EXPECT_EQ(walker->OutItems()[0].ItemId, 4);

    // Without a reward block only the advert id moves from 31 to 32; the text and its arguments
    // stay.
    walker->Update(Record(R"({"advert": {"advert_id": 32}})"));
    EXPECT_EQ(advert->AdvertId, 32);
    EXPECT_EQ(advert->TranslKey, "ad_chest") << "an advert without a reward keeps the shown one";
}

TEST_F(UserMapObjectStoryComponentsTest, APendingDecorRewardIsNotCollectedAgain)
{
    // The reward's key "5" is the object id of the fence made below, which is how the component
    // finds it.
    ServerUserMap record = MapRecord(R"({"decor_reward": {"5": {"tm": 0, "max": 3, "rwrd": [{"id": 1, "cnt": 5}]}}})");
    Farm().Update(&record);
    auto fence = std::make_shared<UserMapObject>(5, EntityOf(FENCE), &Farm());
    auto& component = fence->AddUserMapComponent<UserMapObjectDecorRewardComponent>();
    const auto reward = component.UserDecorReward();
    ASSERT_NE(reward, nullptr);
    // Set by hand to put the reward in the state of a request already under way, without sending
    // one.
    reward->ServerRequestSended = true;
    // Emptied so that a command queued by CollectReward would be the only one in the list.
    Queued.clear();

    EXPECT_TRUE(component.IsWaitingForAnswer());
    EXPECT_FALSE(component.CollectReward());
    EXPECT_TRUE(Queued.empty());

    // A null entry removes the reward from the map, and with it the waiting state, although the
    // mark was set on the reward and not cleared.
    ServerUserMap removed = MapRecord(R"({"decor_reward": {"5": null}})");
    Farm().Update(&removed);
    EXPECT_EQ(component.UserDecorReward(), nullptr) << "the map's update is followed";
    EXPECT_FALSE(component.IsWaitingForAnswer());
}

} // namespace
