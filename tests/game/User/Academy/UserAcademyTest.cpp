/*
 * Builds a small game catalogue from JSON strings and checks the player's academy against it:
 * which nodes can be reached and upgraded, what an upgrade costs and gives, and which bonuses the
 * current levels bring. The fixture loads the catalogue into Game::Static, puts a player into
 * Game::User and builds the academy from the tree. The tests then set node levels with SetLevels
 * and items with Hold, and compare the answers with numbers that can be read off the JSON.
 */
#include "game/Static/CatalogueFixture.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/AcademyTreeData/AcademyTreeData.h"
#include "Static/AcademyTreeData/AcademyTreeType.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Entities/Entities.h"
#include "Static/GameLevels/GameLevels.h"
#include "Static/Items/Items.h"
#include "User/Academy/UserAcademy.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserRegisterData.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Item ids as items.json below declares them. The JSON strings repeat them as plain numbers, so
// both have to change together.
constexpr int COINS = 1;
constexpr int CRYSTALS = 2;
constexpr int TOKEN = 900;
constexpr int CORRAL_PLACE = 902;

// Wheat (10) and corn (30, from level 20) grow on the field; the chicken
// corral (310) lays eggs (20); the apple tree (700) gives apples (11).
const std::vector<std::pair<std::string, std::string>> Catalogue{
    {"items.json", R"({"items": {
        "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
        "10": {"id": 10, "#id": "Wheat"}, "11": {"id": 11, "#id": "Apple"}, "20": {"id": 20, "#id": "Egg"},
        "30": {"id": 30, "#id": "Corn", "level": 20}, "31": {"id": 31, "#id": "Popcorn"},
        "900": {"id": 900, "#id": "academy_token", "type": "academiatoken"},
        "902": {"id": 902, "#id": "chicken_place", "type": "entityslot", "entity": 310}}})"},
    {"levels.json", R"({"1": {"id": 1, "exp": 10}, "15": {"id": 15, "exp": 150}, "20": {"id": 20, "exp": 200}})"},
    {"drops.json", R"({"10": {"it": {"1": "items:10"}, "cnt": {"1": 2}}, "11": {"it": {"1": "items:11"}, "cnt": {"1": 1}},
        "20": {"it": {"1": "items:20"}, "cnt": {"1": 1}}})"},
    {"contr.json", R"({"10": {"id": 10, "dropmain": 10, "time": 60}, "20": {"id": 20, "dropmain": 20, "time": 600},
        "7": {"id": 7, "dropmain": 11, "time": 900}})"},
    {"entity.json", R"({
        "field": {"200": {"id": 200, "#id": "Field", "type": "field", "contrs": [10]}},
        "cote": {"310": {"id": 310, "#id": "ChickenCorral", "type": "cote", "contrs": [20]}},
        "fruittrees": {"700": {"id": 700, "#id": "apple", "contrs": [7], "lvls": {"1": {"slots": 1}}}}})"},
};

// The egg node (3) hangs below the corral (2), which hangs below wheat (1);
// popcorn (5) hangs below corn (4), which needs player level 20. The catalogue
// lists the animal nodes out of id order.
constexpr const char* Tree = R"({
    "3": {"id": 3, "#id": "egg", "l": 2, "type": 3, "item": 20, "parent": {"2": 1}, "levels": {
        "1": {"exp": 4, "corder_m1": 5}, "2": {"exp": -2}}},
    "1": {"id": 1, "#id": "wheat", "l": 3, "type": 1, "item": 10, "levels": {
        "1": {"its": [{"id": 2, "cnt": 5}], "cnt": 2, "reward": [{"id": 1, "cnt": 50}]},
        "2": {"its": [{"id": 1, "cnt": 100}]},
        "3": {"its": [{"id": 900, "cnt": 1}], "corder_m1": 7}}},
    "2": {"id": 2, "#id": "corral", "l": 3, "type": 3, "entity": [310], "parent": {"1": 2}, "levels": {
        "1": {"exp": 6, "corder_m1": 3}, "2": {"exp": 3, "reward": [{"id": 902, "cnt": 1}]}, "3": {}}},
    "4": {"id": 4, "#id": "corn", "l": 2, "type": 1, "item": 30, "levels": {"1": {}, "2": {}}},
    "5": {"id": 5, "#id": "popcorn", "l": 1, "type": 1, "item": 31, "parent": {"4": 1}, "levels": {"1": {}}},
    "6": {"id": 6, "#id": "apple", "l": 3, "type": 4, "item": 11, "levels": {
        "1": {"object_doubling_level": 1}, "2": {"object_doubling_level": 4}, "3": {}}}})";

