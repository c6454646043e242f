// The production kinds with rules of their own: the fruit tree's harvest
// cycle, the fish slots bought for a set of items, the storages' capacity and
// the pet that produces energy from treats.

#include "game/User/Map/ProductionFixture.h"

#include "Network/Queries/ServerObjects/Shop/ServerShopItem.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Entities/EntitySilo.h"
#include "Static/Entities/EntitySlotPrice.h"
#include "Static/Entities/EntityTree.h"
#include "User/Map/Production/UserMapObjectFishSlot.h"
#include "User/Map/Production/UserMapObjectFruitTree.h"
#include "User/Map/Production/UserMapObjectProductionPet.h"
#include "User/Map/UserMapObjectFactory.h"
#include "User/Map/UserMapObjectSilo.h"
#include "User/Shop/UserShop.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A tree whose academy lets it bear `EndLevel` times before the repair.
class AcademyTree : public UserMapObjectFruitTree {
public:
    using UserMapObjectFruitTree::UserMapObjectFruitTree;
    // Starts at the harvest count of a tree without an academy; a test raises it to 4 to grant one
    // more harvest.
    int EndLevel = TREE_HARVEST_COUNT;

protected:
    int HarvestEndLevel() const override { return EndLevel; }
};

// Builds trees, levels and server records for the tests below. Trees and buildings are made
// without a place on the map unless the test goes through the factory.
class UserMapObjectProductionKindsTest : public test::ProductionFixture {
protected:
    // The contract ids follow from this one: level n runs 51 - 1 + n, so level 5 runs contract 55.
    static constexpr int CONTRACT_OF_LEVEL_1 = 51;

    static std::shared_ptr<EntityLevel> MakeLevel(int id, int maxSlots)
    {
        auto level = std::make_shared<EntityLevel>();
        level->Id = id;
        level->MaxSlots = maxSlots;
        return level;
    }

    // An apple tree of six levels with one slot; the contract of level n has id 50 + n.
    static std::shared_ptr<EntityTree> AppleTree(int levels = UserMapObjectFruitTree::TREE_MAX_LEVEL)
    {
        auto tree = std::make_shared<EntityTree>();
        tree->Id = 300;
        tree->ModelId = "apple";
        tree->ClassName = "apple_tree";
        tree->Levels.emplace();
        for (int id = 1; id <= levels; ++id) {
            tree->Levels->insert_or_assign(id, MakeLevel(id, 1));
        }
        // The contracts go up to the full six levels even when fewer levels are asked for. A tree
        // cut short at level 2 thus lacks the next level, not the next contract.
        for (int id = 1; id <= UserMapObjectFruitTree::TREE_MAX_LEVEL; ++id) {
            tree->Contracts.push_back(MakeContract(CONTRACT_OF_LEVEL_1 - 1 + id, 60));
        }
        return tree;
    }

    // Puts a tree at the given level and then applies a record whose count of 1 creates its slot.
    // The default entity is built anew on each call, so trees do not share levels or contracts
    // unless a test passes the entity itself.
    std::shared_ptr<AcademyTree> TreeAt(int levelId, std::shared_ptr<EntityTree> entity = AppleTree())
    {
        auto tree = std::make_shared<AcademyTree>(9, entity, &Farm());
        tree->SetLevel(entity->GetLevelById(levelId));
        tree->UpdateData(Record(R"({"c":1})"));
        return tree;
    }

    static ServerUserMapObject Record(const std::string& text)
    {
        // Text that does not parse becomes an empty record instead of a failure, so a typing error
        // in a test shows up as a missing slot or count.
        return engine::json::FromText<ServerUserMapObject>(text).value_or(ServerUserMapObject{});
    }

    // Gives 0 for a free slot, which the case tables use to say that nothing runs. The building
    // must have at least one slot.
    static int RunningContractId(const UserMapObjectProduction& building)
    {
        const auto& contract = building.Slots.front()->Contract.Value();
        return contract != nullptr ? contract->Id : 0;
    }

    // Harvests the tree's ready slot.
    static bool Harvest(UserMapObjectFruitTree& tree)
    {
        tree.Slots.front()->Time = NOW - 1;
        return tree.CollectContract(tree.Slots.front().get());
    }
};

