// Where an item comes from and where it goes, on the sample catalogue: the
// building of the first contract that makes it or takes it in, the animal
// house that eats it, and whether the train may bring it.

#include "game/Static/CatalogueFixture.h"

#include "Static/Contracts/FarmContract.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/EntityCote.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "User/GameChecks.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The ids up to CHICKEN_FOOD are looked up among the items and those from FIELD on among the
// entities. The two catalogues are separate, so each constant belongs with its own helper, ItemOf
// or EntityOf.
constexpr int MONEY1 = 1;
constexpr int WHEAT = 10;
constexpr int EGG = 20;
constexpr int CHICKEN_FOOD = 30;
constexpr int FIELD = 200;
constexpr int MILL = 300;
constexpr int CHICKEN_CORRAL = 310;

class ItemSourcesTest : public test::CatalogueFixture {
protected:
    // TrainOpensAtFiveFor fills the global Game::Checks, which would otherwise outlive the test
    // that made it.
    ~ItemSourcesTest() override { Game::Checks.reset(); }

    // Dereferences the lookup without a check, so the id must be in the catalogue the test has
    // loaded. EntityOf returns the pointer itself, which lets a test compare it with a result.
    static const Item& ItemOf(int id) { return *Game::Static->Items->Get(id); }
    static std::shared_ptr<Entity> EntityOf(int id) { return Game::Static->Entities->Get(id); }

    // A player of `level` on a farm whose train opens at level 5.
    static void TrainOpensAtFiveFor(int level)
    {
        // Settings, player and checks are all built anew on each call, so a loop can call this
        // once per case without carrying over anything set on the previous player. It replaces the
        // whole Settings object, not only the train level.
        Game::Static->Settings = std::make_shared<Settings>();
        Game::Static->Settings->LEVEL_NEED_TRAIN = 5;
        Game::User = std::make_shared<UserData>();
        Game::User->Level = std::make_shared<GameLevel>();
        Game::User->Level->SetId(level);
        Game::Checks = std::make_shared<GameChecks>();
    }
};

TEST_F(ItemSourcesTest, TheBuildingsOfTheFirstContractsThatMakeOrTakeTheItem)
{
    Game::Static->LoadWithCrc(*test::SamplePart());

    // Comparing shared pointers compares addresses, so the lookup has to return the catalogue's
    // own building and not an equal copy.
    EXPECT_EQ(ItemOf(WHEAT).FindWhereCanProduce(), EntityOf(FIELD));
    EXPECT_EQ(ItemOf(CHICKEN_FOOD).FindWhereCanProduce(), EntityOf(MILL));
    EXPECT_EQ(ItemOf(CHICKEN_FOOD).FindWhereCanUse(), EntityOf(CHICKEN_CORRAL));
    EXPECT_EQ(ItemOf(WHEAT).FindWhereCanUse(), EntityOf(FIELD)) << "the field's own contract sows wheat";
    EXPECT_EQ(ItemOf(MONEY1).FindWhereCanProduce(), nullptr) << "no contract makes coins";
    // Without a checker the same call finds the mill two checks above, so the null here comes from
    // the checker alone.
    EXPECT_EQ(ItemOf(CHICKEN_FOOD).FindWhereCanProduce([](const FarmContract&) { return false; }), nullptr)
        << "the checker turns every contract down";

    EXPECT_EQ(ItemOf(CHICKEN_FOOD).FindCoteWhereCanUse(), std::dynamic_pointer_cast<EntityCote>(EntityOf(CHICKEN_CORRAL)));
    // FindWhereCanUse gives the field for wheat, but the field takes it through a contract and is
    // no animal house, so this narrower lookup finds nothing.
    EXPECT_EQ(ItemOf(WHEAT).FindCoteWhereCanUse(), nullptr) << "wheat feeds no animal";
    EXPECT_EQ(ItemOf(EGG).FindCoteWhereCanUse(), nullptr);
}

TEST_F(ItemSourcesTest, TheTrainMayBringAnItemTakenToTheStationOnceTheTrainIsOpen)
{
    // The station is known by its exact code: 300 carries it, 301 differs only in letter case, and
    // 100 is an unrelated building.
    Load({{"entity.json", R"({"decor": {
            "100": {"id": 100, "#id": "bench", "lvls": {"1": {}}},
            "300": {"id": 300, "#id": "RailwayStation", "lvls": {"1": {}}},
            "301": {"id": 301, "#id": "railwaystation", "lvls": {"1": {}}}}})"}});
    struct Case {
        int Level;
        std::vector<int> TakenTo;
        bool Expected;
    };
    // In the first case 300 stands second in the list, so the whole list has to be searched. The
    // next one differs only in the level, 4 against the required 5. Id 999 belongs to no entity
    // and must give false like any other building that is not the station.
    const Case cases[] = {
        {5, {100, 300}, true},
        {4, {100, 300}, false},
        {5, {100}, false},
        {5, {301}, false},
        {5, {999}, false},
        {5, {}, false},
    };
    for (const auto& c : cases) {
        TrainOpensAtFiveFor(c.Level);
        Item item;
        item.CanTakeOn = c.TakenTo;
        EXPECT_EQ(item.CanPossiblyGetByTrainNext(), c.Expected) << "level " << c.Level << ", " << c.TakenTo.size() << " buildings";
    }
    // The player of the last case is still in place at level 5, so the train is open and the
    // refusal comes from the item's untouched CanTakeOn.
    Item takenNowhere;
    EXPECT_FALSE(takenNowhere.CanPossiblyGetByTrainNext());
}