class UserAcademyTest : public test::CatalogueFixture {
protected:
    // The order matters: the catalogue has to be loaded before the player's level and the academy
    // are taken from it, and the user has to exist before the parts that are built from it.
    UserAcademyTest()
    {
        auto files = Catalogue;
        files.emplace_back("tree_items.json", Tree);
        Load(files);
        Game::Checks = std::make_shared<GameChecks>();
        Game::User = std::make_shared<UserData>();
        Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), "me");
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        AtPlayerLevel(15);
        Academy = std::make_shared<UserAcademy>(Game::Static->AcademyTreeData);
    }
    ~UserAcademyTest() override { Game::Checks.reset(); }

    // levels.json lists 1, 15 and 20. The fixture starts the player at 15, below the 20 that corn
    // asks for.
    static void AtPlayerLevel(int level) { Game::User->Level = Game::Static->GameLevels->Get(level); }

    static void Hold(const std::map<int, int>& counts) { Game::User->Items->Update(&counts, 1); }

    static int Held(int itemId) { return Game::User->Items->GetCount(itemId, false, 1); }

    // Changes the named nodes and leaves the others as they are, so levels set earlier in a test
    // still count later.
    void SetLevels(const UserAcademy::Levels& levels) { Academy->Update(&levels); }

    // The id must exist, as the pointer is followed without a check. Tests for unknown ids call
    // GetById instead.
    UserAcademyDataNode& Node(int id) { return *Academy->GetById(id); }

    static std::vector<int> Ids(const std::vector<UserAcademyDataNode*>& nodes)
    {
        std::vector<int> ids;
        for (const auto* node : nodes) {
            ids.push_back(node->Id);
        }
        return ids;
    }

    // Not attached to Game::User by the fixture, so a test that goes through the user has to do
    // that itself.
    std::shared_ptr<UserAcademy> Academy;
};

// The expected order is that of the JSON, not of the ids. Node 3 is listed before its parent, node
// 2, so a link cannot rely on the parent having been read first.
TEST_F(UserAcademyTest, StartsWithEveryCatalogueNodeAtLevelZeroLinkedToItsParents)
{
    std::vector<int> order;
    for (const auto& [id, node] : Academy->All) {
        order.push_back(id);
        EXPECT_EQ(node->CurrentUpgradeLevel, 0) << id;
        EXPECT_EQ(node->AcademyData, Academy.get()) << id;
    }
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 4, 5, 6}));
    EXPECT_EQ(Ids(Node(3).ParentItems), std::vector<int>{2});
    EXPECT_EQ(Ids(Node(2).ParentItems), std::vector<int>{1});
    EXPECT_TRUE(Node(1).ParentItems.empty());
}