// Harvests one ready slot for each stage of the tree's life. A harvest normally moves the tree one
// level up and starts that level's contract. At level 3 an academy end level of 4 keeps the tree
// there once and sets the flag instead; with the flag already set the tree moves on to level 4.
TEST_F(UserMapObjectProductionKindsTest, EachHarvestMovesTheTreeOnAndStartsTheNewLevelsContract)
{
    struct Case {
        const char* Name;
        int Level;
        int AcademyEndLevel;
        bool AlreadyDoubled;
        int LevelAfter;
        bool DoubledAfter;
        int ContractAfter;
    };
    // Follow "the academy adds one harvest": level 3 with end level 4 and no flag stays at 3, sets
    // the flag and runs contract 53 again. Levels 4 and 6 show 0 because the tree rests there and
    // starts no contract.
    const std::vector<Case> cases = {
        {"growing", 1, 3, false, 2, false, 52},
        {"last harvest without an academy", 3, 3, false, 4, false, 0},
        {"the academy adds one harvest", 3, 4, false, 3, true, 53},
        {"the extra harvest is taken once", 3, 4, true, 4, true, 0},
        {"bearing after the repair", 5, 3, false, 6, false, 0},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        auto tree = TreeAt(item.Level);
        tree->EndLevel = item.AcademyEndLevel;
        tree->LevelAlreadyDoubled = item.AlreadyDoubled;
        // The slot gets the contract of the tree's own level, finished one second ago, so it can
        // be harvested at once.
        tree->Slots.front()->Update(MakeContract(50 + item.Level, 60), NOW - 1);
        Queued.clear();

        ASSERT_TRUE(tree->CollectContract(tree->Slots.front().get()));
        EXPECT_EQ(tree->Level->Id, item.LevelAfter);
        EXPECT_EQ(tree->LevelAlreadyDoubled, item.DoubledAfter);
        EXPECT_EQ(RunningContractId(*tree), item.ContractAfter);
        EXPECT_EQ(Actions(), std::vector<std::string>{"contrend"}) << "the new contract starts without a command";
    }
    // Five cases with a drop of 2 eggs each make 10. The stock is not reset between cases, so a
    // harvest that paid twice or not at all would show here.
    EXPECT_EQ(Held(EGG), 10) << "every harvest paid its drop";
}

TEST_F(UserMapObjectProductionKindsTest, AGrowingTreeIsNotHarvestedAndARepairedOneStartsItsFifthContract)
{
    auto tree = TreeAt(2);
    tree->Slots.front()->Update(MakeContract(52, 60), NOW + 30);
    EXPECT_FALSE(tree->CollectContract(tree->Slots.front().get()));
    EXPECT_EQ(tree->Level->Id, 2);

    // Both levels are resting points where no contract starts, but only one of them can be
    // repaired.
    for (int level : {4, 6}) {
        auto resting = TreeAt(level);
        resting->RunContractIfCan();
        EXPECT_FALSE(resting->Slots.front()->HasContract()) << level;
        EXPECT_EQ(resting->CanRepair(), level == UserMapObjectFruitTree::TREE_CAN_REPAIR_LEVEL);
    }
    auto repaired = TreeAt(5);
    repaired->RunContractIfCan();
    EXPECT_EQ(RunningContractId(*repaired), 55);
}

// The tree has two levels and stands at the second with a ready slot. The harvest is refused
// because there is no level 3 to move to, and the log lists the levels the entity does have.
TEST_F(UserMapObjectProductionKindsTest, ATreeWithoutANextLevelKeepsItsLevelAndLogsItsTrack)
{
    LogRecord log;
    auto tree = TreeAt(2, AppleTree(2));
    tree->Slots.front()->Update(MakeContract(52, 60), NOW - 1);

    EXPECT_FALSE(tree->CollectContract(tree->Slots.front().get()));
    EXPECT_EQ(tree->Level->Id, 2);
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    ASSERT_FALSE(warnings.empty());
    // Only the last warning is compared, so earlier ones are allowed, while the list of errors
    // must hold exactly one line.
    EXPECT_EQ(warnings.back(),
        std::string{"Level null in object apple_tree:9. Last level 2.\nEntity level track:"
                                 "\nLevel ID: 1. Level info: [Id:1, MaxSlots:1]"
                                 "\nLevel ID: 2. Level info: [Id:2, MaxSlots:1]"});
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"Level null in MapObjectTree"});
}