TEST_F(ItemSourcesTest, TheTrainGivesAnItemInTheRewardOfOneToThreeWagonsOrInItsChest)
{
    constexpr int CORN = 11;
    constexpr int CHEST = 50;
    // The box with the code train_reward_box is the chest. A wagon gives it as an ordinary item,
    // and its contents are kept apart in TrainChestReward.
    Load({{"items.json", R"({"items": {"10": {"id": 10, "#id": "Wheat"}, "11": {"id": 11, "#id": "Corn"},
            "50": {"id": 50, "#id": "train_reward_box"}}})"}});
    struct Case {
        const char* Name;
        int Level;
        // Wagons are counted by position here, so the first element is wagon one. The skin rewards
        // below are keyed by the wagon's number instead, and key 2 is the second wagon.
        std::vector<std::vector<ItemCount>> RewardForGroup;
        std::map<int, std::vector<ItemCount>> SkinRewardForGroup;
        std::optional<std::vector<ItemCount>> Chest;
        bool Expected;
    };
    // A chest counts only when both halves hold: one of the wagons gives item 50, and the chest's
    // reward lists the corn. The last two cases break one half each.
    const Case cases[] = {
        {"the first wagon gives it", 5, {{ItemCount(CORN, 2)}}, {}, std::nullopt, true},
        {"the train is not open yet", 4, {{ItemCount(CORN, 2)}}, {}, std::nullopt, false},
        {"the third wagon gives it", 5, {{ItemCount(WHEAT, 1)}, {}, {ItemCount(CORN, 1)}}, {}, std::nullopt, true},
        {"only a fourth wagon gives it", 5, {{}, {}, {}, {ItemCount(CORN, 1)}}, {}, std::nullopt, false},
        {"the station skin's second wagon gives it", 5, {}, {{2, {ItemCount(CORN, 1)}}}, std::nullopt, true},
        {"the chest holds it", 5, {{ItemCount(CHEST, 1)}}, {}, std::vector{ItemCount(CORN, 3)}, true},
        {"the chest holds something else", 5, {{ItemCount(CHEST, 1)}}, {}, std::vector{ItemCount(WHEAT, 3)}, false},
        {"no wagon gives the chest that holds it", 5, {{ItemCount(WHEAT, 1)}}, {}, std::vector{ItemCount(CORN, 3)}, false},
    };
    for (const auto& c : cases) {
        TrainOpensAtFiveFor(c.Level);
        // The orders are built on the current player, so this has to follow TrainOpensAtFiveFor,
        // which replaces Game::User and with it any earlier orders.
        Game::User->TrainOrders = std::make_shared<UserTrainOrders>(*Game::User);
        Game::User->TrainOrders->RewardForGroup = c.RewardForGroup;
        Game::User->TrainOrders->SkinRewardForGroup = c.SkinRewardForGroup;
        Game::User->TrainOrders->TrainChestReward = c.Chest;
        EXPECT_EQ(ItemOf(CORN).CanGetFromTrain(), c.Expected) << c.Name;
    }
    // A new player gets no TrainOrders here, so the level is high enough but there are no rewards
    // to search.
    TrainOpensAtFiveFor(5);
    EXPECT_FALSE(ItemOf(CORN).CanGetFromTrain()) << "a player without train orders";
}

TEST_F(ItemSourcesTest, AnEntityShownAsAnItemCarriesOnlyItsCode)
{
    Game::Static->LoadWithCrc(*test::SamplePart());

    // The result wraps an item made for the entity: the code goes into ModelId while Id stays 0,
    // so such an item can't be found again in the catalogue by its id.
    const auto mill = ItemCount::ItemCountDirect::FromEntityCount(EntityCount(MILL, 3));
    ASSERT_NE(mill.GetItem(), nullptr);
    EXPECT_EQ(mill.GetItem()->ModelId, "Mill");
    EXPECT_EQ(mill.GetItem()->Id, 0) << "not an item of the catalogue";
    EXPECT_EQ(mill.Count, 3);
    EXPECT_TRUE(mill.ReplaceIconPath.empty());

    // An entity the catalogue lacks still yields an item, only with an empty code, so the result's
    // GetItem is not null here either.
    const auto unknown = ItemCount::ItemCountDirect::FromEntityCount(EntityCount(999, 1));
    ASSERT_NE(unknown.GetItem(), nullptr);
    EXPECT_TRUE(unknown.GetItem()->ModelId.empty());
}

} // namespace