// Id 77 is not in the tree, so its node has a level but neither static data nor parents. A null
// record is accepted and changes nothing.
TEST_F(UserAcademyTest, UpdateSetsLevelsAndAddsNodesTheCatalogueLacks)
{
    SetLevels({{2, 1}, {77, 4}});
    SetLevels({{1, 3}});

    EXPECT_EQ(Node(1).CurrentUpgradeLevel, 3);
    EXPECT_EQ(Node(2).CurrentUpgradeLevel, 1) << "a later record keeps what it does not name";
    ASSERT_NE(Academy->GetById(77), nullptr);
    EXPECT_EQ(Node(77).CurrentUpgradeLevel, 4);
    EXPECT_EQ(Node(77).StaticData, nullptr);
    EXPECT_TRUE(Node(77).ParentItems.empty());
    EXPECT_EQ(Ids(Node(3).ParentItems), std::vector<int>{2}) << "linking again does not double a parent";
    Academy->Update(nullptr);
    EXPECT_EQ(Node(1).CurrentUpgradeLevel, 3);
}

TEST_F(UserAcademyTest, ThePlayersRecordSetsTheLevelsItNames)
{
    // The user passes the section on to its own academy, so without this link the record would not
    // reach the nodes checked here.
    Game::User->Academy = Academy;
    ServerUser record;
    record.Info = ServerUserInfo{};
    record.Info->Uid = "me";
    record.Academy = UserAcademy::Levels{{2, 2}};

    Game::User->Update(record);
    EXPECT_EQ(Node(2).CurrentUpgradeLevel, 2);

    record.Academy.reset();
    Game::User->Update(record);
    EXPECT_EQ(Node(2).CurrentUpgradeLevel, 2) << "a record without the section changes nothing";
}

// Node 3 is found through its item, 20, and node 2 through its entity list, which holds 310. What
// no node names gives null, as does a null argument.
TEST_F(UserAcademyTest, LooksNodesUpByKindItemAndBuilding)
{
    std::vector<int> animals;
    for (const auto& node : Academy->GetAllByType(AcademyTreeType::ANIMALS)) {
        animals.push_back(node->Id);
    }
    EXPECT_EQ(animals, (std::vector<int>{2, 3})) << "by id, not catalogue order";
    EXPECT_EQ(Academy->GetForItem(Game::Static->Items->Get(20).get())->Id, 3);
    EXPECT_EQ(Academy->GetForItem(Game::Static->Items->Get(COINS).get()), nullptr);
    EXPECT_EQ(Academy->GetForItem(nullptr), nullptr);
    EXPECT_EQ(Academy->GetForEntity(Game::Static->Entities->Get(310).get())->Id, 2);
    EXPECT_EQ(Academy->GetForEntity(Game::Static->Entities->Get(200).get()), nullptr);
    EXPECT_EQ(Academy->GetForEntity(nullptr), nullptr);
    EXPECT_EQ(Academy->GetById(99), nullptr);
}

// The parent entry {"1": 2} of node 2 means that node 1 must have reached level 2. The check goes
// on to the parent's own parents and also asks for the player level of the items on the way.
TEST_F(UserAcademyTest, ANodeIsReachableOnlyThroughItsWholeChain)
{
    struct Case {
        const char* Name;
        int PlayerLevel;
        UserAcademy::Levels Levels;
        int NodeId;
        bool Connected;
    };
    const Case cases[] = {
        {"a root within the player's level", 15, {}, 1, true},
        {"a root above the player's level", 15, {}, 4, false},
        {"a root once the player reaches its level", 20, {}, 4, true},
        {"a parent below the level it must reach", 15, {{1, 1}}, 2, false},
        {"a parent at the level it must reach", 15, {{1, 2}}, 2, true},
        {"a grandparent too low breaks the chain", 15, {{1, 1}, {2, 3}}, 3, false},
        {"the whole chain far enough", 15, {{1, 2}, {2, 1}}, 3, true},
        {"a parent above the player's level, its own level high enough", 15, {{4, 2}}, 5, false},
        {"the same at the parent's level", 20, {{4, 2}}, 5, true},
    };
    for (const auto& c : cases) {
        AtPlayerLevel(c.PlayerLevel);
        // A fresh academy for each case, since SetLevels would keep the levels of the case before.
        Academy = std::make_shared<UserAcademy>(Game::Static->AcademyTreeData);
        SetLevels(c.Levels);
        EXPECT_EQ(Node(c.NodeId).Connected(), c.Connected) << c.Name;
    }
}