TEST_F(UserMapObjectProductionKindsTest, APlantedTreeBearsAtOnce)
{
    auto tree = TreeAt(1);
    // Removes the slot made by the record, so that the one found afterwards can only come from
    // StartBuild.
    tree->Slots.clear();
    tree->StartBuild();
    ASSERT_EQ(tree->Slots.size(), 1U);
    EXPECT_EQ(RunningContractId(*tree), CONTRACT_OF_LEVEL_1);
    EXPECT_TRUE(tree->Slots.front()->IsRunning());
}

// The price of slot 2 has three parts. Buying must check all of them before taking the first: with
// the milk missing, the coins and eggs that are there stay untouched.
TEST_F(UserMapObjectProductionKindsTest, AFishSlotCostsEveryItemOfItsPriceOrNothing)
{
    auto entity = std::make_shared<EntityProduction>();
    entity->Id = 310;
    entity->ModelId = "FishSlots";
    auto level = MakeLevel(1, 1);
    EntitySlotPrice price;
    price.Id = 2;
    price.Prices = {ItemCount(COINS, 30), ItemCount(EGG, 2), ItemCount(MILK, 1)};
    level->SlotPrices = std::vector<EntitySlotPrice>{price};
    entity->Levels.emplace();
    entity->Levels->insert_or_assign(1, level);
    auto fish = std::dynamic_pointer_cast<UserMapObjectFishSlot>(Farm().Factory().OfEntity(11, entity));
    ASSERT_NE(fish, nullptr);
    fish->SetLevel(level);
    // One slot from the record makes slot 2 the next to buy, which is the id the price above is
    // listed under.
    fish->UpdateData(Record(R"({"c":1})"));
    int bought = 0;
    // Counts the event and checks its sender. The refused purchase comes first, so a count of 1 at
    // the end also shows that a refusal raises no event.
    auto subscription = fish->FishSlotBought.Subscribe([&](UserMapObjectFishSlot& sender) {
        EXPECT_EQ(&sender, fish.get());
        ++bought;
    });
    Give(COINS, 30);
    Give(EGG, 2);

    EXPECT_FALSE(fish->BuySlot()) << "the milk is missing";
    EXPECT_EQ(Held(COINS), 30);
    EXPECT_EQ(Held(EGG), 2);

    Give(MILK, 1);
    ASSERT_TRUE(fish->BuySlot());
    EXPECT_EQ(Held(COINS) + Held(EGG) + Held(MILK), 0);
    EXPECT_EQ(fish->Slots.size(), 2U);
    EXPECT_EQ(fish->Slots.back()->Id, 2);
    EXPECT_EQ(bought, 1);
    ASSERT_EQ(Queued.size(), 1U);
    EXPECT_EQ(Queued[0]["action"], "objaddslot");
    EXPECT_EQ(Queued[0]["id"], 11);
    EXPECT_FALSE(Queued[0].contains("ticket"));
    EXPECT_TRUE(fish->GetNextSlotPrice().empty());
    EXPECT_FALSE(fish->BuySlot()) << "no price for a third slot";
    // The handler refers to locals of this test, so it is detached before they go out of scope.
    subscription.Dispose();
}

// Item 12 is told apart from coins and eggs by its type "entityslot". With one slot the next
// price, that of slot 2, contains it. After a record with two slots the same price belongs to the
// current slot, and the next one, for slot 3, asks for eggs alone and gives nothing.
TEST_F(UserMapObjectProductionKindsTest, TheSlotItemOfAPriceIsFoundForTheNextAndTheLastSlot)
{
    Load({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"}, "4": {"id": 4, "#id": "Egg"},
        "12": {"id": 12, "#id": "slot_bakery", "type": "entityslot"}}})"}});
    auto level = MakeLevel(1, 1);
    EntitySlotPrice second;
    second.Id = 2;
    second.Prices = {ItemCount(COINS, 30), ItemCount(12, 1)};
    EntitySlotPrice third;
    third.Id = 3;
    third.Prices = {ItemCount(EGG, 5)};
    level->SlotPrices = std::vector<EntitySlotPrice>{second, third};
    auto entity = std::make_shared<EntityProduction>();
    entity->Levels.emplace();
    entity->Levels->insert_or_assign(1, level);
    auto bakery = std::dynamic_pointer_cast<UserMapObjectProduction>(Farm().Factory().OfEntity(14, entity));
    bakery->SetLevel(level);
    bakery->UpdateData(Record(R"({"c":1})"));

    ASSERT_TRUE(bakery->GetNextSlotNeedItems());
    EXPECT_EQ(bakery->GetNextSlotNeedItems()->ItemId, 12);
    EXPECT_FALSE(bakery->GetCurrentSlotNeedItems()) << "no price for the first slot";
    bakery->UpdateData(Record(R"({"c":2})"));
    ASSERT_TRUE(bakery->GetCurrentSlotNeedItems());
    EXPECT_EQ(bakery->GetCurrentSlotNeedItems()->ItemId, 12);
    EXPECT_FALSE(bakery->GetNextSlotNeedItems()) << "eggs are no slot item";
}

