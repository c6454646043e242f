/*
 * Checks how the academy tree is built from its JSON: the bonuses of each level, the links between
 * parent and child nodes, and the items and entities a node affects. A test calls LoadTree, which
 * adds a tree text to a small fixed catalogue and loads both into the shared Game::Static, then
 * reads the result through Level or AcademyTreeData::Get. The expected numbers combine the tree
 * with the contracts and drops of the catalogue, so a change to either text moves them. Later
 * tests load twice, to show that a reload updates the objects already held instead of replacing
 * them or counting twice.
 */
#include "game/Localization/FakeLocalizationServices.h"
#include "game/Static/CatalogueFixture.h"

#include "Localization/GameLocalization.h"
#include "Static/AcademyTreeData/AcademyTreeData.h"
#include "Static/Entities/Entities.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"

#include "engine/core/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Bonus = AcademyTreeDataBonus;
using engine::LogLevel;
using engine::test::LogRecorder;

// Wheat (10) is made by contract 1 (2 wheat, 15 experience) on the field; the
// corral's first contract (4) gives 4 experience.
const std::vector<std::pair<std::string, std::string>> Catalogue{
    {"items.json", R"({"items": {
        "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
        "10": {"id": 10, "#id": "Wheat"}, "20": {"id": 20, "#id": "Egg"},
        "900": {"id": 900, "#id": "academy_token", "type": "academiatoken"},
        "901": {"id": 901, "#id": "cow_pen", "type": "entityitem", "entity": 311},
        "902": {"id": 902, "#id": "corral_place", "type": "entityslot"}}})"},
    {"drops.json", R"({"10": {"it": {"1": "items:10", "2": "items:3"}, "cnt": {"1": 2, "2": 15}},
        "20": {"it": {"1": "items:20", "2": "items:3"}, "cnt": {"1": 1, "2": 4}}})"},
    {"contr.json", R"({"1": {"id": 1, "dropmain": 10, "time": 60}, "4": {"id": 4, "dropmain": 20, "time": 600}})"},
    {"entity.json", R"({
        "field": {"200": {"id": 200, "#id": "Field", "type": "field", "contrs": [1]}},
        "cote": {"310": {"id": 310, "#id": "ChickenCorral", "type": "cote", "contrs": [4]},
                 "311": {"id": 311, "#id": "CowCorral", "type": "cote"}}})"},
};

// Node 1 is the root, node 2 needs it at level 2, and node 3 needs node 1 at level 3 and node 2 at
// level 1. The corral's rewards mix a place (902), a pen (901) and plain money (1), so that each
// kind can be told apart. The reload test searches this text for the exact characters "exp": 10
// and changes the first match, so keep that spacing and keep the wheat's first level as the first
// place it occurs.
constexpr const char* Tree = R"({
    "1": {"id": 1, "#id": "wheat", "l": 3, "type": 1, "item": 10, "entity": [200], "levels": {
        "1": {"its": [{"id": 2, "cnt": 5}], "speed": 0, "exp": 10},
        "2": {"its": [{"id": 1, "cnt": 100}, {"id": 900, "cnt": 3}], "speed": 5, "cnt": 2, "object_doubling_level": 2},
        "3": {"its": [{"id": 900, "cnt": 6}], "speed": 10, "corder_exp": 4, "corder_m1": 6}}},
    "2": {"id": 2, "#id": "corral", "l": 3, "type": 3, "entity": [310], "parent": {"1": 2}, "levels": {
        "1": {"exp": 5, "reward": [{"id": 902, "cnt": 1}, {"id": 1, "cnt": 50}]},
        "2": {"its": [{"id": 900, "cnt": 2}], "reward": [{"id": 902, "cnt": 1}, {"id": 901, "cnt": 1}]},
        "3": {"reward": [{"id": 902, "cnt": 2}]}}},
    "3": {"id": 3, "#id": "egg", "l": 1, "type": 3, "item": 20, "parent": {"1": 3, "2": 1}, "levels": {
        "1": {"speed": 3}}}})";

class AcademyTreeDataTest : public test::CatalogueFixture {
protected:
    // Game::Localization is global and would carry its texts into the next test. This body runs
    // before the members are destroyed, so the global pointer is dropped while `_services`, which
    // the localization was built with, still exists.
    ~AcademyTreeDataTest() override { Game::Localization.reset(); }