// An upgrade also needs each parent to be at least at the level the node would rise to. This is
// stricter than the link in the tree: with wheat at 2 the corral is connected, yet going to 3
// needs wheat at 3.
TEST_F(UserAcademyTest, UpgradeNeedsItemsRoomBelowTheMaximumAndNeverPassesAParent)
{
    EXPECT_FALSE(Node(4).CanUpgrade()) << "a root above the player's level";
    EXPECT_FALSE(Node(1).CanUpgrade()) << "five crystals missing";
    Hold({{CRYSTALS, 5}, {COINS, 10'000}, {TOKEN, 10}});
    EXPECT_TRUE(Node(1).CanUpgrade());

    SetLevels({{1, 2}, {2, 1}, {3, 0}});
    EXPECT_TRUE(Node(2).CanUpgrade()) << "corral to 2 beside wheat at 2";
    SetLevels({{2, 2}});
    EXPECT_FALSE(Node(2).CanUpgrade()) << "never to 3 while wheat is at 2, whatever is held";
    // Level 3 of the corral lists no items, so the item check passes and the refusal above comes
    // from the parent.
    EXPECT_TRUE(Node(2).HaveItemsToUpgrade(3));
    EXPECT_FALSE(Node(2).HaveParentLevelsToUpgrade(3));

    SetLevels({{1, 3}});
    EXPECT_TRUE(Node(2).CanUpgrade());
    EXPECT_TRUE(Node(1).IsMax());
    EXPECT_FALSE(Node(1).CanUpgrade());
}

// Level 1 of wheat costs 5 crystals and grants 50 coins: 8 - 5 = 3 and 20 + 50 = 70. The promise
// is already resolved when Upgrade returns.
TEST_F(UserAcademyTest, UpgradeRaisesTheLevelAtOncePaysAndGrants)
{
    Hold({{CRYSTALS, 8}, {COINS, 20}});

    EXPECT_TRUE(Academy->Upgrade(1).IsResolved());

    EXPECT_EQ(Node(1).CurrentUpgradeLevel, 1);
    EXPECT_EQ(Held(CRYSTALS), 3);
    EXPECT_EQ(Held(COINS), 70);
    EXPECT_EQ(Academy->GetHarvestCountLevel(Game::Static->Items->Get(10).get()), 4)
        << "two more than the contract's own two, asked for after the raise";
}

// Three ways to have no next level: wheat is at its maximum of 3, node 77 has no static data and
// node 99 does not exist. Each call resolves and does not reject. Level 3 of wheat costs a token,
// so a repeated charge would show in the count.
TEST_F(UserAcademyTest, UpgradeOfANodeWithoutAFurtherLevelChangesNothing)
{
    Hold({{TOKEN, 5}});
    SetLevels({{1, 3}, {77, 0}});

    EXPECT_TRUE(Academy->Upgrade(1).IsResolved());
    EXPECT_TRUE(Academy->Upgrade(77).IsResolved());
    EXPECT_TRUE(Academy->Upgrade(99).IsResolved());

    EXPECT_EQ(Node(1).CurrentUpgradeLevel, 3);
    EXPECT_EQ(Node(77).CurrentUpgradeLevel, 0);
    EXPECT_EQ(Held(TOKEN), 5);
}

// A node counts with the value of its current level, not with a sum over its levels: the corral
// gives 6 at level 1 and 3 at level 2. The larger of the two nodes is taken, hence 4 in the third
// row.
TEST_F(UserAcademyTest, ExperienceTakesTheBetterOfTheItemsAndTheBuildingsNode)
{
    const auto& eggs = *Game::Static->Contracts->GetById(20);
    struct Case {
        int EggLevel;
        int CorralLevel;
        int Exp;
    };
    const Case cases[] = {
        {0, 0, 0},
        {1, 1, 6},  // item node 4, building node 6
        {1, 2, 4},  // item node 4, building node 3
        {2, 0, 0},  // item node -2 counts as 0
        {0, 1, 6},
    };
    for (const auto& c : cases) {
        // Both nodes are named each time, so that no level is left over from the row before.
        SetLevels({{3, c.EggLevel}, {2, c.CorralLevel}});
        EXPECT_EQ(Academy->GetExpCount(eggs), c.Exp) << c.EggLevel << "/" << c.CorralLevel;
    }
    SetLevels({{3, 2}});
    EXPECT_EQ(Academy->GetExpCount(*Game::Static->Contracts->GetById(10)), 0) << "wheat has no level yet";
}

// Item 20 shares its id with contract 20, which the corral lists. The apple is item 11 but its
// contract is 7, so the lookup finds no contract for it.
TEST_F(UserAcademyTest, BoardCoinsSumTheNodesOfTheItemOrOfItsBuilding)
{
    SetLevels({{3, 1}, {2, 1}, {1, 3}});

    EXPECT_EQ(Academy->GetMoneyBoardBonusForItem(*Game::Static->Items->Get(20)), 3)
        << "animal nodes count by the building: the corral's 3, not the egg node's 5";
    EXPECT_EQ(Academy->GetMoneyBoardBonusForItem(*Game::Static->Items->Get(10)), 7) << "crop nodes count by the item";
    EXPECT_EQ(Academy->GetMoneyBoardBonusForItem(*Game::Static->Items->Get(11)), 0) << "no contract has the apple's id";
}

// The bonus is object_doubling_level plus 1, and the larger of it and 3 is taken. Level 1 gives 1
// + 1 = 2, so 3 stays; level 2 gives 4 + 1 = 5.
TEST_F(UserAcademyTest, FruitTreesKeepThreeHarvestsUnlessTheAcademyRaisesThem)
{
    const Entity* tree = Game::Static->Entities->Get(700).get();
    EXPECT_EQ(Academy->GetFruitTreeHarvestEndLevel(tree), 3);
    SetLevels({{6, 1}});
    EXPECT_EQ(Academy->GetFruitTreeHarvestEndLevel(tree), 3) << "a bonus of 2 never lowers it";
    SetLevels({{6, 2}});
    EXPECT_EQ(Academy->GetFruitTreeHarvestEndLevel(tree), 5);
    EXPECT_EQ(Academy->GetFruitTreeHarvestEndLevel(Game::Static->Entities->Get(310).get()), 3) << "not a tree";
    EXPECT_EQ(Academy->GetFruitTreeHarvestEndLevel(nullptr), 3);
}

// The place for the corral is item 902, a reward of level 2. From level 0 the answer is therefore
// 2; once the node is at 2 that reward is no longer ahead, and -1 means that none is left.
TEST_F(UserAcademyTest, AnimalPlacesAheadAreFoundOnlyAboveTheCurrentLevel)
{
    const Entity* corral = Game::Static->Entities->Get(310).get();
    EXPECT_EQ(Node(2).GetNextLevelWithEntitySlot(corral), 2);
    EXPECT_TRUE(Academy->HaveEntitySlotsOnNextLevels(corral));
    SetLevels({{2, 2}});
    EXPECT_EQ(Node(2).GetNextLevelWithEntitySlot(corral), -1);
    EXPECT_FALSE(Academy->HaveEntitySlotsOnNextLevels(corral));
    SetLevels({{2, 3}});
    EXPECT_EQ(Node(2).GetNextLevelWithEntitySlot(corral), -1) << "at the maximum";
    EXPECT_EQ(Node(2).GetNextLevelWithEntitySlot(nullptr), -1);
    EXPECT_FALSE(Academy->HaveEntitySlotsOnNextLevels(Game::Static->Entities->Get(200).get()));
}

} // namespace