// The capacity has two sources. The server's count of 60 wins over the 50 of level 1, and a later
// upgrade replaces it with the 75 of level 2 instead of adding the difference.
TEST_F(UserMapObjectProductionKindsTest, AStorageTakesTheServersCountThenEachUpgradesLevel)
{
    auto entity = std::make_shared<EntitySilo>();
    entity->Id = 320;
    entity->ModelId = "silo";
    entity->Levels.emplace();
    entity->Levels->insert_or_assign(1, MakeLevel(1, 50));
    auto second = MakeLevel(2, 75);
    second->BuildItems = std::vector<ItemCount>{ItemCount(COINS, 10)};
    entity->Levels->insert_or_assign(2, second);
    auto silo = std::dynamic_pointer_cast<UserMapObjectSilo>(Farm().Factory().OfEntity(12, entity));
    ASSERT_NE(silo, nullptr);
    silo->SetLevel(entity->GetLevelById(1));
    silo->UpdateData(Record(R"({"c":60})"));
    EXPECT_EQ(silo->Capacity(), 60);
    silo->UpdateData(Record("{}"));
    EXPECT_EQ(silo->Capacity(), 60) << "a record without a count keeps it";

    EXPECT_FALSE(silo->Upgrade()) << "the coins are missing";
    EXPECT_EQ(silo->Capacity(), 60);
    // Neither the records nor the refused upgrade have reported a change of the building; the paid
    // upgrade below is the first to do so.
    EXPECT_TRUE(Updated.empty());

    Give(COINS, 10);
    ASSERT_TRUE(silo->Upgrade());
    EXPECT_EQ(silo->Capacity(), 75);
    ASSERT_FALSE(Updated.empty());
    EXPECT_EQ(Updated.back(), silo);
}

class ProductionPetTest : public UserMapObjectProductionKindsTest {
protected:
    static constexpr int TREAT = MILK;

    // The panda eats 10 bottles of milk a run and gives 5 energy at its start; the shop
    // sells 4 bottles for one egg.
    std::shared_ptr<UserMapObjectProductionPet> Panda(int slots)
    {
        // Each call makes a fresh shop with a single offer, so the treats that can be bought
        // depend on the eggs alone: 2 eggs buy 8 bottles.
        Game::User->Shop = std::make_shared<UserShop>();
        ServerShopItem offer;
        offer.ItemId = TREAT;
        offer.Count = 4;
        offer.Prices = std::vector<ItemFCount>{ItemFCount(Game::Static->Items->Get(EGG), 1)};
        Game::User->Shop->UpdateShopItem(1, offer);
        auto entity = std::make_shared<EntityProduction>();
        entity->Id = 330;
        entity->ModelId = "panda";
        entity->Type = "pet";
        entity->Interface = "panda";
        auto run = MakeContract(61, 600);
        run->InItems = {ItemCount(TREAT, 10)};
        run->SetStartResult(ItemCount(ENERGY, 5));
        entity->Contracts = {run};
        auto pet = std::dynamic_pointer_cast<UserMapObjectProductionPet>(Farm().Factory().OfEntity(13, entity));
        // The record's count decides how many slots the pet has, all of them free at first.
        pet->UpdateData(Record(R"({"c":)" + std::to_string(slots) + "}"));
        return pet;
    }

    std::shared_ptr<Contract> Run(const UserMapObjectProductionPet& pet) const
    {
        return pet.ProductionEntity()->Contracts.front();
    }
};