    // Works on a copy of the shared catalogue, so a tree given to one test does not reach another.
    // The reference points into Game::Static; tests that load again fetch the tree anew
    // afterwards.
    static const AcademyTreeData& LoadTree(const std::string& tree = Tree)
    {
        auto files = Catalogue;
        files.emplace_back("tree_items.json", tree);
        Load(files);
        return *Game::Static->AcademyTreeData;
    }

    // Neither lookup is checked for null, so ask only for a node and level that the loaded tree
    // has; for a level that may be missing, call GetAcademyTreeDataLevel directly.
    static const AcademyTreeDataLevel& Level(int node, int level)
    {
        return *Game::Static->AcademyTreeData->Get(node)->GetAcademyTreeDataLevel(level);
    }

    static std::vector<int> Types(const AcademyTreeDataLevel& level)
    {
        std::vector<int> types;
        for (const auto& bonus : level.Bonuses) {
            types.push_back(bonus.Type);
        }
        return types;
    }

    // An expired link shows up as -1 in the list, so a child that has been destroyed fails the
    // comparison instead of being passed over.
    static std::vector<int> Ids(const std::vector<std::weak_ptr<AcademyTreeDataNode>>& nodes)
    {
        std::vector<int> ids;
        for (const auto& node : nodes) {
            ids.push_back(node.lock() ? node.lock()->Id : -1);
        }
        return ids;
    }

    void UseTexts(const GameLocalization::Texts& texts)
    {
        Game::Localization = std::make_shared<GameLocalization>(_services);
        Game::Localization->Load(&texts);
    }

private:
    FakeLocalizationServices _services;
};

// The order is part of the expectation, since whole lists are compared. A speed bonus comes first
// even when it is worth nothing: level 1 of the wheat has speed 0, and level 1 of the corral has
// no speed key at all.
TEST_F(AcademyTreeDataTest, MakesEachLevelsBonusesInTheirOrder)
{
    LoadTree();

    EXPECT_EQ(Types(Level(1, 1)), (std::vector<int>{Bonus::TYPE_MANUFACTURE_SPEED, Bonus::TYPE_EXP}));
    EXPECT_EQ(Types(Level(1, 2)),
        (std::vector<int>{Bonus::TYPE_MANUFACTURE_SPEED, Bonus::TYPE_TREE_HARVEST_LEVEL_BOOST, Bonus::TYPE_HARVEST_COUNT}));
    EXPECT_EQ(Types(Level(1, 3)), (std::vector<int>{Bonus::TYPE_MANUFACTURE_SPEED, Bonus::TYPE_BOARD_EXP, Bonus::TYPE_BOARD_MONEY}));
    EXPECT_EQ(Types(Level(2, 1)),
        (std::vector<int>{Bonus::TYPE_MANUFACTURE_SPEED, Bonus::TYPE_EXP, Bonus::TYPE_EXTRA_CORRAL_ANIMAL}))
        << "a reward that is neither a pen nor a place gives no bonus";
    EXPECT_EQ(Types(Level(3, 1)), std::vector<int>{Bonus::TYPE_FIELD_SPEED}) << "no entity: a field speed";
}

