// The next skin a book half shows: the smallest picture-paying level above the
// largest bought one, and the state its picture and the current level give.

#include "Static/Entities/EntityEstateLevel.h"
#include "Static/Items/PuzzleItem.h"
#include "UI/Screens/Estate/PuzzleProgressView.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// Levels 1..5, each paid for by a picture, with `bought` bought.
std::vector<PuzzleProgressView::NextSkinRecord> Skins(const std::set<int>& bought, int count = 5)
{
    std::vector<PuzzleProgressView::NextSkinRecord> skins;
    for (int id = 1; id <= count; ++id) {
        PuzzleProgressView::NextSkinRecord skin;
        skin.Level = std::make_shared<EntityEstateLevel>();
        skin.Level->Id = id;
        skin.IsBought = bought.contains(id);
        skin.Puzzle = std::make_shared<PuzzleItem>("pz_" + std::to_string(id), 9);
        skins.push_back(skin);
    }
    return skins;
}

TEST(PuzzleProgressViewTest, TheNextSkinIsTheSmallestAboveTheLargestBought)
{
    struct Case {
        std::set<int> bought;
        int next;
        int current;
        PuzzlePictureViewEnum whenComplete;
    };
    const int minEntityLevel = 1;
    for (const Case& c : {
             Case{{2, 4}, 5, 4, PuzzlePictureViewEnum::TakeReward},
             Case{{}, 1, minEntityLevel, PuzzlePictureViewEnum::TakeReward},
             Case{{1}, 2, 1, PuzzlePictureViewEnum::TakeReward},
             Case{{5}, 5, 5, PuzzlePictureViewEnum::Complete},
             Case{{3, 5}, 5, 5, PuzzlePictureViewEnum::Complete},
         }) {
        const auto choice = PuzzleProgressView::ChooseNextSkin(Skins(c.bought), minEntityLevel);
        ASSERT_TRUE(choice.has_value());
        const auto skins = Skins(c.bought);
        EXPECT_EQ(skins[choice->Index].Level->Id, c.next) << "bought " << c.bought.size();
        EXPECT_EQ(choice->CurrentLevel, c.current);
        EXPECT_EQ(choice->NextNumber, c.next) << "the counter's first number";
        EXPECT_EQ(choice->MaxNumber, 5);
        EXPECT_EQ(PuzzleProgressView::StateFor(true, *choice), c.whenComplete);
        EXPECT_EQ(PuzzleProgressView::StateFor(false, *choice), PuzzlePictureViewEnum::Progress);
    }
}

TEST(PuzzleProgressViewTest, AnEntityAlreadyAtItsHighestSkinIsCompleteAndNoEntriesGiveNoChoice)
{
    const auto choice = PuzzleProgressView::ChooseNextSkin(Skins({}), 5);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(PuzzleProgressView::StateFor(true, *choice), PuzzlePictureViewEnum::Complete);

    EXPECT_FALSE(PuzzleProgressView::ChooseNextSkin({}, 1).has_value());
}

} // namespace
