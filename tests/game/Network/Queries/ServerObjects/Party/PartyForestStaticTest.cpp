// The party forest's items from its two files: the tools in file order with
// an unknown id keeping its place, the five named items, and the tests of an
// item against them.

#include "game/User/Offers/Party/PartyForestFixture.h"

#include "Network/Queries/ServerObjects/Party/PartyForestStatic.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The item ids and the TOOLS and SETTINGS texts used below come from the party forest fixture,
// which also prepares the items the ids are looked up in.
class PartyForestStaticTest : public test::PartyForestFixture {
protected:
    // Builds a fresh forest from one or both files. A null argument leaves that file out of the
    // answer altogether, which is not the same as sending it with empty content.
    static PartyForestStatic Loaded(const char* tools, const char* settings)
    {
        PartyForestStatic forest;
        std::vector<std::pair<std::string, std::string>> files;
        if (tools != nullptr) {
            files.emplace_back("party_forest_tools.json", tools);
        }
        if (settings != nullptr) {
            files.emplace_back("party_forest_settings.json", settings);
        }
        // The answer is a temporary that lives to the end of this statement, long enough for
        // Update to read its files.
        forest.Update(test::AnswerPart(files)->Files);
        return forest;
    }
    // Turns items into ids so that whole lists can be compared at once. A null item becomes -1,
    // which keeps gaps and their places visible.
    static std::vector<int> Ids(const std::vector<std::shared_ptr<Item>>& items)
    {
        std::vector<int> ids;
        for (const auto& item : items) {
            ids.push_back(item != nullptr ? item->Id : -1);
        }
        return ids;
    }
    // Returns a plain pointer without ownership, good for as long as the static items hold the
    // item.
    static const Item* Of(int id) { return Game::Static->Items->Get(id).get(); }
};

TEST_F(PartyForestStaticTest, ToolsKeepTheFilesOrderWhateverTheirKeys)
{
    EXPECT_EQ(Ids(Loaded(TOOLS, nullptr).Tools), (std::vector<int>{SAW, AXE, BOMB}));
    // Four entries give three tools: 1851 is the axe, 9999 is unknown and leaves a null, the entry
    // with just a count is skipped, and 1850 is the saw. Code that walks the tools must therefore
    // expect null among them.
    const auto forest = Loaded(R"({"1": {"item": 1851}, "2": {"item": 9999}, "3": {"count": 1}, "4": {"item": 1850}})", nullptr);
    EXPECT_EQ(Ids(forest.Tools), (std::vector<int>{AXE, -1, SAW}))
        << "an unknown id keeps its place; an entry without an item is skipped";
    // A file whose top level is a list and not an object gives no tools.
    EXPECT_TRUE(Loaded("[1, 2]", nullptr).Tools.empty());
}

TEST_F(PartyForestStaticTest, TheSettingsNameTheCandiesKeysAndFlower)
{
    const auto forest = Loaded(TOOLS, SETTINGS);
    // Blue comes before pink, for the candies as for the keys.
    EXPECT_EQ(Ids(forest.Candies()), (std::vector<int>{BLUE_CANDY, PINK_CANDY}));
    EXPECT_EQ(Ids(forest.Keys()), (std::vector<int>{BLUE_KEY, PINK_KEY}));
    struct Case {
        int id;
        bool candy, key, tool, flower;
    };
    // Each item passes at most one of the four tests, and the coins pass none, so an item of
    // another kind is not taken for one of the forest's.
    const Case cases[] = {{BLUE_CANDY, true, false, false, false}, {PINK_KEY, false, true, false, false},
        {BOMB, false, false, true, false}, {FLOWER, false, false, false, true}, {COINS, false, false, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(forest.IsCandy(Of(c.id)), c.candy) << c.id;
        EXPECT_EQ(forest.IsKey(Of(c.id)), c.key) << c.id;
        EXPECT_EQ(forest.IsTool(Of(c.id)), c.tool) << c.id;
        EXPECT_EQ(forest.IsFlower(Of(c.id)), c.flower) << c.id;
    }
}

TEST_F(PartyForestStaticTest, AMissingFlowerLeavesItNone)
{
    const auto forest = Loaded(nullptr, R"({"blue_candy": {"item": 1853}, "pink_key": {"item": 9999}})");
    EXPECT_EQ(forest.Flower, nullptr);
    EXPECT_FALSE(forest.IsFlower(Of(FLOWER)));
    // Both sides are null here, the item asked about and the forest's flower. Comparing the two
    // pointers alone would call them equal, so the test for a flower has to rule out null first.
    EXPECT_FALSE(forest.IsFlower(nullptr));
    EXPECT_EQ(forest.PinkKey, nullptr) << "an unknown id empties its item";
    EXPECT_EQ(forest.BlueCandy->Id, BLUE_CANDY);
}

TEST_F(PartyForestStaticTest, TheForestsFilesReachThePartysForestSet)
{
    // Loaded is not used here: the set comes from the party's own static data, which shows that
    // the forest's files are passed on to it.
    EXPECT_EQ(Ids(Hawaii->Static->ForestStatic->Tools), (std::vector<int>{SAW, AXE, BOMB}));
    EXPECT_EQ(Hawaii->Static->ForestStatic->Flower->Id, FLOWER);
}

} // namespace