// `value` is the number the level brings, DefaultValue what the contract already gives, and
// Value() the number shown. For experience and harvest count the two are added: 10 from the level
// and 15 from contract 1 show 25, and the corral's 5 and 4 show 9. The tree harvest level is not a
// sum, as 3 and 3 show 3. A bonus that shows 0 asks not to be displayed.
TEST_F(AcademyTreeDataTest, BonusValuesIncludeWhatTheNodesContractGives)
{
    LoadTree();
    struct Case {
        const Bonus* Found;
        int Raw;
        int Default;
        int Shown;
        bool NeedShow;
    };
    const Case cases[] = {
        {Level(1, 1).SpeedBonus(), 0, 0, 0, false},
        {Level(1, 1).ExpBonus(), 10, 15, 25, true},
        {Level(1, 2).SpeedBonus(), 5, 0, 5, true},
        {Level(1, 2).TreeHarvestEndLevelBonus(), 3, 3, 3, true},
        {Level(1, 2).HarvestCountBonus(), 2, 2, 4, true},
        {Level(1, 3).ExpBoardBonus(), 4, 0, 4, true},
        {Level(1, 3).MoneyBoardBonus(), 6, 0, 6, true},
        {Level(2, 1).ExpBonus(), 5, 4, 9, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        ASSERT_NE(c.Found, nullptr) << "case " << i;
        EXPECT_EQ(c.Found->value, c.Raw) << "case " << i;
        EXPECT_EQ(c.Found->DefaultValue, c.Default) << "case " << i;
        EXPECT_EQ(c.Found->Value(), c.Shown) << "case " << i;
        EXPECT_EQ(c.Found->NeedShow(), c.NeedShow) << "case " << i;
        // The owner is worked out from the position in the table: the first seven cases belong to
        // node 1 and the last to node 2. A case added in between has to move this limit.
        EXPECT_EQ(c.Found->StaticData.lock(), Game::Static->AcademyTreeData->Get(i < 7 ? 1 : 2)) << "case " << i;
    }
    EXPECT_EQ(Level(1, 1).HarvestCountBonus(), nullptr);
    EXPECT_EQ(Level(1, 3).ExpBonus(), nullptr);
}

// The @1 in the text is filled with the shown value, 10 + 15 = 25, not with the level's own 10.
TEST_F(AcademyTreeDataTest, DescribesABonusWithItsShownValue)
{
    UseTexts({{"academy_unit_exp", "+@1 exp"}, {"academy_bonus_type_name_3", "Experience"}});
    LoadTree();

    EXPECT_EQ(Level(1, 1).ExpBonus()->Desc(), "+25 exp");
    EXPECT_EQ(Level(1, 1).ExpBonus()->Name(), "Experience");
}

// Each level holds the running total of places, not its own share: the rewards of 1, 1 and 2
// places become 1, 2 and 4. The pen 901 given at level 2 stands for entity 311, so CowCorral joins
// the affected entities although the node's own entity list names only 310. AffectedEntity() still
// answers with the listed 310.
TEST_F(AcademyTreeDataTest, ExtraPlacesAddUpLevelByLevelAndPensWidenTheAffectedEntities)
{
    const auto& tree = LoadTree();
    auto corral = tree.Get("corral");

    std::vector<int> places;
    for (int level = 1; level <= 3; ++level) {
        places.push_back(Level(2, level).GetBonusByType(Bonus::TYPE_EXTRA_CORRAL_ANIMAL)->value);
    }
    EXPECT_EQ(places, (std::vector<int>{1, 2, 4}));
    const auto* pen = Level(2, 2).GetBonusByType(Bonus::TYPE_EXTRA_CORRAL);
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->RewardItem, Game::Static->Items->Get(901));
    EXPECT_EQ(corral->AffectedEntitiesModelId, (std::vector<std::string>{"ChickenCorral", "CowCorral"}));
    EXPECT_TRUE(corral->IsAffectedEntity(*Game::Static->Entities->Get(311)));
    EXPECT_FALSE(corral->IsAffectedEntity(*Game::Static->Entities->Get(200)));
    EXPECT_EQ(corral->AffectedEntity(), Game::Static->Entities->Get(310));
    EXPECT_EQ(corral->AffectedItem(), nullptr);
    EXPECT_EQ(corral->TokenItem, Game::Static->Items->Get(900));
}

// Level 1 of the wheat is paid with item 2, which is not a token, so it has a price but no token
// count; level 2 costs 100 of item 1 and 3 tokens, and only the tokens are counted. A level beyond
// the last, or a level without rewards, gives null.
TEST_F(AcademyTreeDataTest, FindsItsItemTokenAndLevels)
{
    const auto& tree = LoadTree();
    auto wheat = tree.Get(1);

    EXPECT_EQ(wheat->AffectedItem(), Game::Static->Items->Get(10));
    EXPECT_EQ(wheat->TokenItem, Game::Static->Items->Get(900)) << "from level 2";
    EXPECT_EQ(Level(1, 2).TokenItemCount(), ItemCount(900, 3));
    EXPECT_EQ(Level(1, 1).TokenItemCount(), std::nullopt);
    EXPECT_EQ(Level(1, 2).Id, 2);
    EXPECT_EQ(wheat->GetAcademyTreeDataLevel(4), nullptr);
    ASSERT_NE(wheat->GetItemCountsForLevel(1), nullptr);
    EXPECT_EQ(*wheat->GetItemCountsForLevel(1), std::vector<ItemCount>{ItemCount(2, 5)});
    EXPECT_EQ(wheat->GetRewardForLevel(1), nullptr);
    EXPECT_EQ(tree.Get(3)->TokenItem, nullptr) << "no level 2";
}

