#include "game/Static/CatalogueFixture.h"

#include "Static/Items/ItemCount.h"
#include "Static/Items/SubjectCount.h"
#include "Utils/Utils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Counts = std::vector<ItemCount>;

// Wood (1) and stone (2) are in the catalogue; 8 and 9 are not.
class UtilsCountsTest : public test::CatalogueFixture {
protected:
    UtilsCountsTest() { Load({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Wood"}, "2": {"id": 2, "#id": "Stone"}}})"}}); }
};

TEST_F(UtilsCountsTest, ItemCountsAddUpIntoTheFirstEntryOfTheSameItem)
{
    Counts list{{1, 2}};
    Utils::MergeWith(list, Counts{{1, 3}, {2, 1}, {2, 4}});
    EXPECT_EQ(list, (Counts{{1, 5}, {2, 5}}));
}

TEST_F(UtilsCountsTest, AppendedCountsAreClonesThatKeepTheirIcon)
{
    Counts list;
    Counts added{{2, 1, "stone_big"}};
    Utils::MergeWith(list, added);
    added[0].Count = 40;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Count, 1);
    EXPECT_EQ(list[0].ReplaceIconPath, "stone_big");
}

TEST_F(UtilsCountsTest, ItemsOutsideTheCatalogueAreKeptApartById)
{
    Counts list{{8, 1}};
    Utils::MergeWith(list, ItemCount(9, 2));
    Utils::MergeWith(list, ItemCount(8, 3));
    EXPECT_EQ(list, (Counts{{8, 4}, {9, 2}}));
}

TEST_F(UtilsCountsTest, NoCountsAddNothing)
{
    Counts list{{1, 2}};
    Utils::MergeWith(list, std::nullopt);
    Utils::MergeWith(list, Counts{});
    EXPECT_EQ(list, (Counts{{1, 2}}));
}

TEST_F(UtilsCountsTest, SubjectCountsAddUpPerSubjectSoEachAppearsOnce)
{
    auto item = [](int id, int count) { return SubjectCount{id, std::nullopt, count, ""}; };
    auto entity = [](int id, int count) { return SubjectCount{std::nullopt, id, count, ""}; };
    std::vector<SubjectCount> list{item(1, 2)};
    Utils::MergeWith(list, std::vector<SubjectCount>{item(1, 3), entity(1, 1), item(2, 1)});
    Utils::MergeWith(list, entity(1, 6));
    EXPECT_EQ(list, (std::vector<SubjectCount>{item(1, 5), entity(1, 7), item(2, 1)}))
        << "an entity and an item of the same id are different subjects";
}

TEST_F(UtilsCountsTest, IsEqualContentComparesPositionByPosition)
{
    struct Case {
        std::string Name;
        std::optional<Counts> Other;
        bool Expected;
    };
    const Counts list{{1, 2}, {2, 3}};
    const std::vector<Case> cases{
        {"same items and counts", Counts{{1, 2}, {2, 3}}, true},
        {"another order", Counts{{2, 3}, {1, 2}}, false},
        {"another count", Counts{{1, 2}, {2, 4}}, false},
        {"shorter", Counts{{1, 2}}, false},
        {"longer", Counts{{1, 2}, {2, 3}, {1, 1}}, false},
        {"no list", std::nullopt, false},
        {"icons do not matter", Counts{{1, 2, "a"}, {2, 3}}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::IsEqualContent(list, c.Other), c.Expected) << c.Name;
    }
    EXPECT_TRUE(Utils::IsEqualContent(Counts{}, Counts{}));
}

} // namespace