TEST_F(ProductionPetTest, TheEnergyAtHandDecidesHowManyRunsCanStart)
{
    struct Case {
        const char* Name;
        int Treats;
        int Eggs;
        int FreeSlots;
        int Energy;
    };
    // Treats held and treats that could be bought are added, then divided by the 10 a run eats: 7
    // + 2 * 4 = 15 pays for one run and 5 energy, 12 + 8 = 20 for two runs and 10. The number of
    // free slots is the upper limit, so 20 treats without a free slot give 0.
    const std::vector<Case> cases = {
        {"7 held and 8 to buy start one of two slots", 7, 2, 2, 5},
        {"enough for both slots", 12, 2, 2, 10},
        {"nothing at hand", 0, 0, 2, 0},
        {"no free slot", 20, 0, 0, 0},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        auto pet = Panda(2);
        // Occupies the slots from the index FreeSlots upwards: 2 leaves both free, 0 fills both.
        for (int i = item.FreeSlots; i < 2; ++i) {
            pet->Slots[static_cast<std::size_t>(i)]->Update(MakeContract(61, 600), NOW + 100);
        }
        Items().Set(*Game::Static->Items->Get(TREAT), 1, item.Treats);
        Items().Set(*Game::Static->Items->Get(EGG), 1, item.Eggs);

        EXPECT_EQ(pet->NeedProductionPetEnergy, 10);
        EXPECT_EQ(pet->CurrentHasEnergy(), item.Treats);
        EXPECT_EQ(pet->CurrentCanGetEnergy(), item.Eggs * 4);
        // This check looks at the treats only. In the last case it is true although no slot is
        // free, and the count of energy below it is what turns to 0.
        EXPECT_EQ(pet->HasEnergyToStartSlot(), item.Treats + item.Eggs * 4 >= 10);
        EXPECT_EQ(pet->CanProduseEnergyCount(), item.Energy);
    }
}

TEST_F(ProductionPetTest, ARunNeedsAFreeSlotAndTheTreats)
{
    auto pet = Panda(2);
    auto& busy = *pet->Slots[1];
    busy.Update(MakeContract(61, 600), NOW + 100);
    Give(TREAT, 15);

    // A pet needs to be told its slot: null is refused here although slot 1 is free and 15 treats
    // are held.
    EXPECT_FALSE(pet->RunContract(Run(*pet), nullptr));
    EXPECT_FALSE(pet->RunContract(Run(*pet), &busy)) << "a running slot is not free";
    ASSERT_TRUE(pet->RunContract(Run(*pet), pet->Slots[0].get()));
    EXPECT_EQ(Held(TREAT), 5);
    EXPECT_EQ(RunningContractId(*pet), 61);
    EXPECT_FALSE(pet->RunContract(Run(*pet), pet->Slots[0].get()));

    // Freeing the slot leaves the treats as the only reason for the next refusal: 15 - 10 = 5
    // remain, half of what a run needs.
    busy.Update(nullptr, 0);
    EXPECT_FALSE(pet->RunContract(Run(*pet), &busy)) << "5 treats do not pay a run of 10";
    EXPECT_EQ(Held(TREAT), 5);
    // One command for five attempts: the refused runs send nothing to the server.
    ASSERT_EQ(Queued.size(), 1U);
    EXPECT_EQ(Queued[0]["action"], "contrstrt");
    EXPECT_EQ(Queued[0]["obj"]["cid"], 61);
}

TEST_F(ProductionPetTest, ASpeedUpPaysTheWholePriceInCrystalsWithoutATicket)
{
    auto pet = Panda(1);
    auto& slot = *pet->Slots[0];
    slot.Update(MakeContract(61, 600), NOW + 30);
    EXPECT_FALSE(pet->CollectContract(&slot)) << "still running";
    EXPECT_FALSE(pet->SpeedupContract(&slot, std::nullopt)) << "no crystals";

    Give(CRYSTALS, 12);
    ASSERT_TRUE(pet->SpeedupContract(&slot, std::nullopt));
    EXPECT_EQ(Held(CRYSTALS), 2) << "the whole price, though only 30 of 600 s were left";
    // The end is moved into the past, not just to the current moment, so the slot can be collected
    // right away.
    EXPECT_EQ(slot.Time, NOW - 2);
    ASSERT_TRUE(pet->CollectContract(&slot));
    EXPECT_EQ(Actions(), (std::vector<std::string>{"contrendforce", "contrend"}));
    EXPECT_EQ(Queued[0]["c"], 10);
    EXPECT_FALSE(Queued[0].contains("ticket"));
}

} // namespace