// The second load runs over nodes that are already linked, so links that were appended without
// clearing the old ones would show here as repeated ids. The level needed for a node that is not a
// parent is 0, whether that node is unknown (4) or a child (2).
TEST_F(AcademyTreeDataTest, LinksParentsAndChildrenOnceHoweverOftenItLoads)
{
    LoadTree();
    LoadTree();
    const auto& tree = *Game::Static->AcademyTreeData;

    EXPECT_EQ(Ids(tree.Get(1)->NextItems), (std::vector<int>{2, 3}));
    EXPECT_EQ(Ids(tree.Get(2)->NextItems), std::vector<int>{3});
    EXPECT_TRUE(tree.Get(3)->NextItems.empty());
    auto egg = tree.Get(3);
    EXPECT_EQ(egg->ParentItems.size(), 2u);
    EXPECT_EQ(egg->GetNeedUpgradeLevelForParentItemId(1), 3);
    EXPECT_EQ(egg->GetNeedUpgradeLevelForParentItemId(2), 1);
    EXPECT_EQ(egg->GetParentItemById(2)->ParentItem.lock(), tree.Get(2));
    EXPECT_EQ(egg->GetNeedUpgradeLevelForParentItemId(4), 0);
    EXPECT_EQ(tree.Get(1)->GetNeedUpgradeLevelForParentItemId(2), 0) << "a child is no parent";
}

TEST_F(AcademyTreeDataTest, ANewerFileKeepsTheNodesAndRebuildsTheirBonuses)
{
    const auto& tree = LoadTree();
    // Holding the node through the reload keeps its memory in use, so equal pointers afterwards
    // prove that it is the same object and not a new one at the same address.
    auto corral = tree.Get(2);
    const auto* level = corral->GetAcademyTreeDataLevel(3);

    std::string newer = Tree;
    // The 9 is the length of the text replaced, and the new text is just as long. With the
    // contract's 15 the experience shown rises from 25 to 35.
    newer.replace(newer.find(R"("exp": 10)"), 9, R"("exp": 20)");
    LoadTree(newer);

    EXPECT_EQ(Game::Static->AcademyTreeData->Get(2), corral);
    EXPECT_EQ(corral->GetAcademyTreeDataLevel(3), level);
    EXPECT_EQ(level->GetBonusByType(Bonus::TYPE_EXTRA_CORRAL_ANIMAL)->value, 4) << "totals are not added up twice";
    EXPECT_EQ(Level(1, 1).ExpBonus()->Value(), 35);
    EXPECT_EQ(corral->AffectedEntitiesModelId, (std::vector<std::string>{"ChickenCorral", "CowCorral"}));
}

// An unknown entity leaves an empty model id in its position, so the ids stay in step with the
// entity list, whereas an unknown parent is dropped altogether. AffectedEntity() looks at the
// first entry only and does not move on to the known 200.
TEST_F(AcademyTreeDataTest, UnknownEntitiesAndParentsAreLoggedAndSkipped)
{
    // The recorder has to exist before the tree is loaded, because the warnings are written during
    // the load.
    LogRecorder log;
    const auto& tree = LoadTree(R"({"5": {"id": 5, "entity": [999, 200], "parent": {"77": 1}, "levels": {"1": {}}}})");
    auto node = tree.Get(5);

    EXPECT_EQ(node->AffectedEntitiesModelId, (std::vector<std::string>{"", "Field"}));
    EXPECT_EQ(node->AffectedEntity(), nullptr) << "the first entity is unknown";
    EXPECT_TRUE(node->ParentItems.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning, "[AcademyTreeData] Node 5 names the unknown entity 999"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "[AcademyTreeData] Node 5 names the unknown parent 77"), 1u);
}

// Ties the sample catalogue to the same lookups, here by the text id of a node instead of its
// number.
TEST_F(AcademyTreeDataTest, LoadsTheSampleTree)
{
    Game::Static->LoadWithCrc(*test::SamplePart());
    const auto& tree = *Game::Static->AcademyTreeData;
    auto crop = tree.Get("crop_speed");
    auto mill = tree.Get("mill_exp");

    ASSERT_TRUE(crop && mill);
    EXPECT_EQ(Ids(crop->NextItems), std::vector<int>{2});
    EXPECT_EQ(mill->GetNeedUpgradeLevelForParentItemId(1), 2);
    EXPECT_EQ(crop->AffectedEntity(), Game::Static->Entities->Get(200));
    EXPECT_EQ(crop->GetAcademyTreeDataLevel(2)->SpeedBonus()->value, 10);
    EXPECT_EQ(mill->AffectedItem(), nullptr);
}

} // namespace
