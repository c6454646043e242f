// Pattern templates built from preset records.

#include "SubmarineRunHost.h"

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarinePatternCreator.h"

#include <map>
#include <stdexcept>

namespace {

using submarinetest::ItemTemplate;
using submarinetest::SubmarineRunHost;

// Stands for the party's ingredient kind in these tests.
class TestIngredient : public SubmarineGameItem {
public:
    std::string ItemType() const override { return "ingredient"; }
};

// Builds a SubmarinePatternCreator next to the run window, fed with the layout's own templates, so
// that each test only has to supply a preset record. Built patterns go under Templates, and the
// run copies them only after Init.
class SubmarinePatternCreatorTest : public SubmarineRunHost {
protected:
    SubmarinePatternCreatorTest()
    {
        engine::GameObject& object = engine::GameObject::Create("creator");
        Creator = &object.AddComponent<SubmarinePatternCreator>();
        // The creator starts from a copy of the controller's empty pattern, so a preset has the
        // same base as the patterns the layout makes.
        Creator->EmptyPattern = *Controller->EmptyPatternTemplate;
        Creator->coinItem = TemplateOf("coin");
        Creator->fishItem = TemplateOf("fish");
        Creator->ingredientItem = ItemTemplate<TestIngredient>("Items/ingredient", {1, 0.6f, 0.8f, 1});
        // The callback stands in for the ingredient's own id storage: it notes the id under the
        // ingredient's object, and the test looks it up there after the build.
        Creator->SetManualItemId = [this](engine::GameObject& ingredient, std::int32_t id) { Ids[&ingredient] = id; };
    }

    SubmarinePatternCreator* Creator = nullptr;
    std::map<engine::GameObject*, std::int32_t> Ids;
};

TEST_F(SubmarinePatternCreatorTest, ARecordPlacesItsItemsAndNamedIngredientsTakeTheirItemId)
{
    // Two pairs under "trans" give the pattern's position and size, not items. A numeric key such
    // as "17" places ingredients carrying that number as their item id.
    const SubmarinePatternCreator::PresetRecord record{
        {"coin", {{10, 20}, {30, 40}}},
        {"trans", {{100, 50}, {640, 300}}},
        {"ingredient", {{50, 60}}},
        {"17", {{70, 80}, {90, 100}}},
        {"fish", {{110, 120}}},
    };
    SubmarineGameItemsPattern& pattern = Creator->BuildPresetFromData(7, record, *Templates);
    EXPECT_EQ(pattern.Id, 7);
    EXPECT_EQ(pattern.GetTransform().LocalPosition(), (engine::Vector3{100, 50, 0}));
    EXPECT_EQ(pattern.RectTransform().SizeDelta(), (engine::Vector2{640, 300}));
    struct Placed {
        std::string Type;
        engine::Vector3 At;
        std::int32_t Id;
    };
    std::vector<Placed> placed;
    for (SubmarineGameItem* item : pattern.GetItems()) {
        const auto id = Ids.find(&item->GetGameObject());
        // An item the callback was never called for reads as 0, which is what the plain
        // "ingredient" entry must give.
        placed.push_back({item->ItemType(), item->GetTransform().LocalPosition(), id != Ids.end() ? id->second : 0});
    }
    // The order matters: items follow the record's entries, and "trans" leaves no gap between the
    // coins and the first ingredient.
    const std::vector<std::tuple<std::string, float, float, std::int32_t>> expected{
        {"coin", 10, 20, 0}, {"coin", 30, 40, 0}, {"ingredient", 50, 60, 0}, {"ingredient", 70, 80, 17},
        {"ingredient", 90, 100, 17}, {"fish", 110, 120, 0}};
    ASSERT_EQ(placed.size(), expected.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const auto& [type, x, y, id] = expected[i];
        EXPECT_EQ(placed[i].Type, type) << i;
        EXPECT_EQ(placed[i].At, (engine::Vector3{x, y, 0})) << i;
        EXPECT_EQ(placed[i].Id, id) << i;
    }
}

TEST_F(SubmarinePatternCreatorTest, ARecordWithOnlyItsPlacementGivesAnEmptyPatternAndOneWithoutIsRefused)
{
    SubmarineGameItemsPattern& empty = Creator->BuildPresetFromData(3, {{"trans", {{0, 0}, {500, 250}}}}, *Templates);
    EXPECT_TRUE(empty.GetItems().empty());
    EXPECT_EQ(empty.Width(), 500);
    // Counted after the valid pattern was built, so only the two refused records could change it.
    const std::size_t before = Templates->ChildCount();
    EXPECT_THROW(Creator->BuildPresetFromData(4, {{"coin", {{1, 1}}}}, *Templates), std::invalid_argument);
    // One pair is a position without a size, refused just like a record with no "trans" at all.
    EXPECT_THROW(Creator->BuildPresetFromData(5, {{"trans", {{1, 1}}}}, *Templates), std::invalid_argument);
    EXPECT_EQ(Templates->ChildCount(), before) << "nothing is built for a refused record";
}

// A built pattern plays as the layout's own: the run places its copies.
TEST_F(SubmarinePatternCreatorTest, ABuiltPatternIsPlacedByTheRun)
{
    SubmarineGameItemsPattern& built
        = Creator->BuildPresetFromData(1, {{"trans", {{0, 0}, {700, 400}}}, {"coin", {{10, 300}, {60, 300}}}}, *Templates);
    // Must come before Init, which adds the host's two-coin pattern when this list is still empty.
    Controller->_gamePatterns.push_back(&built);
    Init();
    ASSERT_FALSE(Items->Patterns(false).empty());
    SubmarineGameItemsPattern& placed = *Items->Patterns(false).front().Get();
    EXPECT_EQ(placed.GetItems().size(), 2u);
    // The default pattern also has two coins but is 800 wide, so the width of 700 is what shows
    // that the built pattern was used.
    EXPECT_EQ(placed.Width(), 700);
}

} // namespace
